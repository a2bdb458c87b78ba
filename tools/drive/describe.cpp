/*
 * Writes the reference text for one component by joining two sources: its `ComponentType`, which
 * gives names, types and operations, and the table of class comments, which is searched by class
 * and member name. `describeComponent` creates a sample component to read the defaults from, has
 * three functions list settings, properties and operations, and puts a heading over each list that
 * is not empty.
 */
#include "describe.h"

#include "app/components.h"
#include "engine/content/registry.h"
#include "engine/content/value_type.h"
#include "engine/scene/component_type.h"
#include "engine/system/text.h"
#include "member_comments.h"
#include "script.h"

namespace korvanth::drive {
namespace {

const ClassComments* commentsOf(std::string_view className) {
    const std::vector<ClassComments>& table = classComments();
    const auto found = std::ranges::find(table, className, &ClassComments::name);
    // Null for a class without an entry, which is also what ends the walk up the bases in
    // `commentOn`.
    return found == table.end() ? nullptr : &*found;
}

/// The comment of the member in the class or the nearest of its bases, preferring a field's to a function's.
std::string commentOn(std::string_view className, const std::string& member) {
    // The kind is the outer loop, so a field of a distant base wins over a function of the class
    // itself.
    for (auto kind : {&ClassComments::fields, &ClassComments::functions})
        for (const ClassComments* held = commentsOf(className); held; held = commentsOf(held->base))
            if (const auto found = (held->*kind).find(member); found != (held->*kind).end())
                return found->second;
    return {};
}

/// Elsewhere a list shows as its length; here an empty one, and an empty text, read as a designer would write them.
std::string defaultOf(const Member& member, Component* sample) {
    // A type that cannot be created has no sample to read, so its defaults show as a dash.
    if (!sample)
        return "-";
    const std::string shown = member.type->show(member.field(sample));
    const std::string type = member.type->name();
    // For these types `show` gives the length: "0" becomes "[]" and "3" becomes "3 entries".
    if (type.starts_with("list of") || type.starts_with("map of"))
        return shown == "0" ? "[]" : shown + " entries";
    // Quotation marks make an empty text visible; without them nothing would follow the equals
    // sign.
    return type == "text" && shown.empty() ? "\"\"" : shown;
}

void addComment(std::string& text, const std::string& comment) {
    if (!comment.empty())
        text += "      " + comment + "\n";
}

std::string listSettings(const ComponentType& type, Component* sample) {
    std::string text;
    for (const Member& member : type.members) {
        // A member with an offset lies in the component and can be read from the sample. The
        // others are left to `listProperties`, so the two lists share no member.
        if (!member.offset)
            continue;
        text += fmt::format("  {}: {} = {}\n", member.name, member.type->name(), defaultOf(member, sample));
        addComment(text, commentOn(type.name, member.name));
    }
    return text;
}

std::string listProperties(const ComponentType& type) {
    std::string text;
    for (const Member& member : type.members) {
        if (member.offset)
            continue;
        text += fmt::format("  {}: {}{}\n", member.name, member.type->name(), member.setter ? "" : " (read only)");
        addComment(text, commentOn(type.name, member.name));
    }
    return text;
}

std::string listOperations(const ComponentType& type) {
    std::string text;
    for (const Operation& operation : type.operations) {
        // A declared parameter type comes first. Failing that, a parameter known only by its C++
        // type is named and marked as out of reach for scene files, and an operation with neither
        // gets empty brackets.
        const std::string parameter = operation.parameterType ? operation.parameterType->name()
                                      : operation.parameter   ? sceneNameOf(*operation.parameter) + ", from code only"
                                                              : "";
        text += fmt::format("  {}({})\n", operation.name, parameter);
        addComment(text, commentOn(type.name, operation.name));
    }
    return text;
}

} // namespace

std::string describeComponent(const std::string& name) {
    const Registry& registry = allComponents();
    const ComponentType* type = registry.find(name);
    if (!type) {
        const std::vector<std::string> names = registry.names();
        const std::string nearest = suggestion(name, names);
        // The suggestion is used only if it proposes a name, because the full list of components
        // follows anyway.
        throw Failure(fmt::format("no component is called \"{}\"{}; the components are: {}", name,
                                  contains(nearest, "did you mean") ? nearest : "", join(names, ", ")));
    }
    // Holds the component's values as they are right after creation. It must live until
    // `listSettings` has read them.
    const std::unique_ptr<Component> sample = type->create ? type->create() : nullptr;
    std::string text = type->name + "\n";
    // All three lists are built before the first is written, and an empty one is dropped together
    // with its heading.
    for (const auto& [title, list] : {std::pair{"settings, with their defaults", listSettings(*type, sample.get())},
                                      {"values that events and the driver read or write", listProperties(*type)},
                                      {"operations", listOperations(*type)}})
        if (!list.empty())
            text += fmt::format("{}:\n{}", title, list);
    return text;
}

} // namespace korvanth::drive
