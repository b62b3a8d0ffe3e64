/*
 * Makes the most recently constructed manager reachable through Instance until it is destroyed.
 */
#include "interior/EditModeOnOffManager.h"

EditModeOnOffManager* EditModeOnOffManager::Instance = nullptr;

EditModeOnOffManager::EditModeOnOffManager()
{
    Instance = this;
}

EditModeOnOffManager::~EditModeOnOffManager()
{
    // A newer manager may have taken over Instance, and destroying an older one must not clear it.
    if (Instance == this)
        Instance = nullptr;
}
