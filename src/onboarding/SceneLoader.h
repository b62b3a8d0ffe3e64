#pragma once

#include <string>

// Loads another scene by name. The host that owns the scenes stands above the
// features and implements this; the title scene's assembly hands it over.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    virtual bool LoadScene(const std::string& name) = 0;
};
