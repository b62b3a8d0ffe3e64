#pragma once

#include <string>

#include "platform/Math.h"

class BackgroundPanel;
class ClosePopUp;
class GameObject;
class PopupObject;
class Text;

// How the player leaves a popup built on the shell.
enum class PopupClosing {
    // Only by the popup's own buttons; the dim background just blocks taps.
    OwnButtons,
    // By the close button at the panel's corner, or a tap on the background
    // once the popup has been open for a second.
    CloseButtonAndBackground,
};

// The common frame of our popups: a dim over the house, a cream panel that
// pops in with the popup sound, and a ribbon with the title.
struct PopupShell {
    // Fills the screen; carries the PopupObject. Inactive once built.
    GameObject* root = nullptr;
    PopupObject* popup = nullptr;
    // The panel; content goes here, in UI units from its centre.
    GameObject* panel = nullptr;
    Text* title = nullptr;
    // Set with CloseButtonAndBackground.
    ClosePopUp* close = nullptr;
    BackgroundPanel* background = nullptr;
};

// Call inside the scene's assembly (the builders that use it open one).
PopupShell BuildPopupShell(GameObject& canvas, const std::string& name, const std::string& title, Vector2 panelSize,
    PopupClosing closing);
