// The area of the reverse skill, in which enemies walk backwards. The player shows, hides and sizes it.
#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"

namespace korvanth::main {

class ReverseSkill : public Component, public ContactListener {
public:
    Ref<Object> player;

    void describe(Schema& schema) override;
    /// Mirrors itself with the player, so that its picture never shows flipped.
    void update() override;
    void onTriggerEnter(Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace korvanth::main
