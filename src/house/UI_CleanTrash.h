#pragma once

#include "house/ScreenPlacement.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

class Button;
class GameObject;
class RectTransform;
class Text;
class TrashManager;

// The small cleaning popup that floats beside the trash being offered, with
// its price and the button that pays it.
class UI_CleanTrash : public Component {
public:
    GameObject* popup = nullptr;
    Button* CleanButton = nullptr;
    Text* costText = nullptr;
    RectTransform* rt = nullptr;
    // World units above the trash object at which the popup is placed.
    float yPivot = 2.5f;
    // UI units between that point and the popup's near edge, so that the
    // pile and its button stay in sight; the popup takes the pile's right
    // side, or its left near the right edge.
    float sideGap = 150;
    // The popup stays wholly on screen and off the hud along these edges.
    ScreenInsets screenInsets;
    TrashManager* targetTrash = nullptr;
    // Replaced at every showing.
    int cleanCost = 100;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Show(TrashManager* trash, Vector3 worldPosition, int cost);
    void Initialize(TrashManager* trash, Vector3 worldPosition, int cost);
    void SetPosition(Vector3 worldPosition);
    void SetCost();
    bool CheckMoney() const;
    void CleanTrashButton();
    // The trash manager's button comes back and the popup goes.
    void Hide();

private:
    Subscription cleanListener;
};
