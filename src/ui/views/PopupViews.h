#pragma once

class AudioPlayer;
class BGMOnOff;
class Button;
class ClosePopUp;
class GameObject;
class PopUpShowButton;
class PopupObject;
class SFXOnOFF;

// Builders of the popups and notices of the UI hub. Each opens its own
// assembly, so the components wake once every field is set; built popups
// start hidden.

// The quest-complete notice ("퀘스트 완료!") for UIManager.questAlarmPopup.
GameObject* BuildQuestAlarmNotice(GameObject& canvas);

// The missing-coins popup ("코인이 부족해요!") without its behaviour: the
// store attaches UI_NoCoinPopup with popup = root and button = confirm.
struct NoCoinPopupShell {
    GameObject* root = nullptr;
    Button* confirm = nullptr;
};
NoCoinPopupShell BuildNoCoinPopupShell(GameObject& canvas);

// The settings screen ("설정") with the music ("배경음악") and sound
// ("효과음") switches, shown on at launch like the audio player's defaults.
struct SettingsScreen {
    PopupObject* popup = nullptr;
    BGMOnOff* music = nullptr;
    SFXOnOFF* sound = nullptr;
    ClosePopUp* close = nullptr;
};
SettingsScreen BuildSettingsScreen(GameObject& canvas);

// The gear button at the top-right corner that opens the settings screen.
PopUpShowButton* BuildSettingsMenuButton(GameObject& canvas, PopupObject* settings);
