#include "onboarding/ProloguePage.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

// FIXME: the opening animation, the typed text and the tap button join the
// page with the story dialogue; for now the page is only shown.
void ProloguePage::ShowPrologue()
{
    if (!prologuePage) {
        Log::Write("ProloguePage: no page to show");
        return;
    }
    prologuePage->SetActive(true);
}
