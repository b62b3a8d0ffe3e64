#pragma once

#include "platform/Component.h"

// The root of a popup. Popups do not stack: each is shown and hidden on its
// own, and the UI hub remembers a few of them by role.
class PopupObject : public Component {
public:
    // Refreshes the popup's content; subclasses that show counts override it.
    virtual void UpdateUI() { }
    bool IsActive() const;
    virtual void ClosePopup();
    void Show();
};
