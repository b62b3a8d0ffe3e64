#pragma once

#include <string>

// Named render layers (0..31). Every object carries one; cameras cull by a
// mask of them and the world hit test skips layers the main camera does not see.
class RenderLayers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    static constexpr int EditMode = 6;
    static constexpr int HideInEditMode = 7;
    static constexpr int Bound = 8;
    static constexpr int Everything = ~0;

    // The index of a layer, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    // The name of a layer, or "" for an unnamed index.
    static std::string LayerToName(int layer);
    // Names a free index (or returns the existing one) so content can add layers.
    static int Add(const std::string& name);
    // A bit mask of the named layers; unknown names write one log line and are left out.
    static int GetMask(std::initializer_list<const char*> names);
    static bool InMask(int layer, int mask) { return layer >= 0 && layer < Count && (mask & (1 << layer)) != 0; }
};
