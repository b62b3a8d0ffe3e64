#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// A parser callback for nlohmann's parse that calls onDuplicate when one
// object holds the same key twice: nlohmann keeps only the last of two equal
// keys, so a copied line would silently override the one before it. The path
// is the keys of the objects around the key, outermost first (an array's
// elements count as "[index]"). onDuplicate is expected to throw.
template <class BasicJson>
class DuplicateKeyWatch {
public:
    using Report = std::function<void(const std::vector<std::string>& path, const std::string& key)>;

    explicit DuplicateKeyWatch(Report onDuplicate)
        : onDuplicate(std::move(onDuplicate))
    {
    }

    bool operator()(int, typename BasicJson::parse_event_t event, const BasicJson& parsed)
    {
        using Event = typename BasicJson::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            frames.emplace_back();
            frames.back().isArray = event == Event::array_start;
            break;
        case Event::key:
            SeeKey(parsed.template get<std::string>());
            break;
        case Event::object_end:
        case Event::array_end:
            frames.pop_back();
            CountElement();
            break;
        case Event::value:
            CountElement();
            break;
        }
        return true;
    }

private:
    struct Frame {
        bool isArray = false;
        size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };

    void SeeKey(const std::string& key)
    {
        Frame& object = frames.back();
        if (!object.keys.insert(key).second)
            onDuplicate(Path(), key);
        object.key = key;
    }

    void CountElement()
    {
        if (!frames.empty() && frames.back().isArray)
            ++frames.back().index;
    }

    // The keys of the enclosing objects, leaving out the innermost (the one holding the key).
    std::vector<std::string> Path() const
    {
        std::vector<std::string> path;
        for (size_t depth = 0; depth + 1 < frames.size(); ++depth) {
            const Frame& frame = frames[depth];
            path.push_back(frame.isArray ? "[" + std::to_string(frame.index) + "]" : frame.key);
        }
        return path;
    }

    Report onDuplicate;
    std::vector<Frame> frames;
};
