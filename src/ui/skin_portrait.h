// Makes its image show the character that is being played.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

#include <vector>

namespace korvanth {

class SkinPortrait : public Component {
public:
    /// One for each skin.
    std::vector<Sprite> portraits;

    void describe(Schema& schema) override;
    void onEnable() override;
};

} // namespace korvanth
