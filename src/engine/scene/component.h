// The base of all behaviour. A component sits on an object, declares its settings in `describe` and overrides the
// hooks that it needs; a hook that it does not override costs nothing.
#pragma once

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

#include <array>
#include <string>
#include <vector>

namespace korvanth {

class Object;
class Schema;
struct ComponentType;

class Component : public Referent {
public:
    /// A constructor only sets defaults: there is no object yet, and perhaps no world.
    Component() = default;
    virtual ~Component() = default;

    /// Lists the settings and operations (see schema.h). An override calls its base first.
    virtual void describe(Schema& schema);

    // The hooks. Overrides stay public, so that the engine can tell which of them a class has.

    /// Inside the call that creates or first activates the object, also for a disabled component.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, later in the frame in which it was first enabled, so that the creator can set fields before.
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    /// Also before `onDestroy`.
    virtual void onDisable() {}
    /// At the end of the frame, and only if `onCreate` has run.
    virtual void onDestroy() {}
    /// The object or one above it has moved, turned, been scaled or got a new parent or layer. Meant for marking caches
    /// stale.
    virtual void onTransformChanged() {}
    /// The object, active or not, has got a new parent and kept either its place in the world or its local values.
    virtual void onParentChanged(bool /*keptWorldPlace*/) {}

    Object& object() const { return *object_; }
    const ComponentType& type() const { return *type_; }
    /// Unique in the world and the same in every run with the same input.
    int id() const { return id_; }
    /// Tells components of one type on one object apart: `Armor#capsule` in a scene file.
    const std::string& label() const { return label_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, and on an object that is active in the world.
    bool isRunning() const { return running_; }

    /// Removes the component, not its object, at the end of the frame in which `delay` seconds of game time are over.
    void destroy(float delay = 0);

    /// Runs the routine up to its first wait. It stops when this component is destroyed or its object is deactivated,
    /// but not when the component is disabled. On an inactive object nothing runs.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// This component as another class or interface, or null: a `dynamic_cast` whose answer is remembered by type.
    template <class T>
    T* as() {
        static const std::size_t question = nextCastQuestion();
        std::ptrdiff_t& offset = castOffset(question);
        if (offset == castUnknown) {
            T* answer = dynamic_cast<T*>(this);
            offset = answer ? reinterpret_cast<char*>(answer) - reinterpret_cast<char*>(this) : castImpossible;
        }
        return offset == castImpossible ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
    }

private:
    friend class Object;
    friend class World;
    friend class HookList;
    friend struct ComponentType;

    static constexpr std::ptrdiff_t castUnknown = 1;
    static constexpr std::ptrdiff_t castImpossible = 3;
    static std::size_t nextCastQuestion();
    std::ptrdiff_t& castOffset(std::size_t question) const;

    /// Runs whichever of the created, enabled and disabled hooks the present state calls for.
    void refresh();
    void create();
    void begin();
    void enlist(bool listed);
    void finish();

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    int id_ = 0;
    bool enabled_ = true;
    bool running_ = false;
    bool created_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool finished_ = false;
    std::array<int, 3> hookPlaces_{-1, -1, -1};
    std::vector<RoutineHandle> routines_;
    std::string label_;
};

} // namespace korvanth
