#pragma once

#include <string>
#include <vector>

#include "content/CatDialgoueTable.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

class Cat;
class GameObject;
class Text;

// The cat's speech bubble: it cycles through the lines of one kind, one line
// every 1.2 seconds, and for GetCoin shows a hand that hints at swiping.
class CatDialoguePlayer : public Component {
public:
    GameObject* dialogueWindow = nullptr;
    Text* dialogueTextUI = nullptr;
    GameObject* coinSwipeHand = nullptr;
    ::Cat* cat = nullptr;
    const CatDialgoueTable* table = nullptr;
    // The lines being shown.
    std::vector<std::string> dialougeTexts;
    // Where the bubble points, from the cat's feet, in world units.
    Vector3 windowOffset { 0, 0.8f, 0 };

    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void StartDialogue(CatDialogueType type);
    void HideDialogue();
    bool IsHide() const;
    std::vector<std::string> GetDialogueTexts(CatDialogueType type) const;
    // Keeps the bubble over the cat as the camera pans.
    void SetDialogueWindowPosition();

private:
    Sequence CycleLines();

    SequenceHandle lineCycle {};
};
