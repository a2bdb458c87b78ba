/*
 * Moves a restaurant guest to a table and out again, and shows its order, speech and payment. The
 * walking is done by the Enemy component on the same object: walk hands it a single patrol step
 * and switches it on, and sitDown stops it. The store's list holds each guest from start until
 * onDestroy.
 */
#include "games/restaurant/customer.h"

#include "actors/floating_text.h"
#include "core/show.h"
#include "core/skill_keys.h"
#include "enemies/enemy.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "gameflow/game_manager.h"
#include "games/restaurant/dinner_table.h"
#include "games/restaurant/store.h"
#include "games/restaurant/waiter.h"
#include "progression/loot_container.h"

namespace korvanth {
namespace {

constexpr int speechSize = 6;
constexpr float speechDuration = 3;
/// Kept clear between a line of speech and the edge of the screen.
constexpr float speechMargin = 0.08f;
constexpr Vec2 stepOffSeat{0, -0.1f};
constexpr Vec2 wayOut{0, -3};
constexpr float secondsUntilGone = 5;

// Each level of the talent adds 1 to both waiting times, so level 3 turns a wait of 20 into 23.
float extraPatience() {
    return static_cast<float>(Waiter::talentLevel(SkillKeys::littleCake));
}

} // namespace

void Customer::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, status, waitForServeTimeout_, waitForMealTimeout_, requireFoodName, requireCookLevel,
                      requirementHint, thoughtFoodSpriteRenderer, targetTable);
}

void Customer::start() {
    Store::Instance->customers.emplace_back(this);
}

void Customer::onDestroy() {
    // The store may be gone already. Entries that have become null are cleared out along with this
    // one.
    if (Store* store = Store::Instance)
        std::erase_if(store->customers, [this](const Customer* listed) { return !listed || listed == this; });
}

float Customer::waitForServeTimeout() const {
    return waitForServeTimeout_ + extraPatience();
}

float Customer::waitForMealTimeout() const {
    return waitForMealTimeout_ + extraPatience();
}

main::Enemy& Customer::walker() const {
    return *Ref(object().component<main::Enemy>());
}

// Makes one frame's step, so it has to be called every frame. The flag compares the place before
// the step, so it goes off on the first call that begins at the goal.
void Customer::stepTowards(Vec2 place) {
    const Vec2 here = object().position().xy();
    object().moveTo(moveTowards(here, place, walker().speedMultiple() * Time::delta()));
    if (Animator* animator = walker().animator)
        animator->setFlag("moving", here != place);
}

void Customer::goTo(DinnerTable& table) {
    targetTable = &table;
    status = CustomerStatus::GoingInside;
    walk(table.seat() - object().position().xy());
}

// A patrol of one step, begun afresh so that no earlier step or rest has to end first.
void Customer::walk(Vec2 displacement) {
    main::Enemy& enemy = walker();
    enemy.patrollingPoints = {displacement};
    // Timed to cover the distance exactly: a displacement of (3, 4) is 5 long and takes 2.5 at a
    // speed of 2. The speed must not be zero.
    enemy.each_patrol_duration = displacement.length() / enemy.speedMultiple();
    enemy.enableBehave = true;
    enemy.reset(false);
}

// Reads the switch that walk turns on and sitDown turns off, not the movement itself.
bool Customer::isWalking() const {
    return walker().enableBehave;
}

void Customer::sitDown() {
    walker().stopMove();
    walker().enableBehave = false;
}

// The picture is looked up at the moment of showing, so the food's name and cooking level must be
// set before.
void Customer::showOrder(bool shown) {
    show(requirementHint, shown);
    if (shown && thoughtFoodSpriteRenderer)
        thoughtFoodSpriteRenderer->sprite =
            Store::Instance->findFoodImageByNameAndCookingLevel(requireFoodName, requireCookLevel);
}

// A guest at a table by the wall would otherwise speak half off the screen.
void Customer::say(const std::string& words, float height) const {
    FloatingText* speech = GameManager::instance->ShowText(words, speechSize, Color::white,
                                                           object().position() + Vec3{0, height}, {}, speechDuration);
    // The negative margin draws the bounds inwards. Without a main camera the words stay where
    // they were put.
    if (const Camera* camera = Camera::main(); speech && camera)
        speech->keepInside(camera->visibleBounds().widened(-speechMargin));
}

// A guest without a LootContainer leaves nothing.
void Customer::pay() const {
    if (auto* purse = object().component<LootContainer>())
        purse->DropLoot();
}

void Customer::leave() {
    showOrder(false);
    targetTable = nullptr;
    object().moveBy(stepOffSeat);
    walk(wayOut);
    // As a trigger the body no longer pushes against others on its way out.
    if (auto* body = object().component<Collider>())
        body->setIsTrigger(true);
    // The way out is 3 long, so a guest slower than 0.6 is removed before reaching its end.
    object().destroy(secondsUntilGone);
}

} // namespace korvanth
