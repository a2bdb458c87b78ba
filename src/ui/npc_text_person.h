// Someone in the level who says one message after the other when the player touches them.
#pragma once

#include "actors/colliderable.h"

namespace korvanth {

class NPCTextPerson : public Colliderable {
public:
    std::vector<std::string> messages;
    /// The next message.
    int msgNow = 0;
    /// Seconds for which a message shows, and between two of them.
    float showTime = 0;
    float coolDown = 4;
    bool canLookAtPlayer = false;

    void describe(Schema& schema) override;
    void start() override;
    void update() override;
    void OnCollide(Collider& coll) override;

private:
    float lastShout_ = 0;
};

} // namespace korvanth
