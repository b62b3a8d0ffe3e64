#pragma once

#include "content/ContentDatabase.h"
#include "house/HouseLayout.h"
#include "platform/Component.h"

#include <string>

// Owns the content tables and the house layout for the life of the game
// scene; every table pointer of the scene points into it.
class GameContent : public Component {
public:
    ContentDatabase content;
    HouseLayout house;

    // Reads and checks content/ and content/house.json; throws ContentError.
    void Load(const std::string& contentDir);
};
