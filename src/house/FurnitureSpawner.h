#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

class Cat;
class Girl;

// Puts the player's saved decorations back into the house at start: the cat
// and the girl move to their places, every other decoration becomes a
// furniture object. Starts after the save cycle has loaded the list.
class FurnitureSpawner : public Component {
public:
    Prefab furnitureTemplate;
    GameObject* FurnitureHolder = nullptr;
    Cat* cat = nullptr;
    Girl* girl = nullptr;

    FurnitureSpawner() { startOrder = 10; }

    void Start() override;
};
