/*
 * Finds the files of an edition and hands them out as parsed nodes. The constructor follows the
 * chain of editions and fills folders_ from the most particular to common, and each later lookup
 * walks that list in order. Parsed files are cached by path, and templates and scenes with their
 * inheritance worked out are cached by name and variants on top of that. Both caches give out
 * references into maps from which nothing is erased, so these stay valid as long as the content
 * does.
 */
#include "engine/content/content.h"

#include "engine/content/inheritance.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"
#include "engine/system/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace korvanth {

namespace fs = std::filesystem;

// With the error code, a missing "editions" folder gives an empty range instead of an exception,
// and so no names.
std::vector<std::string> Content::editionNames(const std::string& root) {
    std::set<std::string> names;
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(root + "/editions", noFolder))
        if (fs::exists(entry.path() / "edition.yaml"))
            names.insert(entry.path().filename());
    return {names.begin(), names.end()};
}

const Content& Content::current() {
    return World::current().content();
}

Content::Content(std::string root, const std::string& edition) : root_(std::move(root)) {
    if (!edition.empty())
        readEdition(edition);
    edition_.name = edition;
    // Comes last, after every edition of the chain, because the position in folders_ is the
    // precedence. The merging below needs the finished list.
    folders_.push_back(root_ + "/common");
    palette_ = merged("palette.yaml");
    layers_ = merged("layers.yaml");
    // A file found nowhere merges to an empty node without complaint, so its absence has to be
    // caught here.
    if (!layers_.find("layers") || !layers_.find("sorting"))
        throw ContentError(fmt::format("{}/common/layers.yaml is missing, or lacks its layers or sorting", root_));
}

// Calls itself for the parent, adding folders from the particular to the general, while the values
// are filled in the other way round. Comparing with the known names first also means that only the
// name of an existing folder becomes part of a path.
void Content::readEdition(const std::string& name) {
    const std::vector<std::string> known = editionNames(root_);
    if (std::find(known.begin(), known.end(), name) == known.end())
        throw ContentError(fmt::format("there is no edition \"{}\"{}", name, suggestion(name, known)));
    const std::string folder = root_ + "/editions/" + name;
    const Node& file = document(folder + "/edition.yaml");
    // If a starts from b and b from a, the third call finds a's folder in the list already and
    // stops the recursion.
    if (std::find(folders_.begin(), folders_.end(), folder) != folders_.end())
        file.fail("the edition starts from itself");
    folders_.push_back(folder);

    file.allowKeys({"from", "identifier", "title", "summary", "window", "scenes"});
    // The parent goes first, so that what this file says overwrites it. Summary, window and scenes
    // keep the parent's value where this file lacks them; identifier and title are taken from each
    // file itself.
    if (const Node* parent = file.find("from"))
        readEdition(parent->text());
    const Node& identifier = file.at("identifier");
    // The identifier names the edition's folder of saved games.
    if (!files::isPlainName(identifier.text()))
        identifier.fail("an identifier is one word such as com.example.game, without \"/\"");
    edition_.identifier = identifier.text();
    edition_.title = file.at("title").text();
    if (const Node* summary = file.find("summary"))
        edition_.summary = summary->text();
    if (const Node* window = file.find("window")) {
        if (window->items().size() != 2)
            window->fail("expected a width and a height");
        edition_.window = {window->items()[0].integer(), window->items()[1].integer()};
    }
    if (const Node* scenes = file.find("scenes")) {
        // A list replaces the parent's as a whole, and an empty one leaves no scenes.
        edition_.scenes.clear();
        for (const Node& scene : scenes->items())
            edition_.scenes.push_back(scene.text());
    }
}

namespace {

/// Names reach here from saves and item tables as well as from scenes, so a name that would climb out of the content
/// folder, or start at the root, is taken for one that does not exist.
bool staysInside(std::string_view relativePath) {
    // Normalising works on the text alone: "sprites/../x" becomes "x" and passes,
    // "sprites/../../x" becomes "../x" and fails. The test for empty must come before the look at
    // the first part. A zero byte would end the name early for the system, which would then open
    // another file than the one named.
    const fs::path path = fs::path(relativePath).lexically_normal();
    return !path.empty() && path.is_relative() && *path.begin() != ".." &&
           relativePath.find('\0') == std::string_view::npos;
}

} // namespace

std::vector<std::string> Content::findAll(std::string_view relativePath) const {
    std::vector<std::string> found;
    // Checked here because find, locate and merged all come through this method.
    if (!staysInside(relativePath))
        return found;
    // A path that can't be examined counts as absent, and the search goes on in the next folder.
    std::error_code unreadable;
    for (const std::string& folder : folders_)
        if (std::string path = fmt::format("{}/{}", folder, relativePath); fs::is_regular_file(path, unreadable))
            found.push_back(std::move(path));
    return found;
}

