/*
 * Publishes the live debug manager through a static pointer and switches free mode on through a
 * flag kept elsewhere.
 */
#include "debug/DebugManager.h"

#include "platform/Log.h"

DebugManager* DebugManager::Instance = nullptr;

DebugManager::DebugManager()
{
    Instance = this;
}

DebugManager::~DebugManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void DebugManager::FixCheat()
{
    free = true;
    Log::Write("DebugManager: free mode is on until the game ends");
}
