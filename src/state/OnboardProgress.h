#pragma once

// The player's three tutorial flags.
struct OnboardFlags {
    bool onboard1 = false;
    bool onboard2 = false;
    bool onboard3 = false;
};

// Where GameManager reads the tutorial flags that decide where a returning
// player resumes. The player stands above GameManager and implements this;
// the assembly hands it over.
class OnboardProgress {
public:
    virtual ~OnboardProgress() = default;
    virtual OnboardFlags ReadOnboardFlags() const = 0;
};
