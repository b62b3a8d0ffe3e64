#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A message written into a text as [[name]]: it is never shown, and the
// typewriter reports its name once the characters before it are on screen.
struct TextMarker {
    // How many shown characters come before the marker.
    size_t character = 0;
    std::string name;
};

// A text with its markers taken out.
struct MarkedText {
    std::string text;
    std::vector<TextMarker> markers;

    // "[[" without a closing "]]" is kept as text: a designer's typo then
    // shows on screen instead of swallowing the rest of the line.
    static MarkedText Parse(std::string_view written);
};
