/*
 * Checks that faulty tutorial content is refused with a message that leads to the mistake. The
 * parameterized cases copy the real content into a temporary folder, make one change to
 * onboarding.json and expect LoadContent to throw a ContentError containing the case's text. A
 * last test fills the database by hand and goes straight to the tutorial's builder, where UI
 * object keys are resolved. Since the first group edits the real file, its cases depend on the
 * order and the names of the steps in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "cat/Cat.h"
#include "content/ContentDatabase.h"
#include "content/ContentError.h"
#include "content/LoadContent.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/TutorialBuilder.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/storage/ResourceRoot.h"
#include "platform/ui/RectTransform.h"
#include "state/GameManager.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The real file's step of that type.
json& StepEntry(json& root, const std::string& type)
{
    // Iterates by reference, so the entry returned is part of root itself and an edit through it
    // reaches the file written later.
    for (json& step : root["steps"]) {
        if (step["type"] == type)
            return step;
    }
    // Throwing makes a case fail loudly when the real file no longer has its step, instead of
    // changing nothing.
    throw std::runtime_error("the real onboarding.json has no step " + type);
}

// One way to spoil the file. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; message need only be a part of the error's text.
struct BrokenTutorial {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* message;
};

// GoogleTest finds this by argument lookup and prints the case's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const BrokenTutorial& broken, std::ostream* out)
{
    *out << broken.name;
}

class TutorialContent : public testing::TestWithParam<BrokenTutorial> {
protected:
    // The real content in a folder of its own, with onboarding.json changed.
    std::string ContentWith(const std::function<void(json&)>& change)
    {
        // Copies the whole folder, so the other content files stay valid and onboarding.json is
        // the one that differs.
        fs::copy(ResourceRoot::File("content"), folder.Path(), fs::copy_options::recursive);
        const fs::path file = folder.Path() / "onboarding.json";
        json root = json::parse(std::ifstream(file));
        change(root);
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // LoadContent opens the file.
        std::ofstream(file, std::ios::trunc) << root.dump(2);
        return folder.Path().string();
    }

    // A member, so the folder lives until the test is over and the path returned by ContentWith
    // stays usable during the load.
    TempFolder folder { "tutorial-content" };
};

TEST_P(TutorialContent, IsRefusedWithAMessageNamingTheEntryAndTheField)
{
    // Stands outside the try block, so trouble in preparing the case is not mistaken for a
    // refusal.
    const std::string dir = ContentWith(GetParam().breakIt);
    try {
        LoadContent(dir);
        FAIL() << "the broken tutorial loaded";
    } catch (const ContentError& error) {
        // Searches for a part of the text, because some cases give the file and the entry while
        // others give only the field. The full message is printed on a mismatch.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Some changes go by position: StepWrittenTwice gives steps[1] the type CLICK and expects steps[0]
// to hold it already, and StepMissing erases the last step and expects UNLOCK_LIVINGROOM to be the
// one missed. Reordering the real file means adapting these.
const BrokenTutorial brokenTutorials[] = {
    { "PassSwitchMissing", [](json& root) { root.erase("DebugOnBoardPass"); },
        "onboarding.json: the file, field \"DebugOnBoardPass\": missing" },
    { "PassSwitchNotABool", [](json& root) { root["DebugOnBoardPass"] = "no"; },
        "field \"DebugOnBoardPass\": expected true or false, found a text" },
    { "OrderNamesNoStep", [](json& root) { root["onboardOrder"][1] = "CLEANING"; },
        "onboardOrder[1], field \"onboardOrder\": expected an OnBoardType name, found \"CLEANING\"" },
    { "StepWrittenTwice", [](json& root) { root["steps"][1]["type"] = "CLICK"; },
        "field \"type\": duplicate key, already used by steps[0]" },
    { "StepMissing", [](json& root) { root["steps"].erase(root["steps"].size() - 1); },
        "no entry for OnBoardType UNLOCK_LIVINGROOM" },
    { "TargetNowhere", [](json& root) { StepEntry(root, "STORE")["objects"][0]["onBoardLocation"] = "NONE"; },
        "field \"onBoardLocation\": a target stands in the room (WORLD) or on the screen (UI)" },
    { "NegativeMargin", [](json& root) { StepEntry(root, "QUEST")["objects"][1]["offset"] = -4; },
        "field \"offset\": a margin cannot be negative" },
    { "TapExerciseWithButtons",
        [](json& root) {
            // The nested braces make an array of one object with two fields. The target is well
            // formed by itself, so what is refused is its presence in the CLICK step.
            StepEntry(root, "CLICK")["objects"] = json::array(
                { { { "key", "STORE_BUTTON" }, { "onBoardLocation", "UI" } } });
        },
        "field \"objects\": the tap exercise points at the cat, not at buttons" },
    { "MisspelledField", [](json& root) { StepEntry(root, "CRAFT")["objects"][0]["circel"] = true; },
        "field \"circel\": unknown field" },
};

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialContent, testing::ValuesIn(brokenTutorials),
    [](const testing::TestParamInfo<BrokenTutorial>& info) { return std::string(info.param.name); });

// The keys belong to the UI, above the content tables: the tutorial's builder
// is the one that can tell a name that no UI object carries.
TEST(TutorialBuilderTest, RefusesATargetKeyThatNoUiObjectCarries)
{
    ContentDatabase content;
    content.onBoardingSteps.onboardOrder = { OnBoardType::CLICK, OnBoardType::STORE };
    // The STORE target has a proper location and margin; its key lacks a T, which leaves the key
    // as the one thing to refuse.
    content.onBoardingSteps.steps = { { OnBoardType::CLICK, true, {} },
        { OnBoardType::STORE, false, { { "STORE_BUTON", OnBoardLocation::UI, true, 10 } } } };
    Scene scene;
    scene.BeginAssembly();
    auto* gameManager = scene.CreateObject("Managers")->AddComponent<GameManager>();
    // Comes before the screens, since BuildTutorialScreens works on the Tutorial returned here.
    Tutorial tutorial = BuildTutorial(scene, *gameManager);
    GameObject* screens = scene.CreateObject("Screens");
    screens->AddComponent<RectTransform>();
    Cat* cat = scene.CreateObject("Cat")->AddComponent<Cat>();
    try {
        BuildTutorialScreens(tutorial, *screens, content, *cat);
        FAIL() << "an unknown key was taken";
    } catch (const ContentError& error) {
        // The message must give the step as well as the field, as the same key field occurs in the
        // targets of several steps.
        EXPECT_NE(
            std::string(error.what()).find("step \"STORE\", field \"key\": unknown UIObjectKey name \"STORE_BUTON\""),
            std::string::npos)
            << error.what();
    }
}

} // namespace
