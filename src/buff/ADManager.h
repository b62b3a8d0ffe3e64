#pragma once

#include <cstdint>

#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

// The auto-click buff and the day's ad count.
class ADManager : public Component {
public:
    static ADManager* Instance;

    // Designer label "하루 광고 횟수".
    int32_t adCountPerDay = 5;
    int32_t currentAdCount = 0;
    int32_t autoClickperSec = 3;
    float autoClickTime = 0;
    // Designer label "광고 시간": set in minutes, turned into seconds when the
    // saved record is applied.
    float buffTime = 3;
    bool IsBuff = false;
    // Invoked when a buff starts or resumes.
    EventList<> OnStartAd;
    // Seconds left of a buff taken from the save.
    float remainedTime = 0;
    // Seconds left of the running buff, updated every frame.
    float currentTime = 0;

    ADManager();
    ~ADManager() override;

    void Awake() override;

    void LoadAndApply(const ADinfo& info);
    // The buff's seconds left, whether it runs and the ad count; the time of
    // the save is the save cycle's to add.
    ADinfo Capture() const { return { currentTime, IsBuff, currentAdCount, "" }; }
    void Restore(const ADinfo& info) { LoadAndApply(info); }
    void ContinueBuff();
    void AutoClickStart(float duration);

private:
    Sequence CountDown(float duration);
};
