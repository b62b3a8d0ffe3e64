#pragma once

#include <optional>
#include <string_view>

#include "platform/EnumTable.h"

// Ease kinds of the tweens. The numbers are stored in content, so they never
// change: Linear is 1, then each curve family in its In, Out, InOut forms.
// clang-format off
#define NYANGJIP_EASE(X) \
    X(Unset, 0) \
    X(Linear, 1) \
    X(InSine, 2) \
    X(OutSine, 3) \
    X(InOutSine, 4) \
    X(InQuad, 5) \
    X(OutQuad, 6) \
    X(InOutQuad, 7) \
    X(InCubic, 8) \
    X(OutCubic, 9) \
    X(InOutCubic, 10) \
    X(InQuart, 11) \
    X(OutQuart, 12) \
    X(InOutQuart, 13) \
    X(InQuint, 14) \
    X(OutQuint, 15) \
    X(InOutQuint, 16) \
    X(InExpo, 17) \
    X(OutExpo, 18) \
    X(InOutExpo, 19) \
    X(InCirc, 20) \
    X(OutCirc, 21) \
    X(InOutCirc, 22) \
    X(InElastic, 23) \
    X(OutElastic, 24) \
    X(InOutElastic, 25) \
    X(InBack, 26) \
    X(OutBack, 27) \
    X(InOutBack, 28) \
    X(InBounce, 29) \
    X(OutBounce, 30) \
    X(InOutBounce, 31)
// clang-format on
NYANGJIP_ENUM(Ease, NYANGJIP_EASE)

// A tween whose ease is Unset uses this one.
constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t in [0, 1]. Every curve gives 0 at
// 0 and 1 at 1; elastic and back curves overshoot in between.
float Evaluate(Ease ease, float t);

// The ease stored as a number in content; nothing for an unknown number.
std::optional<Ease> EaseFromNumber(int number);
// The ease by its name ("OutQuad"); nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);
