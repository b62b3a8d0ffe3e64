/*
 * Types out the ending, reports it, and holds back the close button until the typewriter signals
 * that the text is complete. ShowEndingPage reaches BeginEnding either through OnEnable or
 * directly, so typing and reporting stay together in one place.
 */
#include "onboarding/EndingPage.h"

#include "onboarding/EndingReport.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Button.h"

void EndingPage::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("EndingPage.button", button);
    check.Require("EndingPage.endingPage", endingPage);
    check.Require("EndingPage.skipButton", skipButton);
    check.Require("EndingPage.typewriter", typewriter);
}

void EndingPage::Awake()
{
    endingPage->SetActive(false);
    closeListener = button->onClick.AddListener([this] { CloseEndingPage(); });
    skipListener = skipButton->onClick.AddListener([this] { typewriter->SkipTypewriter(); });
    shownListener = typewriter->onTextShowed.AddListener([this] { button->gameObject->SetActive(true); });
}

void EndingPage::OnEnable()
{
    BeginEnding();
}

// Showing the page's object begins the ending through OnEnable; a page that
// is already up begins it again here, so that each show types and reports once.
void EndingPage::ShowEndingPage()
{
    if (!endingPage->ActiveSelf()) {
        endingPage->SetActive(true);
        return;
    }
    BeginEnding();
}

void EndingPage::BeginEnding()
{
    // Hidden before typing starts, because an earlier showing leaves the button visible;
    // onTextShowed brings it back.
    button->gameObject->SetActive(false);
    typewriter->ShowText(endingText);
    // Without a sender just the report is lost, as the text is already being typed.
    if (!analytics) {
        Log::Write("EndingPage: no analytics sender, the ending is not reported");
        return;
    }
    analytics->TrackEnd();
}

void EndingPage::CloseEndingPage()
{
    endingPage->SetActive(false);
}
