/*
 * Switches off each non-null button in tabBtns, skipping empty slots.
 */
#include "ui/popup/TabShower.h"

#include "ui/popup/TabShowButton.h"

void TabShower::OffOtherTab()
{
    for (TabShowButton* tab : tabBtns) {
        if (tab)
            tab->Off();
    }
}
