/*
 * Closes the cleaning popup through its own Hide, so the trash manager's button returns as well.
 */
#include "house/UI_CleanTrashBackground.h"

#include "house/UI_CleanTrash.h"
#include "platform/ReferenceCheck.h"

void UI_CleanTrashBackground::OnTap()
{
    popupCleanTrash->Hide();
}

void UI_CleanTrashBackground::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_CleanTrashBackground.popupCleanTrash", popupCleanTrash);
}
