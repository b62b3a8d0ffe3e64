#include "content/ContentJson.h"

#include <fstream>
#include <sstream>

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

std::string JoinPath(const std::string& dir, const std::string& name)
{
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
    default:
        return "a number";
    }
}

ContentFile::ContentFile(const std::string& dir, const std::string& name)
    : path(JoinPath(dir, name))
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw ContentError(path + ": the file is missing or cannot be read");
    }
    std::stringstream buffer;
    buffer << stream.rdbuf();
    const std::string text = buffer.str();
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(path + ": malformed JSON at " + PositionOf(text, error.byte > 0 ? error.byte - 1 : 0));
    }
    if (!root.is_object()) {
        throw ContentError(path + ": the file must hold one JSON object, found " + JsonKind(root));
    }
}

const nlohmann::json& ContentFile::List(std::string_view key) const
{
    const auto found = root.find(key);
    if (found == root.end()) {
        Fail("the file", key, "missing");
    }
    if (!found->is_array()) {
        Fail("the file", key, "expected an array, found " + JsonKind(*found));
    }
    return *found;
}

std::string ContentFile::Text(std::string_view key) const
{
    const auto found = root.find(key);
    if (found == root.end()) {
        Fail("the file", key, "missing");
    }
    if (!found->is_string()) {
        Fail("the file", key, "expected a text, found " + JsonKind(*found));
    }
    return found->get<std::string>();
}

void ContentFile::Fail(std::string_view where, std::string_view field, std::string_view problem) const
{
    throw ContentError(
        path + ": " + std::string(where) + ", field \"" + std::string(field) + "\": " + std::string(problem));
}

ContentEntry::ContentEntry(const ContentFile& file, const nlohmann::json& value, std::string label)
    : file(file)
    , value(value)
    , label(std::move(label))
{
    if (!value.is_object()) {
        throw ContentError(file.Path() + ": " + this->label + ": expected an object, found " + JsonKind(value));
    }
}

std::string ContentEntry::LabelOf(const nlohmann::json& element, std::string_view listName, size_t index,
    std::string_view keyField)
{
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
    return Has(field) ? String(field) : fallback;
}

int32_t ContentEntry::Int(std::string_view field) const
{
    const auto& found = Field(field);
    if (!found.is_number_integer()) {
        Fail(field, "expected a whole number, found " + JsonKind(found));
    }
    const auto number = found.get<int64_t>();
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
    static const nlohmann::json empty = nlohmann::json::array();
    return Has(field) ? Array(field) : empty;
}

std::vector<std::string> ContentEntry::Strings(std::string_view field) const
{
    std::vector<std::string> texts;
    for (const auto& element : OptionalArray(field)) {
        if (!element.is_string()) {
            Fail(field, "expected an array of texts, found " + JsonKind(element) + " in it");
        }
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

void ContentEntry::Fail(std::string_view field, std::string_view problem) const
{
    file.Fail(label, field, problem);
}

void ContentEntry::RejectUnknownFields() const
{
    for (const auto& [field, unused] : value.items()) {
        if (!askedFields.contains(field)) {
            Fail(field, "unknown field");
        }
    }
}
