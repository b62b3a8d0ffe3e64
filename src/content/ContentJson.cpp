/*
 * Turns a content file into a parsed JSON tree and hands out typed values, stopping with an
 * exception at the first value that does not fit. The bytes are checked as UTF-8, parsed with a
 * watch for repeated keys, and must form an object before any getter can run. An entry wraps one
 * element of that tree and reports its failures through its file, which puts the path in front.
 * Both classes record the names they are asked for, so the check for unknown names must run after
 * the last read.
 */
#include "content/ContentJson.h"

#include "platform/JsonDuplicateKeys.h"
#include "platform/render/SpriteManifest.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Line and column (both from 1) of a byte offset, for parse errors.
std::string PositionOf(const std::string& text, size_t offset)
{
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The byte offset of the first byte that is not part of well-formed UTF-8 (no overlong
// forms, no surrogates, nothing above U+10FFFF), or npos. Checked before parsing so the
// message can say what is wrong instead of pointing at a JSON position.
size_t FirstNonUtf8Byte(const std::string& text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only start overlong forms, and 80 to BF are continuation bytes, so none
        // of them may lead; they fall to the last branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // Only the second byte has a narrower range. After E0 it starts at A0 to exclude
            // overlong forms, and after ED it ends at 9F to exclude the surrogates from U+D800.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // F0 needs at least 90 to avoid an overlong form, and F4 allows at most 8F because F4
            // 90 would already be above U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return i;
        }
        for (size_t k = 1; k < length; ++k) {
            // A sequence cut off by the end of the text is reported at its lead byte, like one
            // with a wrong continuation byte.
            if (i + k >= text.size()) {
                return i;
            }
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max) {
                return i;
            }
        }
        i += length;
    }
    return std::string::npos;
}

// The object holding a key written twice, as "entry rooms[0], sets[2]" or "camera".
std::string WhereInFile(const std::vector<std::string>& path)
{
    std::string where;
    for (const std::string& part : path) {
        // An index part is glued to the name before it, while a name after other parts gets a
        // comma first: "rooms", "[0]", "sets", "[2]" becomes "rooms[0], sets[2]".
        if (part.front() == '[') {
            where += part;
        } else {
            where += (where.empty() ? "" : ", ") + part;
        }
    }
    if (where.empty()) {
        return "the file";
    }
    return where.find('[') == std::string::npos ? where : "entry " + where;
}

std::string JoinPath(const std::string& dir, const std::string& name)
{
    // Without this case an empty dir would give "/name", a path from the root of the file system.
    if (dir.empty()) {
        return name;
    }
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}

std::string JsonKind(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a text";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_float:
        return "a decimal number";
    // Signed and unsigned whole numbers are separate kinds in the library, and both end here.
    default:
        return "a number";
    }
}

ContentFile::ContentFile(const std::string& dir, const std::string& name)
    : path(JoinPath(dir, name))
{
    // With an error code the query does not throw. A path that cannot be examined counts as no
    // folder and is left to the stream check below.
    std::error_code ignored;
    // Tested before opening because some platforms open a folder as a stream without an error.
    if (std::filesystem::is_directory(path, ignored)) {
        throw ContentError(path + ": is a folder, not a file");
    }
    // Binary mode keeps line endings untouched, so byte offsets in the messages match the file on
    // disk.
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw ContentError(path + ": the file is missing or cannot be read");
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = buffer.str();
    const size_t badByte = FirstNonUtf8Byte(text);
    if (badByte != std::string::npos) {
        throw ContentError(path + ": is not UTF-8 text at byte " + std::to_string(badByte + 1) + " ("
            + PositionOf(text, badByte) + ")");
    }
    // The ContentError thrown by the key watch is not one of the library's exceptions, so it
    // passes both handlers with its message unchanged.
    try {
        root = nlohmann::json::parse(text,
            DuplicateKeyWatch<nlohmann::json>([&](const std::vector<std::string>& keys, const std::string& key) {
                throw ContentError(
                    path + ": " + WhereInFile(keys) + ", field \"" + key + "\": the key appears twice in one object");
            }));
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1 and PositionOf takes an offset from 0. The test for 0
        // keeps the unsigned subtraction from wrapping round.
        throw ContentError(path + ": malformed JSON at " + PositionOf(text, error.byte > 0 ? error.byte - 1 : 0));
    } catch (const nlohmann::json::out_of_range&) {
        // The parser names no place for a number beyond a double's range.
        throw ContentError(path + ": holds a number too large to read");
    }
    if (!root.is_object()) {
        throw ContentError(path + ": the file must hold one JSON object, found " + JsonKind(root));
    }
}

