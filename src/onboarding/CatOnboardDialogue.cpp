/*
 * Shows a line of the tutorial and, after a tap, waits briefly before handing the step to the
 * tutorial manager and hiding the box. Show prepares the step and restarts the reading time, and
 * ClickAction starts the wait with the step current at that moment.
 */
#include "onboarding/CatOnboardDialogue.h"

#include "onboarding/OnBoardManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void CatOnboardDialogue::Awake()
{
    if (button)
        clickListener = button->onClick.AddListener([this] { ClickAction(); });
}

void CatOnboardDialogue::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CatOnboardDialogue.scriptText", scriptText);
    check.Require("CatOnboardDialogue.button", button);
}

void CatOnboardDialogue::Show(std::string catScript, OnBoardType type)
{
    onBoardType = type;
    SetScript(std::move(catScript));
    // A wait left from an earlier line would otherwise lead on to the old step and hide the new
    // line.
    if (IsSequenceRunning(waiting))
        StopSequence(waiting);
    shownAt = Time::time;
    gameObject->SetActive(true);
}

void CatOnboardDialogue::SetScript(std::string script)
{
    scriptText->text = std::move(script);
}

// A second tap during the wait would lead to the same step twice.
void CatOnboardDialogue::ClickAction()
{
    // A tap 0.2 seconds after Show is ignored, while one at 0.4 seconds starts the wait.
    if (IsSequenceRunning(waiting) || Time::time - shownAt < ReadingGrace)
        return;
    waiting = StartSequence(FocusAfterDelay(onBoardType));
}

Sequence CatOnboardDialogue::FocusAfterDelay(OnBoardType type)
{
    co_await WaitSeconds(FocusDelay);
    // The manager is looked up after the wait, because it may have changed or gone in the
    // meantime.
    OnBoardManager* manager = OnBoardManager::Instance;
    if (!manager)
        Log::Write("CatOnboardDialogue: no tutorial to lead on to");
    else if (type == OnBoardType::CLICK)
        manager->ClickFocus();
    else if (type != OnBoardType::OnBoardEnd)
        manager->ButtonFocus(type);
    // The box closes in every case, including OnBoardEnd, which leads to no further focus.
    gameObject->SetActive(false);
}
