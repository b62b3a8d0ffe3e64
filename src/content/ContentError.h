#pragma once

#include <stdexcept>
#include <string>

// Raised when the content cannot be used; the message names the file, the entry
// and the field, and the game does not start.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
