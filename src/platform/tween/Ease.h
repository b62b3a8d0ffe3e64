#pragma once

#include <optional>
#include <string_view>

// Ease kinds of the tweens. The numbers are stored in content, so they never
// change: Linear is 1, then each curve family in its In, Out, InOut forms.
enum class Ease : int {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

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
