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
    // The pictures found good are remembered by their files' content, from
    // the record beside the resources and, with a cache folder, one there,
    // so a start checks only what neither holds.
    void Load(const std::string& resourceDir, const std::string& cacheDir = "");
    // Checks every picture of the manifest and writes the record of the good
    // ones to recordFile: the build puts it beside the resources, so that a
    // first start need not rasterise them. False, with why, when one is bad.
    static bool RecordGoodPictures(const std::string& resourceDir, const std::string& recordFile, std::string& error);
};
