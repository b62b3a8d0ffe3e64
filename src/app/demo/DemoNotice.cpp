/*
 * Show sets the text, activates the panel and starts a coroutine that hides it after showSeconds;
 * the earlier coroutine is stopped first, or its older wait would hide the new text too soon.
 */
#include "app/demo/DemoNotice.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

void DemoNotice::Show(std::string text)
{
    if (!panel || !label) {
        Log::Write("DemoNotice has no panel or label");
        return;
    }
    label->text = std::move(text);
    panel->SetActive(true);
    StopSequence(showing);
    showing = StartSequence(HideAfter(showSeconds));
}

bool DemoNotice::IsShowing() const
{
    return panel && panel->ActiveSelf();
}

void DemoNotice::Start()
{
    if (!startText.empty())
        Show(startText);
}

Sequence DemoNotice::HideAfter(float seconds)
{
    co_await WaitSeconds(seconds);
    panel->SetActive(false);
}
