/*
 * Answers the back key by walking the layers in order and, within each, the children from last to
 * first. The first active child that can be closed or that blocks the key ends the search.
 */
#include "ui/popup/BackKeyCloser.h"

#include <string>

#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/PointerEventData.h"
#include "platform/ReferenceCheck.h"
#include "ui/popup/BackgroundPanel.h"
#include "ui/popup/ClosePopUp.h"
#include "ui/popup/PopupObject.h"

namespace {

enum class Outcome {
    // An open popup offers no way to close it, so the search stops there.
    Closed,
    Blocked,
    NothingOpen,
};

// A close control counts only while the player could tap it.
ClosePopUp* ShownCloser(const GameObject& screen)
{
    // A hidden or disabled close control is passed over, and a later one in the same screen may
    // still serve.
    for (ClosePopUp* close : screen.GetComponentsInChildren<ClosePopUp>()) {
        if (close->IsActiveAndEnabled())
            return close;
    }
    return nullptr;
}

BackgroundPanel* ShownBackground(const GameObject& screen)
{
    for (BackgroundPanel* panel : screen.GetComponentsInChildren<BackgroundPanel>()) {
        if (panel->gameObject->ActiveInHierarchy())
            return panel;
    }
    return nullptr;
}

Outcome CloseFrontOf(const GameObject& layer)
{
    const auto& children = layer.Children();
    // Walks backwards because the last child is in front: with children A, B, C all active, C is
    // tried first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const GameObject& screen = **child;
        if (!screen.ActiveInHierarchy())
            continue;
        if (ClosePopUp* close = ShownCloser(screen)) {
            close->Close();
            return Outcome::Closed;
        }
        // A small popup without a close button goes as a tap beside it would.
        if (BackgroundPanel* panel = ShownBackground(screen)) {
            panel->OnPointerClick(PointerEventData {});
            return Outcome::Closed;
        }
        // Tested last, because a popup that has a close control or a panel must be closed through
        // it and not block the key.
        if (screen.GetComponent<PopupObject>())
            return Outcome::Blocked;
    }
    return Outcome::NothingOpen;
}

} // namespace

void BackKeyCloser::Awake()
{
    backListener = Application::OnBack().AddListener([this] { CloseFront(); });
}

void BackKeyCloser::RequiredReferences(ReferenceCheck& check) const
{
    // CloseFront dereferences each layer without a test, so each entry is required; the index in
    // the name tells which one is missing.
    for (size_t index = 0; index < layers.size(); ++index)
        check.Require("BackKeyCloser.layers[" + std::to_string(index) + "]", layers[index]);
}

bool BackKeyCloser::CloseFront()
{
    for (const GameObject* layer : layers) {
        const Outcome outcome = CloseFrontOf(*layer);
        // Blocked ends the search just as Closed does but returns false; only NothingOpen moves on
        // to the next layer.
        if (outcome != Outcome::NothingOpen)
            return outcome == Outcome::Closed;
    }
    return false;
}
