// Finds what a script names: objects, their settings, and places on the screen.
#pragma once

#include "engine/input/key.h"
#include "engine/scene/object.h"
#include "script.h"

namespace korvanth::drive {

/// Something that is not in the world now, but may be later: a condition on it is false, not wrong.
class Absent : public Failure {
public:
    using Failure::Failure;
};

/// Every object that fits "Resume", "PauseMenu/Resume" or "/UIManager/Menu": the visible ones, then the other active
/// ones, then the rest, each oldest first. Steps may be skipped, a copy answers to its template's name, "*" stands for
/// any letters, and a closing "[2]" keeps only the second of the list.
std::vector<Object*> findObjects(const std::string& path);
/// The first of them. Throws `Absent`.
Object& findObject(const std::string& path);

/// The components of a class, named as in scene files; those on active objects first.
std::vector<Component*> findComponents(const std::string& typeName);

/// A setting or an operation, written "Type.member" or "Object/Path:Type.member".
struct Target {
    explicit Target(const std::string& text);

    Object* object = nullptr;
    std::string member;
};

Key findKey(const std::string& name);
/// "X Y" in pixels or percent from a picture's top left corner, or "world X Y"; nothing for other words.
std::optional<Vec2> screenPoint(Words words);

/// The object's path, place and components, and those of everything below it.
std::string describeTree(const Object& object, int depth = 0);

} // namespace korvanth::drive
