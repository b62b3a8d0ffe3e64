#include "app/demo/DemoCat.h"

#include "app/demo/DemoNotice.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

void DemoCat::OnPointerClick(const PointerEventData&)
{
    // A tap in mid-air waits for the landing, so the cat never drifts upwards.
    if (jump.IsActive())
        return;
    ++jumpCount;
    jump = Tween::DoJump(gameObject, gameObject->Position(), jumpPower, 1, jumpSeconds).SetEase(Ease::Linear);
    if (voice)
        voice->Play();
    if (notice)
        notice->Show("야옹!");
}
