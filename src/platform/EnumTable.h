#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

// An enumeration whose members are named in one list, so that the numbers the
// code compares and the names that data files and logs use cannot drift apart.
// A list is a macro taking one argument, X, and holding X(Member, number) for
// each member in declaration order:
//
//     #define NYANGJIP_ROOM_TYPE(X) X(Room, 0) X(LivingRoom, 1)
//     NYANGJIP_ENUM(RoomType, NYANGJIP_ROOM_TYPE)
//
// declares `enum class RoomType : int32_t { Room = 0, LivingRoom = 1 }` and its
// EnumTraits: the type's name and the members with their names, in order.

template <typename E>
struct EnumTraits;

#define NYANGJIP_ENUM_DECLARE(member, number) member = number,
#define NYANGJIP_ENUM_NAME(member, number) std::pair<Self, std::string_view> { Self::member, #member },

#define NYANGJIP_ENUM(E, LIST)                                                                                         \
    enum class E : int32_t { LIST(NYANGJIP_ENUM_DECLARE) };                                                            \
    template <>                                                                                                        \
    struct EnumTraits<E> {                                                                                             \
        using Self = E;                                                                                                \
        static constexpr std::string_view typeName = #E;                                                               \
        static constexpr auto members = std::to_array<std::pair<E, std::string_view>>({ LIST(NYANGJIP_ENUM_NAME) });   \
    };

// The member with that exact name, or nothing.
template <typename E>
constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const auto& [value, memberName] : EnumTraits<E>::members) {
        if (memberName == name) {
            return value;
        }
    }
    return std::nullopt;
}

// The member's name, or an empty view for a number that names no member.
template <typename E>
constexpr std::string_view EnumToName(E value)
{
    for (const auto& [member, memberName] : EnumTraits<E>::members) {
        if (member == value) {
            return memberName;
        }
    }
    return {};
}

// The member with that number (as stored in the save file), or nothing.
template <typename E>
constexpr std::optional<E> EnumFromNumber(int32_t number)
{
    for (const auto& [member, memberName] : EnumTraits<E>::members) {
        if (static_cast<int32_t>(member) == number) {
            return member;
        }
    }
    return std::nullopt;
}
