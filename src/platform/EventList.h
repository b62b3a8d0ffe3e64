#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// What a subscription sees of its list: only the way to take its listener
// out. Apart from the list's arguments, so one Subscription type holds a
// listener of any list.
class ListenerRegistry {
public:
    virtual ~ListenerRegistry() = default;
    virtual void Remove(unsigned long id) = 0;
};

// Keeps one listener in its list for as long as it lives: destroying it,
// resetting it or assigning another over it removes the listener. It refers
// to the list weakly, so a subscription that outlives its list does nothing.
// Whoever's `this` the listener captures holds it as a member.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    Subscription(Subscription&& other) noexcept
        : registry(std::move(other.registry))
        , id(std::exchange(other.id, 0))
    {
    }

    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this == &other)
            return *this;
        Reset();
        registry = std::move(other.registry);
        id = std::exchange(other.id, 0);
        return *this;
    }

    ~Subscription() { Reset(); }

    void Reset()
    {
        auto list = registry.lock();
        registry.reset();
        auto removed = std::exchange(id, 0);
        if (list)
            list->Remove(removed);
    }

private:
    template <typename...>
    friend class EventList;

    Subscription(std::weak_ptr<ListenerRegistry> registry, unsigned long id)
        : registry(std::move(registry))
        , id(id)
    {
    }

    std::weak_ptr<ListenerRegistry> registry;
    unsigned long id = 0;
};

// An ordered list of listeners, called in the order they were added. A
// listener added while the list is being invoked is first called by the next
// invocation; one removed while it is invoked is not called again, not even
// later in the same invocation.
template <typename... Args>
class EventList {
public:
    using Listener = std::function<void(Args...)>;

    EventList() = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;
    // A moved list takes its listeners, and their subscriptions, with it.
    EventList(EventList&&) noexcept = default;
    EventList& operator=(EventList&&) noexcept = default;

    Subscription AddListener(Listener listener)
    {
        if (!registry)
            registry = std::make_shared<Registry>();
        auto id = ++registry->lastId;
        registry->entries.push_back(std::make_shared<Entry>(Entry { id, std::move(listener) }));
        return Subscription(registry, id);
    }

    // The subscriptions of the removed listeners stay, doing nothing.
    void RemoveAllListeners()
    {
        if (registry)
            registry->RemoveAll();
    }

    // Each listener is held by the local copy while it runs, so a listener may
    // remove itself or others, or destroy the list, without pulling the
    // function it is running from under it.
    void Invoke(Args... args) const
    {
        if (!registry)
            return;
        auto snapshot = registry->entries;
        for (const auto& entry : snapshot) {
            if (!entry->removed)
                entry->listener(args...);
        }
    }

    size_t Count() const { return registry ? registry->entries.size() : 0; }

private:
    struct Entry {
        unsigned long id = 0;
        Listener listener;
        bool removed = false;
    };

    struct Registry : ListenerRegistry {
        ~Registry() override { RemoveAll(); }

        // The entry leaves the vector before it dies, so a listener whose
        // captures end another subscription of this list finds it consistent.
        void Remove(unsigned long id) override
        {
            auto found = std::find_if(entries.begin(), entries.end(),
                [id](const std::shared_ptr<Entry>& entry) { return entry->id == id; });
            if (found == entries.end())
                return;
            auto entry = std::move(*found);
            entries.erase(found);
            entry->removed = true;
        }

        void RemoveAll()
        {
            auto removed = std::exchange(entries, {});
            for (const auto& entry : removed)
                entry->removed = true;
        }

        std::vector<std::shared_ptr<Entry>> entries;
        unsigned long lastId = 0;
    };

    std::shared_ptr<Registry> registry;
};
