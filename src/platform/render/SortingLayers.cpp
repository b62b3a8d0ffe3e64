/*
 * Keeps one process-wide list of layer names and turns a name into its index there, a smaller
 * index being further back.
 */
#include "platform/render/SortingLayers.h"

#include "platform/Log.h"

#include <algorithm>
#include <set>

namespace {

std::vector<std::string>& OrderList()
{
    static std::vector<std::string> order { "Background", "Rug", "Default", "Front" };
    return order;
}

}

const std::vector<std::string>& SortingLayers::Order()
{
    return OrderList();
}

void SortingLayers::SetOrder(std::vector<std::string> names)
{
    OrderList() = std::move(names);
}

int SortingLayers::IndexOf(const std::string& name)
{
    const auto& order = OrderList();
    auto found = std::find(order.begin(), order.end(), name);
    if (found != order.end())
        return static_cast<int>(found - order.begin());
    // The set outlives the call, so a name looked up again and again is logged once.
    static std::set<std::string> reported;
    if (reported.insert(name).second)
        Log::Write("SortingLayers: unknown sorting layer " + name);
    // A list without "Default" gives 0, the backmost layer.
    auto fallback = std::find(order.begin(), order.end(), "Default");
    return fallback != order.end() ? static_cast<int>(fallback - order.begin()) : 0;
}
