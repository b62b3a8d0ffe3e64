#include "buff/ADManager.h"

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

void ADManager::Awake()
{
    autoClickTime = 1.0f / static_cast<float>(autoClickperSec);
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

// FIXME: the automatic taps on the cat (real-time sequence) join the buff
// with the cat; for now only the countdown runs.
void ADManager::AutoClickStart(float duration)
{
    StartSequence(CountDown(duration));
}

// Game time: the buff counts play time only.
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
