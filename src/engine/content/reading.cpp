// Following the references that settings make to objects, components and templates.
#include "engine/content/scenes.h"
#include "engine/content/value_type.h"
#include "engine/system/text.h"

namespace korvanth {
namespace {

// Parents come before their children, which settles which of two equally near names is suggested.
void collectNames(const Object& object, std::vector<std::string>& names) {
    names.push_back(object.name());
    for (const Object* child : object.children())
        collectNames(*child, names);
}

} // namespace

Object* Reading::topmost(std::string_view name) const {
    for (Object* root : scene_)
        if (root->name() == name)
            return root;
    return nullptr;
}

// Widens the search step by step: below the holder, the holder itself, then the same for each
// ancestor. Only then come the other roots by name, and last whatever lies below them, so a close
// object hides a distant one of the same name.
Object* Reading::nearest(std::string_view name) const {
    for (Object* scope = &holder_; scope; scope = scope->parent()) {
        if (Object* below = scope->descendant(name))
            return below;
        if (scope->name() == name)
            return scope;
    }
    if (Object* root = topmost(name))
        return root;
    for (Object* root : scene_)
        if (Object* below = root->descendant(name))
            return below;
    return nullptr;
}

Object* Reading::find(std::string_view path) const {
    const bool fromTop = path.starts_with('/');
    Object* at = nullptr;
    // "/Hall/Door" starts at the root Hall, "Door" at the nearest match, and "../Lamp" below the
    // holder's parent. Later steps search all descendants, not just direct children.
    for (const std::string& step : split(path.substr(fromTop ? 1 : 0), '/')) {
        if (step == "." || step.empty())
            at = at ? at : &holder_;
        else if (step == "..")
            at = (at ? at : &holder_)->parent();
        else if (at)
            at = at->descendant(step);
        else
            at = fromTop ? topmost(step) : nearest(step);
        // Going on with null would make the next step start afresh, as if it were the first.
        if (!at)
            return nullptr;
    }
    return at;
}

Object* Reading::object(const Node& reference) const {
    if (reference.text().empty())
        return nullptr;
    const std::string path = reference.text().substr(0, reference.text().find('#'));
    // The name keeps the reference's place, so a fault in finding the template points at the
    // setting that asked for it.
    if (path.starts_with('$'))
        return &Templates::named(reference.withText(path.substr(1)));
    Object* found = find(path);
    if (found || scope_ == Scope::Fragment)
        return found;
    // Names are gathered only once the search has failed, and just the last step of the path is
    // compared with them.
    std::vector<std::string> names;
    for (const Object* root : scene_)
        collectNames(*root, names);
    reference.fail(
        fmt::format("there is no object \"{}\"{}", path, suggestion(path.substr(path.rfind('/') + 1), names)));
}

Component* Reading::component(const Node& reference, bool (*matches)(Component&), const std::type_info& type) const {
    const Object* bearer = object(reference);
    if (!bearer)
        return nullptr;
    // "Door#left" wants the component labelled "left"; without a mark the first one that matches
    // is taken.
    const std::size_t mark = reference.text().find('#');
    for (const auto& candidate : bearer->allComponents())
        if (matches(*candidate) &&
            (mark == std::string::npos || candidate->label() == reference.text().substr(mark + 1)))
            return candidate.get();
    // In a fragment, the first root may lack the component, and the reference then reads as null.
    if (scope_ == Scope::Fragment && !bearer->parent() && bearer == scene_.front())
        return nullptr;
    reference.fail(fmt::format("\"{}\" has no {}", reference.text(), sceneNameOf(type)));
}

} // namespace korvanth
