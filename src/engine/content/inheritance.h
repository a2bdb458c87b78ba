// Works out what an object's description means once everything that it starts `from` is laid underneath it.
#pragma once

#include "engine/content/content.h"

namespace korvanth {

/// Whether a key of an object's description names a component: those have a capital, a dot or an underscore.
bool isComponentKey(std::string_view key);

class Inheritance {
public:
    /// The keys whose values count on the present device and screen shape: "mobile", "upright".
    static std::vector<std::string> activeVariants();

    explicit Inheritance(const Content& content) : Inheritance(content, activeVariants()) {}
    Inheritance(const Content& content, std::vector<std::string> variants)
        : content_(content), variants_(std::move(variants)) {}

    /// The file `folder/name.yaml`. A scene comes back as an object whose children are the scene's objects.
    Node ofFile(const Node& name, const std::string& folder);
    Node ofObject(const Node& description);

private:
    void layFile(Node& target, const Node& name, const std::string& folder);
    void lay(Node& target, const Node& description, const std::string& folder);
    void layChildren(Node& target, const Node& children);
    static void layComponent(Node& target, const std::string& key, const Node& settings);
    static void nameIfNameless(Node& object, const Node& source);
    /// The list that holds the nearest descendant of that name, and the place in it.
    static std::pair<std::vector<Node>*, std::size_t> findBelow(Node& top, const Node& path);

    const Content& content_;
    std::vector<std::string> variants_;
    /// The files being read, outermost first.
    std::vector<std::string> open_;
};

} // namespace korvanth
