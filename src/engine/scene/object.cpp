// An object's life: its making, its family, its activity and its end.
#include "engine/scene/object.h"

#include "engine/scene/failure.h"
#include "engine/scene/world.h"
#include "engine/time/tween.h"

#include <algorithm>
#include <stdexcept>

namespace korvanth {
namespace {

/// Level by level, so that the nearest one wins.
Object* nearestBelow(const Object& top, std::string_view name) {
    std::vector<Object*> queue = top.children();
    // By index, because the queue grows while it is walked and may move its storage.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Object* candidate = queue[next];
        if (candidate->name() == name)
            return candidate;
        queue.insert(queue.end(), candidate->children().begin(), candidate->children().end());
    }
    return nullptr;
}

} // namespace

Object::Object(std::string name, int id, bool isTemplate) : isTemplate_(isTemplate), id_(id), name_(std::move(name)) {}

Object::~Object() {
    emptyHandles();
}

Object& Object::create(std::string name, Object* parent) {
    // A child of a template becomes a template too, which keeps it inactive in the refresh below.
    Object& object = World::current().makeObject(std::move(name), parent && parent->isTemplate_);
    object.attachTo(parent);
    object.refreshActivity();
    return object;
}

const std::vector<std::unique_ptr<Object>>& Object::everyObject() {
    return World::current().objects();
}

Object* Object::find(std::string_view name) {
    for (const auto& object : everyObject())
        if (object->activeInWorld_ && object->name_ == name && !object->isDoomed())
            return object.get();
    return nullptr;
}

void Object::setLayer(Layer layer) {
    layer_ = layer;
    transformChanged();
}

void Object::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        refreshActivity();
}

void Object::refreshActivity() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    notify(affected);
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && !isTemplate_ && !gone_ && (!parent_ || parent_->activeInWorld_);
    // An unchanged flag ends the walk here, since the objects below depend on their ancestors only
    // through it. The flag is set before the children are visited, because they read it.
    if (std::exchange(activeInWorld_, active) == active)
        return;
    for (const auto& component : components_)
        affected.push_back(component.get());
    for (Object* child : children_)
        child->spreadActivity(affected);
}

void Object::notify(std::vector<Component*>& affected) {
    const auto byPriority = [](Component* a, Component* b) { return a->type().priority < b->type().priority; };
    // The list arrives with parents before children, and the stable sort keeps that order among
    // equal priorities. The check spares the usual sorted list a sort.
    if (!std::is_sorted(affected.begin(), affected.end(), byPriority))
        std::stable_sort(affected.begin(), affected.end(), byPriority);
    // Routines of objects that went inactive are stopped before any of the hooks below can run.
    for (Component* component : affected)
        if (!component->object().activeInWorld_)
            component->stopAllRoutines();
    // Everything is created before anything is enabled, so an `onEnable` finds every `Instance` of its scene.
    for (Component* component : affected)
        component->create();
    for (Component* component : affected)
        component->refresh();
}

void Object::destroy(float delay) {
    if (isTemplate_)
        throw std::logic_error("the template " + name_ + " cannot be destroyed");
    // When the delay is over this calls itself with none. The flag then makes sure that an object
    // is listed for removal only once, however often it is destroyed.
    if (delay > 0)
        Tweens::delayedCall(*this, delay, [this] { destroy(); });
    else if (!std::exchange(doomed_, true))
        World::current().doomedObjects_.emplace_back(this);
}

bool Object::isDoomed() const {
    // Only the destroyed object itself is marked, so those below it learn of it by asking upwards.
    return doomed_ || (parent_ && parent_->isDoomed());
}

void Object::shutDown() {
    // Must be set before the refresh, which then finds this object and everything below it
    // inactive, so components are disabled before they are finished.
    gone_ = true;
    refreshActivity();
    // By index and by copy, because a hook may still add a component or take a child away.
    for (std::size_t i = 0; i < components_.size(); ++i)
        components_[i]->finish();
    for (Object* child : std::vector(children_))
        if (child->parent_ == this)
            child->shutDown();
}

