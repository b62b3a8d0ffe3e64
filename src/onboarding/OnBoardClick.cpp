#include "onboarding/OnBoardClick.h"

#include "cat/Cat.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/PointingHand.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

// The fingertip touches the cat's head, beside its ear, so that the hand
// hides neither its face nor its gauge.
constexpr Vector3 CatHead { 0.18f, 0.5f, 0 };

}

void OnBoardClick::Awake()
{
    OnBoardObject::Awake();
    if (button)
        pressListener = button->onClick.AddListener([this] { OnPress(); });
}

void OnBoardClick::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("OnBoardClick.HandObject", HandObject);
    check.Require("OnBoardClick.button", button);
    check.Require("OnBoardClick.cat", cat);
}

void OnBoardClick::Show()
{
    gameObject->SetActive(true);
    HandObject->SetActive(true);
    PlaceHand();
}

void OnBoardClick::LateUpdate()
{
    PlaceHand();
}

// Both presses fill the cat's gauge; the one that finds a press already
// counted ends the exercise.
void OnBoardClick::OnPress()
{
    cat->TouchAction();
    const bool second = count == 1;
    ++count;
    if (!second)
        return;
    OnBoardManager* manager = OnBoardManager::Instance;
    if (!manager) {
        Log::Write("OnBoardClick: no tutorial to complete");
        return;
    }
    manager->CompleteOnBoard(OnBoardType::CLICK);
    gameObject->SetActive(false);
    manager->CleanOnBoard();
}

void OnBoardClick::PlaceHand()
{
    Camera* camera = Camera::main();
    auto* hand = HandObject ? HandObject->GetComponent<PointingHand>() : nullptr;
    auto* parent = hand && HandObject->Parent() ? HandObject->Parent()->GetComponent<RectTransform>() : nullptr;
    if (!camera || !parent)
        return;
    const Vector3 world = cat->gameObject->Position() + CatHead;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    hand->Aim(parent->ScreenPointToLocalPoint({ screen.x, screen.y }), parent->Size());
}
