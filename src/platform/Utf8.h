#pragma once

#include <cstddef>
#include <string_view>

// Korean text is measured in characters, not bytes. In UTF-8 a byte of the
// form 10xxxxxx continues the character before it; every other byte starts one.
namespace Utf8 {

size_t CharacterCount(std::string_view text);
// The byte length of the first count characters (all of the text when it has fewer).
size_t BytesOfCharacters(std::string_view text, size_t count);

} // namespace Utf8
