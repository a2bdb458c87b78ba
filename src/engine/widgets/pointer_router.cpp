/*
 * Takes the events in the order they came and settles hovering once after them. A press stores a
 * `Contact` with two separately found targets, one to be pressed and one to be dragged; moves feed
 * the drag, and the release ends both. The contacts are the state these steps share, with at most
 * one for a pointer and button, and they leave the list before listeners hear of their end.
 * `hoverPoint_` and `hovered_` serve hovering alone.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/input/input.h"
#include "engine/scene/failure.h"
#include "engine/scene/screen.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/selectable.h"

namespace korvanth {
namespace {

/// In pixels. A hand that trembles less than this still clicks.
constexpr float dragThreshold = 10;

/// A listener may add components or hide its object, so the list is taken first.
template <class Listener>
void tell(Object* object, void (Listener::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    std::vector<Listener*> listeners;
    for (const auto& component : object->allComponents())
        if (Listener* listener = component->as<Listener>(); listener && component->isRunning())
            listeners.push_back(listener);
    for (Listener* listener : listeners)
        guarded("a pointer event", [&] { (listener->*hook)(event); });
}

} // namespace

PointerEvent PointerRouter::Contact::eventAt(Vec2 point) const {
    // `position` is the press or the last drag step, so the second value is the way since then.
    // The object under the pointer is looked up anew for every event.
    return {point, point - position, button, pointer, Pointer::objectAt(point), dragging ? dragTarget.get() : nullptr};
}

void PointerRouter::route(std::span<const InputEvent> events) {
    for (const InputEvent& event : events)
        take(event);
    hover();
}

void PointerRouter::take(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
    case MouseMove:
        mouse_ = event.position;
        return move(PointerEvent::mouse, event.position);
    case KeyDown:
        if (isMouseButton(event.key))
            press(PointerEvent::mouse, event.key, mouse());
        return;
    case KeyUp:
        // Needs no test for a mouse button: for any other key `lift` finds no contact and returns.
        return lift(PointerEvent::mouse, event.key, mouse());
    case TouchDown:
        return press(event.finger, Key::MouseLeft, event.position);
    case TouchMove:
        return move(event.finger, event.position);
    case TouchUp:
        hoverPoint_.reset();
        return lift(event.finger, Key::MouseLeft, event.position);
    case Wheel:
        return turnWheel(event.notches);
    case FocusLost:
        return cancelAll();
    default:
        return;
    }
}

void PointerRouter::press(int pointer, Key button, Vec2 point) {
    // A repeated press without a release in between is ignored, which keeps pointer and button
    // unique among the contacts.
    if (find(pointer, button) != contacts_.end())
        return;
    hoverPoint_ = point;
    Contact contact{pointer, button, point};
    const PointerEvent event = contact.eventAt(point);
    // The two targets may differ: on a button in a list, the button is pressed while the list
    // stands ready to be dragged.
    contact.pressed = listeningObject<PointerListener>(event.hovered);
    contact.dragTarget = listeningObject<DragListener>(event.hovered);
    contacts_.push_back(contact);
    // What a button opens or closes must not take the same press as a move in the game.
    if (contact.pressed && contact.pressed->component<Selectable>())
        Input::claimPress(button, pointer == PointerEvent::mouse ? std::nullopt : std::optional(pointer));
    tell(contact.pressed, &PointerListener::onPointerDown, event);
}

void PointerRouter::move(int pointer, Vec2 point) {
    hoverPoint_ = point;
    for (Contact& contact : contacts_)
        if (contact.pointer == pointer && contact.dragTarget && point != contact.position)
            drag(contact, point);
}

void PointerRouter::drag(Contact& contact, Vec2 point) {
    if (!contact.dragging) {
        const DragListener* listener = contact.dragTarget->component<DragListener>();
        // `position` stays at the press until the drag begins, so small moves add up. After a
        // press at x 100, nothing happens at 106; at 112 the drag begins with a `delta` of 12, and
        // at 115 the next one is 3.
        if (!listener || (!listener->dragsAtOnce() && distance(point, contact.position) < dragThreshold))
            return;
        contact.dragging = true;
        // Dragging a list by one of its buttons lets go of that button.
        if (contact.pressed.get() != contact.dragTarget.get())
            tell(std::exchange(contact.pressed, nullptr), &PointerListener::onPointerUp, contact.eventAt(point));
        tell(contact.dragTarget, &DragListener::onBeginDrag, contact.eventAt(point));
    }
    tell(contact.dragTarget, &DragListener::onDrag, contact.eventAt(point));
    // Comes last, so that `onBeginDrag` and the first `onDrag` report the same `delta`.
    contact.position = point;
}

void PointerRouter::lift(int pointer, Key button, Vec2 point) {
    const auto found = find(pointer, button);
    if (found == contacts_.end())
        return;
    // A copy, because the entry is erased before the listeners are told.
    const Contact contact = *found;
    contacts_.erase(found);

    const PointerEvent event = contact.eventAt(point);
    // Found before any listener runs, since `onPointerUp` may hide or move what is there.
    Object* const below = listeningObject<PointerListener>(event.hovered);
    tell(contact.pressed, &PointerListener::onPointerUp, event);
    // If a drag has let go of the pressed object, `pressed` is null by now, so an object below
    // gets a drop and no click. If both are null, `tell` simply returns.
    if (below == contact.pressed.get())
        tell(below, &PointerListener::onPointerClick, event);
    else if (contact.dragging && below != contact.dragTarget.get())
        tell(below, &PointerListener::onDrop, event);
    if (contact.dragging)
        tell(contact.dragTarget, &DragListener::onEndDrag, event);
}

void PointerRouter::turnWheel(float notches) {
    const PointerEvent event{.position = mouse(), .hovered = Pointer::objectAt(mouse()), .notches = notches};
    // Needs no press: the wheel goes straight to the nearest drag listener under the mouse.
    tell(listeningObject<DragListener>(event.hovered), &DragListener::onWheel, event);
}

void PointerRouter::cancelAll() {
    hoverPoint_.reset();
    for (const Contact& contact : std::exchange(contacts_, {})) {
        // The stored position gives a `delta` of zero. Listeners hear the release and the end of
        // the drag, but neither a click nor a drop.
        const PointerEvent event = contact.eventAt(contact.position);
        tell(contact.pressed, &PointerListener::onPointerUp, event);
        if (contact.dragging)
            tell(contact.dragTarget, &DragListener::onEndDrag, event);
    }
}

void PointerRouter::hover() {
    const PointerEvent event{.position = hoverPoint_.value_or(mouse()),
                             .hovered = hoverPoint_ ? Pointer::objectAt(*hoverPoint_) : nullptr};
    std::vector<Ref<Object>> now;
    for (Object* object = event.hovered; object; object = object->parent())
        now.emplace_back(object);
    const auto lacks = [](const std::vector<Ref<Object>>& objects, Object* object) {
        return std::ranges::find(objects, object, &Ref<Object>::get) == objects.end();
    };
    // Only the difference is told, exits first. Passing from one button to its neighbour in a
    // panel, the first hears an exit and the second an enter, while the panel hears nothing.
    for (Object* object : hovered_)
        if (lacks(now, object))
            tell(object, &HoverListener::onPointerExit, event);
    for (Object* object : now)
        if (lacks(hovered_, object))
            tell(object, &HoverListener::onPointerEnter, event);
    hovered_ = std::move(now);
}

std::vector<PointerRouter::Contact>::iterator PointerRouter::find(int pointer, Key button) {
    return std::ranges::find_if(
        contacts_, [&](const Contact& contact) { return contact.pointer == pointer && contact.button == button; });
}

Vec2 PointerRouter::mouse() const {
    // Until the mouse has reported a move, the middle of the screen stands in for it.
    return mouse_.value_or(Screen::extent() / 2);
}

} // namespace korvanth
