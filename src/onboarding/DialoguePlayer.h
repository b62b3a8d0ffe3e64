#pragma once

#include "content/ContentEnums.h"
#include "content/DialogueTable.h"
#include "platform/Component.h"
#include "platform/EventList.h"

#include <cstdint>
#include <string>
#include <vector>

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Typewriter;

// The story dialogue between the girl and the cat: a line typed into the box
// with the speaker's portrait and name, two taps a line, and at its end the
// game's HUD and the tutorial's first step.
class DialoguePlayer : public Component {
public:
    // The game's HUD, hidden while the story is told.
    GameObject* UIGroup = nullptr;
    // The dialogue box; it plays its appearance each time it is shown.
    GameObject* DialogueGroup = nullptr;
    Button* nextButton = nullptr;
    const DialogueTable* dialogueTable = nullptr;
    Text* nameText = nullptr;
    Text* scriptText = nullptr;
    Typewriter* typewriter = nullptr;
    Image* portrait = nullptr;
    std::string catImage;
    std::string girlImage;
    // The lines still to show.
    std::vector<ScriptData> scriptDatas;
    // The portrait's rectangle, taken at creation.
    RectTransform* imgRect = nullptr;
    Character currentChar = Character::NONE;
    // What the next tap does: 0 shows the line whole, 1 moves on.
    int32_t methodOrder = 0;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    void PlayDialogue(DialgoueType type);
    void ButtonEvent();
    void ShowNextScript();
    void RenderDialogue(const ScriptData& line);
    void RenderImage(Character character);
    void RenderNameText(const std::string& name);
    void RenderScriptText(const std::string& talk);
    void ShowUIGroup();
    void HideUIGroup();

private:
    void ShowFirstRemaining();

    Subscription nextListener;
};