const nlohmann::json& ContentFile::List(std::string_view key) const
{
    // Recorded before the lookup, in a mutable set, so that const reads can still tell
    // RejectUnknownKeys which names are known.
    askedKeys.emplace(key);
    const auto found = root.find(key);
    if (found == root.end()) {
        // Fail never returns, so the code below does not dereference the end iterator.
        Fail("the file", key, "missing");
    }
    if (!found->is_array()) {
        Fail("the file", key, "expected an array, found " + JsonKind(*found));
    }
    return *found;
}

std::string ContentFile::Text(std::string_view key) const
{
    askedKeys.emplace(key);
    const auto found = root.find(key);
    if (found == root.end()) {
        Fail("the file", key, "missing");
    }
    if (!found->is_string()) {
        Fail("the file", key, "expected a text, found " + JsonKind(*found));
    }
    return found->get<std::string>();
}

bool ContentFile::Flag(std::string_view key) const
{
    askedKeys.emplace(key);
    const auto found = root.find(key);
    if (found == root.end()) {
        Fail("the file", key, "missing");
    }
    if (!found->is_boolean()) {
        Fail("the file", key, "expected true or false, found " + JsonKind(*found));
    }
    return found->get<bool>();
}

void ContentFile::Fail(std::string_view where, std::string_view field, std::string_view problem) const
{
    throw ContentError(
        path + ": " + std::string(where) + ", field \"" + std::string(field) + "\": " + std::string(problem));
}

void ContentFile::RequireSprite(std::string_view where, std::string_view field, const std::string& key) const
{
    if (!SpriteManifest::Find(key)) {
        Fail(where, field, "no sprite \"" + key + "\" in art/manifest.json");
    }
}

void ContentFile::RejectUnknownKeys() const
{
    // The library keeps object keys sorted, so the key reported is the first by name, not the
    // first written in the file.
    for (const auto& [key, unused] : root.items()) {
        if (!askedKeys.contains(key)) {
            Fail("the file", key, "unknown field");
        }
    }
}

// Keeps references to the file and the JSON value, so both must outlive the entry. Only the label
// is owned.
ContentEntry::ContentEntry(const ContentFile& file, const nlohmann::json& value, std::string label)
    : file(file)
    , value(value)
    , label(std::move(label))
{
    if (!value.is_object()) {
        // The parameter label has already been moved from, so the message must use the member.
        throw ContentError(file.Path() + ": " + this->label + ": expected an object, found " + JsonKind(value));
    }
}

std::string ContentEntry::LabelOf(const nlohmann::json& element, std::string_view listName, size_t index,
    std::string_view keyField)
{
    // Works for an element that is not an object too, since the constructor needs a label to
    // report that. With index 4 of "items", the key text "Room_Chair" gives entry "Room_Chair"
    // (items[4]), the whole number 7 gives entry 7 (items[4]), and no usable key gives entry
    // items[4].
    const std::string position = std::string(listName) + "[" + std::to_string(index) + "]";
    if (element.is_object()) {
        const auto key = element.find(keyField);
        if (key != element.end() && key->is_string()) {
            return "entry \"" + key->get<std::string>() + "\" (" + position + ")";
        }
        if (key != element.end() && key->is_number_integer()) {
            return "entry " + std::to_string(key->get<int64_t>()) + " (" + position + ")";
        }
    }
    return "entry " + position;
}

bool ContentEntry::Has(std::string_view field) const
{
    // Asking counts as knowing the field even when it is absent, so an optional field is never
    // reported as unknown afterwards.
    askedFields.emplace(field);
    return value.contains(field);
}

const nlohmann::json& ContentEntry::Field(std::string_view field) const
{
    askedFields.emplace(field);
    const auto found = value.find(field);
    if (found == value.end()) {
        Fail(field, "missing");
    }
    return *found;
}

