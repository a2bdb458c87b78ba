// How each kind of setting is read from a scene file, copied with its object and shown as text.
//
// Settings may be: bool, int, float, std::string, Vec2, Vec3, Vec2i, Color, an `enum class`, a `Ref` to an object or
// component, an `Event`, a record with `void describe(Schema&)`, a handle with `static T read(const Node&)`, and
// vectors, arrays, optionals and text-keyed maps of these.
#pragma once

#include "engine/content/node.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"

#include <map>

namespace korvanth {

/// Resolves the references in the settings of one object.
///
/// "." is the object itself and ".." its parent. "Title" is the nearest object of that name: below the object, else
/// below each parent in turn, else anywhere in the scene; "Panel/Title" goes on downwards from there. "/Player" starts
/// at the top of the scene, and "$enemies/bat" is a template. "#label" after any of these picks a labelled component.
class Reading {
public:
    /// What is being built. A `Fragment` is a template that is checked alone although it only serves as a part of
    /// scenes; a reference that leads out of it is left empty.
    enum class Scope { Scene, Template, Fragment };

    /// `scene` holds the topmost objects that were built along with `holder`.
    Reading(Object& holder, const std::vector<Object*>& scene, Scope scope = Scope::Scene)
        : holder_(holder), scene_(scene), scope_(scope) {}

    Object& holder() const { return holder_; }
    Scope scope() const { return scope_; }

    /// Null when the path leads nowhere.
    Object* find(std::string_view path) const;
    Object* object(const Node& reference) const;
    Component* component(const Node& reference, bool (*matches)(Component&), const std::type_info& type) const;

private:
    Object* nearest(std::string_view name) const;
    Object* topmost(std::string_view name) const;

    Object& holder_;
    const std::vector<Object*>& scene_;
    Scope scope_;
};

/// Says what a reference turns into when a tree of objects is copied.
class Remap {
public:
    void add(const Referent& original, Referent& copy) { pairs_.emplace_back(&original, &copy); }
    Referent* operator()(Referent* target) const;

private:
    std::vector<std::pair<const Referent*, Referent*>> pairs_;
};

struct ValueType {
    std::shared_ptr<void> (*make)();
    void (*read)(void* value, const Node& node, const Reading& reading);
    void (*copy)(void* to, const void* from, const Remap& remap);
    std::string (*show)(const void* value);
    /// For an enumeration, the names of its members, which `show` gives; else null.
    const std::vector<std::string>& (*choices)() = nullptr;
    /// For an enumeration, its name in scene files: "main.EnemySpawner.SpawnAreaType".
    std::string (*choiceType)() = nullptr;
    /// What a designer writes, as "list of float" or "Damag.ElementType (None, Fire, Ice)".
    std::string (*name)();
    /// Readies ahead what a written value names, as the samples of a sound, so that its first use costs less; null
    /// for the many types that have nothing to ready.
    void (*prepare)(const Node& node) = nullptr;
};

/// Writes the values of a map into the settings of those names.
void readSettings(const Description& description, void* owner, const Node& node, const Reading& reading);
void copySettings(const Description& description, void* to, const void* from, const Remap& remap);
std::string showSettings(const Description& description, const void* owner);

template <class T>
struct Codec;

template <class T>
concept Storable = requires {
    Codec<T>::read;
};

template <class T>
struct PlainCopy {
    static void copy(T& to, const T& from, const Remap&) { to = from; }
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

/// The plain values, defined in the source file for the types that `Codec` names below. They stand apart from it
/// because clang does not accept members of a constrained specialization that are defined out of line.
template <class T>
struct PlainCodec {
    static void read(T& value, const Node& node, const Reading& reading);
    static std::string show(const T& value);
};

/// A vector is a list of numbers or one number for all its parts. A `Vec3` may leave out its depth.
template <OneOf<bool, int, float, std::string, Vec2, Vec3, Vec2i, Color> T>
struct Codec<T> : PlainCopy<T>, PlainCodec<T> {};

std::size_t readChoice(const Node& node, const std::vector<std::string>& choices);

template <class T>
requires std::is_enum_v<T>
struct Codec<T> : PlainCopy<T> {
    static void read(T& value, const Node& node, const Reading&) {
        value = static_cast<T>(readChoice(node, enumNames<T>()));
    }
    static std::string show(T value) { return enumName(value); }
};

template <class T>
concept Handle = requires(const Node& node) {
    { T::read(node) } -> std::same_as<T>;
};

template <class T>
concept Preparable = requires(const Node& node) {
    Codec<T>::prepare(node);
};

template <Handle T>
struct Codec<T> : PlainCopy<T> {
    static void read(T& value, const Node& node, const Reading&) { value = node.isEmpty() ? T{} : T::read(node); }
    static void prepare(const Node& node) requires requires { T::prepare(node); }
    {
        if (!node.isEmpty())
            T::prepare(node);
    }
    static std::string show(const T& value) {
        if constexpr (requires { std::string(value.name()); })
            return std::string(value.name());
        else
            return sceneNameOf(typeid(T));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void read(Ref<T>& value, const Node& node, const Reading& reading) {
        if constexpr (std::same_as<T, Object>)
            value = reading.object(node);
        else
            value = static_cast<T*>(reading.component(
                node, [](Component& candidate) { return candidate.as<T>() != nullptr; }, typeid(T)));
    }
    static void copy(Ref<T>& to, const Ref<T>& from, const Remap& remap) { to = static_cast<T*>(remap(from.get())); }
    static std::string show(const Ref<T>& value) {
        if constexpr (std::same_as<T, Object>)
            return value ? value->name() : "none";
        else
            return value ? value->Component::object().name() : "none";
    }
};

/// A list shows as its length.
template <Storable T>
struct Codec<std::vector<T>> {
    static void read(std::vector<T>& list, const Node& node, const Reading& reading) {
        list.clear();
        for (const Node& item : node.items()) {
            T value{};
            Codec<T>::read(value, item, reading);
            list.push_back(std::move(value));
        }
    }
    static void copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
        to = from;
        if constexpr (!std::is_base_of_v<PlainCopy<T>, Codec<T>>)
            for (std::size_t i = 0; i < from.size(); ++i)
                Codec<T>::copy(to[i], from[i], remap);
    }
    static std::string show(const std::vector<T>& list) { return std::to_string(list.size()); }
    static void prepare(const Node& node) requires Preparable<T> {
        for (const Node& item : node.items())
            Codec<T>::prepare(item);
    }
};

template <Storable T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void read(std::array<T, Size>& list, const Node& node, const Reading& reading) {
        if (node.items().size() != Size)
            node.fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i)
            Codec<T>::read(list[i], node.items()[i], reading);
    }
    static void copy(std::array<T, Size>& to, const std::array<T, Size>& from, const Remap& remap) {
        for (std::size_t i = 0; i < Size; ++i)
            Codec<T>::copy(to[i], from[i], remap);
    }
    static std::string show(const std::array<T, Size>& list) {
        std::string text;
        for (const T& item : list)
            text += (text.empty() ? "" : ",") + Codec<T>::show(item);
        return text;
    }
};

