/*
 * Collects the object's item on the first touch; touched is set only after ObtainItem, so a touch
 * without an item doesn't count.
 */
#include "cat/DragAndGet.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void DragAndGet::Awake()
{
    if (!item)
        item = gameObject->GetComponent<Item>();
}

void DragAndGet::Touched()
{
    if (touched)
        return;
    if (!item) {
        Log::Write("DragAndGet: " + gameObject->name + " has no item to collect");
        return;
    }
    item->ObtainItem();
    touched = true;
}