std::string ContentEntry::String(std::string_view field) const
{
    const auto& found = Field(field);
    if (!found.is_string()) {
        Fail(field, "expected a text, found " + JsonKind(found));
    }
    return found.get<std::string>();
}

std::string ContentEntry::String(std::string_view field, std::string fallback) const
{
    // The fallback stands in only for an absent field. One that is present with null or another
    // wrong kind still fails in the required form.
    return Has(field) ? String(field) : fallback;
}

int32_t ContentEntry::Int(std::string_view field) const
{
    const auto& found = Field(field);
    // A number written as 3.0 is parsed as a decimal and refused here.
    if (!found.is_number_integer()) {
        Fail(field, "expected a whole number, found " + JsonKind(found));
    }
    const auto number = found.get<int64_t>();
    // Compared while still 64 bits wide, so 2147483648 is refused instead of turning negative in
    // the cast.
    if (number < INT32_MIN || number > INT32_MAX) {
        Fail(field, "the number does not fit in 32 bits");
    }
    return static_cast<int32_t>(number);
}

int32_t ContentEntry::Int(std::string_view field, int32_t fallback) const
{
    return Has(field) ? Int(field) : fallback;
}

float ContentEntry::Float(std::string_view field) const
{
    const auto& found = Field(field);
    // Whole numbers pass as well, so both 2 and 2.5 are accepted.
    if (!found.is_number()) {
        Fail(field, "expected a number, found " + JsonKind(found));
    }
    return found.get<float>();
}

bool ContentEntry::Bool(std::string_view field) const
{
    const auto& found = Field(field);
    if (!found.is_boolean()) {
        Fail(field, "expected true or false, found " + JsonKind(found));
    }
    return found.get<bool>();
}

bool ContentEntry::Bool(std::string_view field, bool fallback) const
{
    return Has(field) ? Bool(field) : fallback;
}

Vector3Int ContentEntry::Cells(std::string_view field, Vector3Int fallback) const
{
    if (!Has(field)) {
        return fallback;
    }
    const auto& found = Field(field);
    // The size is checked before the indexing below, because reading past the end of a const JSON
    // array is undefined.
    if (!found.is_array() || found.size() != 3) {
        Fail(field, "expected an array of three whole numbers [x, y, z], found " + JsonKind(found));
    }
    for (const auto& number : found) {
        if (!number.is_number_integer()) {
            Fail(field, "expected an array of three whole numbers [x, y, z], found " + JsonKind(number) + " in it");
        }
    }
    return { found[0].get<int>(), found[1].get<int>(), found[2].get<int>() };
}

const nlohmann::json& ContentEntry::Array(std::string_view field) const
{
    const auto& found = Field(field);
    if (!found.is_array()) {
        Fail(field, "expected an array, found " + JsonKind(found));
    }
    return found;
}

const nlohmann::json& ContentEntry::OptionalArray(std::string_view field) const
{
    // Static, so the returned reference stays valid after the call; every entry lacking an array
    // shares it.
    static const nlohmann::json empty = nlohmann::json::array();
    return Has(field) ? Array(field) : empty;
}

std::vector<std::string> ContentEntry::Strings(std::string_view field) const
{
    std::vector<std::string> texts;
    // An absent field gives an empty result, while one that is present but no array fails.
    for (const auto& element : OptionalArray(field)) {
        if (!element.is_string()) {
            Fail(field, "expected an array of texts, found " + JsonKind(element) + " in it");
        }
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

std::string ContentEntry::SpriteKey(std::string_view field) const
{
    std::string key = String(field);
    file.RequireSprite(label, field, key);
    return key;
}

std::string ContentEntry::SpriteKey(std::string_view field, std::string fallback) const
{
    return Has(field) ? SpriteKey(field) : fallback;
}

void ContentEntry::Fail(std::string_view field, std::string_view problem) const
{
    file.Fail(label, field, problem);
}

void ContentEntry::RejectUnknownFields() const
{
    // Call this after the last read of the entry, or fields still to be read are reported as
    // unknown.
    for (const auto& [field, unused] : value.items()) {
        if (!askedFields.contains(field)) {
            Fail(field, "unknown field");
        }
    }
}

void ContentEntry::Allow(std::string_view field) const
{
    // Shares the set that the reads fill, so it must be called before RejectUnknownFields.
    askedFields.emplace(field);
}
