/*
 * Collects input events as they are posted and turns them into one steady picture of keys, pointer
 * and touches for each frame. `post` only queues; `beginFrame` clears what lasted a single frame,
 * then applies the queue in order, and the queries read the result. The state is a service of the
 * current world. Presses that the interface claims stay in the key sets but are masked from
 * `held`, `pressed` and `released`.
 */
#include "engine/input/input.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <vector>

namespace korvanth {
namespace {

constexpr float wheelPerNotch = 0.1f;

using KeySet = std::bitset<keyCount>;

struct InputState : Service {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    KeySet down;
    KeySet pressed;
    KeySet released;
    /// Pressed on the interface; hidden from the game until released.
    KeySet claimed;
    std::optional<Vec2> pointer;
    std::vector<Touch> touches;
    /// The finger that stands in for the mouse: the one that touched an empty screen.
    std::optional<int> leadingFinger;
    /// The one that did in this frame, also if it has been lifted since.
    std::optional<int> framesLeadingFinger;
    float wheel = 0;
    bool typing = false;

    void beginFrame() override {
        pressed.reset();
        released.reset();
        wheel = 0;
        // A claim lasts as long as its button was down when the frame began, and so covers the frame of its release.
        claimed &= down;
        framesLeadingFinger = leadingFinger;
        // Taking the queue whole leaves it empty for the next frame, while `events` keeps this
        // frame's list readable until then.
        events = std::exchange(queued, {});
        for (const InputEvent& event : events)
            take(event);
    }

    void setDown(Key key, bool isDown) {
        const auto index = static_cast<size_t>(key);
        // A repeated down or up changes nothing, so it cannot count as a second press or release.
        if (key == Key::None || down[index] == isDown)
            return;
        down[index] = isDown;
        (isDown ? pressed : released).set(index);
    }

    void takeTouch(const InputEvent& event) {
        if (event.type == InputEvent::Type::TouchDown) {
            // Only a finger that lands while no other is down leads. If it lifts while a second
            // stays, nobody leads until all are lifted and one lands anew.
            if (touches.empty())
                framesLeadingFinger = leadingFinger = event.finger;
            // A second down for the same finger replaces its old entry, keeping one entry per
            // finger.
            std::erase_if(touches, [&](const Touch& touch) { return touch.finger == event.finger; });
            touches.push_back({event.finger});
        }
        const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
        // Moves and lifts of unknown fingers are dropped, such as those still arriving after
        // `releaseAll` cleared the list.
        if (touch == touches.end())
            return;
        const bool lifted = event.type == InputEvent::Type::TouchUp;
        touch->position = event.position;
        if (lifted)
            touches.erase(touch);
        if (leadingFinger != event.finger)
            return;
        pointer = event.position;
        setDown(Key::MouseLeft, !lifted);
        // `framesLeadingFinger` stays set, so a tap that began and ended within this frame can
        // still be claimed.
        if (lifted)
            leadingFinger.reset();
    }

    bool shows(Key key, const KeySet& keys) const {
        const auto index = static_cast<size_t>(key);
        return keys[index] && !claimed[index];
    }

    void releaseAll() {
        // Held keys count as released in this frame; without this they would stay down if their
        // key-up never arrived.
        released |= down;
        down.reset();
        touches.clear();
        leadingFinger.reset();
    }

    void take(const InputEvent& event) {
        using enum InputEvent::Type;
        switch (event.type) {
        case KeyDown:
            // Typing blocks only new presses. Key-ups always pass, so a key held when typing began
            // does not stick.
            if (!typing || isMouseButton(event.key) || event.key == Key::Escape)
                setDown(event.key, true);
            break;
        case KeyUp:
            setDown(event.key, false);
            break;
        case MouseMove:
            pointer = event.position;
            break;
        case Wheel:
            wheel += event.notches * wheelPerNotch;
            break;
        case TouchDown:
        case TouchMove:
        case TouchUp:
            takeTouch(event);
            break;
        case FocusLost:
            releaseAll();
            break;
        case KeyRepeat:
        case Text:
        case Composition:
            break;
        }
    }
};

InputState& state() {
    return World::current().service<InputState>();
}

float heldEither(Key key, Key other) {
    return Input::held(key) || Input::held(other) ? 1 : 0;
}

} // namespace

bool Input::held(Key key) {
    // A key tapped within one frame is already up again in `down`; adding `pressed` makes it count
    // as held for that frame.
    return state().shows(key, state().down) || pressed(key);
}

bool Input::pressed(Key key) {
    return state().shows(key, state().pressed);
}

bool Input::released(Key key) {
    return state().shows(key, state().released);
}

bool Input::pressedAnywhere(Key key) {
    return state().pressed[static_cast<size_t>(key)];
}

float Input::axis(Axis axis) {
    // Opposite keys cancel: D with A gives 1 - 1 = 0, while D with Right still gives 1.
    if (axis == Axis::Horizontal)
        return heldEither(Key::D, Key::Right) - heldEither(Key::A, Key::Left);
    return heldEither(Key::W, Key::Up) - heldEither(Key::S, Key::Down);
}

Vec2 Input::pointerPosition() {
    // Until a mouse move or a leading touch arrives, the middle of the screen stands in.
    return state().pointer.value_or(Screen::extent() / 2);
}

float Input::wheel() {
    return state().wheel;
}

std::span<const Touch> Input::touches() {
    return state().touches;
}

std::span<const InputEvent> Input::events() {
    return state().events;
}

bool Input::typing() {
    return state().typing;
}

void Input::setTyping(bool typing) {
    state().typing = typing;
}

void Input::post(InputEvent event) {
    state().queued.push_back(std::move(event));
}

void Input::claimPress(Key button, std::optional<int> finger) {
    InputState& input = state();
    // Checking `pressed` as well lets a tap that is already over be claimed for the rest of its
    // frame.
    const auto index = static_cast<size_t>(button);
    // Of several fingers only the first is a button, and the others leave it alone.
    if ((!finger || finger == input.framesLeadingFinger) && (input.pressed[index] || input.down[index]))
        input.claimed.set(index);
}

} // namespace korvanth
