#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class ADManager;
class ADTextTimer;
class Button;
class GameObject;

// The buff's menu button: a free badge while no buff runs, a timer badge with
// the time left while one does; a tap opens the offer.
class ADMenuButton : public Component {
public:
    Button* button = nullptr;
    // The offer the button opens.
    GameObject* AdPanel = nullptr;
    ADTextTimer* textTimer = nullptr;
    GameObject* timerImage = nullptr;
    GameObject* freeImage = nullptr;
    ADManager* adManager = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    // Before the save is applied, which resumes a saved buff.
    void Awake() override;

    void ShowAd();
    void ShowTimerView();
    void EndAdBuff();
    void ShowFreeImage();
    void HideFreeImage();
    void ShowTimerImage();
    void HideTimerImage();
    void Show();
    void Hide();

private:
    Subscription clickListener;
    Subscription startListener;
    Subscription endListener;
};
