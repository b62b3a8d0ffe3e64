#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Collects the references a component cannot work without. The builders set
// them while the scene is assembled; checking them once there turns a
// forgotten one into a stopped start instead of a tap that quietly does nothing.
class ReferenceCheck {
public:
    // name is "Component.field", as the message shows it.
    void Require(std::string_view name, const void* reference)
    {
        if (!reference)
            missing.emplace_back(name);
    }

    const std::vector<std::string>& Missing() const { return missing; }

private:
    std::vector<std::string> missing;
};

// Raised when an assembled scene lacks a required reference; the message names
// the component, the field and the object, and the game does not start.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
