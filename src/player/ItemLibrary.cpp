#include "player/ItemLibrary.h"

ItemLibrary* ItemLibrary::Instance = nullptr;

// The instance is set at construction, so that components created in the same
// assembly can reach the tables from their own creation hooks.
ItemLibrary::ItemLibrary()
{
    Instance = this;
}

ItemLibrary::~ItemLibrary()
{
    if (Instance == this)
        Instance = nullptr;
}
