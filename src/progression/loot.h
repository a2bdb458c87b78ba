// Leaves fixed objects behind when the `Life` on its object, or above it, is defeated.
#pragma once

#include "engine/scene/component.h"

namespace korvanth {

class Life;

class Loot : public Component {
public:
    std::vector<Ref<Object>> loot;

    void describe(Schema& schema) override;
    void onEnable() override;
    void onDisable() override;

private:
    void drop() const;

    Ref<Life> life_;
};

} // namespace korvanth
