// Reaches a setting or operation of an object by its written name: "SpriteRenderer.color", "main.Enemy.xpValue",
// "Armor#capsule.value". A name without a class is the object's own: active, position, rotation, scale (all local),
// x, y (in the world), name and destroy. Scene events, animators and the driver use these.
#pragma once

#include "engine/content/value_type.h"

namespace korvanth {

class Address {
public:
    /// Each throws a `ContentError` with the valid choices when the object has no such thing.
    static Address ofSetting(Object& object, const Node& name);
    static Address ofOperation(Object& object, const Node& name);

    /// Checks the name against the registered classes alone, for an object that does not exist yet.
    static void check(const Node& name, bool isOperation);

    /// The type of the setting or of the operation's argument; null for an operation without one.
    const ValueType* type() const { return member_ ? member_->type : operation_->parameterType; }
    bool exists() const { return anchor_ != nullptr; }

    /// A value of `type()`, with references resolved by `reading`.
    std::shared_ptr<void> parse(const Node& node, const Reading& reading) const;
    std::shared_ptr<void> read() const;
    std::string show() const { return type()->show(read().get()); }
    /// Writes the setting, or calls the operation with the value.
    void apply(const void* value) const;

    /// The same place in a copy of the object.
    Address remapped(const Remap& remap) const;

private:
    static Address of(Object& object, const Node& name, bool isOperation);
    void bind(const Description& description, const Node& name, bool isOperation);
    void* owner() const;

    Ref<Referent> anchor_;
    bool onComponent_ = false;
    const Member* member_ = nullptr;
    const Operation* operation_ = nullptr;
};

} // namespace korvanth
