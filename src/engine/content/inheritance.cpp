/*
 * Flattens a description into one tree by laying its bases down first and its own entries over
 * them. Both entry points start from an empty node, and `lay` does the work: it goes through
 * `layFile` for bases, `layChildren` for nested objects and itself for device variants. Later
 * layers win, so the order of steps in `lay` decides which value stays. Files under way stand in
 * `open_`, which keeps a chain of bases from running in a circle. A name is filled in last, if no
 * layer gave one.
 */
#include "engine/content/inheritance.h"

#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/system/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace korvanth {
namespace {

const std::string templateFolder = "templates";

bool holds(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::vector<Node> oneOrMany(const Node& node) {
    return node.isList() ? node.items() : std::vector{node};
}

// Looks only at the first `count` objects; each one reached must have a name, or `at` fails.
std::size_t indexOfName(const std::vector<Node>& objects, std::size_t count, std::string_view name) {
    for (std::size_t i = 0; i < count; ++i)
        if (objects[i].at("name").text() == name)
            return i;
    return std::string::npos;
}

} // namespace

bool isComponentKey(std::string_view key) {
    return !key.empty() &&
           ((key.front() >= 'A' && key.front() <= 'Z') || key.find_first_of("._") != std::string_view::npos);
}

std::vector<std::string> Inheritance::activeVariants() {
    std::vector<std::string> variants;
    if (World::exists() && World::current().options().mobile)
        variants.emplace_back("mobile");
    // A square screen is not upright. This variant comes after "mobile", so its differences win
    // where both apply.
    if (Screen::height() > Screen::width())
        variants.emplace_back("upright");
    return variants;
}

Node Inheritance::ofFile(const Node& name, const std::string& folder) {
    Node result;
    layFile(result, name, folder);
    nameIfNameless(result, name);
    return result;
}

Node Inheritance::ofObject(const Node& description) {
    Node result;
    lay(result, description, templateFolder);
    const Node* from = description.find("from");
    nameIfNameless(result, from && !oneOrMany(*from).empty() ? oneOrMany(*from).front() : Node::scalar("Object"));
    return result;
}

// "enemies/bat" gives "bat". Without a slash, `rfind` gives npos, and npos + 1 wraps to 0, which
// keeps the whole text.
void Inheritance::nameIfNameless(Node& object, const Node& source) {
    if (!object.find("name"))
        object.slot("name") = Node::scalar(source.text().substr(source.text().rfind('/') + 1));
}

void Inheritance::layFile(Node& target, const Node& name, const std::string& folder) {
    content_.locate(name, folder, ".yaml");
    // Skipping the open files is what lets an edition's file start from the common one of the same name.
    for (const std::string& path : content_.findAll(folder + "/" + name.text() + ".yaml")) {
        if (holds(open_, path))
            continue;
        // The path stays listed while nested objects are laid too, so a template that holds itself
        // as a child cannot recurse without end.
        open_.push_back(path);
        lay(target, content_.document(path), folder);
        open_.pop_back();
        return;
    }
    name.fail(fmt::format("\"{}\" starts from itself", name.text()));
}

void Inheritance::lay(Node& target, const Node& description, const std::string& folder) {
    // Comes before the bases are laid, so that the result points at the outermost description and
    // not at a base.
    if (target.isEmpty())
        target.becomeEmpty(Node::Kind::Map, description);
    if (const Node* from = description.find("from"))
        for (const Node& name : oneOrMany(*from))
            layFile(target, name, folder);
    // Components merge and children are matched by name, but any other key replaces the inherited
    // value whole. Variant keys are left out even when inactive.
    for (const auto& [key, value] : description.entries()) {
        if (key == "children" || key == "objects")
            layChildren(target, value);
        else if (isComponentKey(key))
            layComponent(target, key, value);
        else if (key != "from" && key != "mobile" && key != "upright")
            target.slot(key) = value;
    }
    for (const std::string& variant : variants_)
        if (const Node* differences = description.find(variant))
            lay(target, *differences, folder);
}

void Inheritance::layComponent(Node& target, const std::string& key, const Node& settings) {
    const auto entryNamed = [&](const std::string& name) {
        const auto match = std::find_if(target.entries_.begin(), target.entries_.end(),
                                        [&name](const Node::Entry& entry) { return entry.key == name; });
        if (match == target.entries_.end())
            settings.fail(fmt::format("there is no inherited component {}", name));
        return match;
    };
    if (settings.isScalar() && settings.text() == "remove") {
        target.entries_.erase(entryNamed(key));
        return;
    }
    // `find` fails for a list and for a scalar other than "remove", so from here the settings are
    // a map or empty. Renaming the entry in place lets `Flyer: {replaces: Walker, speed: 3}` keep
    // Walker's other settings.
    if (const Node* replaced = settings.find("replaces"))
        entryNamed(replaced->text())->key = key;
    Node& merged = target.slot(key);
    if (!merged.isMap())
        merged.becomeEmpty(Node::Kind::Map, settings);
    // Merging an empty node would wipe the map, so a component written without settings keeps the
    // inherited ones.
    if (settings.isMap())
        merged.merge(settings);
    std::erase_if(merged.entries_, [](const Node::Entry& entry) { return entry.key == "replaces"; });
}

void Inheritance::layChildren(Node& target, const Node& children) {
    target.slot("children").kind_ = Node::Kind::List;
    std::vector<Node>& own = target.slot("children").items_;
    // Only inherited children are merged into, so one list may hold many objects of one name.
    std::size_t inherited = own.size();
    for (const Node& description : children.items()) {
        const Node* name = description.find("name");
        const bool isPath = name && name->text().find('/') != std::string::npos;
        const auto [siblings, index] =
            isPath ? findBelow(target, *name)
                   : std::pair(&own, name ? indexOfName(own, inherited, name->text()) : std::string::npos);
        const Node* remove = description.find("remove");
        // `findBelow` fails by itself for a path that leads nowhere, so npos here means a plain
        // name without a match, or no name.
        if (index == std::string::npos) {
            if (remove)
                remove->fail("there is no such inherited object to remove");
            own.push_back(ofObject(description));
        } else if (remove && remove->flag()) {
            siblings->erase(siblings->begin() + static_cast<std::ptrdiff_t>(index));
            // Inherited children stand first in the list. With three of them, removing index 1
            // must leave two, or the first child added here would pass for an inherited one.
            inherited -= siblings == &own && index < inherited;
        } else {
            Node& child = (*siblings)[index];
            // Copied before the child changes, because laying a description named "Body/Arm"
            // stores that whole path as the name.
            const Node plainName = child.at("name");
            // A new `from` discards what was inherited, but the child keeps its position and name.
            if (description.find("from"))
                child = Node();
            lay(child, description, templateFolder);
            child.slot("name") = plainName;
        }
    }
}

// Each step searches level by level below the previous match, so "Body/Hand" may skip levels
// between the two. A step settles on its first match and never goes back to try another.
std::pair<std::vector<Node>*, std::size_t> Inheritance::findBelow(Node& top, const Node& path) {
    std::pair<std::vector<Node>*, std::size_t> found{nullptr, 0};
    for (const std::string& step : split(path.text(), '/')) {
        if (step == "." || step.empty())
            continue;
        std::vector<Node*> queue{found.first ? &(*found.first)[found.second] : &top};
        found.first = nullptr;
        for (std::size_t next = 0; next < queue.size() && !found.first; ++next) {
            if (!queue[next]->find("children"))
                continue;
            // `slot` would add the key to an object without children, hence the check before it.
            std::vector<Node>& children = queue[next]->slot("children").items_;
            if (const std::size_t index = indexOfName(children, children.size(), step); index != std::string::npos)
                found = {&children, index};
            for (Node& child : children)
                queue.push_back(&child);
        }
        if (!found.first)
            break;
    }
    if (!found.first)
        path.fail(fmt::format("there is no inherited object \"{}\"", path.text()));
    return found;
}

} // namespace korvanth
