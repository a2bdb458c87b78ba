// The files of one edition. A name is looked for in the edition's own folder, then in that of the edition it starts
// from, if any, and last in `common/`; so an edition holds only its differences.
#pragma once

#include "engine/content/node.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <map>
#include <mutex>
#include <optional>

namespace korvanth {

/// What `edition.yaml` says.
struct Edition {
    std::string name;
    std::string identifier;
    std::string title;
    /// One line for `--help`.
    std::string summary;
    Vec2i window{1280, 720};
    /// In build order.
    std::vector<std::string> scenes;
};

class Content {
public:
    /// The names of the editions below a content folder, sorted.
    static std::vector<std::string> editionNames(const std::string& root);
    /// The content of the current world.
    static const Content& current();

    /// An empty `edition` gives `common/` alone. Throws a `ContentError` for an unknown one.
    Content(std::string root, const std::string& edition);

    const Edition& edition() const { return edition_; }
    const std::string& root() const { return root_; }

    /// The full paths of the files of that name, the one that counts first. A name that leads out of the content
    /// folder ("sprites/../../x") finds nothing.
    std::vector<std::string> findAll(std::string_view relativePath) const;
    std::optional<std::string> find(std::string_view relativePath) const;
    /// The names below a folder and its subfolders, without folder and ending, sorted: "enemies/bat".
    std::vector<std::string> list(std::string_view folder, std::string_view ending) const;
    /// The full path of `folder/name.ending`, where `name` is what the node says; else a failure with the choices.
    std::string locate(const Node& name, std::string_view folder, std::string_view ending) const;
    /// The file at a full path, parsed once.
    const Node& document(const std::string& path) const;
    /// How messages name the file at a full path: from the folder that holds the content folder, as in
    /// "content/common/waves/level_1.txt", which is where a designer finds it in the repository.
    std::string shownName(const std::string& path) const;
    /// The full paths of the files parsed so far, sorted.
    std::vector<std::string> documentsRead() const;

    /// A template or scene with every `from` in it worked out, once, for the present device and screen shape.
    const Node& templateNamed(const Node& name) const;
    const Node& sceneNamed(const Node& name) const;
    /// The same for the given device and screen shape (see `Inheritance::activeVariants`). Unlike the rest of this
    /// class, this may be called on another thread while the world goes on, so that a scene is worked out ahead.
    const Node& sceneNamed(const Node& name, const std::vector<std::string>& variants) const;
    const Node& templateNamed(const Node& name, const std::vector<std::string>& variants) const;

    /// "#rrggbb", "#rrggbbaa", a list of three or four numbers, or a name from `palette.yaml`, as in "accent/0.5".
    Color color(const Node& node) const;
    /// `layers.yaml`
    const Node& layers() const { return layers_; }

private:
    friend class Inheritance;

    void readEdition(const std::string& name);
    const Node& resolved(const Node& name, const std::string& folder, const std::vector<std::string>& variants) const;
    Node merged(std::string_view relativePath) const;

    std::string root_;
    std::vector<std::string> folders_;
    Edition edition_;
    Node palette_;
    Node layers_;
    /// Guards the two caches, whose entries never move once made, while files are parsed and worked out outside it.
    mutable std::mutex cacheGuard_;
    mutable std::map<std::string, Node> documents_;
    mutable std::map<std::string, Node> resolved_;
};

} // namespace korvanth
