#pragma once

#include "GameSession.h"

#include <functional>
#include <string>
#include <vector>

// One look at the screen: what `ui` listed, front-most first, and what a
// player reads off it.
class ScreenLook {
public:
    explicit ScreenLook(std::vector<UiObject> listed);

    // What these return points into this look, so a passing look may not be asked.
    const UiObject* Find(const std::string& pathTail) const&;
    const UiObject* Find(const std::string& pathTail) const&& = delete;
    const UiObject* FindWhere(const std::function<bool(const UiObject&)>& matches) const&;
    const UiObject* FindWhere(const std::function<bool(const UiObject&)>& matches) const&& = delete;
    std::vector<const UiObject*> All(const std::function<bool(const UiObject&)>& matches) const&;
    std::vector<const UiObject*> All(const std::function<bool(const UiObject&)>& matches) const&& = delete;
    bool Has(const std::string& pathTail) const { return Find(pathTail) != nullptr; }
    bool HasPart(const std::string& pathPart) const;
    // Wholly or partly inside the screen of the given size.
    static bool Visible(const UiObject& object, int width, int height);

    // The coin counter at the top of the screen.
    int Coins() const;
    int Level() const;

    const std::vector<UiObject>& Objects() const& { return objects; }
    const std::vector<UiObject>& Objects() const&& = delete;

private:
    std::vector<UiObject> objects;
};

// "3/5" or "3 / 5 " as the two numbers; false when the text is not of that form.
bool ParseFraction(const std::string& text, int& have, int& need);
int ParseNumber(const std::string& text, int fallback);
