#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class GameObject;
class RectTransform;
class Text;

// The message of a locked row: what the row sells and what unlocks it, in a
// bubble over the row, with a background over the whole screen.
class StoreAlamPopup : public Component {
public:
    GameObject* requiredPopupWithBG = nullptr;
    // The bubble, moved to the tapped row's anchor.
    RectTransform* requiredPopup = nullptr;
    Text* nameText = nullptr;
    Text* alramTextUI = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Does nothing while the message is shown. The position is in screen pixels.
    void Show(const std::string& alramText, const std::string& itemName, Vector2 position);
    void Initialize(const std::string& alramText, const std::string& itemName, Vector2 position);
    void SetRequiredPopupPosition(Vector2 position);
    void Hide();
};
