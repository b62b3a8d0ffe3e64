#pragma once

#include "content/ContentDatabase.h"
#include "house/HouseLayout.h"
#include "platform/Component.h"
#include "platform/services/ServiceSettings.h"

#include <string>

// Owns the content tables and the house layout for the life of the game
// scene; every table pointer of the scene points into it.
class GameContent : public Component {
public:
    ContentDatabase content;
    HouseLayout house;
    ServiceSettings services;

    // Reads and checks everything the game draws, plays and sends before the
    // scene is built: the sprite manifest and every picture it names, the
    // content tables and content/house.json, every sound of content/sounds.json
    // and content/services.json, all under the resource folder resourceDir.
    // Throws ContentError naming the file, the entry and the field, after
    // writing it to the log.
    // With a cache folder, the pictures found good are remembered there by
    // their files' size and time, so a later start checks only what changed.
    void Load(const std::string& resourceDir, const std::string& cacheDir = "");
};
