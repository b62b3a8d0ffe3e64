#pragma once

#include <string>

// The folder of the game's read-only files, found once at start:
//   content/  the designer tables and the service settings
//   art/      our pictures (manifest.json, svg/) and sounds (sounds/)
//   fonts/    NanumSquareRoundR.ttf and NanumSquareRoundB.ttf
//   twemoji/  the Twemoji pictures, <code point>.svg
// No path is compiled in, so a game moved or installed elsewhere still finds
// its files: a build tree has a folder of links named "resources" beside each
// binary, an installed game has <prefix>/share/nyangjip beside <prefix>/bin.
class ResourceRoot {
public:
    // The chosen folder when it is not empty; else <executable's folder>/resources,
    // then <executable's folder>/../share/nyangjip, the first that holds every
    // part. False, with error naming each folder looked in and what it lacks.
    static bool Find(const std::string& chosen, std::string& error);
    // The folder found. A program that never called Find looks in the default
    // places on first use, and logs one line when none is complete.
    static const std::string& Path();
    // A path below the root made whole; an absolute or empty path is kept.
    static std::string File(const std::string& relative);
};
