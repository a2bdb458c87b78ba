// A thing in the world: a name, a place, children and components. A template is an object outside the world; its
// components run no hooks, but code may read, change and copy it like any other.
#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

#include <utility>

namespace korvanth {

class Object final : public Referent {
public:
    /// A new, empty and active object.
    static Object& create(std::string name, Object* parent = nullptr);
    /// The oldest active object of that name, or null.
    static Object* find(std::string_view name);
    /// Every component of a class on the active objects, oldest first.
    template <class T>
    static std::vector<T*> findAll();

    /// For the world's use; everyone else calls `create` or `instantiate`.
    Object(std::string name, int id, bool isTemplate);
    ~Object();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    Layer layer() const { return layer_; }
    void setLayer(Layer layer);
    /// Unique in the world and the same in every run with the same input.
    int id() const { return id_; }
    bool isTemplate() const { return isTemplate_; }

    /// The object's own flag; `isActiveInWorld` also asks the objects above it.
    bool active() const { return active_; }
    bool isActiveInWorld() const { return activeInWorld_; }
    void setActive(bool active);

    /// Removes it with its children at the end of the frame in which `delay` seconds of game time are over.
    /// Until then it works on, but nothing on it is created or started any more.
    void destroy(float delay = 0);
    bool isDoomed() const;
    /// Whether the topmost object above this one outlives scene switches.
    void keepAcrossScenes(bool keep = true);

    // Family

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    /// Keeps the place in the world unless told to keep the local values instead.
    void setParent(Object* parent, bool keepWorldPlace = true);
    void setSiblingIndex(std::size_t index);
    /// The direct child of that name, or null.
    Object* child(std::string_view name) const;
    /// The nearest object below this one for each step of a path such as "Panel/Title", active or not; or null.
    Object* descendant(std::string_view path) const;
    /// True for the object itself too.
    bool isWithin(const Object& ancestor) const;
    /// "/UIManager/HUD/Coins"
    std::string path() const;

    // Place. Rotations are degrees about the screen axis. Below a mirrored parent a local turn shows mirrored.

    Vec3 position() const { return parent_ ? placed().position : localPosition_; }
    /// Inline, since a crowd's members move all the time, and most of them have no parent.
    void setPosition(Vec3 position) { setLocalPosition(parent_ ? belowParent(position) : position); }
    /// Keeps the depth.
    void moveTo(Vec2 position) { setPosition(withDepth(position, this->position().z)); }
    void moveBy(Vec2 step) { setPosition(position() + withDepth(step)); }
    float rotation() const { return parent_ ? placed().rotation : localRotation_; }
    void setRotation(float degrees);
    void rotate(float degrees) { setLocalRotation(localRotation_ + degrees); }
    /// Carries the object round a point and turns it by the same angle.
    void rotateAround(Vec2 center, float degrees);
    /// The product of the scales from here upwards.
    Vec3 worldScale() const { return parent_ ? placed().scale : localScale_; }
    const Affine& localToWorld() const { return placed().matrix; }
    /// The same, worked out on the spot unless it is kept already: cheaper for an object that moves, or whose parent
    /// moves, more often than it is asked where it is, such as a body's collider on a child. The product is the one
    /// that `localToWorld` keeps, term by term in the same order.
    Affine localToWorldNow() const {
        if (!parent_)
            return Affine::from(localPosition_, localTurn_, localScale_);
        return placementStale_ ? workedOutToWorld() : placement_.matrix;
    }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 position) {
        if (std::exchange(localPosition_, position) != position)
            transformChanged();
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 scale);
    /// Goes up whenever the object turns, is scaled or gets another parent, but not when it merely moves.
    std::uint32_t shapeChanges() const { return shapeChanges_; }

    /// Where it is drawn, relative to where it is: bodies are shown between two physics steps. Children inherit it.
    Vec2 drawOffset() const { return parent_ ? drawOffset_ + parent_->drawOffset() : drawOffset_; }
    void setDrawOffset(Vec2 offset) { drawOffset_ = offset; }

    // Components. `T` may be a base class or an interface. Searches include inactive objects and disabled components.

    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(typeOf<T>()));
    }
    Component& addComponent(const ComponentType& type, std::string label = {});
    const std::vector<std::unique_ptr<Component>>& allComponents() const { return components_; }

    template <class T>
    T* component() const;
    template <class T>
    std::vector<T*> components() const;
    /// This object first, then depth first.
    template <class T>
    T* componentInChildren() const;
    template <class T>
    std::vector<T*> componentsInChildren() const;
    /// This object first, then upwards.
    template <class T>
    T* componentInParents() const;

    /// Calls the operation of that name on every component that declares one with such a parameter.
    /// An inactive object hears nothing.
    template <class Argument>
    void sendMessage(std::string_view operation, const Argument& argument) {
        deliver(operation, &typeid(Argument), &argument);
    }
    void sendMessage(std::string_view operation) { deliver(operation, nullptr, nullptr); }

