#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's log. Every line goes to standard error as it is written and is
// kept in memory so that tests and the automation driver can read it back.
class Log {
public:
    static void Write(std::string_view line);

    // Every line written since the process started (or since Clear).
    static const std::vector<std::string>& Lines();

    // The lines written since the previous call of TakeNew.
    static std::vector<std::string> TakeNew();

    // True when some line written since the start (or Clear) contains the text.
    static bool Contains(std::string_view text);

    static void Clear();

    // Headless test runs keep standard error quiet; lines are still kept.
    static void SetEcho(bool echo);
};
