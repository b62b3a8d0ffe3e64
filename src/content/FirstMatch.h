#pragma once

#include <algorithm>

// Every content lookup answers with the first entry in list order that matches.
template <typename List, typename Predicate>
auto FirstMatch(const List& list, Predicate matches) -> decltype(&*list.begin())
{
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? nullptr : &*found;
}
