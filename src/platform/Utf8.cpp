/*
 * Counts and cuts UTF-8 text by characters without decoding it.
 */
#include "platform/Utf8.h"

namespace {

bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}

namespace Utf8 {

size_t CharacterCount(std::string_view text)
{
    size_t count = 0;
    for (char byte : text) {
        if (!ContinuesCharacter(byte))
            ++count;
    }
    return count;
}

// A character is taken whole: for "가a" and a count of 1, the lead byte and its two continuation
// bytes give 3.
size_t BytesOfCharacters(std::string_view text, size_t count)
{
    size_t bytes = 0;
    while (bytes < text.size() && count > 0) {
        ++bytes;
        while (bytes < text.size() && ContinuesCharacter(text[bytes]))
            ++bytes;
        --count;
    }
    return bytes;
}

} // namespace Utf8
