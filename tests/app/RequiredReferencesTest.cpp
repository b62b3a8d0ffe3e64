/*
 * Checks that references left unset are found and named before a component uses them. Components
 * state what they need in RequiredReferences, the scene gathers one line for each gap, and loading
 * a scene through the host turns a gap into MissingReferenceError. The tests go from one tiny
 * component in a host, through single components wired by hand in a bare scene, to the full game
 * with one reference taken away.
 */
#include "assembly/HeadlessGame.h"

#include "craft/CraftMakeButton.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModePreview.h"
#include "editmode/UI_EditButtons.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/TrashManager.h"
#include "house/UI_CleanTrash.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/popup/OnOffShower.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// A component whose creation hook uses its reference at once.
class Hinge : public Component {
public:
    GameObject* door = nullptr;
    // Uses door without a check, so if the host ran this hook before checking references, the test
    // would crash instead of catching the error.
    void Awake() override { door->SetActive(true); }
    void RequiredReferences(ReferenceCheck& check) const override { check.Require("Hinge.door", door); }
};

TEST(RequiredReferencesTest, TheHostStopsTheStartBeforeACreationHookMeetsAnUnsetReference)
{
    Log::SetEcho(false);
    AppOptions options;
    options.drive = true;
    options.headless = true;
    // Nothing here looks at the picture, so a tiny one is enough.
    options.width = 64;
    options.height = 32;
    GameHost host(options);
    std::string error;
    ASSERT_TRUE(host.Open(error)) << error;
    // The door is left null on purpose; it is the only gap in the scene.
    host.RegisterScene("Gap", [](Scene& scene, GameHost&) { scene.CreateObject("Frame")->AddComponent<Hinge>(); });
    try {
        host.LoadScene("Gap");
        // Reached only when loading did not throw.
        FAIL() << "the scene started with an unset reference";
    } catch (const MissingReferenceError& failure) {
        // The text names both the field and the object that holds it, which is what someone needs
        // to find the gap.
        EXPECT_STREQ(failure.what(), "Hinge.door is not set (on Frame)");
    }
}

// Each row wires its component under "Subject" in full but for one
// reference; the helpers it points at live elsewhere and are not judged.
struct Gap {
    // Only the class and field; the test adds the rest of the line.
    std::string message;
    std::function<void(Scene& scene, GameObject& subject)> build;
};

// Keeps the gaps of the object under test. Helper objects such as Slot get components that are
// themselves not wired, so the scene reports lines for them too, and these have to be left out.
std::vector<std::string> LinesOnSubject(const Scene& scene)
{
    std::vector<std::string> lines;
    for (const std::string& line : scene.MissingReferences()) {
        if (line.ends_with("(on Subject)"))
            lines.push_back(line);
    }
    return lines;
}

TEST(RequiredReferencesTest, EachComponentNamesTheReferenceLeftUnset)
{
    const std::vector<Gap> gaps {
        { "TrashManager.button",
            [](Scene& scene, GameObject& subject) {
                auto* trash = subject.AddComponent<TrashManager>();
                trash->alarm = &subject;
                trash->buttonObject = &subject;
                // The slot's own references stay unset; the row needs only a pointer that is not
                // null.
                trash->targetFurniture = scene.CreateObject("Slot")->AddComponent<ChallengeFurniture>();
            } },
        { "BrokenFurniture.builder",
            [](Scene& scene, GameObject& subject) {
                auto* broken = subject.AddComponent<BrokenFurniture>();
                broken->button = subject.AddComponent<Button>();
                broken->buttonGo = &subject;
                broken->alarm = &subject;
                broken->targetFurniture = scene.CreateObject("Slot")->AddComponent<ChallengeFurniture>();
            } },
        { "ChallengeFurniture.lockButton",
            [](Scene& scene, GameObject& subject) {
                // The slot keeps a pointer to the item, and the references are checked after this
                // function has returned, so the item must outlive the call.
                static const ItemSO chair;
                auto* slot = subject.AddComponent<ChallengeFurniture>();
                slot->lockCanvas = &subject;
                slot->furnitureSO = &chair;
                slot->trashManager = scene.CreateObject("Trash")->AddComponent<TrashManager>();
                slot->brokenFurniture = scene.CreateObject("Broken")->AddComponent<BrokenFurniture>();
            } },
        { "UI_CleanTrash.costText",
            [](Scene&, GameObject& subject) {
                auto* popup = subject.AddComponent<UI_CleanTrash>();
                popup->popup = &subject;
                popup->CleanButton = subject.AddComponent<Button>();
                popup->rt = subject.AddComponent<RectTransform>();
            } },
        { "UI_EditButtons.storeBtn",
            [](Scene& scene, GameObject& subject) {
                auto* bar = subject.AddComponent<UI_EditButtons>();
                bar->editModePreview = scene.CreateObject("Preview")->AddComponent<EditModePreview>();
                bar->editModeBuilder = scene.CreateObject("Builder")->AddComponent<EditModeBuilder>();
                bar->cancelBtn = subject.AddComponent<Button>();
                // One button serves for three references, because the check looks only at whether
                // each is set.
                bar->rotationBtn = bar->cancelBtn;
                bar->confirmBtn = bar->cancelBtn;
            } },
        { "CraftMakeButton.effectTF",
            [](Scene&, GameObject& subject) {
                auto* make = subject.AddComponent<CraftMakeButton>();
                make->onOffShower = subject.AddComponent<OnOffShower>();
                make->button = subject.AddComponent<Button>();
                make->moneyText = subject.AddComponent<Text>();
                make->deactiveMoneyText = make->moneyText;
            } },
    };
    for (const Gap& gap : gaps) {
        // Names the row in any failure, since all rows share the same expectation below.
        SCOPED_TRACE(gap.message);
        Scene scene;
        // Each row gets its own scene, and the assembly is not ended: the scene is only asked what
        // is missing.
        scene.BeginAssembly();
        gap.build(scene, *scene.CreateObject("Subject"));
        // Comparing the whole list means exactly one gap. If a component gains another required
        // reference, its row has to wire that one too, or it will report two lines.
        EXPECT_EQ(LinesOnSubject(scene), std::vector<std::string> { gap.message + " is not set (on Subject)" });
    }
}

using AssembledGameTest = HeadlessGame;

TEST_F(AssembledGameTest, TheFullGamePassesTheCheckAndItsComponentsAreChecked)
{
    Launch();
    Scene& scene = *host->CurrentScene();
    // An empty list proves little by itself, as it would also be empty if nothing were checked;
    // the second half of the test rules that out.
    EXPECT_EQ(scene.MissingReferences(), std::vector<std::string> {});

    // The check reaches the game's own components: one real reference taken
    // away is named.
    auto trashes = scene.Root().GetComponentsInChildren<TrashManager>(true);
    ASSERT_FALSE(trashes.empty());
    Button* button = trashes.front()->button;
    trashes.front()->button = nullptr;
    std::vector<std::string> lines = scene.MissingReferences();
    // The pointer goes back before any assertion, because a failed ASSERT leaves the test at once
    // and the game would then be torn down with a button missing.
    trashes.front()->button = button;
    ASSERT_EQ(lines.size(), 1u);
    // The line gives the object's full path, which tells apart several objects that carry the same
    // component.
    EXPECT_EQ(lines.front(), "TrashManager.button is not set (on " + trashes.front()->gameObject->Path() + ")");
}

}
