/*
 * Exercises the driver's protocol, in which a line of JSON goes in and a line of JSON comes back.
 * Single commands go through Send, or through Ok when they must succeed; two tests feed a whole
 * stream to Run, which ends at quit or at the end of the input. Besides the answers, the tests
 * look at the host, the log, the app notifications and the social callback for the effects. The
 * fixture loads the demo anew for each test, so frame counts start from zero.
 */
#include "HeadlessHost.h"
#include "TempFolder.h"

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/SocialService.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>
#include <sstream>

namespace {

using DriverTest = HeadlessHost;

struct BadCommand {
    const char* line;
    // A part of the expected message; the check is a substring search.
    const char* error;
};

TEST_F(DriverTest, BadInputIsAnsweredWithOneErrorLineThatSaysWhy)
{
    // All rows run against one host, so none may leave state behind that a later row depends on:
    // the release row, for instance, needs a pointer that is not pressed. A field of the wrong
    // type is covered as well as an absent one, and a numeric cmd counts as missing.
    const BadCommand cases[] = {
        { "{\"cmd\":", "malformed JSON" },
        { "not json at all", "malformed JSON" },
        { "[1,2]", "JSON object" },
        { "{\"seconds\":1}", "missing field cmd" },
        { "{\"cmd\":7}", "missing field cmd" },
        { "{\"cmd\":\"dance\"}", "unknown command dance" },
        { "{\"cmd\":\"step\"}", "missing field seconds" },
        { "{\"cmd\":\"step\",\"seconds\":\"1\"}", "must be a number" },
        { "{\"cmd\":\"step\",\"seconds\":-1}", "seconds must be" },
        { "{\"cmd\":\"frames\"}", "missing field n" },
        { "{\"cmd\":\"frames\",\"n\":1.5}", "n must be" },
        { "{\"cmd\":\"frames\",\"n\":-2}", "n must be" },
        { "{\"cmd\":\"tap\"}", "missing field x and y, name or key" },
        { "{\"cmd\":\"tap\",\"x\":10}", "missing field y" },
        { "{\"cmd\":\"tap\",\"name\":\"Dragon\"}", "no visible object named Dragon" },
        { "{\"cmd\":\"tap\",\"key\":\"Dragon\"}", "no object registered under key Dragon" },
        { "{\"cmd\":\"move\"}", "missing field" },
        { "{\"cmd\":\"release\"}", "not pressed" },
        { "{\"cmd\":\"screenshot\"}", "missing field path" },
        { "{\"cmd\":\"screenshot\",\"path\":\"/no/such/folder/a.png\"}", "could not write" },
        // Every write to /dev/full fails with "no space", which the picture writer did not notice.
        { "{\"cmd\":\"screenshot\",\"path\":\"/dev/full\"}", "could not write" },
        { "{\"cmd\":\"service\"}", "missing field hide" },
        { "{\"cmd\":\"service\",\"hide\":1}", "true or false" },
    };
    for (const auto& bad : cases) {
        // Send is used instead of Ok, because Ok itself fails the test when the answer is not ok.
        nlohmann::json answer = Send(bad.line);
        EXPECT_EQ(answer["ok"], false) << bad.line;
        // The default keeps an answer without an error field from throwing; the search then fails
        // and the answer is printed.
        EXPECT_NE(answer.value("error", "").find(bad.error), std::string::npos) << bad.line << " -> " << answer.dump();
    }
    // None of them advanced the game.
    EXPECT_EQ(Ok(R"({"cmd":"state"})")["frame"], 0);
}

TEST_F(DriverTest, StepRoundsSecondsToWholeFramesOfOneSixtieth)
{
    // Seconds are multiplied by 60 and rounded: 0.5 gives 30 frames, 0.004 gives 0.24 and so none,
    // and 0.01 gives 0.6 and so one. The answer holds the running total, hence 30, 30 and 31.
    EXPECT_EQ(Ok(R"({"cmd":"step","seconds":0.5})")["frame"], 30);
    EXPECT_EQ(Ok(R"({"cmd":"step","seconds":0.004})")["frame"], 30);
    EXPECT_EQ(Ok(R"({"cmd":"step","seconds":0.01})")["frame"], 31);
    // 31 and 29 frames make 60, which is one second of game time.
    nlohmann::json answer = Ok(R"({"cmd":"frames","n":29})");
    EXPECT_EQ(answer["frame"], 60);
    EXPECT_NEAR(answer["time"].get<double>(), 1.0, 1e-4);
}

TEST_F(DriverTest, RunAnswersEachCommandLineWithOneLineAndStopsAtQuit)
{
    // Six lines go in and four answers are expected: the blank line gets none, and the step after
    // quit is not answered. The broken line gets an error but does not end the run.
    std::istringstream input("{\"cmd\":\"ui\"}\n\n{\"cmd\":\"step\",\"seconds\":1}\nbroken\n{\"cmd\":\"quit\"}\n{"
                             "\"cmd\":\"step\",\"seconds\":1}\n");
    std::ostringstream output;
    EXPECT_EQ(driver->Run(input, output), 0);
    std::istringstream lines(output.str());
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    // The count has to hold before the answers are read by index.
    ASSERT_EQ(answers.size(), 4u) << output.str();
    EXPECT_TRUE(answers[0]["objects"].is_array());
    EXPECT_EQ(answers[1]["frame"], 60);
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_EQ(answers[3]["ok"], true);
    EXPECT_TRUE(host->QuitRequested());
}

TEST_F(DriverTest, HeadlessScreenshotIsAPictureOfTheScene)
{
    Ok(R"({"cmd":"step","seconds":1})");
    TempFolder folder("driver-shot");
    std::string path = folder.File("shot.png");
    nlohmann::json answer = Ok(R"({"cmd":"screenshot","path":")" + path + "\"}");
    // The picture has the size that the fixture gave the host.
    EXPECT_EQ(answer["width"], 1169);
    EXPECT_EQ(answer["height"], 540);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to a known 32-bit format lets each pixel be read as one Uint32, whatever layout
    // the file was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1169);
    EXPECT_EQ(picture->h, 540);
    // A drawn room has many colours; a blank or single-colour frame has one.
    std::set<Uint32> colours;
    // Sampling every seventh pixel both ways gives 167 columns and 78 rows, about 13,000 samples,
    // which is plenty for counting colours.
    for (int y = 0; y < picture->h; y += 7) {
        // The pitch is in bytes and may include padding, so the row is found with a byte pointer
        // before the cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; x += 7)
            colours.insert(row[x]);
    }
    SDL_FreeSurface(picture);
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(DriverTest, UiListsVisibleObjectsWithScreenRectanglesAndTexts)
{
    nlohmann::json button = Listed("PopupButton");
    ASSERT_FALSE(button.is_null());
    EXPECT_EQ(button["kind"], "button");
    EXPECT_EQ(button["interactable"], true);
    EXPECT_EQ(button["text"], "창 열기");
    auto rect = button["rect"];
    ASSERT_EQ(rect.size(), 4u);
    // The rectangle is x, y, width and height. The button has to start past the middle of the
    // screen in both directions and end within its width.
    EXPECT_GT(rect[0].get<double>(), 1169 / 2.0);
    EXPECT_GT(rect[1].get<double>(), 540 / 2.0);
    EXPECT_LE(rect[0].get<double>() + rect[2].get<double>(), 1169);
    EXPECT_TRUE(Listed("Popup").is_null()) << "the closed popup is listed";
    EXPECT_FALSE(Listed("Cat").is_null());
    EXPECT_EQ(Listed("Cat")["kind"], "world");
}

TEST_F(DriverTest, TapByNameAndByPathPressesTheObject)
{
    // Opening by plain name and closing by full path covers both forms that the name field
    // accepts.
    Ok(R"({"cmd":"tap","name":"PopupButton"})");
    EXPECT_FALSE(Listed("Popup").is_null());
    nlohmann::json close = Listed("CloseButton");
    ASSERT_FALSE(close.is_null());
    // The path is taken from the listing, so the test does not fix where the popup keeps its
    // button.
    Ok(R"({"cmd":"tap","name":")" + close["path"].get<std::string>() + "\"}");
    EXPECT_TRUE(Listed("Popup").is_null());
}

