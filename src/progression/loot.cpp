/*
 * While enabled, listens to the Life it finds at or above its object, and on its Defeated event
 * copies each loot entry that is set to its own position.
 */
#include "progression/loot.h"

#include "actors/prototype/life.h"
#include "engine/scene/schema.h"

namespace korvanth {

void Loot::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, loot);
}

void Loot::onEnable() {
    life_ = object().componentInParents<Life>();
    if (life_)
        life_->Defeated.add(*this, [this] { drop(); });
}

void Loot::onDisable() {
    if (life_)
        life_->Defeated.remove(this);
}

void Loot::drop() const {
    for (const Object* item : loot)
        if (item)
            instantiate(*item, object().position());
}

} // namespace korvanth