void Object::keepAcrossScenes(bool keep) {
    if (parent_)
        parent_->keepAcrossScenes(keep);
    else
        kept_ = keep;
}

// Changes the links only and puts the object last among its siblings. Callers must see to the
// placement, the activity and the hooks themselves.
void Object::attachTo(Object* parent) {
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    ++shapeChanges_;
    if (parent_)
        parent_->children_.push_back(this);
}

void Object::setParent(Object* parent, bool keepWorldPlace) {
    if (parent == parent_)
        return;
    // An object counts as within itself, so this refuses the object as its own parent as well as
    // anything below it. Templates and live objects cannot be mixed in one tree.
    if (parent && (parent->isWithin(*this) || parent->isTemplate_ != isTemplate_))
        throw std::logic_error(parent->name_ + " cannot become the parent of " + name_);
    // A copy, taken before the move: `placed` returns a reference to the kept placement, which is
    // worked out anew under the next parent.
    const Placement before = placed();
    attachTo(parent);
    transformChanged();
    if (keepWorldPlace) {
        const Vec3 above = parent ? parent->worldScale() : Vec3{1, 1, 1};
        // A world scale of 2 below a parent of scale 4 gives a local 0.5. Below a scale of 0
        // nothing can be divided, so the whole is taken as it is.
        const auto share = [](float whole, float part) { return part == 0 ? whole : whole / part; };
        setLocalScale({share(before.scale.x, above.x), share(before.scale.y, above.y), share(before.scale.z, above.z)});
        setRotation(before.rotation);
        setPosition(before.position);
    }
    for (const auto& component : components_)
        component->onParentChanged(keepWorldPlace);
    // Comes last, since the new parent may differ in activity from the old one, and the hooks this
    // runs should find the object in its new place.
    refreshActivity();
}

void Object::setSiblingIndex(std::size_t index) {
    if (!parent_)
        return;
    std::vector<Object*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts without the object itself: in A, B, C, moving A to 1 gives B, A, C. An
    // index past the end puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Object* Object::child(std::string_view name) const {
    for (Object* candidate : children_)
        if (candidate->name_ == name)
            return candidate;
    return nullptr;
}

Object* Object::descendant(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Object* next = nearestBelow(*this, path.substr(0, slash));
    // There is no way back to another match: if the nearest "Panel" has no "Title" below it, the
    // result is null even if a farther "Panel" has one.
    return next && slash != std::string_view::npos ? next->descendant(path.substr(slash + 1)) : next;
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Object::path() const {
    return (parent_ ? parent_->path() : "") + "/" + name_;
}

// Fills in what a component must know about itself but runs no hook, so that a copier can set it
// up first. The reference stays valid when the list grows, because the list holds pointers.
Component& Object::attach(const ComponentType& type, std::string label) {
    Component& component = *components_.emplace_back(type.create());
    component.object_ = this;
    component.type_ = &type;
    component.id_ = ++World::current().lastId_;
    component.label_ = std::move(label);
    if (type.hooks.transformChanged)
        transformWatchers_.push_back(&component);
    return component;
}

Component& Object::addComponent(const ComponentType& type, std::string label) {
    Component& component = attach(type, std::move(label));
    // The same order as in `notify`: created first, then enabled.
    component.create();
    component.refresh();
    return component;
}

void Object::detach(const Component& component) {
    std::erase(transformWatchers_, &component);
    // Destroys the component, so the reference must not be used after this.
    std::erase_if(components_, [&component](const auto& held) { return held.get() == &component; });
}

void Object::deliver(std::string_view operation, const std::type_info* type, const void* argument) {
    if (!activeInWorld_)
        return;
    // By index, because an operation may add components to this object while the loop runs.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* receiver = components_[i].get();
        const Operation* match = receiver->type().findOperation(operation);
        // An operation without a parameter matches whatever is sent. One with a parameter needs
        // exactly the sent type: an int does not reach an operation that takes a float, and a
        // message without an argument does not reach it either.
        if (match && (!match->parameter || (type && *match->parameter == *type)))
            guarded(*receiver, [&] { match->call(receiver, argument); });
    }
}

} // namespace korvanth