std::optional<std::string> Content::find(std::string_view relativePath) const {
    std::vector<std::string> found = findAll(relativePath);
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

// Gathers the names of all folders, and the set drops those that an edition shares with common.
// With the ending ".yaml", "enemies/bat.yaml" below the folder becomes "enemies/bat".
std::vector<std::string> Content::list(std::string_view folder, std::string_view ending) const {
    std::set<std::string> names;
    for (const std::string& source : folders_) {
        const fs::path top = fs::path(source) / folder;
        std::error_code noFolder;
        for (const auto& entry : fs::recursive_directory_iterator(top, noFolder))
            if (const std::string name = entry.path().lexically_relative(top);
                entry.is_regular_file() && name.ends_with(ending))
                names.insert(name.substr(0, name.size() - ending.size()));
    }
    return {names.begin(), names.end()};
}

std::string Content::locate(const Node& name, std::string_view folder, std::string_view ending) const {
    if (std::optional<std::string> path = find(fmt::format("{}/{}{}", folder, name.text(), ending)))
        return *path;
    // Listing walks whole folder trees, so it is left until the lookup has failed.
    name.fail(fmt::format("there is no \"{}\" among the {}{}", name.text(), folder,
                          suggestion(name.text(), list(folder, ending))));
}

// The key is the path as written, so two spellings of one file would be parsed twice; findAll
// builds its paths in one way. If parsing throws, nothing is stored and the next call tries again.
const Node& Content::document(const std::string& path) const {
    {
        const std::scoped_lock lock(cacheGuard_);
        if (const auto known = documents_.find(path); known != documents_.end())
            return known->second;
    }
    Node parsed = Node::parse(files::read(path), shownName(path), this);
    const std::scoped_lock lock(cacheGuard_);
    // Should another thread have parsed the file meanwhile, its copy, the same, stays.
    return documents_.try_emplace(path, std::move(parsed)).first->second;
}

// With the root "/work/content", the file "/work/content/common/a.yaml" is shown as
// "content/common/a.yaml". A path outside "/work" comes out empty or starting with "..", and is
// then shown in full.
std::string Content::shownName(const std::string& path) const {
    const fs::path top = fs::path(root_).lexically_normal().parent_path();
    const fs::path shown = fs::path(path).lexically_normal().lexically_relative(top);
    return shown.empty() || shown.native().starts_with("..") ? path : shown.string();
}

std::vector<std::string> Content::documentsRead() const {
    std::vector<std::string> paths;
    const std::scoped_lock lock(cacheGuard_);
    for (const auto& [path, document] : documents_)
        paths.push_back(path);
    return paths;
}

// The variants are asked for at each call, so a change of device or screen shape leads to another
// cache entry and not to an outdated one.
const Node& Content::templateNamed(const Node& name) const {
    return resolved(name, "templates", Inheritance::activeVariants());
}

const Node& Content::sceneNamed(const Node& name) const {
    return resolved(name, "scenes", Inheritance::activeVariants());
}

const Node& Content::sceneNamed(const Node& name, const std::vector<std::string>& variants) const {
    return resolved(name, "scenes", variants);
}

const Node& Content::templateNamed(const Node& name, const std::vector<std::string>& variants) const {
    return resolved(name, "templates", variants);
}

const Node& Content::resolved(const Node& name, const std::string& folder,
                              const std::vector<std::string>& variants) const {
    // The variants are part of the key: "enemies/bat" with the variants a and b is kept as
    // "templates/enemies/bat a b".
    const std::string key = fmt::format("{}/{} {}", folder, name.text(), join(variants, " "));
    {
        const std::scoped_lock lock(cacheGuard_);
        if (const auto known = resolved_.find(key); known != resolved_.end())
            return known->second;
    }
    // The lock must be free here: document and resolved take it themselves, and one thread can't
    // take a std::mutex twice. Two threads may therefore do the same work, in which case the first
    // result stored is the one both get.
    Node worked = Inheritance(*this, variants).ofFile(name, folder);
    const std::scoped_lock lock(cacheGuard_);
    return resolved_.try_emplace(key, std::move(worked)).first->second;
}

Node Content::merged(std::string_view relativePath) const {
    Node result;
    const std::vector<std::string> paths = findAll(relativePath);
    // Goes backwards, from common to the edition itself, so that the more particular file is laid
    // over the more general.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path)
        result.merge(document(*path));
    return result;
}

// Palette names are tried before hex. A palette entry must be hex itself, as it isn't looked up a
// second time.
Color Content::color(const Node& node) const {
    if (node.isList()) {
        const std::vector<Node>& parts = node.items();
        if (parts.size() != 3 && parts.size() != 4)
            node.fail("a colour has three or four numbers");
        return {parts[0].number(), parts[1].number(), parts[2].number(), parts.size() == 4 ? parts[3].number() : 1};
    }
    // Without quotes, YAML takes "#" for the start of a comment and the value is empty.
    if (node.isEmpty())
        node.fail("expected a colour; \"#rrggbb\" needs its quotes");
    const std::size_t slash = node.text().find('/');
    const std::string name = node.text().substr(0, slash);
    const Node* named = palette_.find(name);
    const std::optional<Color> plain = Color::fromHex(named ? named->text() : name);
    // "accent/0.5" splits into "accent" and 0.5; without a slash the factor is 1. It multiplies
    // the colour's own alpha, so a palette colour of alpha 0.5 ends at 0.25. A factor that is no
    // number ends in the failure below.
    const std::optional<float> alpha = slash == std::string::npos ? 1 : tryParseFloat(node.text().substr(slash + 1));
    if (plain && alpha)
        return plain->withAlpha(plain->a * *alpha);
    std::vector<std::string> names;
    for (const Node::Entry& entry : palette_.entries())
        names.push_back(entry.key);
    node.fail(fmt::format("there is no colour \"{}\"{}", node.text(), suggestion(name, names)));
}

} // namespace korvanth
