// The smallest fighter: a thing to smash. It keeps the hit points that the scene gives it and never regenerates.
#pragma once

#include "actors/fighter.h"

namespace korvanth {

class Crate : public Fighter {
public:
    void start() override { ImmuneTime = hitWindow; }
    void Death(bool) override { Fighter::Death(true); }

private:
    static constexpr float hitWindow = 0.5f;
};

} // namespace korvanth
