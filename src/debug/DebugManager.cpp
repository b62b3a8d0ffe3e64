#include "debug/DebugManager.h"

bool DebugManager::free = false;
