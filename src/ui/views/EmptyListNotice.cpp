/*
 * Checks the list's children each frame and keeps the notice active exactly while none of them is.
 */
#include "ui/views/EmptyListNotice.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"

void EmptyListNotice::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("EmptyListNotice.list", list);
    check.Require("EmptyListNotice.notice", notice);
}

void EmptyListNotice::LateUpdate()
{
    const auto& entries = list->Children();
    const bool anyShown = std::any_of(entries.begin(), entries.end(),
        [](const auto& entry) { return entry->ActiveSelf(); });
    // Equal values mean the notice is in the wrong state, so SetActive runs only on a change.
    if (notice->ActiveSelf() == anyShown)
        notice->SetActive(!anyShown);
}
