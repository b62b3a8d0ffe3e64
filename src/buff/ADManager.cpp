#include "buff/ADManager.h"

#include "cat/Cat.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"

ADManager* ADManager::Instance = nullptr;

ADManager::ADManager()
{
    Instance = this;
}

ADManager::~ADManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void ADManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ADManager.cat", cat);
}

void ADManager::Awake()
{
    autoClickTime = 1.0f / static_cast<float>(autoClickperSec);
}

void ADManager::StartAdBuff()
{
    IsBuff = true;
    AutoClickStart(buffTime);
    OnStartAd.Invoke();
}

// A buff that ran at save time resumes with the seconds it had left.
void ADManager::LoadAndApply(const ADinfo& info)
{
    IsBuff = info.isAdBuffOn;
    remainedTime = info.duration;
    buffTime = buffTime * 60;
    currentAdCount = info.adCount;
    if (IsBuff)
        ContinueBuff();
}

void ADManager::ContinueBuff()
{
    OnStartAd.Invoke();
    AutoClickStart(remainedTime);
}

void ADManager::AutoClickStart(float duration)
{
    StartSequence(CountDown(duration));
    StartSequence(AutoClick());
}

void ADManager::ADTimerEnd()
{
    StopAllSequences();
    IsBuff = false;
}

void ADManager::PlusADCount()
{
    ++currentAdCount;
}

void ADManager::ResetADCount()
{
    currentAdCount = 0;
}

bool ADManager::IsDayPassed(const std::string& timeString) const
{
    if (timeString.empty())
        return false;
    return timeCalculator.CalcualteElapsedDay(timeString) >= 1;
}

// Game time: the buff counts play time only, and stands still while the
// game clock does.
Sequence ADManager::CountDown(float duration)
{
    currentTime = 0;
    const double start = Time::time;
    while (currentTime >= 0) {
        currentTime = duration - static_cast<float>(Time::time - start);
        co_await NextFrame();
    }
    IsBuff = false;
    StopAllSequences();
}

// Real time, so the tap rate holds whatever the game clock's scale.
Sequence ADManager::AutoClick()
{
    while (true) {
        cat->TouchAction();
        co_await WaitRealSeconds(autoClickTime);
    }
}
