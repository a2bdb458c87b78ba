// The corners of a path that turn the player who steps into them.
#pragma once

#include "actors/collectable.h"

namespace korvanth {

/// A corner of the path in the falling-squares edition: inside it, it turns the player round in place of a tap.
class SwitchDirectionCollider : public Collectable {
public:
    void onTriggerEnter(Collider& coll) override;
    void onTriggerExit(Collider& coll) override;
    void use() override;
};

} // namespace korvanth
