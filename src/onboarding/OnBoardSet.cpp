#include "onboarding/OnBoardSet.h"

void OnBoardSet::Clear()
{
    cleared = true;
}

bool OnBoardSet::IsCleared() const
{
    return cleared;
}
