/*
 * Shows a list of messages over the speaker's head, one for each accepted touch by the player, and
 * can turn the speaker to face the player. OnCollide goes round the list and starts again after
 * the last message.
 */
#include "ui/npc_text_person.h"

#include "actors/player.h"
#include "core/names.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/time/time.h"
#include "gameflow/game_manager.h"

namespace korvanth {
namespace {

constexpr int messageFontSize = 30;
constexpr Vec3 overTheHead{0, 0.18f, 0};

} // namespace

void NPCTextPerson::describe(Schema& schema) {
    Colliderable::describe(schema);
    KORVANTH_SETTINGS(schema, messages, msgNow, showTime, coolDown, canLookAtPlayer);
}

void NPCTextPerson::start() {
    // Backdated by a whole cool-down, so the first touch need not wait: with 4, any time above 0
    // is more than 4 past -4.
    lastShout_ = -coolDown;
    Colliderable::start();
}

void NPCTextPerson::update() {
    const Player* player = canLookAtPlayer && GameManager::instance ? GameManager::instance->player.get() : nullptr;
    // With no difference in x, the speaker keeps the facing they had.
    if (const float posDelta = player ? player->object().position().x - object().position().x : 0; posDelta != 0)
        object().setLocalScale({sign(posDelta), 1, 1});
}

void NPCTextPerson::OnCollide(Collider& coll) {
    if (coll.object().name() != ObjectNames::player || messages.empty() || Time::now() - lastShout_ <= coolDown)
        return;
    lastShout_ = Time::now();
    // The empty list was turned away above, so the remainder is defined. Of 3 messages, a msgNow
    // of 5 shows index 2 and leaves 0 as the next.
    const std::size_t turn = static_cast<std::size_t>(msgNow) % messages.size();
    GameManager::instance->ShowText(messages[turn], messageFontSize, Color::white, object().position() + overTheHead,
                                    {}, showTime);
    msgNow = static_cast<int>((turn + 1) % messages.size());
}

} // namespace korvanth
