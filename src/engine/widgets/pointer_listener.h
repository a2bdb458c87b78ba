// What a component derives from, besides `Component`, to hear of the mouse and of fingers. The pointer lands on the
// topmost graphic that is a `raycastTarget`; from there an event rises to the nearest object with a running listener
// of its kind. All of it also works while the game is paused.
#pragma once

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace korvanth {

class Object;

struct PointerEvent {
    static constexpr int mouse = -1;

    /// Screen pixels, y up.
    Vec2 position;
    /// Since the last drag step; the first step counts from the press.
    Vec2 delta;
    /// A finger counts as the left button.
    Key button = Key::MouseLeft;
    /// The finger's number, or `mouse`.
    int pointer = mouse;
    /// The object of the graphic under the pointer, or null.
    Object* hovered = nullptr;
    /// The object that is being dragged, or null.
    Object* dragged = nullptr;
    /// Of the wheel, away from the player.
    float notches = 0;
};

/// Unlike the other events, these reach every object above the graphic.
class HoverListener {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~HoverListener() = default;
};

class PointerListener {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    /// For the object that was pressed, wherever the pointer is by then.
    virtual void onPointerUp(const PointerEvent&) {}
    /// After the release, if the pointer is still on the object and has dragged no other.
    virtual void onPointerClick(const PointerEvent&) {}
    /// Something dragged was let go on this object; after that one's release, before its `onEndDrag`.
    virtual void onDrop(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

class DragListener {
public:
    /// Once the pointer has moved some pixels from the press.
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onWheel(const PointerEvent&) {}
    /// A stick or a slider follows from the first pixel.
    virtual bool dragsAtOnce() const { return false; }

protected:
    ~DragListener() = default;
};

} // namespace korvanth
