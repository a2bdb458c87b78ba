// What the player does with keys, stick and taps: walking, dodging, jumping and the action keys.
#include "actors/health.h"
#include "actors/level_access.h"
#include "actors/player.h"
#include "core/audio_manager.h"
#include "core/editions.h"
#include "core/util.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/widgets/joystick.h"
#include "gameflow/dunmarrow_game_manager.h"
#include "gameflow/game_manager.h"
#include "gameflow/map/level_map.h"
#include "gameflow/seams.h"
#include "ui/ui_manager.h"
#include "weapons/trail.h"

namespace korvanth {
namespace {

// Added to the vertical input while jumping, so a player without vertical input rises with 0.5.
constexpr float jumpLift = 0.5f;

constexpr float dodgeSpeedRatio = 4;
/// A dodge lasts for so many after-images.
constexpr float dodgeImageCount = 4;
// Stands in when the player has no Trail; the dodge then lasts 4 * 0.025 = 0.1 seconds.
constexpr float defaultImageInterval = 0.025f;

constexpr int appleHitPoints = 5;

constexpr float borderCheckInterval = 0.1f;
constexpr float borderInset = 0.35f;

/// A coordinate beyond either limit comes back to a little inside it.
std::optional<float> broughtInside(float value, float low, float high) {
    // With limits of -10 and 10, a value of -10.2 comes back as -9.65. A value on the limit itself
    // counts as inside and gives nothing.
    if (value < low)
        return low + borderInset;
    if (value > high)
        return high - borderInset;
    return std::nullopt;
}

} // namespace

// The input is stored even during a dodge, since steerByTouch takes the last direction from it.
// The motor is left alone then, or it would overwrite the velocity of the dodge.
void Player::walk() {
    const Vec2 input = readMoveInput();
    last_x_speed = input.x;
    last_y_speed = input.y;
    showRunning(input != Vec2{});
    if (!isDodging)
        UpdateMotor({input.x, jumping ? input.y + jumpLift : input.y}, speedMultiple());
}

void Player::lieStill() {
    pushDirection = {};
    showRunning(false);
    stopMove();
}

Vec2 Player::readMoveInput() {
    // These two editions move sideways only, and leaving one side of the screen brings the player
    // in at the other.
    if (isEdition(Editions::hollisvane) || isEdition(Editions::dunmarrow)) {
        wrapAroundScreen();
        return {steerByTouch(), 0};
    }
    const Vec2 keys{Input::axis(Axis::Horizontal), Input::axis(Axis::Vertical)};
    // The stick is read only while the keys give nothing, so keys win when both are used.
    return keys == Vec2{} && joyStick ? joyStick->offset() : keys;
}

/// The player runs by itself, and a tap turns it round.
float Player::steerByTouch() const {
    const bool dunmarrow = isEdition(Editions::dunmarrow);
    // In dunmarrow a player at rest sets off to the right unasked. Elsewhere 0 stays 0 until the
    // first tap, which gives -1.
    const float x = dunmarrow && last_x_speed == 0 ? 1 : last_x_speed;
    if (!Input::pressed(Key::MouseLeft))
        return x;
    if (dunmarrow) {
        playSound("switch");
        // Inside a path collider the tap does not turn the player, though its sound has already
        // played.
        if (DunmarrowGameManager::Instance && DunmarrowGameManager::Instance->playerInsidePathCollider)
            return x;
    }
    // Later taps flip the sign, so 1 becomes -1 and then 1 again. The result returns here through
    // last_x_speed, which walk stores.
    return x == 0 ? -1 : -x;
}

void Player::wrapAroundScreen() {
    if (!GameManager::instance)
        return;
    const float left = GameManager::instance->screenTopLeftPosition.x;
    const float right = GameManager::instance->screenBottomRightPosition.x;
    const Vec2 position = object().position();
    // The comparisons are strict, so a player set down exactly on the opposite edge is not sent
    // straight back.
    if (position.x < left || position.x > right)
        object().moveTo({position.x < left ? right : left, position.y});
}

void Player::showRunning(bool running) {
    if (runningDust && running)
        runningDust->play();
    else if (runningDust && runningDust->isPlaying())
        runningDust->stop();

    // With the time scale at 0 the running sound stops even if a direction is still held.
    if (running && Time::scale() > 0)
        playSound(runSoundName, true);
    else if (!runSoundName.empty() && AudioManager::Instance)
        AudioManager::Instance->StopEffect(runSoundName);
}

/// The motor is not called again until the end, so the velocity that the body gets here carries the whole dodge.
Routine Player::dodge() {
    // Without a Stamina component, or with less than dodgeStamina left, nothing happens and
    // nothing is spent.
    auto* stamina = object().component<Stamina>();
    if (!stamina || stamina->value() < dodgeStamina)
        co_return;
    stamina->add(-dodgeStamina);

    isDodging = true;
    // Raised before the motor is called, because that one call sets the speed for the whole dodge.
    setSpeedByRatio(dodgeSpeedRatio);
    UpdateMotor({last_x_speed, last_y_speed}, speedMultiple());
    showTrail(true);
    const auto* trail = object().component<Trail>();
    co_await seconds(dodgeImageCount * (trail ? trail->generateTrailInterval : defaultImageInterval));

    // From here walk drives the motor again, so the normal speed is restored in the same step.
    isDodging = false;
    resetSpeed();
    showTrail(false);
}

// The start time is set only on the ground. A press in the air therefore cannot stretch a jump
// past its time limit.
void Player::jump() {
    jumping = true;
    if (isGrounding)
        jumpStartTime = Time::now();
}

void Player::updateJump() {
    if (Input::pressed(jumpKey))
        jump();
    const float airTime = Time::now() - jumpStartTime;
    // The lift fades as the jump goes on: with a maximum of 0.5 seconds, 0.2 seconds in the air
    // give a ratio of 0.6. The test for a maximum of 0 or less also keeps the division below from
    // meeting a zero.
    if (airTime > maxJumpDuration || maxJumpDuration <= 0)
        jumping = false;
    else
        jumpAddForceRatio = 1 - airTime / maxJumpDuration;
}

void Player::onCollisionEnter(Collider& other, Collider& own) {
    Log::info("player collision enter: {0}, {1} ", other.object().name(), own.object().name());
    // Ground is whatever isObstacleName accepts by the other object's name; touching something
    // else leaves the state as it is.
    if (isObstacleName(other.object().name()))
        isGrounding = true;
}

void Player::onCollisionExit(Collider& other, Collider& own) {
    Log::info("player collision exit: {0}, {1} ", other.object().name(), own.object().name());
    if (isObstacleName(other.object().name()))
        isGrounding = false;
}

/// The on-screen key stays set while a finger rests on it, yet switches only once.
void Player::readWeaponKey() {
    const UIManager* ui = levelInterface();
    const bool onScreen = ui && ui->pressedChangeWeaponKey;
    // The latch is set after one switch and holds while the on-screen key stays down, so a resting
    // finger does not run through the weapons on each call.
    if (!changeWeaponKeyPressed_ && (Input::pressed(changeWeaponKey) || onScreen)) {
        ChangeWeapon();
        const auto index = static_cast<std::size_t>(currentWeaponIndex);
        const Object* shown = index < weapons.size() ? weapons[index].get() : nullptr;
        Log::info("idx:{0}, name:{1}, weapons count:{2}", index, shown ? shown->name() : "", weapons.size());
        changeWeaponKeyPressed_ = true;
    }
    if (Input::released(changeWeaponKey) || !onScreen)
        changeWeaponKeyPressed_ = false;
}

void Player::switchFlashLight() {
    if (flashLight)
        flashLight->setActive(!flashLight->active());
}

void Player::readActionKeys() {
    UIManager* ui = levelInterface();
    if (Input::pressed(Key::Space) || (ui && ui->pressedDodgeKey))
        startRoutine(dodge());
    if (LevelMap* map = LevelMap::ofLevel(); map && Input::held(Key::LeftControl) && Input::pressed(Key::S))
        map->SaveMap();
    if (Input::pressed(Key::Z))
        switchFlashLight();
    // The use of the apple is tested last, so the bag is asked only once F has been pressed, and
    // healing follows only if it agrees.
    if (ItemBag* bag = Seams::get().bag.get(); bag && Input::pressed(Key::F) && bag->use(ItemBag::appleId)) {
        Heal(appleHitPoints);
        refreshInterface();
    }
    // Changes only on the press and the release, so that a value set by other means is not
    // overwritten in between. If both come at once, the release wins.
    if (ui && (Input::pressed(Key::LeftShift) || Input::released(Key::LeftShift)))
        ui->setPressedLowSpeedKey(!Input::released(Key::LeftShift));
}

void Player::readDebugKeys() {
    if (Input::held(Key::F1))
        object().setPosition(withDepth(Util::mouseWorldPosition()));
    if (Input::held(Key::F2) && Camera::main())
        Camera::main()->object().moveTo(object().position());
}

Routine Player::restrictInsideMapBorder() {
    while (true) {
        const Vec2 recorded = object().position();
        // The wait stands ahead of the checks, so that the continue below still pauses before the
        // next pass while the borders are missing.
        co_await seconds(borderCheckInterval);
        const GameManager* game = GameManager::instance;
        if (!game || !game->mapBorderTopLeftPoint || !game->mapBorderBottomRightPoint)
            continue;
        const Vec2 topLeft = game->mapBorderTopLeftPoint->position();
        const Vec2 bottomRight = game->mapBorderBottomRightPoint->position();
        const std::optional<float> x = broughtInside(recorded.x, topLeft.x, bottomRight.x);
        // The y axis points up, so the bottom right corner holds the low limit and the top left
        // one the high.
        const std::optional<float> y = broughtInside(recorded.y, bottomRight.y, topLeft.y);
        if (x || y)
            object().moveTo({x.value_or(recorded.x), y.value_or(recorded.y)});
    }
}

} // namespace korvanth