TEST_F(DriverTest, HooksAddTheGameStateAndKeyNames)
{
    GameObject* button = host->CurrentScene()->Find("Canvas/PopupButton");
    ASSERT_NE(button, nullptr);
    // The hooks let the game add to the driver's answers; here the test fills them in place of a
    // game. What gatherState writes appears beside the driver's own fields, such as scene and
    // time.
    host->hooks.gatherState = [](nlohmann::ordered_json& state) {
        state["popups"] = nlohmann::ordered_json::array({ "Popup" });
        state["editMode"] = false;
    };
    host->hooks.keyOf = [button](const GameObject& object) { return &object == button ? "OpenButton" : ""; };
    // The reverse of keyOf, used when a tap names a key. The two must agree, or a key shown in the
    // listing could not be tapped.
    host->hooks.objectOf = [button](const std::string& key) { return key == "OpenButton" ? button : nullptr; };

    nlohmann::json state = Ok(R"({"cmd":"state"})");
    EXPECT_EQ(state["scene"], "Demo");
    EXPECT_EQ(state["popups"][0], "Popup");
    EXPECT_EQ(state["editMode"], false);
    EXPECT_TRUE(state.contains("time"));
    EXPECT_EQ(Listed("PopupButton")["key"], "OpenButton");
    // Only the button was given a key, and an object without one is listed without the field.
    EXPECT_FALSE(Listed("TitleText").contains("key"));

    Ok(R"({"cmd":"tap","key":"OpenButton"})");
    EXPECT_FALSE(Listed("Popup").is_null());
}

