#pragma once

#include <optional>
#include <string>
#include <string_view>

// A local date and time to the second. Its text is the general date-and-time
// form of the Korean culture: "2026-12-23 오후 3:04:05". Parsing accepts that
// form, the dotted one ("2026. 12. 23. 오후 3:04:05") and a 24-hour clock
// without the marker ("2026-12-23 15:04:05").
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The device's local time, or the time a test set.
    static DateTime Now();
    // Fixes Now for tests; nothing gives the device's clock back.
    static void SetNowForTests(std::optional<DateTime> now);

    std::string ToString() const;
    // "2026-12-23T15:04:05", for logs and files read by tools.
    std::string ToIsoString() const;
    static std::optional<DateTime> Parse(std::string_view text);

    // Seconds from one local time to another, daylight saving included.
    static double SecondsBetween(const DateTime& from, const DateTime& to);

    bool operator==(const DateTime&) const = default;
};
