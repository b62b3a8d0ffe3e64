/*
 * Splits a written text into shown text and markers in one pass from left to right.
 */
#include "platform/anim/TextMarkers.h"

#include "platform/Utf8.h"

MarkedText MarkedText::Parse(std::string_view written)
{
    MarkedText parsed;
    size_t position = 0;
    while (position < written.size()) {
        const size_t open = written.find("[[", position);
        const size_t close = open == std::string_view::npos ? open : written.find("]]", open + 2);
        if (close == std::string_view::npos) {
            parsed.text.append(written.substr(position));
            break;
        }
        parsed.text.append(written.substr(position, open - position));
        // Counted over the text kept so far, so earlier markers do not shift it: "Hi[[wave]]
        // you[[bell]]" puts wave at 2 and bell at 6.
        const size_t shown = Utf8::CharacterCount(parsed.text);
        parsed.markers.push_back({ shown, std::string(written.substr(open + 2, close - open - 2)) });
        position = close + 2;
    }
    return parsed;
}
