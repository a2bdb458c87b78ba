// Turns the raw events of the mouse and the fingers into the presses, clicks and drags that listeners hear of.
#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/object.h"
#include "engine/widgets/pointer_listener.h"

#include <algorithm>
#include <span>

namespace korvanth {

/// The nearest object, from this one upwards, that has a running listener of a kind; or null.
template <class Listener>
Object* listeningObject(Object* from) {
    const auto listens = [](const auto& component) {
        return component->isRunning() && component->template as<Listener>();
    };
    while (from && std::ranges::none_of(from->allComponents(), listens))
        from = from->parent();
    return from;
}

class PointerRouter {
public:
    /// Once in every frame: objects move under a pointer that stands still.
    void route(std::span<const InputEvent> events);

private:
    /// A mouse button or a finger that is down.
    struct Contact {
        int pointer = PointerEvent::mouse;
        Key button = Key::MouseLeft;
        /// Of the press, and then of the last drag step.
        Vec2 position;
        Ref<Object> pressed;
        Ref<Object> dragTarget;
        bool dragging = false;

        PointerEvent eventAt(Vec2 point) const;
    };

    void take(const InputEvent& event);
    void press(int pointer, Key button, Vec2 point);
    void move(int pointer, Vec2 point);
    void lift(int pointer, Key button, Vec2 point);
    void turnWheel(float notches);
    void cancelAll();
    void hover();
    static void drag(Contact& contact, Vec2 point);
    std::vector<Contact>::iterator find(int pointer, Key button);
    Vec2 mouse() const;

    std::vector<Contact> contacts_;
    std::optional<Vec2> mouse_;
    /// Where the mouse or a finger was last; nowhere before the mouse has moved and after a finger has left.
    std::optional<Vec2> hoverPoint_;
    /// The object under that point and all above it.
    std::vector<Ref<Object>> hovered_;
};

} // namespace korvanth
