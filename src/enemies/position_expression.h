// The short text by which bullet patterns and wave lines name a point of the level: X "|" Y, where each part is a
// number, an edge of the view or the player's coordinate, as in "scrr|py+1.5".
#pragma once

#include "engine/math/vector.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace korvanth {

class PositionExpression {
public:
    /// Only bullet patterns know the forms "b[2]+0.5" and "position_sampler".
    enum class Syntax { Wave, BulletPattern };

    /// Gives the place of the cached bullet with that index, or throws.
    using BulletLookup = std::function<Vec2(int)>;

    PositionExpression() = default;
    /// Needs no world. Throws std::invalid_argument for a malformed text; a third field and more are ignored.
    PositionExpression(std::string_view text, Syntax syntax);

    /// The point as of now, at depth 0. The "cache" forms read the remembered player position, and the "clearcache"
    /// forms write it.
    Vec3 evaluate(float& cachePlayerX, float& cachePlayerY, const BulletLookup& bullets = {}) const;

    /// The word "position_sampler", which the weapon answers itself instead of calling `evaluate`.
    bool usesSampler() const { return usesSampler_; }
    /// The bullet that the text names last, or -1.
    int bulletIndex() const;
    /// The signed offsets of the bullet forms; 0 for any other form.
    Vec2 bulletOffset() const;

    /// The words by which the text names its two coordinates, such as "scrr" and "py"; "b[i]" for a cached bullet
    /// and "number" for a plain one.
    std::vector<std::string_view> formNames() const;
    /// Every form that the syntax knows.
    static std::vector<std::string_view> allFormNames(Syntax syntax);

private:
    enum class Origin { Zero, ViewMin, ViewMax, Player, RememberedPlayer, PlayerToRemember, Bullet };

    struct Coordinate {
        Origin origin = Origin::Zero;
        float offset = 0;
        int bullet = -1;
        std::string_view form;
    };

    using Axis = float Vec2::*;

    /// A word that stands for a coordinate.
    struct Form {
        Axis axis;
        std::string_view word;
        Origin origin;
        bool takesOffset = false;
    };
    static std::span<const Form> forms();

    static Coordinate read(std::string_view text, Axis axis, Syntax syntax);
    static Coordinate parseBulletPosition(std::string_view text);
    static float originOf(const Coordinate& part, Axis axis, float& remembered, const BulletLookup& bullets);

    Coordinate x_;
    Coordinate y_;
    bool usesSampler_ = false;
};

/// The index in a reference to a cached bullet, such as "b[2]". Throws std::invalid_argument for any other text.
int parseBulletReference(std::string_view text);

inline bool isBulletReference(std::string_view text) {
    return text.starts_with("b[");
}

} // namespace korvanth
