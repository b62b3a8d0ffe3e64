/*
 * Keeps one table of layer names for the whole program, where the position is the layer number and
 * an empty string marks an unnamed one. Lookups, additions and masks all go through it, so an
 * added name is found from then on.
 */
#include "platform/render/RenderLayers.h"

#include "platform/Log.h"

#include <array>

namespace {

std::array<std::string, RenderLayers::Count>& Names()
{
    // Built on the first call, so the table is ready even for callers that run during static
    // initialisation.
    static std::array<std::string, RenderLayers::Count> names = [] {
        std::array<std::string, RenderLayers::Count> initial;
        initial[RenderLayers::Default] = "Default";
        initial[1] = "TransparentFX";
        initial[2] = "Ignore Raycast";
        initial[4] = "Water";
        initial[RenderLayers::UI] = "UI";
        initial[RenderLayers::EditMode] = "EditMode";
        initial[RenderLayers::HideInEditMode] = "HideInEditMode";
        initial[RenderLayers::Bound] = "Bound";
        return initial;
    }();
    return names;
}

}

int RenderLayers::NameToLayer(const std::string& name)
{
    const auto& names = Names();
    for (int layer = 0; layer < Count; ++layer) {
        // An empty name would otherwise match the first unnamed layer, 3.
        if (!name.empty() && names[layer] == name)
            return layer;
    }
    return -1;
}

std::string RenderLayers::LayerToName(int layer)
{
    if (layer < 0 || layer >= Count)
        return "";
    return Names()[layer];
}

int RenderLayers::Add(const std::string& name)
{
    if (int existing = NameToLayer(name); existing >= 0)
        return existing;
    auto& names = Names();
    // The search starts after the fixed layers, so unnamed layer 3 is not handed out.
    for (int layer = 9; layer < Count; ++layer) {
        if (names[layer].empty()) {
            names[layer] = name;
            return layer;
        }
    }
    Log::Write("RenderLayers: no free layer for " + name);
    return -1;
}

int RenderLayers::GetMask(std::initializer_list<const char*> names)
{
    int mask = 0;
    for (const char* name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Write(std::string("RenderLayers: unknown layer ") + name);
            continue;
        }
        // "Default" and "UI" give 1 | 32 = 33.
        mask |= 1 << layer;
    }
    return mask;
}
