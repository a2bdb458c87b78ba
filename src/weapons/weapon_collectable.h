// A weapon that lies in the level. Picked up, it becomes one of the player's templates, from which its skill creates
// it.
#pragma once

#include "actors/collectable.h"

namespace korvanth {

class WeaponCollectable : public Collectable {
public:
    void lateUpdate() override;
    void OnCollect(Collider& coll, bool ignoreCollected) override;

private:
    /// Frames into the bobbing cycle.
    int floatTimes_ = 0;
};

} // namespace korvanth
