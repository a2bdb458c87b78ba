// What the benchmark measures: enemies that close in on a player, and bullets that fly about among them.
#pragma once

#include <memory>

namespace korvanth {

inline constexpr double frameSeconds = 1.0 / 60;

struct CrowdSize {
    int enemies = 0;
    int bullets = 0;
};

/// A crowd brings its own world.
class Crowd {
public:
    virtual ~Crowd() = default;

    /// How often a bullet or an enemy has found something so far.
    virtual long hits() const = 0;
    /// How many there are at this moment.
    virtual CrowdSize present() const = 0;
};

/// Made of the engine's objects, components, routines and queries alone.
std::unique_ptr<Crowd> makeBareCrowd(CrowdSize size);
/// Made of the game's own player, enemies, guns and pools. Bullets come in fifties.
std::unique_ptr<Crowd> makeGameCrowd(CrowdSize size);

} // namespace korvanth
