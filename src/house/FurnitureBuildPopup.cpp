#include "house/FurnitureBuildPopup.h"

#include "house/UI_FurnitureBuild.h"

void FurnitureBuildPopup::UpdateUI()
{
    if (uI_FurnitureBuild && !uI_FurnitureBuild->isEmptyTarget())
        uI_FurnitureBuild->UpdateTarget();
}
