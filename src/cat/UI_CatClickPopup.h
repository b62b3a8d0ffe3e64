#pragma once

#include "platform/Component.h"

// Marks the popup that holds the click-goal panel; the panel does the work.
class UI_CatClickPopup : public Component { };
