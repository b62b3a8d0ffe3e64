#pragma once

#include "platform/Component.h"
#include "platform/tween/Tween.h"

class AudioSource;
class DemoNotice;

// The demo's cat: a tap makes it jump once in place, with a sound and a notice.
class DemoCat : public Component {
public:
    float jumpPower = 0.6f;
    float jumpSeconds = 0.45f;
    DemoNotice* notice = nullptr;
    // Its clip is the jump's sound.
    AudioSource* voice = nullptr;

    int JumpCount() const { return jumpCount; }

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData& data) override;

private:
    Tween jump;
    int jumpCount = 0;
};
