/*
 * Shows lines of speech in a window that follows the cat on screen. StartDialogue copies the lines
 * of one kind, replaces the running sequence and opens the window; CycleLines then writes the
 * text, and LateUpdate moves the window while it is open. The window's own active flag is the only
 * record of whether speech is showing. HideDialogue clears that flag but does not itself stop the
 * sequence.
 */
#include "cat/CatDialoguePlayer.h"

#include "cat/Cat.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr float LineSeconds = 1.2f;

// The table writes a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string line)
{
    // Each replacement shortens the line by one character: a break found at 1 becomes a single
    // character there, and the search resumes at 2, just after it.
    for (size_t at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at + 1))
        line.replace(at, 2, "\n");
    return line;
}

}

void CatDialoguePlayer::LateUpdate()
{
    if (!IsHide())
        SetDialogueWindowPosition();
}

// A new start replaces a cycle still running, so lines never interleave.
void CatDialoguePlayer::StartDialogue(CatDialogueType type)
{
    // The hand goes off for every kind first, so one left over from GetCoin does not stay beside
    // other lines.
    coinSwipeHand->SetActive(false);
    dialougeTexts = GetDialogueTexts(type);
    StopSequence(lineCycle);
    lineCycle = StartSequence(CycleLines());
    dialogueWindow->SetActive(true);
    // Placing the window now avoids showing it at its previous spot until the next LateUpdate.
    SetDialogueWindowPosition();
    if (type == CatDialogueType::GetCoin)
        coinSwipeHand->SetActive(true);
}

void CatDialoguePlayer::HideDialogue()
{
    if (!IsHide())
        dialogueWindow->SetActive(false);
}

bool CatDialoguePlayer::IsHide() const
{
    return !dialogueWindow->ActiveSelf();
}

std::vector<std::string> CatDialoguePlayer::GetDialogueTexts(CatDialogueType type) const
{
    const std::vector<std::string>* lines = table->Get(type);
    if (!lines) {
        Log::Write("CatDialoguePlayer: no lines of kind " + std::string(EnumToName(type)));
        return {};
    }
    return *lines;
}

void CatDialoguePlayer::SetDialogueWindowPosition()
{
    Camera* camera = Camera::main();
    if (!camera)
        return;
    auto* window = dialogueWindow->GetComponent<RectTransform>();
    GameObject* parent = dialogueWindow->Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!window || !parentRect)
        return;
    // The point goes from world to screen to the parent's local space, because anchoredPosition is
    // relative to the parent.
    const Vector3 screen = camera->WorldToScreenPoint(cat->gameObject->Position() + windowOffset);
    window->anchoredPosition = parentRect->ScreenPointToLocalPoint(screen.XY());
}

Sequence CatDialoguePlayer::CycleLines()
{
    size_t index = 0;
    while (true) {
        // With three lines the index runs 0, 1, 2, then 3 wraps to 0. With no lines the second
        // check fails too, so the text stays as it was and the loop only waits.
        if (index >= dialougeTexts.size())
            index = 0;
        if (index < dialougeTexts.size())
            dialogueTextUI->text = WithLineBreaks(dialougeTexts[index]);
        ++index;
        co_await WaitSeconds(LineSeconds);
    }
}

void CatDialoguePlayer::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CatDialoguePlayer.dialogueWindow", dialogueWindow);
    check.Require("CatDialoguePlayer.dialogueTextUI", dialogueTextUI);
    check.Require("CatDialoguePlayer.coinSwipeHand", coinSwipeHand);
    check.Require("CatDialoguePlayer.cat", cat);
    check.Require("CatDialoguePlayer.table", table);
}
