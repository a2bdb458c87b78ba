/*
 * Turns description nodes into objects with components and children, in three steps that callers
 * run in order: add, readSettings, bringToLife. The first makes the whole tree and notes each
 * component with its unread node; the second works through those notes; the third switches the
 * roots on together.
 */
#include "engine/content/builder.h"

#include "engine/content/inheritance.h"
#include "engine/content/registry.h"
#include "engine/scene/world.h"

namespace korvanth {
namespace {

// Used for suggestions alone: a key added here is not accepted until readProperty handles it.
const std::vector<std::string> objectKeys{"name",     "from",  "active",   "tag",    "layer",  "position",
                                          "rotation", "scale", "children", "mobile", "upright"};

const ComponentType& typeNamed(const std::string& name, const Node& origin) {
    const Registry& registry = World::current().registry();
    const ComponentType* type = registry.find(name);
    if (!type)
        origin.fail(fmt::format("there is no component \"{}\"{}", name, suggestion(name, registry.names())));
    if (!type->create)
        origin.fail(fmt::format("{} is only a base for other components", name));
    return *type;
}

} // namespace

// Reached with alive_ still false when an exception cuts the steps short.
Builder::~Builder() {
    if (!asTemplates_ && !alive_)
        for (Object* root : roots_)
            root->destroy();
}

// The root is noted before make runs, so that the destructor finds it if make throws.
Object& Builder::add(const Node& description) {
    Object& root = *roots_.emplace_back(&World::current().makeObject({}, asTemplates_));
    make(root, description);
    return root;
}

// "Armor#capsule" attaches an "Armor" labelled "capsule". Children wait until the loop is done, so
// the parent has all its components first, wherever "children" stands in the file.
void Builder::make(Object& object, const Node& description) {
    for (const auto& [key, value] : description.entries()) {
        if (isComponentKey(key)) {
            const std::size_t mark = key.find('#');
            const std::string label = mark == std::string::npos ? "" : key.substr(mark + 1);
            unread_.emplace_back(&object.attach(typeNamed(key.substr(0, mark), value), label), &value);
        } else if (key != "children") {
            readProperty(object, key, value);
        }
    }
    if (const Node* children = description.find("children")) {
        for (const Node& childDescription : children->items()) {
            Object& child = World::current().makeObject({}, asTemplates_);
            // Attached before it is filled, so that nothing attachTo does can override what the
            // description says.
            child.attachTo(&object);
            make(child, childDescription);
        }
    }
}

// Runs while the tree is still being made, hence the empty scene: nothing here can refer to other
// objects. "active" merely sets the flag, which takes effect in bringToLife.
void Builder::readProperty(Object& object, const std::string& key, const Node& value) {
    const std::vector<Object*> noScene;
    const Reading reading(object, noScene);
    if (key == "name")
        object.name_ = value.text();
    else if (key == "tag")
        object.tag_ = value.text();
    else if (key == "active")
        object.active_ = value.flag();
    else if (key == "layer")
        object.layer_ = Layer::read(value);
    else if (key == "position")
        Codec<Vec3>::read(object.localPosition_, value, reading);
    else if (key == "rotation")
        object.setLocalRotation(value.number());
    else if (key == "scale")
        Codec<Vec3>::read(object.localScale_, value, reading);
    else
        value.fail(fmt::format("an object has no \"{}\"{}", key, suggestion(key, objectKeys)));
}

// The qualified name is needed, as the plain one would find this method. Components are read in
// the order they were attached, a parent's before its children's.
void Builder::readSettings(const std::vector<Object*>& scene, Reading::Scope scope) {
    for (const auto& [component, settings] : unread_)
        korvanth::readSettings(component->type(), component, *settings, Reading(component->object(), scene, scope));
}

void Builder::bringToLife() {
    // Set first, so objects stay in the world even if a hook throws below.
    alive_ = true;
    std::vector<Component*> affected;
    // Activity spreads through all roots before anyone is notified, so a hook in the first root
    // finds the last one switched on already.
    for (Object* root : roots_)
        root->spreadActivity(affected);
    Object::notify(affected);
}

} // namespace korvanth