TEST_F(DriverTest, LogReturnsOnlyTheLinesSinceThePreviousCall)
{
    // The first call uses up whatever was logged during start-up, so that exactly the two lines
    // below remain.
    Ok(R"({"cmd":"log"})");
    Log::Write("first line");
    Log::Write("second line");
    nlohmann::json lines = Ok(R"({"cmd":"log"})")["lines"];
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "first line");
    EXPECT_EQ(lines[1], "second line");
    EXPECT_TRUE(Ok(R"({"cmd":"log"})")["lines"].empty());
}

TEST_F(DriverTest, PressMoveReleaseIsADragAndPressTwiceIsRefused)
{
    Ok(R"({"cmd":"press","x":600,"y":300})");
    // The pointer is already down, so the second press is refused; the drag that follows shows
    // that the first press still holds.
    EXPECT_EQ(Send(R"({"cmd":"press","x":600,"y":300})")["ok"], false);
    Ok(R"({"cmd":"move","x":400,"y":300})");
    nlohmann::json release = Ok(R"({"cmd":"release"})");
    // Release takes no position and reports the last one moved to.
    EXPECT_EQ(release["x"], 400);
    EXPECT_FALSE(host->IsPointerDown());
}

TEST_F(DriverTest, LifecycleCommandsSendTheAppNotificationsOnce)
{
    // The counters are declared before the listener handles, so they outlive them; the listeners
    // hold references to these variables.
    int pauses = 0;
    int resumes = 0;
    int quits = 0;
    auto pauseListener = Application::OnPause().AddListener([&] { ++pauses; });
    auto resumeListener = Application::OnResume().AddListener([&] { ++resumes; });
    auto quitListener = Application::OnQuit().AddListener([&] { ++quits; });
    EXPECT_EQ(Ok(R"({"cmd":"pause"})")["paused"], true);
    // A second pause is accepted but sends no notification, which the count of one below confirms.
    Ok(R"({"cmd":"pause"})");
    EXPECT_EQ(Ok(R"({"cmd":"state"})")["paused"], true);
    EXPECT_EQ(Ok(R"({"cmd":"resume"})")["paused"], false);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(resumes, 1);
    Ok(R"({"cmd":"quit"})");
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(driver->Finished());
}

TEST_F(DriverTest, EndOfInputQuitsTheAppLikeTheSystemWould)
{
    int quits = 0;
    auto quitListener = Application::OnQuit().AddListener([&] { ++quits; });
    // The stream has no quit command, so the quit notification can only come from reaching the end
    // of the input.
    std::istringstream input("{\"cmd\":\"frames\",\"n\":2}\n");
    std::ostringstream output;
    driver->Run(input, output);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(host->QuitRequested());
}

TEST_F(DriverTest, ServiceCommandRaisesTheSocialHideCallback)
{
    std::vector<bool> shown;
    // The callback says whether the game is shown, the opposite of the command's hide field:
    // hiding reports false and showing again reports true.
    SocialService::Initialize("test-app", nullptr, [&](bool isGameShown) { shown.push_back(isGameShown); });
    EXPECT_EQ(Ok(R"({"cmd":"service","hide":true})")["hidden"], true);
    Ok(R"({"cmd":"service","hide":false})");
    EXPECT_EQ(shown, (std::vector<bool> { false, true }));
}

}

// Headless runs open no audio device: its mixing thread would cost start-up
// and make quitting wait for it. Sounds still play, silently.
TEST_F(DriverTest, HeadlessHostOpensNoAudioDevice)
{
    // Running some frames first gives the scene a chance to open the device before the check.
    Ok(R"({"cmd":"step","seconds":0.5})");
    EXPECT_FALSE(AudioSystem::Open());
    // SDL_WasInit returns the requested subsystems that are running, so zero means that audio is
    // not initialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
