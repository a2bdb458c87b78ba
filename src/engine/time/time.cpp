#include "engine/time/time.h"

#include <algorithm>

namespace korvanth {
namespace {

constexpr float defaultFixedStep = 0.02f;
constexpr float shortestFixedStep = 0.001f;
constexpr float highestScale = 100;
/// After a stall the game goes on where it was, rather than racing to catch up.
constexpr double longestFrame = 0.1;
/// Three frames of 1/60 s must count as 0.05 s, although neither number is exact.
constexpr double tolerance = 1e-7;

} // namespace

void Time::reset() {
    clock_ = {.scale = 1, .fixedStep = defaultFixedStep};
}

void Time::setScale(float scale) {
    clock_.scale = scale > 0 ? std::min(scale, highestScale) : 0;
}

void Time::setFixedStep(float seconds) {
    clock_.fixedStep = seconds > shortestFixedStep ? seconds : shortestFixedStep;
}

float Time::fixedStepFraction() {
    return std::clamp(static_cast<float>(clock_.unstepped) / clock_.fixedStep, 0.f, 1.f);
}

void Time::advance(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, longestFrame);
    const double game = real * clock_.scale;
    clock_.real += real;
    clock_.game += game;
    clock_.unstepped += game;
    clock_.realDelta = static_cast<float>(real);
    clock_.delta = static_cast<float>(game);
    ++clock_.frame;
}

bool Time::takeFixedStep() {
    clock_.inFixedStep = clock_.scale > 0 && clock_.delta > 0 && clock_.unstepped + tolerance >= clock_.fixedStep;
    if (clock_.inFixedStep)
        clock_.unstepped -= clock_.fixedStep;
    return clock_.inFixedStep;
}

} // namespace korvanth
