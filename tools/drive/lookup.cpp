/*
 * Turns the words of a script into live objects, components, keys and screen points, and prints
 * objects back as text. Paths are split at "/" and matched from the last step upwards through the
 * ancestors, with stars and copies handled name by name. `Target` builds on `findObject` and
 * `findComponents`, which search the current world afresh at each call. Unknown class and key
 * names throw a plain `Failure`, while an object that may still appear throws `Absent`.
 */
#include "lookup.h"

#include "engine/content/node.h"
#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/text.h"

#include <algorithm>

namespace korvanth::drive {
namespace {

// Tries each length that the first star could cover. "Bu*n" on "Button" checks the prefix "Bu",
// then holds "tton", "ton", "on" and at last "n" against the remaining "n".
bool fitsPattern(std::string_view name, std::string_view pattern) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos)
        return name == pattern;
    if (!name.starts_with(pattern.substr(0, star)))
        return false;
    // The end of the name is tried too, as an empty rest; without it a closing star would fit
    // nothing.
    for (std::size_t rest = star; rest <= name.size(); ++rest)
        if (fitsPattern(name.substr(rest), pattern.substr(star + 1)))
            return true;
    return false;
}

// Peels one suffix per call, so a copy of a copy still answers to the template's name.
bool fitsName(std::string_view name, std::string_view pattern) {
    return fitsPattern(name, pattern) ||
           (name.ends_with(copySuffix) && fitsName(name.substr(0, name.size() - copySuffix.size()), pattern));
}

/// An empty first step stands for the top of the scene.
bool fitsPath(const Object& object, Words steps) {
    if (!fitsName(object.name(), steps.back()))
        return false;
    const Words above = steps.first(steps.size() - 1);
    if (above.empty())
        return true;
    if (above.back().empty())
        return !object.parent();
    // Any ancestor may take the next step, which is what lets a path skip levels; the steps left
    // must then fit above that ancestor.
    for (const Object* ancestor = object.parent(); ancestor; ancestor = ancestor->parent())
        if (fitsPath(*ancestor, above))
            return true;
    return false;
}

// "25%" of an extent of 1920 is 480, while "25" stays 25.
float coordinate(const std::string& text, float extent) {
    return text.ends_with('%') ? parseFloat(text.substr(0, text.size() - 1)) / 100 * extent : parseFloat(text);
}

std::string describePlace(const Object& object) {
    if (!object.component<Rect>())
        return fmt::format("world {:.2f} {:.2f}", object.position().x, object.position().y);
    const Vec2 center = Pointer::screenCenter(object);
    return fmt::format("{:.0f} {:.0f}", center.x, Screen::extent().y - center.y);
}

} // namespace

std::vector<Object*> findObjects(const std::string& path) {
    if (const auto bracket = path.rfind('['); bracket != std::string::npos && path.ends_with(']')) {
        // "[2]" reads index 1 of the full, ordered list. "[0]" wraps round to a huge unsigned
        // index and, like a number past the end, gives an empty list.
        const std::vector<Object*> all = findObjects(path.substr(0, bracket));
        const std::size_t index = parseInt(path.substr(bracket + 1, path.size() - bracket - 2)) - 1;
        return index < all.size() ? std::vector{all[index]} : std::vector<Object*>();
    }
    const std::vector<std::string> steps = split(path, '/');
    std::vector<Object*> found;
    for (const auto& object : World::current().objects())
        if (fitsPath(*object, steps) && !object->isDoomed())
            found.push_back(object.get());
    // The later partition decides first: visible objects lead, and this one orders the rest by
    // activity. Both must be stable to keep the world's order within each group.
    std::ranges::stable_partition(found, &Object::isActiveInWorld);
    std::ranges::stable_partition(found, [](const Object* object) { return Pointer::isVisible(*object); });
    return found;
}

Object& findObject(const std::string& path) {
    if (const std::vector<Object*> found = findObjects(path); !found.empty())
        return *found.front();
    throw Absent("there is no object \"" + path + "\" (\"tree\" lists them)");
}

std::vector<Component*> findComponents(const std::string& typeName) {
    const Registry& registry = World::current().registry();
    const ComponentType* type = registry.find(typeName);
    if (!type)
        throw Failure("there is no class \"" + typeName + '"' + suggestion(typeName, registry.names()));
    std::vector<Component*> found;
    for (const auto& object : World::current().objects())
        for (const auto& component : object->allComponents())
            if (type->matches(*component) && !object->isDoomed())
                found.push_back(component.get());
    std::ranges::stable_partition(found, &Object::isActiveInWorld, &Component::object);
    return found;
}

Target::Target(const std::string& text) : member(text) {
    if (const auto colon = text.rfind(':'); colon != std::string::npos) {
        object = &findObject(text.substr(0, colon));
        member = text.substr(colon + 1);
        return;
    }
    // Without a path the type name ends at the first "#" or the last dot, whichever comes earlier:
    // "main.Enemy.health" looks for "main.Enemy". The first owner, an active one if there is any,
    // becomes the object.
    const std::string typeName = text.substr(0, std::min(text.find('#'), text.rfind('.')));
    const std::vector<Component*> owners = findComponents(typeName);
    if (owners.empty())
        throw Absent("no object has a " + typeName);
    object = &owners.front()->object();
}

Key findKey(const std::string& name) {
    const std::vector<std::string>& names = enumNames<Key>();
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw Failure("there is no key \"" + name + '"' + suggestion(name, names));
    // The place in the list serves as the key's value, so the names must stand in the order of the
    // values, from 0.
    return static_cast<Key>(found - names.begin());
}

std::optional<Vec2> screenPoint(Words words) {
    const Vec2 extent = Screen::extent();
    // Scripts count y downwards and the engine upwards: on 1920 by 1080, "50% 25%" becomes 960 and
    // 1080 - 270 = 810.
    if (words.size() == 2)
        return Vec2{coordinate(words[0], extent.x), extent.y - coordinate(words[1], extent.y)};
    if (words.size() != 3 || words[0] != "world")
        return std::nullopt;
    if (!Camera::main())
        throw Failure("the scene has no camera");
    return Camera::main()->worldToScreen({parseFloat(words[1]), parseFloat(words[2])});
}

std::string describeTree(const Object& object, int depth) {
    std::string text = fmt::format("{:{}}{}{}  at {} ", "", depth * 2, object.name(),
                                   object.active() ? "" : " (inactive)", describePlace(object));
    for (const auto& component : object.allComponents())
        text += fmt::format(" {}{}", component->type().name, component->enabled() ? "" : "(off)");
    // Line breaks in a label are escaped, so that they do not split the object's line in the tree.
    if (const Text* label = object.component<Text>())
        text += fmt::format(" \"{}\"", replaceAll(label->text, "\n", "\\n"));
    text += '\n';
    for (const Object* child : object.children())
        text += describeTree(*child, depth + 1);
    return text;
}

} // namespace korvanth::drive
