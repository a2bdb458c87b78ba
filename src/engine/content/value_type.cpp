/*
 * Turns written nodes into plain settings and back into text, and works through whole described
 * objects member by member. Reading goes from `readSettings` through the member's type table to
 * its codec, which for plain types ends in an overload of `readPlain`. Copying goes through the
 * same table with a `Remap`, whose pairs must be added beforehand for references to land in the
 * new tree. Input that does not fit ends in `fail` on the node at fault.
 */
#include "engine/content/value_type.h"

#include "engine/content/content.h"
#include "engine/system/text.h"

#include <algorithm>

namespace korvanth {
namespace {

/// Beyond this many, a list of choices is cut short: keys are many, and plain to guess.
constexpr std::size_t mostChoicesNamed = 12;

// Checks the count before handing out the list, so a caller may index up to `least` without a
// check of its own.
const std::vector<Node>& parts(const Node& node, std::size_t least, std::size_t most) {
    if (node.items().size() < least || node.items().size() > most)
        node.fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} or {} numbers", least, most));
    return node.items();
}

void readPlain(bool& value, const Node& node) {
    value = node.flag();
}

void readPlain(int& value, const Node& node) {
    value = node.integer();
}

void readPlain(float& value, const Node& node) {
    value = node.number();
}

void readPlain(std::string& value, const Node& node) {
    value = node.text();
}

void readPlain(Vec2& value, const Node& node) {
    // Braces evaluate from left to right, so `parts` has checked the count before `items()[1]` is
    // read. A single 2 gives (2, 2).
    value = node.isScalar() ? Vec2{node.number(), node.number()}
                            : Vec2{parts(node, 2, 2)[0].number(), node.items()[1].number()};
}

void readPlain(Vec3& value, const Node& node) {
    if (node.isScalar()) {
        value = {node.number(), node.number(), node.number()};
        return;
    }
    const std::vector<Node>& numbers = parts(node, 2, 3);
    // A missing depth keeps what the value already held: [1, 2] read over (0, 0, 5) gives (1, 2,
    // 5).
    value = {numbers[0].number(), numbers[1].number(), numbers.size() == 3 ? numbers[2].number() : value.z};
}

void readPlain(Vec2i& value, const Node& node) {
    value = node.isScalar() ? Vec2i{node.integer(), node.integer()}
                            : Vec2i{parts(node, 2, 2)[0].integer(), node.items()[1].integer()};
}

void readPlain(Color& value, const Node& node) {
    value = Content::current().color(node);
}

[[noreturn]] void refuseSetting(const Description& description, const std::string& name, const Node& node) {
    std::vector<std::string> choices;
    // A member with neither offset nor setter cannot be written, so it is not suggested either.
    for (const Member& member : description.members)
        if (member.offset || member.setter)
            choices.push_back(member.name);
    node.fail(fmt::format("{} has no setting \"{}\"{}", description.name, name, suggestion(name, choices)));
}

} // namespace

std::string enumTypeName(const std::string& name, const std::vector<std::string>& choices) {
    if (choices.size() <= mostChoicesNamed)
        return fmt::format("{} ({})", name, join(choices, ", "));
    const std::vector<std::string> first(choices.begin(), choices.begin() + mostChoicesNamed);
    // Thirteen choices show as the first twelve, then "... 13 in all".
    return fmt::format("{} ({}, ... {} in all)", name, join(first, ", "), choices.size());
}

template <class T>
void PlainCodec<T>::read(T& value, const Node& node, const Reading&) {
    readPlain(value, node);
}

template <class T>
std::string PlainCodec<T>::show(const T& value) {
    if constexpr (std::same_as<T, float>)
        return toText(value);
    else
        return fmt::format("{}", value);
}

// The header only declares these members, so a plain type added to `Codec` needs a line here and a
// `readPlain` overload, or it will not build.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Vec2i>;
template struct PlainCodec<Color>;

std::size_t readChoice(const Node& node, const std::vector<std::string>& choices) {
    const auto match = std::find(choices.begin(), choices.end(), node.text());
    if (match == choices.end())
        node.fail(fmt::format("\"{}\" is not a valid choice{}", node.text(), suggestion(node.text(), choices)));
    // `Codec` casts this index straight to the enumeration, so the names must stand in the order
    // of its values, counted from 0.
    return static_cast<std::size_t>(match - choices.begin());
}

// A target without a pair lies outside the copied tree and is returned as it is, so the copy
// shares it with the original. Null stays null.
Referent* Remap::operator()(Referent* target) const {
    if (target)
        for (const auto& [original, copy] : pairs_)
            if (original == target)
                return copy;
    return target;
}

void readSettings(const Description& description, void* owner, const Node& node, const Reading& reading) {
    // Settings that the node leaves out keep their present values.
    for (const auto& [name, value] : node.entries()) {
        const Member* member = description.findMember(name);
        if (member && member->offset) {
            member->type->read(member->field(owner), value, reading);
        } else if (member && member->setter) {
            // A shorthand: its setter fills real settings.
            const std::shared_ptr<void> parsed = member->type->make();
            member->type->read(parsed.get(), value, reading);
            member->setter(owner, parsed.get());
        } else {
            refuseSetting(description, name, value);
        }
    }
}

// Members that only have a setter hold no storage; what their setters filled is copied through the
// real settings.
void copySettings(const Description& description, void* to, const void* from, const Remap& remap) {
    for (const Member& member : description.members)
        if (member.offset)
            member.type->copy(member.field(to), static_cast<const char*>(from) + *member.offset, remap);
}

std::string showSettings(const Description& description, const void* owner) {
    std::string text;
    for (const Member& member : description.members)
        if (member.offset)
            text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", member.name,
                                member.type->show(static_cast<const char*>(owner) + *member.offset));
    return "{" + text + "}";
}

} // namespace korvanth
