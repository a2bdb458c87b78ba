/*
 * Turns a written name and an object into something that can be read, written or called. The name
 * is taken apart into class, label and member, the class picks the component that becomes the
 * anchor, and the member is looked up in that component's description. From then on parse, read
 * and apply work through the anchor and the entry found, without looking at the name again. The
 * object's own settings have a description too, so they take the same path as those of components.
 */
#include "engine/content/address.h"

#include "engine/content/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace korvanth {
namespace {

// Addresses keep pointers to the entries in here, so it is built once, on first use, and must stay
// in place afterwards.
const Description& objectDescription() {
    static const Description described = [] {
        Description result{"an object"};
        Schema schema(result, nullptr);
        schema.property("name", &Object::name, &Object::setName);
        schema.property("active", &Object::active, &Object::setActive);
        schema.property("position", &Object::localPosition, &Object::setLocalPosition);
        schema.property("rotation", &Object::localRotation, &Object::setLocalRotation);
        schema.property("scale", &Object::localScale, &Object::setLocalScale);
        // moveTo takes a whole point, so x and y each pass on the present value of the other.
        schema.property(
            "x", [](Object& self) { return self.position().x; },
            [](Object& self, float x) {
                self.moveTo({x, self.position().y});
            });
        schema.property(
            "y", [](Object& self) { return self.position().y; },
            [](Object& self, float y) {
                self.moveTo({self.position().x, y});
            });
        schema.operation("destroy", [](Object& self) { self.destroy(); });
        return result;
    }();
    return described;
}

/// "Armor#capsule.value", taken apart.
struct WrittenName {
    // The last dot ends the class, since a class name may hold dots itself: "main.Enemy.xpValue"
    // gives "main.Enemy" and "xpValue". In "Armor#capsule.value" the mark is at 5 and the dot at
    // 13, so the label is the 7 characters from 6 on.
    explicit WrittenName(const Node& node) {
        const std::string& text = node.text();
        const std::size_t dot = text.rfind('.');
        // Without a dot, npos + 1 wraps round to 0 and the whole text is the member.
        member = text.substr(dot + 1);
        if (dot == std::string::npos)
            return;
        const std::size_t mark = text.find('#');
        // A missing "#" gives npos, the largest value, so the smaller of the two is still the end
        // of the class name.
        const std::string className = text.substr(0, std::min(mark, dot));
        if (mark < dot)
            label = text.substr(mark + 1, dot - mark - 1);
        const Registry& registry = World::current().registry();
        type = registry.find(className);
        if (!type)
            node.fail(
                fmt::format("there is no component \"{}\"{}", className, suggestion(className, registry.names())));
    }

    /// Null for the object itself.
    const ComponentType* type = nullptr;
    // Unset accepts a component with any label, while "Armor#.value" sets it to "" and accepts
    // only one whose label is empty.
    std::optional<std::string> label;
    std::string member;
};

template <class Item>
std::vector<std::string> namesOf(const std::vector<Item>& items) {
    std::vector<std::string> names;
    for (const Item& item : items)
        names.push_back(item.name);
    return names;
}

} // namespace

Address Address::ofSetting(Object& object, const Node& name) {
    return of(object, name, false);
}

Address Address::ofOperation(Object& object, const Node& name) {
    return of(object, name, true);
}

// A class without `create` is a base, and the component found later may be of a class with more
// settings, so its member can't be judged before there is an object. An address without an anchor
// is enough here, as bind looks at descriptions alone.
void Address::check(const Node& name, bool isOperation) {
    const ComponentType* type = WrittenName(name).type;
    if (!type || type->create)
        Address().bind(type ? *type : objectDescription(), name, isOperation);
}

Address Address::of(Object& object, const Node& name, bool isOperation) {
    const WrittenName written(name);
    Address address;
    if (!written.type) {
        address.anchor_ = &object;
        address.bind(objectDescription(), name, isOperation);
        return address;
    }
    // The first match in the order of allComponents wins. It is bound by its own type, not the
    // written one, so a base class in the name still reaches what the actual component adds.
    for (const auto& component : object.allComponents()) {
        if (!written.type->matches(*component) || (written.label && component->label() != *written.label))
            continue;
        address.anchor_ = component.get();
        address.onComponent_ = true;
        address.bind(component->type(), name, isOperation);
        return address;
    }
    name.fail(fmt::format("\"{}\" has no {}", object.name(), written.type->name));
}

// Expects a fresh address: the test for failure below relies on both pointers being null before
// the lookup, of which just one is then set.
void Address::bind(const Description& description, const Node& name, bool isOperation) {
    const std::string word = WrittenName(name).member;
    if (isOperation)
        operation_ = description.findOperation(word);
    else
        member_ = description.findMember(word);
    if (!member_ && !operation_)
        name.fail(fmt::format(
            "{} has no {} \"{}\"{}", description.name, isOperation ? "operation" : "setting", word,
            suggestion(word, isOperation ? namesOf(description.operations) : namesOf(description.members))));
    // Such an operation has no type to read its argument with, and parse would wrongly report that
    // it takes none.
    if (operation_ && operation_->parameter && !operation_->parameterType)
        name.fail(fmt::format("only code can give {} its argument", name.text()));
}

// The getters, setters and fields get a bare void*, which carries no type to adjust by, so the
// anchor must first be cast to the very class they expect. It is dereferenced, so the address must
// have one.
void* Address::owner() const {
    if (onComponent_)
        return static_cast<Component*>(&*anchor_);
    return static_cast<Object*>(&*anchor_);
}

std::shared_ptr<void> Address::parse(const Node& node, const Reading& reading) const {
    if (!type())
        node.fail(fmt::format("{} takes no argument", operation_->name));
    // Starting from the present value lets "scale: [2, 1]" leave the depth alone.
    std::shared_ptr<void> value = member_ && !onComponent_ ? read() : type()->make();
    // Reads into a value apart from the object, which changes only once apply is called. With a
    // scale of (3, 3, 5), "[2, 1]" gives (2, 1, 5); a component's setting starts from what make
    // gives instead.
    type()->read(value.get(), node, reading);
    return value;
}

// For settings only: an operation has no member_ to read.
std::shared_ptr<void> Address::read() const {
    std::shared_ptr<void> value = member_->type->make();
    if (member_->getter)
        member_->getter(owner(), value.get());
    else
        member_->type->copy(value.get(), member_->field(owner()), Remap());
    return value;
}

// For a setting, the value must be of type(). A setter goes before the plain field, so that
// whatever it does besides storing the value also happens here. Null is fine for an operation
// without a parameter.
void Address::apply(const void* value) const {
    if (operation_ && operation_->parameter && !value)
        throw ContentError(operation_->name + " needs an argument");
    if (operation_)
        operation_->call(owner(), value);
    else if (member_->setter)
        member_->setter(owner(), value);
    else if (member_->offset)
        member_->type->copy(member_->field(owner()), value, Remap());
    else
        throw ContentError(member_->name + " can only be read");
}

// Member and operation belong to the class and serve the copy as they are; only the anchor
// differs. The remap must lead to the same kind of thing, since onComponent_ still decides the
// cast in owner.
Address Address::remapped(const Remap& remap) const {
    Address copy = *this;
    copy.anchor_ = remap(anchor_.get());
    return copy;
}

} // namespace korvanth
