#pragma once

#include <cstdint>
#include <string>

#include "cat/TimeCalculator.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

class Cat;

// The auto-click buff: for its length the cat gets three taps a second, and a
// buff running at a save resumes with its seconds left. Also the day's ad count.
class ADManager : public Component {
public:
    static ADManager* Instance;

    // The cat that receives the automatic taps.
    Cat* cat = nullptr;
    // Designer label "하루 광고 횟수".
    int32_t adCountPerDay = 5;
    int32_t currentAdCount = 0;
    int32_t autoClickperSec = 3;
    // Seconds between automatic taps, from autoClickperSec at creation.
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
    TimeCalculator timeCalculator;

    ADManager();
    ~ADManager() override;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    void StartAdBuff();
    void ContinueBuff();
    void AutoClickStart(float duration);
    void ADTimerEnd();
    void LoadAndApply(const ADinfo& info);
    // The buff's seconds left, whether it runs and the ad count; the time of
    // the save is the save cycle's to add.
    ADinfo Capture() const { return { currentTime, IsBuff, currentAdCount, "" }; }
    void Restore(const ADinfo& info) { LoadAndApply(info); }
    bool CanWatchAD() const { return !IsBuff; }
    bool IsBuffOn() const { return IsBuff; }
    void PlusADCount();
    void ResetADCount();
    // At least a whole day has passed since the saved local time.
    bool IsDayPassed(const std::string& timeString) const;

private:
    Sequence CountDown(float duration);
    Sequence AutoClick();
};