private:
    friend class World;
    friend class Component;
    friend class Copier;
    friend class Builder;

    struct Placement {
        Affine matrix;
        Vec3 position;
        Vec3 scale;
        float rotation = 0;
    };

    static const std::vector<std::unique_ptr<Object>>& everyObject();

    const Placement& placed() const {
        if (placementStale_)
            updatePlacement();
        return placement_;
    }
    void updatePlacement() const;
    /// Out of line, so that the parents' matrices are multiplied in one place rather than inlined level by level into
    /// every caller.
    Affine workedOutToWorld() const;
    /// The local position that puts the object at a position in the world.
    Vec3 belowParent(Vec3 position) const;
    void transformChanged();
    /// Kept out of `transformChanged`, whose common case then saves no registers.
    [[gnu::noinline]] void tellWatchersAndChildren();
    void attachTo(Object* parent);
    Component& attach(const ComponentType& type, std::string label);
    void detach(const Component& component);
    /// Brings `activeInWorld_` up to date from here downwards, then runs the hooks that follow from it.
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);
    static void notify(std::vector<Component*>& affected);
    void shutDown();
    void deliver(std::string_view operation, const std::type_info* type, const void* argument);

    // What moving and drawing a crowd touches on every object comes first, to share as few cache lines as it can.
    Vec3 localPosition_;
    float localRotation_ = 0;
    std::uint32_t shapeChanges_ = 0;
    Object* parent_ = nullptr;
    Vec2 drawOffset_;
    std::vector<Component*> transformWatchers_;
    std::vector<Object*> children_;
    mutable bool placementStale_ = true;
    bool active_ = true;
    bool activeInWorld_ = false;
    bool isTemplate_ = false;
    Vec3 localScale_{1, 1, 1};
    /// Of `localRotation_`, kept because objects move far more often than they turn.
    Vec2 localTurn_{1, 0};
    mutable Placement placement_;
    Layer layer_;
    int id_ = 0;
    bool doomed_ = false;
    bool gone_ = false;
    bool kept_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

/// The suffix that a copy's name gets.
inline constexpr std::string_view copySuffix = "(Clone)";

/// Copies a template or a live object with its children. The copy takes the declared settings as they are now, and
/// references into the copied tree point into the copy. This form keeps the original's local place.
Object& instantiate(const Object& original, Object* parent = nullptr);
/// The same, at a place in the world.
Object& instantiate(const Object& original, Vec3 position, float rotation = 0, Object* parent = nullptr);
/// Copies a component's object and returns the copy's component.
template <std::derived_from<Component> T>
T& instantiate(const T& original, Object* parent = nullptr) {
    return *instantiate(original.object(), parent).template component<T>();
}

inline std::string toText(const Object& object) {
    return object.name();
}

template <class T>
std::vector<T*> Object::findAll() {
    std::vector<T*> found;
    for (const auto& object : everyObject())
        if (object->activeInWorld_)
            for (const auto& candidate : object->components_)
                if (T* match = candidate->template as<T>())
                    found.push_back(match);
    return found;
}

template <class T>
T* Object::component() const {
    for (const auto& candidate : components_)
        if (T* match = candidate->template as<T>())
            return match;
    return nullptr;
}

template <class T>
std::vector<T*> Object::components() const {
    std::vector<T*> found;
    for (const auto& candidate : components_)
        if (T* match = candidate->template as<T>())
            found.push_back(match);
    return found;
}

template <class T>
T* Object::componentInChildren() const {
    T* match = component<T>();
    for (auto next = children_.begin(); !match && next != children_.end(); ++next)
        match = (*next)->template componentInChildren<T>();
    return match;
}

template <class T>
std::vector<T*> Object::componentsInChildren() const {
    std::vector<T*> found = components<T>();
    for (const Object* next : children_)
        for (T* match : next->template componentsInChildren<T>())
            found.push_back(match);
    return found;
}

template <class T>
T* Object::componentInParents() const {
    T* match = component<T>();
    return match || !parent_ ? match : parent_->template componentInParents<T>();
}

} // namespace korvanth
