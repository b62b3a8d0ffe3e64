#include "platform/DateTime.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::string_view Morning = "오전";
constexpr std::string_view Afternoon = "오후";

std::optional<DateTime>& NowOverride()
{
    static std::optional<DateTime> now;
    return now;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool IsValid(const DateTime& value)
{
    return value.year >= 1 && value.year <= 9999 && value.month >= 1 && value.month <= 12 && value.day >= 1
        && value.day <= DaysInMonth(value.year, value.month) && value.hour >= 0 && value.hour <= 23 && value.minute >= 0
        && value.minute <= 59 && value.second >= 0 && value.second <= 59;
}

// A forward-only reader over the text.
struct Cursor {
    std::string_view text;
    size_t at = 0;

    void SkipSpaces()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    }

    std::optional<int> Number(size_t maxDigits)
    {
        SkipSpaces();
        size_t begin = at;
        int value = 0;
        while (at < text.size() && at - begin < maxDigits && std::isdigit(static_cast<unsigned char>(text[at])))
            value = value * 10 + (text[at++] - '0');
        if (at == begin)
            return std::nullopt;
        return value;
    }

    bool Take(char wanted)
    {
        SkipSpaces();
        if (at >= text.size() || text[at] != wanted)
            return false;
        ++at;
        return true;
    }

    bool Take(std::string_view wanted)
    {
        SkipSpaces();
        if (text.substr(at, wanted.size()) != wanted)
            return false;
        at += wanted.size();
        return true;
    }

    bool AtEnd()
    {
        SkipSpaces();
        return at == text.size();
    }
};

bool ReadDate(Cursor& cursor, DateTime& value)
{
    auto year = cursor.Number(4);
    if (!year)
        return false;
    char separator = cursor.Take('-') ? '-' : cursor.Take('.') ? '.' : cursor.Take('/') ? '/' : 0;
    if (!separator)
        return false;
    auto month = cursor.Number(2);
    if (!month || !cursor.Take(separator))
        return false;
    auto day = cursor.Number(2);
    if (!day)
        return false;
    if (separator == '.')
        cursor.Take('.');
    value.year = *year;
    value.month = *month;
    value.day = *day;
    return true;
}

bool ReadTime(Cursor& cursor, DateTime& value)
{
    bool morning = cursor.Take(Morning) || cursor.Take("AM");
    bool afternoon = !morning && (cursor.Take(Afternoon) || cursor.Take("PM"));
    auto hour = cursor.Number(2);
    if (!hour || !cursor.Take(':'))
        return false;
    auto minute = cursor.Number(2);
    if (!minute || !cursor.Take(':'))
        return false;
    auto second = cursor.Number(2);
    if (!second)
        return false;
    if (morning || afternoon) {
        if (*hour < 1 || *hour > 12)
            return false;
        value.hour = *hour % 12 + (afternoon ? 12 : 0);
    } else {
        value.hour = *hour;
    }
    value.minute = *minute;
    value.second = *second;
    return true;
}

std::tm ToTm(const DateTime& value)
{
    std::tm parts {};
    parts.tm_year = value.year - 1900;
    parts.tm_mon = value.month - 1;
    parts.tm_mday = value.day;
    parts.tm_hour = value.hour;
    parts.tm_min = value.minute;
    parts.tm_sec = value.second;
    parts.tm_isdst = -1;
    return parts;
}

}

DateTime DateTime::Now()
{
    if (NowOverride())
        return *NowOverride();
    std::time_t now = std::time(nullptr);
    std::tm parts {};
    localtime_r(&now, &parts);
    return { parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec };
}

void DateTime::SetNowForTests(std::optional<DateTime> now)
{
    NowOverride() = now;
}

std::string DateTime::ToString() const
{
    int clockHour = hour % 12 == 0 ? 12 : hour % 12;
    std::string_view marker = hour < 12 ? Morning : Afternoon;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %.*s %d:%02d:%02d", year, month, day,
        static_cast<int>(marker.size()), marker.data(), clockHour, minute, second);
    return text;
}

std::string DateTime::ToIsoString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    Cursor cursor { text };
    DateTime value;
    if (!ReadDate(cursor, value) || !ReadTime(cursor, value) || !cursor.AtEnd() || !IsValid(value))
        return std::nullopt;
    return value;
}

double DateTime::SecondsBetween(const DateTime& from, const DateTime& to)
{
    std::tm start = ToTm(from);
    std::tm end = ToTm(to);
    return std::difftime(std::mktime(&end), std::mktime(&start));
}
