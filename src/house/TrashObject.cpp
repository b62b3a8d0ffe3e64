#include "house/TrashObject.h"

#include "platform/GameObject.h"

Vector3 TrashObject::Position() const
{
    return gameObject->Position();
}

void TrashObject::Hide()
{
    gameObject->SetActive(false);
}
