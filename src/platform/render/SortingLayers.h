#pragma once

#include <string>
#include <vector>

// The ordered list of sorting layers: a renderer on an earlier layer draws
// below every renderer on a later one, whatever their sorting orders.
class SortingLayers {
public:
    // The default order puts "Rug" below "Default".
    static const std::vector<std::string>& Order();
    static void SetOrder(std::vector<std::string> names);
    // The position of a layer in the order; an unknown name writes one log
    // line (once per name) and sorts as "Default".
    static int IndexOf(const std::string& name);
};
