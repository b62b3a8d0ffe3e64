#include "onboarding/ProloguePage.h"

#include "content/ContentEnums.h"
#include "onboarding/DialoguePlayer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Button.h"

void ProloguePage::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ProloguePage.button", button);
    check.Require("ProloguePage.prologuePage", prologuePage);
    check.Require("ProloguePage.typewriter", typewriter);
    check.Require("ProloguePage.dialoguePlayer", dialoguePlayer);
    check.Require("ProloguePage.anim", anim);
}

void ProloguePage::Awake()
{
    messageListener = typewriter->onMessage.AddListener([this](const std::string& message) { OnEvent(message); });
    AddButtonAction(&ProloguePage::SkipText);
    const AnimationClip* opening = anim->ClipAt(0);
    duration = opening ? opening->length : 0;
}

void ProloguePage::AddButtonAction(void (ProloguePage::*action)())
{
    buttonActions.push_back(button->onClick.AddListener([this, action] { (this->*action)(); }));
}

void ProloguePage::ShowPrologue()
{
    prologuePage->SetActive(true);
    button->gameObject->SetActive(false);
    StartSequence(OpenPrologue());
}

Sequence ProloguePage::OpenPrologue()
{
    co_await WaitSeconds(duration);
    typewriter->ShowText(prologueText);
    button->gameObject->SetActive(true);
}

void ProloguePage::OnEvent(const std::string& message)
{
    if (message == "start")
        AddButtonAction(&ProloguePage::SkipText);
    else if (message == "end")
        AddButtonAction(&ProloguePage::LoadFirstStage);
}

// Once the whole text is on screen there is nothing to skip: the tap then
// belongs to the actions after it, or a page typed to its end would wipe
// the way into the dialogue that its "end" marker just added.
void ProloguePage::SkipText()
{
    if (!typewriter->IsTyping())
        return;
    typewriter->SkipTypewriter();
    buttonActions.clear();
}

void ProloguePage::LoadFirstStage()
{
    prologuePage->SetActive(false);
    dialoguePlayer->PlayDialogue(DialgoueType::Prologue);
}
