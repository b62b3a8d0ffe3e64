#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentEnums.h"
#include "content/ContentError.h"
#include "platform/Math.h"

// Reading one content file with checks. Every failure throws a ContentError whose
// message starts with the file's path and names the entry and the field.
class ContentFile {
public:
    // Reads and parses dir/name; a missing file or malformed JSON throws.
    ContentFile(const std::string& dir, const std::string& name);

    const std::string& Path() const { return path; }
    const nlohmann::json& Root() const { return root; }

    // A required top-level array.
    const nlohmann::json& List(std::string_view key) const;
    // A required top-level text.
    std::string Text(std::string_view key) const;
    // A required top-level true or false.
    bool Flag(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view where, std::string_view field, std::string_view problem) const;
    // Fails unless key is a sprite of art/manifest.json: a picture the content names but the
    // manifest lacks would draw as nothing.
    void RequireSprite(std::string_view where, std::string_view field, const std::string& key) const;

    // Fails on the first top-level key that neither List nor Text asked for.
    void RejectUnknownKeys() const;

private:
    std::string path;
    nlohmann::json root;
    mutable std::set<std::string, std::less<>> askedKeys;
};

// One object of a content list, known by a label such as
// entry "Room_Chair" (items[4]) that the messages repeat.
class ContentEntry {
public:
    ContentEntry(const ContentFile& file, const nlohmann::json& value, std::string label);

    // The label of element index of list listName, using the text of keyField when it has one.
    static std::string LabelOf(const nlohmann::json& element, std::string_view listName, size_t index,
        std::string_view keyField);

    const std::string& Label() const { return label; }
    const ContentFile& File() const { return file; }
    bool Has(std::string_view field) const;
    const nlohmann::json& Field(std::string_view field) const;

    std::string String(std::string_view field) const;
    std::string String(std::string_view field, std::string fallback) const;
    int32_t Int(std::string_view field) const;
    int32_t Int(std::string_view field, int32_t fallback) const;
    float Float(std::string_view field) const;
    bool Bool(std::string_view field) const;
    bool Bool(std::string_view field, bool fallback) const;
    Vector3Int Cells(std::string_view field, Vector3Int fallback) const;
    // A required array, or (second form) an empty array when the field is absent.
    const nlohmann::json& Array(std::string_view field) const;
    const nlohmann::json& OptionalArray(std::string_view field) const;
    std::vector<std::string> Strings(std::string_view field) const;
    // A required text naming a sprite of art/manifest.json; the second form
    // gives fallback, unchecked, when the field is absent.
    std::string SpriteKey(std::string_view field) const;
    std::string SpriteKey(std::string_view field, std::string fallback) const;

    template <typename E>
    E Enum(std::string_view field) const
    {
        return EnumNamed<E>(field, String(field));
    }

    template <typename E>
    E Enum(std::string_view field, E fallback) const
    {
        return Has(field) ? Enum<E>(field) : fallback;
    }

    // The member called name; an unknown name fails on field.
    template <typename E>
    E EnumNamed(std::string_view field, const std::string& name) const
    {
        const auto value = EnumFromName<E>(name);
        if (!value) {
            Fail(field, "unknown " + std::string(EnumTraits<E>::typeName) + " name \"" + name + "\"");
        }
        return *value;
    }

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

    // Fails on the first field that no read of this entry asked for, which is
    // how a misspelled optional field shows up.
    void RejectUnknownFields() const;
    // Accepts a field that is there for the people editing the file and that the game does not read.
    void Allow(std::string_view field) const;

private:
    const ContentFile& file;
    const nlohmann::json& value;
    std::string label;
    mutable std::set<std::string, std::less<>> askedFields;
};

// The JSON kind of a value in words, for messages ("a number", "an array").
std::string JsonKind(const nlohmann::json& value);
