/*
 * Refreshes the dialogue only while it has a target, so an update without one does nothing.
 */
#include "house/FurnitureBuildPopup.h"

#include "house/UI_FurnitureBuild.h"
#include "platform/ReferenceCheck.h"

void FurnitureBuildPopup::UpdateUI()
{
    if (!uI_FurnitureBuild->isEmptyTarget())
        uI_FurnitureBuild->UpdateTarget();
}

void FurnitureBuildPopup::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("FurnitureBuildPopup.uI_FurnitureBuild", uI_FurnitureBuild);
}
