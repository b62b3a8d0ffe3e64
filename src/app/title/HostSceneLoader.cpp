/*
 * Passes scene requests on to host, which must be set first, and returns its answer unchanged.
 */
#include "app/title/HostSceneLoader.h"

#include "app/GameHost.h"
#include "platform/ReferenceCheck.h"

void HostSceneLoader::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("HostSceneLoader.host", host);
}

bool HostSceneLoader::LoadScene(const std::string& name)
{
    return host->LoadScene(name);
}
