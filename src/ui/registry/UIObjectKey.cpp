#include "ui/registry/UIObjectKey.h"

// The names are string literals, so each view ends in a terminating zero.
const char* UIObjectKeyName(UIObjectKey key)
{
    const std::string_view name = EnumToName(key);
    return name.empty() ? "None" : name.data();
}
