#include "house/UI_CleanTrashBackground.h"

#include "house/UI_CleanTrash.h"
#include "platform/Log.h"

void UI_CleanTrashBackground::OnTap()
{
    if (!popupCleanTrash) {
        Log::Write("UI_CleanTrashBackground: no cleaning popup");
        return;
    }
    popupCleanTrash->Hide();
}
