/*
 * Keeps a step's remaining targets as a queue whose front is the one to show; Clear sets the flag
 * without touching that queue.
 */
#include "onboarding/OnBoardSet.h"

#include "onboarding/OnBoardObject.h"
#include "platform/GameObject.h"

void OnBoardSet::ShowSelf()
{
    gameObject->SetActive(true);
}

void OnBoardSet::ShowFirst()
{
    if (OnBoardObject* first = GetFirst())
        first->Show();
}

OnBoardObject* OnBoardSet::GetFirst() const
{
    return onBoardObjects.empty() ? nullptr : onBoardObjects.front();
}

void OnBoardSet::Clear()
{
    cleared = true;
}

bool OnBoardSet::IsCleared() const
{
    return cleared;
}
