/*
 * Draws the HUD, popups, settings and world effects without a window and saves each picture as a
 * PNG. SetUp builds all the views over a backdrop and loads a player state; a test then brings one
 * view up and calls Shoot, which waits, draws, saves and returns the visible texts. The checks
 * rely on those texts and on play lengths, not on pixels. The world effects need a camera and are
 * added in a second round of assembly.
 */
#include "GameHudFixture.h"
#include "TempFolder.h"

#include "platform/input/PointerTargets.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/PlayerViews.h"
#include "player/UI_Level.h"
#include "player/UI_LevelUpPopup.h"
#include "player/UI_Money.h"
#include "ui/audio/BGMOnOff.h"
#include "ui/audio/SFXOnOFF.h"
#include "ui/effect/WorldEffect.h"
#include "ui/popup/PopupObject.h"
#include "ui/views/PopupViews.h"
#include "ui/views/ViewParts.h"
#include "ui/views/WorldEffectBuilder.h"

#include <algorithm>

namespace {

// Each view drawn over a stand-in for the house and saved as a picture into
// the test's own folder, with its Korean texts on screen.
class ViewScreenshotTest : public GameHudFixture {
protected:
    void SetUp() override
    {
        // Has the same size as the screen set by the scene fixture, so layout and picture agree.
        renderer = Renderer::CreateHeadless(2337, 1080);
        // A fatal failure in SetUp makes the framework skip the test body, so no test draws with a
        // null renderer.
        ASSERT_NE(renderer, nullptr);
        GameObject* backdrop = scene.CreateObject("Backdrop");
        // The negative order puts the backdrop behind the canvas with the views.
        backdrop->AddComponent<Canvas>()->sortingOrder = -1;
        ViewParts::Picture(*UiChild(backdrop, "House"), "title_background");
        backdrop->Find("House")->GetComponent<RectTransform>()->Stretch();
        popup = BuildLevelUpPopup(*canvas, content.levelExpTable, accepter, nullptr);
        level = BuildLevelView(*canvas, popup);
        money = BuildMoneyView(*canvas, *player, nullptr);
        notice = BuildQuestAlarmNotice(*canvas);
        noCoin = BuildNoCoinPopupShell(*canvas);
        settings = BuildSettingsScreen(*canvas);
        BuildSettingsMenuButton(*canvas, settings.popup);
        // Loaded before the first frame, so the counters read 2480 and 70/120 when they start.
        resource->LoadAndApply(2480, 0);
        player->exp = 70;
        Assemble();
    }

    // Lets the appear clips finish, draws, saves, and gives the visible texts.
    std::vector<std::string> Shoot(const std::string& name)
    {
        StepSeconds(0.5f);
        renderer->DrawScene(scene);
        EXPECT_TRUE(renderer->SavePNG(pictures.File(name + ".png")));
        std::vector<std::string> texts;
        // Takes the texts from the list of pointer targets, which reflects the scene and not the
        // drawn picture; targets without text are left out.
        for (const PointerTarget& target : ListPointerTargets(scene)) {
            if (!target.text.empty())
                texts.push_back(target.text);
        }
        return texts;
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    // Gives the pictures a folder of their own for each test.
    TempFolder pictures { "views" };
    std::unique_ptr<Renderer> renderer;
    UI_LevelUpPopup* popup = nullptr;
    UI_Level* level = nullptr;
    UI_Money* money = nullptr;
    GameObject* notice = nullptr;
    NoCoinPopupShell noCoin;
    SettingsScreen settings;
};

TEST_F(ViewScreenshotTest, HudWithQuestNotice)
{
    // Hands the built notice to the manager, which shows it for two seconds; the half second in
    // Shoot stays within that.
    uiManager->questAlarmPopup = notice;
    uiManager->ShowQuestAlarmPopup();
    auto texts = Shoot("hud");
    EXPECT_TRUE(Has(texts, "2480"));
    EXPECT_TRUE(Has(texts, "레벨"));
    EXPECT_TRUE(Has(texts, "70/120"));
    EXPECT_TRUE(Has(texts, "퀘스트 완료!"));
}

TEST_F(ViewScreenshotTest, LevelUpPopup)
{
    player->level = 2;
    // 200 experience completes level 2, so the popup shows the level 3 rewards, among them the
    // soil workbench and 200 coins.
    player->UpdateExp(200);
    auto texts = Shoot("levelup");
    EXPECT_TRUE(Has(texts, "레벨 업!"));
    EXPECT_TRUE(Has(texts, "받기"));
    EXPECT_TRUE(Has(texts, "흙 작업대"));
    EXPECT_TRUE(Has(texts, "200"));
}

TEST_F(ViewScreenshotTest, NoCoinPopup)
{
    noCoin.root->SetActive(true);
    auto texts = Shoot("nocoin");
    EXPECT_TRUE(Has(texts, "코인이 부족해요!"));
    EXPECT_TRUE(Has(texts, "확인"));
}

TEST_F(ViewScreenshotTest, SettingsWithTheSoundSwitchedOff)
{
    settings.popup->Show();
    // Presses only the sound switch, so the picture should contain both the on and the off text.
    settings.sound->Off->onClick.Invoke();
    auto texts = Shoot("settings");
    EXPECT_TRUE(Has(texts, "설정"));
    EXPECT_TRUE(Has(texts, "배경음악"));
    EXPECT_TRUE(Has(texts, "효과음"));
    EXPECT_TRUE(Has(texts, "켜짐"));
    EXPECT_TRUE(Has(texts, "꺼짐"));
    EXPECT_FALSE(audio->sfxOnOFF);
}

} // namespace

namespace {

// The five world effects caught in mid-play over the backdrop.
TEST_F(ViewScreenshotTest, WorldEffectsInMidPlay)
{
    Scene& world = scene;
    // Canvases draw over the world: the backdrop would hide the effects.
    world.Find("Backdrop")->SetActive(false);
    // The scene was already assembled in SetUp; it is opened again so that the camera and the
    // effects are set up together.
    world.BeginAssembly();
    world.CreateObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 2.5f;
    WorldEffect* effects = BuildWorldEffects(world.Root());
    world.EndAssembly();
    // Gives the new objects their first frame before anything is played.
    StepSeconds(1.0f / 60);
    float lengths = effects->PlayCleanPieceAnim({ -4, 0, 0 }, 1) + effects->PlayCleanGirlAnim({ -2, 0, 0 }, 3)
        + effects->PlayFixGirlAnim({ 0, 0, 0 }, 3) + effects->PlayFixedAnim({ 2, 0, 0 }, "Room_Chair", 1)
        + effects->PlaySparkleAnim({ 4, 0, 0 }, 1);
    // The two effects played three times last 1.5 seconds each; with 0.6, 0.5 and 0.7 for the
    // single ones the sum is 4.8.
    EXPECT_FLOAT_EQ(lengths, 0.6f + 1.5f + 1.5f + 0.5f + 0.7f);
    // The shortest effect lasts 0.5 seconds, so after 0.2 all five are still on screen.
    StepSeconds(0.2f);
    renderer->DrawScene(scene);
    EXPECT_TRUE(renderer->SavePNG(pictures.File("effects.png")));
}

} // namespace
