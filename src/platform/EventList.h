#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// An ordered list of listeners. Listeners are called in the order they were
// added; a listener added or removed while the list is being invoked takes
// effect from the next invocation.
template<typename... Args>
class EventList {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = unsigned long;

    ListenerId AddListener(Listener listener)
    {
        listeners.push_back({ ++lastId, std::move(listener) });
        return lastId;
    }

    void RemoveListener(ListenerId id)
    {
        std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
    }

    void RemoveAllListeners() { listeners.clear(); }

    void Invoke(Args... args) const
    {
        auto snapshot = listeners;
        for (const auto& entry : snapshot)
            entry.listener(args...);
    }

    size_t Count() const { return listeners.size(); }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    std::vector<Entry> listeners;
    ListenerId lastId = 0;
};
