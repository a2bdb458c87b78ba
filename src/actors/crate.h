// The smallest fighter: a thing to smash. It keeps the hit points that the scene gives it and never regenerates.
#pragma once

#include "actors/fighter.h"

namespace korvanth {

class Crate : public Fighter {
public:
    void start() override;
    /// Always destroys the object, whatever is asked.
    void Death(bool destroy) override;
};

} // namespace korvanth