template <Storable T>
struct Codec<std::optional<T>> {
    static void read(std::optional<T>& value, const Node& node, const Reading& reading) {
        value.reset();
        if (!node.isEmpty())
            Codec<T>::read(value.emplace(), node, reading);
    }
    static void copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
        to = from;
        if (from)
            Codec<T>::copy(*to, *from, remap);
    }
    static std::string show(const std::optional<T>& value) { return value ? Codec<T>::show(*value) : "none"; }
};

template <Storable T>
struct Codec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;
    static void read(Map& map, const Node& node, const Reading& reading) {
        map.clear();
        for (const auto& [key, value] : node.entries())
            Codec<T>::read(map[key], value, reading);
    }
    static void copy(Map& to, const Map& from, const Remap& remap) {
        to = from;
        for (const auto& [key, value] : from)
            Codec<T>::copy(to[key], value, remap);
    }
    static std::string show(const Map& map) { return std::to_string(map.size()); }
    static void prepare(const Node& node) requires Preparable<T> {
        for (const auto& [key, value] : node.entries())
            Codec<T>::prepare(value);
    }
};

template <class T>
constexpr auto enumChoices() -> const std::vector<std::string>& (*)() {
    if constexpr (std::is_enum_v<T>)
        return &enumNames<T>;
    return nullptr;
}

template <class T>
constexpr auto enumSceneName() -> std::string (*)() {
    if constexpr (std::is_enum_v<T>)
        return [] { return sceneNameOf(typeid(T)); };
    return nullptr;
}

/// "Weapon.KeyPressType (Full, KeyDown, KeyUp)", with only the first few of a long list of choices.
std::string enumTypeName(const std::string& name, const std::vector<std::string>& choices);

/// Plain words for the kinds that a scene file spells alike, and the class's own name for the others.
template <class T>
std::string typeNameOf() {
    if constexpr (std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, float>)
        return sceneNameOf(typeid(T));
    else if constexpr (std::same_as<T, std::string>)
        return "text";
    else if constexpr (std::is_enum_v<T>)
        return enumTypeName(sceneNameOf(typeid(T)), enumNames<T>());
    else if constexpr (requires { typename Codec<T>::Map; })
        return "map of text to " + typeNameOf<typename T::mapped_type>();
    else if constexpr (requires { typename T::value_type; }) {
        if constexpr (requires { std::tuple_size<T>::value; })
            return fmt::format("{} of {}", std::tuple_size_v<T>, typeNameOf<typename T::value_type>());
        else if constexpr (requires(T value) { value.has_value(); })
            return typeNameOf<typename T::value_type>() + " or none";
        else
            return "list of " + typeNameOf<typename T::value_type>();
    } else if constexpr (requires { typename T::Target; })
        return "reference to " + typeNameOf<typename T::Target>();
    else
        return sceneNameOf(typeid(T));
}

template <class T>
constexpr auto preparer() -> void (*)(const Node&) {
    if constexpr (Preparable<T>)
        return &Codec<T>::prepare;
    return nullptr;
}

template <Storable T>
inline constexpr ValueType valueType{[]() -> std::shared_ptr<void> { return std::make_shared<T>(); },
                                     [](void* value, const Node& node, const Reading& reading) {
                                         Codec<T>::read(*static_cast<T*>(value), node, reading);
                                     },
                                     [](void* to, const void* from, const Remap& remap) {
                                         Codec<T>::copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
                                     },
                                     [](const void* value) { return Codec<T>::show(*static_cast<const T*>(value)); },
                                     enumChoices<T>(),
                                     enumSceneName<T>(),
                                     &typeNameOf<T>,
                                     preparer<T>()};

} // namespace korvanth
