/*
 * Builds the buff's three screens in code: the offer popup, the countdown panel and the menu
 * button with its two badges. Each builder creates the objects, adds the screen's component and
 * fills in the pointers that component needs. BuildBuffScreens runs them inside one scene
 * assembly, the offer before the menu button, which keeps a pointer to it. The countdown panel has
 * no link to the menu button and is only handed back to the caller.
 */
#include "buff/BuffBuilder.h"

#include "buff/ADManager.h"
#include "buff/ADMenuButton.h"
#include "buff/ADPopup.h"
#include "buff/ADTextTimer.h"
#include "buff/AdPanel.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/timer/TextTimer.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

namespace {

using ViewParts::RectOf;

constexpr Color BuffOutline { 150, 95, 40, 255 };
constexpr Color FreeOutline { 60, 110, 70, 255 };

ADPopup* BuildOffer(GameObject& popups, RewardedAdService& ads)
{
    PopupShell shell = BuildPopupShell(popups, "ADPopup", "자동 터치", { 900, 620 },
        PopupClosing::CloseButtonAndBackground);
    GameObject* picture = ViewParts::Rect(*shell.panel, "Paw", { 0, 110 }, { 190, 190 });
    ViewParts::Picture(*picture, "menu_buff");
    GameObject* message = ViewParts::Rect(*shell.panel, "Message", { 0, -55 }, { 760, 110 });
    // The three minutes and three taps a second repeat ADManager's defaults for buffTime and
    // autoClickperSec. The text is fixed, so a change to those values has to be made here and in
    // BuildAdPanel's message as well.
    ViewParts::Label(*message, "3분 동안 고양이를 1초에 세 번씩\n자동으로 쓰다듬어 줘요.", 36);
    auto* offer = shell.root->AddComponent<ADPopup>();
    offer->button = ViewParts::LabelledButton(*shell.panel, "StartBuffButton", "button_green", "시작하기", { 0, -200 },
        { 320, 110 });
    offer->rewardedAdService = &ads;
    // ClickAd closes the popup through the shell's own closer.
    offer->closePopUp = shell.close;
    return offer;
}

// Says plainly what the buff does; the countdown only tells the player that
// there is nothing to wait for.
AdPanel* BuildAdPanel(GameObject& popups)
{
    PopupShell shell = BuildPopupShell(popups, "AdPanel", "자동 터치", { 980, 700 },
        PopupClosing::CloseButtonAndBackground);
    GameObject* picture = ViewParts::Rect(*shell.panel, "Paw", { 0, 150 }, { 170, 170 });
    ViewParts::Picture(*picture, "menu_buff");
    GameObject* message = ViewParts::Rect(*shell.panel, "Message", { 0, -5 }, { 860, 110 });
    ViewParts::Label(*message, "광고는 나오지 않아요. 고양이가 3분 동안\n1초에 세 번씩 혼자서 터치해요.", 36);
    GameObject* hint = ViewParts::Rect(*shell.panel, "Hint", { 0, -100 }, { 860, 50 });
    ViewParts::Label(*hint, "기다리지 않고 바로 시작해도 돼요.", 30, FontStyle::Regular);
    GameObject* countdown = ViewParts::Rect(*shell.panel, "AdCountdown", { 0, -160 }, { 300, 60 });
    auto* timer = countdown->AddComponent<TextTimer>();
    // The label starts empty; AdPanel::Show starts the timer with countdownSeconds, which is 30.
    timer->timerText = ViewParts::Label(*countdown, "", 44);
    // AdPanel shows and hides its own gameObject and looks for PopupObject there, so the component
    // goes on the popup's root and not on the inner panel.
    auto* panel = shell.root->AddComponent<AdPanel>();
    panel->textTimer = timer;
    panel->skipButton = ViewParts::LabelledButton(*shell.panel, "AdSkipButton", "button_green", "바로 시작",
        { 0, -255 }, { 320, 110 });
    return panel;
}

GameObject* Badge(GameObject& button, const std::string& name, const std::string& sprite, Vector2 position,
    Vector2 size)
{
    GameObject* badge = ViewParts::Rect(button, name, position, size);
    ViewParts::Picture(*badge, sprite);
    return badge;
}

ADMenuButton* BuildMenuButton(GameObject& hud, ADManager& manager, GameObject& offer)
{
    GameObject* object = ViewParts::Rect(hud, "ADMenuButton", { 110, -300 }, { 150, 150 });
    // Both anchors at (0, 1) pin the button to the HUD's top left corner, so its position of (110,
    // -300) means 110 to the right and 300 down from there.
    RectOf(*object).anchorMin = RectOf(*object).anchorMax = { 0, 1 };
    ViewParts::Picture(*object, "menu_buff");
    GameObject* label = ViewParts::Rect(*object, "Label", { 0, -78 }, { 200, 44 });
    ViewParts::Title(*label, "자동 터치", 30, BuffOutline);
    auto* button = object->AddComponent<ADMenuButton>();
    button->button = ViewParts::PressButton(*object);
    button->AdPanel = &offer;
    button->adManager = &manager;
    // Neither badge is hidden while building; ADMenuButton::Awake shows the free one and hides the
    // timer one.
    button->freeImage = Badge(*object, "FreeBadge", "buff_badge_free", { 52, 58 }, { 100, 48 });
    ViewParts::Title(*ViewParts::Fill(*button->freeImage, "Label"), "무료", 26, FreeOutline);
    button->timerImage = Badge(*object, "TimerBadge", "buff_badge_timer", { 48, 58 }, { 124, 52 });
    GameObject* time = ViewParts::Fill(*button->timerImage, "TimerText");
    // On the button, which stays active: the badge's hiding would stop the countdown.
    auto* timer = object->AddComponent<ADTextTimer>();
    timer->timerText = ViewParts::Title(*time, "", 28, BuffOutline);
    timer->aDManager = &manager;
    button->textTimer = timer;
    return button;
}

}

BuffScreens BuildBuffScreens(GameObject& hud, GameObject& popups, ADManager& manager, RewardedAdService& ads)
{
    Scene& scene = hud.scene();
    // The builders add components first and set their pointers afterwards, while Awake methods
    // such as ADMenuButton's use those pointers. All the wiring therefore stays between
    // BeginAssembly and EndAssembly.
    scene.BeginAssembly();
    BuffScreens screens;
    screens.offer = BuildOffer(popups, ads);
    screens.panel = BuildAdPanel(popups);
    // The button's AdPanel field receives the ADPopup's object, not the AdPanel built just before,
    // so a tap opens the offer and not the countdown.
    screens.menuButton = BuildMenuButton(hud, manager, *screens.offer->gameObject);
    scene.EndAssembly();
    return screens;
}
