/*
 * Builds the quest notice, the missing-coins popup, the settings screen and the button that opens
 * a settings popup. Both popups take their frame from BuildPopupShell, add content to its panel
 * and return only the parts a caller needs. Each public builder wraps its work in one assembly,
 * and SwitchRow relies on the one its caller has open. The settings button takes a finished
 * PopupObject, such as the one BuildSettingsScreen returns, so the screen is built first.
 */
#include "ui/views/PopupViews.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/audio/BGMOnOff.h"
#include "ui/audio/PopUpSound.h"
#include "ui/audio/SFXOnOFF.h"
#include "ui/popup/BackgroundPanel.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/popup/PopupObject.h"
#include "ui/views/PopupShell.h"
#include "ui/views/ViewParts.h"

// One by one: in a unity batch, `using namespace` would let ViewParts::Rect hide the type Rect.
using ViewParts::AppearClip;
using ViewParts::GaugeOutline;
using ViewParts::Label;
using ViewParts::LabelledButton;
using ViewParts::OrangeButtonOutline;
using ViewParts::Picture;
using ViewParts::PressButton;
using ViewParts::RectOf;
using ViewParts::Title;

namespace {

// One switch: the "on" look carries the button that turns it off and the
// "off" look the one that turns it on, so the switch reads as one toggle.
template <typename Switch>
Switch* SwitchRow(GameObject& panel, const std::string& name, const std::string& label, float y)
{
    // y is measured from the panel's centre. The settings screen uses 60 and -120, which leaves 50
    // units between the 130-high rows.
    GameObject* row = ViewParts::Rect(panel, name, { 0, y }, { 700, 130 });
    // The caption spans x -330 to 70 and the switch 120 to 320, so a longer caption has 50 units
    // to spare before they touch.
    GameObject* caption = ViewParts::Rect(*row, "Label", { -130, 0 }, { 400, 100 });
    Label(*caption, label, 46)->alignment = TextAnchor::MiddleLeft;

    GameObject* onLook = ViewParts::Rect(*row, "OnCheck", { 220, 0 }, { 200, 106 });
    Picture(*onLook, "toggle_on");
    GameObject* onText = ViewParts::Rect(*onLook, "Text", { -38, 2 }, { 110, 60 });
    Title(*onText, "켜짐", 28, GaugeOutline);
    // Same place and size as the "on" look, so the switch does not jump when one replaces the
    // other.
    GameObject* offLook = ViewParts::Rect(*row, "OffCheck", { 220, 0 }, { 200, 106 });
    Picture(*offLook, "toggle_off");
    GameObject* offText = ViewParts::Rect(*offLook, "Text", { 38, 2 }, { 110, 60 });
    Title(*offText, "꺼짐", 28, { 110, 96, 86, 255 });

    // Switch can be any component with the fields Off, On, OnCheck and OffCheck; the two buttons
    // are plain Button pointers from PressButton.
    auto* setting = row->AddComponent<Switch>();
    setting->Off = PressButton(*onLook);
    setting->On = PressButton(*offLook);
    setting->OnCheck = onLook;
    setting->OffCheck = offLook;
    // Hides one of the two stacked looks; with both active they would cover each other.
    offLook->SetActive(false);
    return setting;
}

} // namespace

GameObject* BuildQuestAlarmNotice(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* notice = ViewParts::Rect(canvas, "QuestAlarm", { 0, -250 }, { 640, 150 });
    // Anchored to the middle of the canvas's top edge, so the -250 above is a distance down from
    // that edge and holds for any screen height.
    RectOf(*notice).anchorMin = RectOf(*notice).anchorMax = { 0.5f, 1 };
    Picture(*notice, "quest_complete_banner");
    GameObject* text = ViewParts::Rect(*notice, "Text", { 36, 6 }, { 480, 100 });
    Title(*text, "퀘스트 완료!", 50, GaugeOutline);
    auto* appear = notice->AddComponent<AnimationPlayer>();
    appear->clips.push_back(AppearClip("Appear", 0.25f));
    notice->AddComponent<PopUpSound>()->audioClipEnum = AudioClipEnum::FARM_OPEN_SFX;
    // Hidden while the assembly is still open, so the notice is already inactive when its
    // components would wake.
    notice->SetActive(false);
    scene.EndAssembly();
    return notice;
}

NoCoinPopupShell BuildNoCoinPopupShell(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    // OwnButtons leaves out the corner button and the delayed background, which is why a plain
    // BackgroundPanel can be added to the dim further down.
    PopupShell shell = BuildPopupShell(canvas, "NoCoinPopup", "코인이 부족해요!", { 860, 600 },
        PopupClosing::OwnButtons);
    GameObject& panel = *shell.panel;
    GameObject* coin = ViewParts::Rect(panel, "Coin", { 0, 92 }, { 150, 150 });
    Picture(*coin, "Coin");
    GameObject* message = ViewParts::Rect(panel, "Message", { 0, -50 }, { 720, 110 });
    Label(*message, "고양이를 쓰다듬어 코인을 모아 보세요", 38, FontStyle::Regular);
    NoCoinPopupShell result;
    result.root = shell.root;
    result.confirm = LabelledButton(panel, "Confirm", "button_orange", "확인", { 0, -190 }, { 300, 112 },
        OrangeButtonOutline);
    // A tap beside the panel closes it too.
    auto* background = shell.root->Find("Background")->AddComponent<BackgroundPanel>();
    // The dim was looked up by the name "Background" that BuildPopupShell gives it, so a new name
    // there has to be changed here too. This panel has no opening delay of the kind the shell's
    // own background uses.
    background->popup = shell.root;
    scene.EndAssembly();
    return result;
}

SettingsScreen BuildSettingsScreen(GameObject& canvas)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    // This closing mode fills shell.close, which is passed on in the result below.
    PopupShell shell = BuildPopupShell(canvas, "SettingsPopup", "설정", { 900, 600 },
        PopupClosing::CloseButtonAndBackground);
    SettingsScreen screen;
    screen.popup = shell.popup;
    screen.close = shell.close;
    // The template argument picks the component behind each switch; the rows otherwise differ only
    // in name, caption and height.
    screen.music = SwitchRow<BGMOnOff>(*shell.panel, "Music", "배경음악", 60);
    screen.sound = SwitchRow<SFXOnOFF>(*shell.panel, "Sound", "효과음", -120);
    scene.EndAssembly();
    return screen;
}

PopUpShowButton* BuildSettingsMenuButton(GameObject& canvas, PopupObject* settings)
{
    Scene& scene = canvas.scene();
    scene.BeginAssembly();
    GameObject* object = ViewParts::Rect(canvas, "SettingsButton", { -100, -100 }, { 150, 150 });
    // Anchored to the top-right corner, so (-100, -100) moves the centre inwards: the 150-unit
    // button ends 25 units from both screen edges.
    RectOf(*object).anchorMin = RectOf(*object).anchorMax = { 1, 1 };
    Picture(*object, "menu_settings");
    // The label is centred 3 units below the button's bottom edge at -75, so it covers that edge
    // and reaches 25 units past it.
    GameObject* label = ViewParts::Rect(*object, "Label", { 0, -78 }, { 160, 44 });
    Title(*label, "설정", 30, { 96, 70, 120, 255 });
    auto* show = object->AddComponent<PopUpShowButton>();
    show->Button = PressButton(*object);
    // The button opens whatever popup it is given and keeps only a pointer, so the popup must stay
    // alive as long as the button can be pressed.
    show->popup = settings;
    scene.EndAssembly();
    return show;
}
