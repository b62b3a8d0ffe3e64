/*
 * Turns the argument list into AppOptions in one pass from left to right, stopping at the first
 * bad argument with a message. Flags stand alone, while the other options take the next argument
 * as their value, and numbers must pass strict whole-text checks before they are stored.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace {

// from_chars takes no leading space or plus sign and stops at the first non-digit, so comparing
// rest with end refuses text such as "12a".
bool ParseUnsigned(const std::string& text, unsigned long long maximum, unsigned long long& value)
{
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [rest, failure] = std::from_chars(text.data(), end, value);
    return failure == std::errc() && rest == end && value <= maximum;
}

// "640x296" splits at index 3 into 640 and 296. In "640x296x2" the second part is "296x2", which
// fails, as does a missing side.
bool ParseSize(const std::string& text, int& width, int& height)
{
    size_t cross = text.find('x');
    if (cross == std::string::npos)
        return false;
    unsigned long long w = 0;
    unsigned long long h = 0;
    // A window larger than 16384 pixels is no renderer's size.
    constexpr unsigned long long largest = 16384;
    if (!ParseUnsigned(text.substr(0, cross), largest, w) || !ParseUnsigned(text.substr(cross + 1), largest, h))
        return false;
    // Zero is refused because in AppOptions it stands for the backend's default size.
    if (w == 0 || h == 0)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}

// A repeated option overwrites the earlier value. On failure, options keeps what was set before
// the bad argument.
bool CommandLine::Parse(const std::vector<std::string>& arguments, AppOptions& options, std::string& error)
{
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--drive") {
            options.drive = true;
            continue;
        }
        if (argument == "--headless") {
            options.headless = true;
            continue;
        }
        if (argument == "--debug") {
            options.debug = true;
            continue;
        }
        if (argument != "--data-dir" && argument != "--resources" && argument != "--seed" && argument != "--size"
            && argument != "--scene") {
            error = "unknown argument " + argument;
            return false;
        }
        if (index + 1 >= arguments.size()) {
            error = argument + " needs a value";
            return false;
        }
        // The value is taken as it stands, even if it looks like an option: "--scene --drive" asks
        // for a scene named "--drive".
        const std::string& value = arguments[++index];
        if (argument == "--scene") {
            if (value.empty()) {
                error = "--scene needs a scene name";
                return false;
            }
            options.scene = value;
        } else if (argument == "--data-dir" || argument == "--resources") {
            if (value.empty()) {
                error = argument + " needs a folder";
                return false;
            }
            if (argument == "--data-dir")
                options.dataDir = value;
            else
                options.resources = value;
        } else if (argument == "--seed") {
            unsigned long long seed = 0;
            // The limit makes the cast below lossless: 4294967296 is refused instead of wrapping
            // to 0.
            if (!ParseUnsigned(value, std::numeric_limits<uint32_t>::max(), seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not " + value;
                return false;
            }
            options.seed = static_cast<uint32_t>(seed);
        } else if (!ParseSize(value, options.width, options.height)) {
            error = "--size needs WIDTHxHEIGHT in pixels, not " + value;
            return false;
        }
    }
    return true;
}

std::string CommandLine::Usage()
{
    return "usage: nyangjip [--drive] [--headless] [--debug] [--data-dir DIR] [--resources DIR] [--seed N] [--size "
           "WxH] "
           "[--scene NAME]";
}
