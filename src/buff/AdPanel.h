#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "store/AutoTapOffer.h"

class Button;
class TextTimer;

// The buff's countdown panel: it counts down from 30 seconds, and its skip
// button starts the buff at once. Nothing waits for the countdown; it only
// shows that the player need not wait. The store's auto card opens it.
class AdPanel : public Component, public AutoTapOffer {
public:
    Button* skipButton = nullptr;
    TextTimer* textTimer = nullptr;

    static constexpr float countdownSeconds = 30;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    void Show();
    void CloseAd();

    void OpenOffer() override { Show(); }
    bool IsRunning() const override;
    float SecondsLeft() const override;

private:
    Subscription skipListener;
};
