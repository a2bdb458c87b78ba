/*
 * Finds sprites by their path below the sprite folder and answers questions about their measures.
 * `load`, `prepare` and `read` all go through `find`, which asks a cache held as a service of the
 * current world. They differ in how they treat a missing file: `find` gives an empty sprite,
 * `load` throws with a suggestion, and `read` reports the failure at the node. An empty sprite
 * still answers each question with a default.
 */
#include "engine/assets/sprite.h"

#include "engine/assets/svg_artwork.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/system/files.h"

#include <fmt/core.h>

namespace korvanth {
namespace {

constexpr std::string_view spriteFolder = "sprites";
constexpr std::string_view spriteEnding = ".svg";

/// Reads each file once, so that sprites of one path are equal.
class SpriteLibrary : public Service {
public:
    std::shared_ptr<const Artwork> find(std::string_view path) {
        if (const auto known = loaded_.find(path); known != loaded_.end())
            return known->second;
        const auto file = Content::current().find(fmt::format("{}/{}{}", spriteFolder, path, spriteEnding));
        // A missing file is remembered as null, so it is not looked for again. If reading throws,
        // no entry is made, because the right side is evaluated first.
        return loaded_[std::string(path)] =
                   file ? std::make_shared<SvgArtwork>(std::string(path), files::read(*file)) : nullptr;
    }

private:
    std::map<std::string, std::shared_ptr<const Artwork>, std::less<>> loaded_;
};

} // namespace

Sprite Sprite::find(std::string_view path) {
    return Sprite(World::current().service<SpriteLibrary>().find(path));
}

Sprite Sprite::load(std::string_view path) {
    const Sprite sprite = find(path);
    if (!sprite)
        throw ContentError(fmt::format(R"(there is no sprite "{}"{})", path,
                                       suggestion(path, Content::current().list(spriteFolder, spriteEnding))));
    return sprite;
}

Sprite Sprite::read(const Node& node) {
    const std::string& path = node.text();
    try {
        // An empty text means no sprite and is no error.
        return path.empty() ? Sprite() : load(path);
    } catch (const std::runtime_error& error) {
        node.fail(error.what());
    }
}

// Fills the cache ahead of use; a missing file passes silently here.
void Sprite::prepare(const Node& node) {
    find(node.text());
}

std::vector<Sprite> Sprite::loadFolder(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& name : Content::current().list(fmt::format("{}/{}", spriteFolder, folder), spriteEnding))
        sprites.push_back(load(fmt::format("{}/{}", folder, name)));
    return sprites;
}

const std::string& Sprite::path() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return artwork_ ? artwork_->path : none;
}

std::string Sprite::name() const {
    // "a/b" gives "b". Without a slash `rfind` returns `npos`, which wraps to 0 when 1 is added,
    // so the whole path is the name.
    return path().substr(path().rfind('/') + 1);
}

Vec2 Sprite::size() const {
    return artwork_ ? artwork_->size : Vec2{};
}

Vec2 Sprite::pivot() const {
    return artwork_ ? artwork_->pivot : Vec2{0.5f, 0.5f};
}

// Relative to the pivot, which lies at the origin: size (2, 4) with pivot (0.5, 0) spans (-1, 0)
// to (1, 4).
Bounds Sprite::bounds() const {
    const Vec2 corner = -size() * pivot();
    return {corner, corner + size()};
}

SpriteBorder Sprite::border() const {
    return artwork_ ? artwork_->border : SpriteBorder{};
}

} // namespace korvanth
