/*
 * Opens and closes popups by simulated taps at screen positions, so hit testing and button wiring
 * are exercised together with the popup code. BuildPopup lays out a menu button and a popup, wires
 * them and runs the first frame; the template argument chooses an immediate or a delayed
 * background. The menu button shows the popup, and the background then closes it directly or
 * through the close button's component. Pointer state lives in a shared instance that is reset
 * after each test.
 */
#include "UiSceneFixture.h"

#include "platform/input/PointerInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/popup/BackgroundPanel.h"
#include "ui/popup/ClosePopUp.h"
#include "ui/popup/DelayedBackgroundPanel.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/popup/PopupObject.h"

namespace {

// A close button that, like the store's, tidies up before the ordinary close.
class TidyingClose : public ClosePopUp {
public:
    // Counts before passing on to the ordinary close, so a test can tell whether the background
    // went through this override or hid the popup by itself.
    void Close() override
    {
        ++tidied;
        ClosePopUp::Close();
    }
    int tidied = 0;
};

class PopupTest : public UiSceneFixture {
protected:
    // A menu button at the left, and a popup with a full-screen background
    // behind a panel that holds a close button.
    template <typename Panel>
    void BuildPopup(bool withCloseButton)
    {
        // Everything is wired before Assemble() at the end, so a test calls this once, before its
        // first tap.
        manager = scene.CreateObject("UIManager")->AddComponent<UIManager>();
        GameObject* menu = UiChild(canvas, "Menu", { -1000, 0 }, { 150, 150 });
        menu->AddComponent<Image>();
        menuButton = menu->AddComponent<Button>();
        showButton = menu->AddComponent<PopUpShowButton>();
        showButton->Button = menuButton;

        root = UiChild(canvas, "Popup");
        root->GetComponent<RectTransform>()->Stretch();
        popup = root->AddComponent<PopupObject>();
        showButton->popup = popup;
        GameObject* background = UiChild(root, "Background");
        // Root and background fill the screen, while the panel covers only 900 by 640 in the
        // middle; a tap near a corner therefore lands on the background.
        background->GetComponent<RectTransform>()->Stretch();
        background->AddComponent<Image>()->color = { 0, 0, 0, 128 };
        panel = background->AddComponent<Panel>();
        panel->popup = root;
        GameObject* panelObject = UiChild(root, "Panel", {}, { 900, 640 });
        panelObject->AddComponent<Image>();
        // Without a close button closer and closeButton stay null and the panel gets no
        // closePopUp, which is the case where the background hides the popup itself.
        if (withCloseButton) {
            GameObject* close = UiChild(panelObject, "Close", { 400, 270 }, { 110, 110 });
            close->AddComponent<Image>();
            closeButton = close->AddComponent<Button>();
            closer = close->AddComponent<TidyingClose>();
            closer->closeButton = closeButton;
            closer->targetClose = root;
            panel->closePopUp = closer;
        }
        // Hidden before the first frame, so the tap on the menu button is what first shows it.
        root->SetActive(false);
        Assemble();
    }

    // Press and release each get a frame of their own, so a tap also moves game time on by two
    // frames, about 0.03 seconds.
    void Tap(Vector2 screen)
    {
        PointerInput::Instance().PointerDown(screen);
        StepSeconds(1.0f / 60);
        PointerInput::Instance().PointerUp(screen);
        StepSeconds(1.0f / 60);
    }

    // On the 2337 by 1080 screen this point lies outside the centred panel and also clear of the
    // menu button.
    void TapBackground() { Tap({ 100, 100 }); }
    void OpenFromMenu() { Tap(menuButton->gameObject->GetComponent<RectTransform>()->ScreenRect().Center()); }

    // The pointer instance is shared by the whole process; a press left over here would reach the
    // next test.
    void TearDown() override { PointerInput::Instance().Reset(); }

    UIManager* manager = nullptr;
    Button* menuButton = nullptr;
    PopUpShowButton* showButton = nullptr;
    GameObject* root = nullptr;
    PopupObject* popup = nullptr;
    BackgroundPanel* panel = nullptr;
    Button* closeButton = nullptr;
    TidyingClose* closer = nullptr;
};

TEST_F(PopupTest, MenuButtonOpensItsPopupAndBecomesTheCurrentOne)
{
    BuildPopup<BackgroundPanel>(false);
    OpenFromMenu();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(manager->popup, popup);
    manager->HideCurrentPopup();
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(PopupTest, BackgroundWithoutCloseButtonHidesThePopup)
{
    BuildPopup<BackgroundPanel>(false);
    OpenFromMenu();
    TapBackground();
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(PopupTest, DelayedBackgroundIgnoresTapsForOneSecondThenClosesThroughTheCloseButton)
{
    BuildPopup<DelayedBackgroundPanel>(true);
    OpenFromMenu();
    StepSeconds(0.8f);
    // Still within the first second after opening, so the tap must change nothing.
    TapBackground();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(closer->tidied, 0);
    // The 48 frames waited, 2 of the ignored tap and these 12 make 62, just past the 60 frames of
    // the delay.
    StepSeconds(0.2f);
    TapBackground();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(closer->tidied, 1) << "the background closes exactly as the close button does";
}

TEST_F(PopupTest, DelayedBackgroundDelaysAgainAfterAPopupClosedDuringTheDelay)
{
    BuildPopup<DelayedBackgroundPanel>(true);
    OpenFromMenu();
    StepSeconds(0.3f);
    // The close button works during the delay; only the background is held back. This leaves the
    // first delay unfinished.
    Tap(closeButton->gameObject->GetComponent<RectTransform>()->ScreenRect().Center());
    ASSERT_FALSE(root->ActiveSelf());

    OpenFromMenu();
    // Comes right after reopening, so neither the interrupted delay nor a ready state from before
    // may let it through.
    TapBackground();
    EXPECT_TRUE(root->ActiveSelf()) << "the second opening has its own delay";
    StepSeconds(1.0f);
    TapBackground();
    EXPECT_FALSE(root->ActiveSelf()) << "and the panel takes taps again after it";
}

TEST_F(PopupTest, NoticeBadgeShowsAndHides)
{
    BuildPopup<BackgroundPanel>(false);
    GameObject* badge = UiChild(menuButton->gameObject, "Badge");
    badge->SetActive(false);
    showButton->AlarmImage = badge;
    showButton->ActivateAlarmImage();
    EXPECT_TRUE(badge->ActiveSelf());
    showButton->DeactivateAlarmImage();
    EXPECT_FALSE(badge->ActiveSelf());
}

} // namespace
