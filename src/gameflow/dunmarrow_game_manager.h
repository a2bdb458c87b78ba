// The tunings by which the falling-squares edition speeds up with every kill.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class DunmarrowGameManager : public Component {
public:
    static inline Ref<DunmarrowGameManager> Instance;

    bool playerInsidePathCollider = false;
    // Each is added to a speed factor once for every kill.
    float playerMoveSpeedIncreaseRatio = 0.01f;
    float enemyBulletMoveSpeedIncreaseRatio = 0.01f;
    float enemyAttackSpeedIncreaseRatio = 0.01f;

    void describe(Schema& schema) override;
    void onCreate() override;
};

} // namespace korvanth
