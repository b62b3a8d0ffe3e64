#pragma once

#include "platform/Component.h"

// The place where the cat's health would be shown; it shows nothing yet,
// as nothing spends the health.
class UI_CatHealth : public Component { };
