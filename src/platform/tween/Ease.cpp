/*
 * Turns linear progress into eased progress with one formula for each curve; nothing here keeps
 * state. Evaluate settles progress at or beyond the ends first, so the formulas it calls work
 * strictly between 0 and 1 and need not hit the ends exactly. The lookups by number and by name go
 * through the enum table built from the list in the header.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// With this value InBack dips to about -0.1 near t = 0.42 before it rises to 1.
constexpr float BackOvershoot = 1.70158f;

float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine with a period of 0.3 in t, whose height grows from about 0.001 to 1. The ends are
// returned directly because the formula leaves about -0.0005 at t = 0.
float InElastic(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
}

float OutElastic(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
}

// At t = 0.5 the sine is -1 and the power is 1, so both halves give 0.5 and join without a jump.
float InOutElastic(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    constexpr float period = 2 * Pi / 4.5f;
    if (t < 0.5f)
        return -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * period)) / 2;
    return std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * period) / 2 + 1;
}

float InExpo(float t)
{
    // The power alone would give 2^-10, about 0.001, at t = 0.
    return t <= 0 ? 0.0f : std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t)
{
    return t >= 1 ? 1.0f : 1 - std::pow(2.0f, -10 * t);
}

float InOutExpo(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// The In, Out and InOut forms of a power curve t^n.
float InPower(float t, int n)
{
    return std::pow(t, static_cast<float>(n));
}
float OutPower(float t, int n)
{
    return 1 - std::pow(1 - t, static_cast<float>(n));
}

// The factor 2^(n-1) makes the halves meet at 0.5: for n = 2 the first gives 2 * 0.25 and the
// second 1 - 1/2.
float InOutPower(float t, int n)
{
    if (t < 0.5f)
        return std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n));
    return 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

float InBack(float t)
{
    return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
}

float OutBack(float t)
{
    float u = t - 1;
    return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
}

float InOutBack(float t)
{
    // Each half is squeezed into half the time and height, so the overshoot constant is enlarged
    // to keep the swing visible.
    constexpr float c = BackOvershoot * 1.525f;
    if (t < 0.5f)
        return (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2;
    return (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
}

// The root needs t within [-1, 1]; beyond that it would be NaN. The early returns in Evaluate keep
// that range.
float InCirc(float t)
{
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t)
{
    return std::sqrt(1 - (t - 1) * (t - 1));
}

float InOutCirc(float t)
{
    if (t < 0.5f)
        return (1 - std::sqrt(1 - 4 * t * t)) / 2;
    return (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
}

}

float Evaluate(Ease ease, float t)
{
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Unset:
        // Recurses once, which ends only because DefaultEase is itself not Unset.
        return Evaluate(DefaultEase, t);
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return OutExpo(t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return OutCirc(t);
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return InOutElastic(t);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return OutBack(t);
    case Ease::InOutBack:
        return InOutBack(t);
    case Ease::InBounce:
        // The In form is the Out form turned round in both time and value.
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
        // OutBounce(0.5)) / 2 = (1 - 0.765625) / 2, about 0.117.
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a number outside the enum, which then behaves as Linear.
    return t;
}

std::optional<Ease> EaseFromNumber(int number)
{
    return EnumFromNumber<Ease>(number);
}

std::optional<Ease> EaseFromName(std::string_view name)
{
    return EnumFromName<Ease>(name);
}

std::string_view EaseName(Ease ease)
{
    const std::string_view name = EnumToName(ease);
    // The table's empty answer for an unlisted value becomes a printable word.
    return name.empty() ? "Unknown" : name;
}
