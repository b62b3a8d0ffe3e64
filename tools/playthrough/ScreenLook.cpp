/*
 * Answers questions about one list of UI objects, which the constructor takes over. Lookups scan
 * it in order and return pointers into it, so these last no longer than the look itself. The coin
 * and level readers find a label by path and parse its text.
 */
#include "ScreenLook.h"

#include <cstdlib>
#include <utility>

ScreenLook::ScreenLook(std::vector<UiObject> listed)
    : objects(std::move(listed))
{
}

const UiObject* ScreenLook::Find(const std::string& pathTail) const&
{
    return FindWhere([&](const UiObject& object) { return object.EndsWith(pathTail); });
}

const UiObject* ScreenLook::FindWhere(const std::function<bool(const UiObject&)>& matches) const&
{
    for (const UiObject& object : objects) {
        if (matches(object))
            return &object;
    }
    return nullptr;
}

std::vector<const UiObject*> ScreenLook::All(const std::function<bool(const UiObject&)>& matches) const&
{
    std::vector<const UiObject*> found;
    for (const UiObject& object : objects) {
        if (matches(object))
            found.push_back(&object);
    }
    return found;
}

bool ScreenLook::HasPart(const std::string& pathPart) const
{
    return FindWhere([&](const UiObject& object) { return object.path.find(pathPart) != std::string::npos; });
}

// Touching an edge is not enough: at x -50 with width 50 the object ends at 0 and counts as
// outside.
bool ScreenLook::Visible(const UiObject& object, int width, int height)
{
    return object.x + object.width > 0 && object.y + object.height > 0 && object.x < width && object.y < height;
}

// Also 0 when the counter is not listed, so 0 alone does not prove an empty purse.
int ScreenLook::Coins() const
{
    const UiObject* amount = Find("Hud/CoinCounter/Amount");
    return amount ? ParseNumber(amount->text, 0) : 0;
}

int ScreenLook::Level() const
{
    const UiObject* level = Find("Hud/LevelBadge/Badge/LevelText");
    return level ? ParseNumber(level->text, 0) : 0;
}

// Takes the first run of digits across commas, so "x1,250 / 3" gives 1250; a minus sign is
// ignored.
int ParseNumber(const std::string& text, int fallback)
{
    std::string digits;
    for (char character : text) {
        if (character >= '0' && character <= '9')
            digits += character;
        else if (character == ',' && !digits.empty())
            continue;
        else if (!digits.empty())
            break;
    }
    return digits.empty() ? fallback : std::atoi(digits.c_str());
}

bool ParseFraction(const std::string& text, int& have, int& need)
{
    size_t slash = text.find('/');
    if (slash == std::string::npos)
        return false;
    // A side without digits becomes -1, so outputs are overwritten even when the result is false.
    have = ParseNumber(text.substr(0, slash), -1);
    need = ParseNumber(text.substr(slash + 1), -1);
    return have >= 0 && need >= 0;
}
