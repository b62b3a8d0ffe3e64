#pragma once

#include "platform/Component.h"

// Marks the padlock of a locked furniture slot; the slot's lock button does the work.
class SetLockButton : public Component { };
