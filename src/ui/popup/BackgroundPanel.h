#pragma once

#include "platform/Component.h"

class ClosePopUp;
class GameObject;

// The dimmed full-screen panel behind a popup: a tap on it closes the popup,
// through its close button when it has one so that the close runs the same way.
class BackgroundPanel : public Component {
public:
    GameObject* popup = nullptr;
    ClosePopUp* closePopUp = nullptr;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData& data) override;
    void RequiredReferences(ReferenceCheck& check) const override;

protected:
    virtual void OnTap();
};
