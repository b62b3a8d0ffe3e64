/*
 * Assembles the shared parts of the UI from the individual builders and passes on what they
 * return, such as the quest notice, which is stored in UIManager.
 */
#include "ui/UiHubBuilder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "ui/UIManager.h"
#include "ui/registry/UIObjectRegistry.h"
#include "ui/views/AudioPlayerBuilder.h"
#include "ui/views/PopupViews.h"
#include "ui/views/WorldEffectBuilder.h"

void BuildUiHub(Scene& scene, const ContentDatabase& content, GameObject& world)
{
    scene.CreateObject("UIObjectRegistry")->AddComponent<UIObjectRegistry>();
    BuildAudioPlayer(*scene.CreateObject("Audio"), content);
    BuildWorldEffects(world);
}

PopUpShowButton* BuildSettings(GameObject& hud, GameObject& popups)
{
    // The screen comes first, because the menu button needs its popup to open.
    SettingsScreen settings = BuildSettingsScreen(popups);
    return BuildSettingsMenuButton(hud, settings.popup);
}

GameObject* BuildQuestAlarm(GameObject& popups, UIManager& ui)
{
    ui.questAlarmPopup = BuildQuestAlarmNotice(popups);
    return ui.questAlarmPopup;
}
