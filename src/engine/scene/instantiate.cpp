// Copying a tree of objects.
#include "engine/content/value_type.h"
#include "engine/scene/world.h"

namespace korvanth {

/// Makes the whole tree before it copies any setting, so that references can point anywhere into it.
class Copier {
public:
    // Settings are copied between unattached objects. Only the top of the copy gets the suffix;
    // the objects below keep their names.
    Copier(const Object& original, Object* parent) : copy_(copyTree(original)) {
        for (const auto& [from, to] : components_)
            copySettings(from->type(), to, from, remap_);
        copy_.name_ += copySuffix;
        copy_.attachTo(parent);
    }

    /// No hook has run on it yet.
    Object& copy() const { return copy_; }

    // A new object starts out inactive in the world, so this refresh is what first creates and
    // enables its components.
    Object& bringToLife() const {
        copy_.refreshActivity();
        return copy_;
    }

private:
    Object& copyTree(const Object& original) {
        // Never a template, even when the original is one, so a copied template can become active.
        Object& copy = World::current().makeObject(original.name_, false);
        copy.tag_ = original.tag_;
        copy.layer_ = original.layer_;
        copy.active_ = original.active_;
        copy.localPosition_ = original.localPosition_;
        copy.localRotation_ = original.localRotation_;
        copy.localTurn_ = original.localTurn_;
        copy.localScale_ = original.localScale_;
        remap_.add(original, copy);
        copy.components_.reserve(original.components_.size());
        for (const auto& component : original.components_) {
            // Uses `attach` rather than `addComponent`, which would run hooks before the settings
            // are there.
            Component& twin = copy.attach(component->type(), component->label());
            remap_.add(*component, twin);
            components_.emplace_back(component.get(), &twin);
        }
        // A child marked for removal is left out together with everything below it.
        for (const Object* child : original.children_)
            if (!child->doomed_)
                copyTree(*child).attachTo(&copy);
        return copy;
    }

    // This and the list below must be declared before `copy_`: members are initialised in order of
    // declaration, and `copyTree`, which initialises `copy_`, already fills both.
    Remap remap_;
    std::vector<std::pair<const Component*, Component*>> components_;
    Object& copy_;
};

Object& instantiate(const Object& original, Object* parent) {
    return Copier(original, parent).bringToLife();
}

Object& instantiate(const Object& original, Vec3 position, float rotation, Object* parent) {
    const Copier copier(original, parent);
    // The place is set before the copy comes to life, so its first hooks already find it there.
    copier.copy().setPosition(position);
    copier.copy().setRotation(rotation);
    for (const auto& component : copier.copy().allComponents())
        component->onParentChanged(true);
    return copier.bringToLife();
}

} // namespace korvanth
