/*
 * Reads a position text into two coordinates, each an origin plus an offset, and computes the
 * point only when asked. The two steps are apart because the view, the player and the bullets move
 * between them. The constructor hands each half to read(), and evaluate() looks up the origins
 * through originOf(). The remembered player position belongs to the caller, so one expression can
 * store it and another can use it. The sampler word stands alone and leaves both coordinates
 * unread.
 */
#include "enemies/position_expression.h"

#include "actors/level_access.h"
#include "actors/player.h"
#include "core/script_text.h"
#include "core/util.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"

#include <stdexcept>

namespace korvanth {
namespace {

constexpr std::string_view samplerWord = "position_sampler";
constexpr std::string_view bulletForm = "b[i]";
constexpr std::string_view numberForm = "number";

/// The number after a leading "+". A "-" is no offset; a negative one is written "+-1".
float plusOffset(std::string_view rest) {
    // "+3" gives 3 and "+-1" gives -1, while "-1" or nothing gives 0.
    return rest.starts_with('+') ? parseFloat(rest.substr(1)) : 0;
}

} // namespace

int parseBulletReference(std::string_view text) {
    const std::size_t close = text.find(']');
    if (!isBulletReference(text) || close == std::string_view::npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a bullet such as b[0]", text));
    // In "b[12]" the bracket closes at 4, so two characters from index 2 give 12. Text after the
    // bracket is left to parseBulletPosition.
    return parseInt(text.substr(2, close - 2));
}

PositionExpression::PositionExpression(std::string_view text, Syntax syntax)
    : usesSampler_(syntax == Syntax::BulletPattern && text == samplerWord) {
    // The sampler word counts only in bullet patterns. In a wave line it goes on to the split and
    // is refused for want of a second part.
    if (usesSampler_)
        return;
    const std::vector<std::string> parts = split(text, '|');
    // Two parts are needed; any further ones are ignored.
    if (parts.size() < 2)
        throw std::invalid_argument(fmt::format("\"{}\" is not a position such as px|py", text));
    x_ = read(parts[0], &Vec2::x, syntax);
    y_ = read(parts[1], &Vec2::y, syntax);
}

std::span<const PositionExpression::Form> PositionExpression::forms() {
    // The first word that the text begins with counts, so the longer ones come first.
    static constexpr Form table[] = {
        {&Vec2::x, "scrl", Origin::ViewMin},
        {&Vec2::x, "scrr", Origin::ViewMax},
        {&Vec2::x, "px_clearcache", Origin::PlayerToRemember},
        {&Vec2::x, "px_cache", Origin::RememberedPlayer},
        {&Vec2::y, "scrb", Origin::ViewMin},
        {&Vec2::y, "scrt", Origin::ViewMax},
        {&Vec2::y, "py_clearcache", Origin::PlayerToRemember, true},
        {&Vec2::y, "py_cache", Origin::RememberedPlayer, true},
    };
    return table;
}

std::vector<std::string_view> PositionExpression::allFormNames(Syntax syntax) {
    std::vector<std::string_view> names;
    for (const Form& form : forms())
        names.push_back(form.word);
    names.insert(names.end(), {"px", "py", numberForm});
    if (syntax == Syntax::BulletPattern)
        names.insert(names.end(), {bulletForm, samplerWord});
    return names;
}

// The views point to fixed words, not to the parsed text, so they outlive the expression. A
// coordinate that was never read has an empty form and is left out.
std::vector<std::string_view> PositionExpression::formNames() const {
    if (usesSampler_)
        return {samplerWord};
    std::vector<std::string_view> names;
    for (const std::string_view form : {x_.form, y_.form})
        if (!form.empty())
            names.push_back(form);
    return names;
}

PositionExpression::Coordinate PositionExpression::read(std::string_view text, Axis axis, Syntax syntax) {
    if (syntax == Syntax::BulletPattern && isBulletReference(text))
        return parseBulletPosition(text);
    // The table comes before the plain player words, because "px_cache" also begins with "px". In
    // "py_cache+2" the rest after the word gives an offset of 2.
    for (const Form& form : forms())
        if (form.axis == axis && text.starts_with(form.word))
            return {form.origin, form.takesOffset ? plusOffset(text.substr(form.word.size())) : 0, -1, form.word};
    // Each half knows only its own axis: "py" in the first half is not taken for the player and
    // falls through to the number.
    if (const std::string_view player = axis == &Vec2::x ? "px" : "py"; text.starts_with(player))
        return {Origin::Player, Util::parsePlayerPositionOffset(text), -1, player};
    // The -1 marks a coordinate without a bullet.
    return {Origin::Zero, parseFloat(text), -1, numberForm};
}

PositionExpression::Coordinate PositionExpression::parseBulletPosition(std::string_view text) {
    Coordinate part{Origin::Bullet, 0, parseBulletReference(text), bulletForm};
    const std::size_t signAt = text.find_first_of("+-");
    if (signAt != std::string_view::npos) {
        const std::string_view rest = text.substr(signAt + 1);
        // The size ends at the next sign, if there is one, and the sign is applied afterwards:
        // "b[2]+1.5" gives 1.5 and "b[2]-1.5" gives -1.5.
        const float size = parseFloat(rest.substr(0, rest.find_first_of("+-")));
        part.offset = contains(text, "-") ? -size : size;
    }
    return part;
}

float PositionExpression::originOf(const Coordinate& part, Axis axis, float& remembered, const BulletLookup& bullets) {
    // Without a player this throws, as any reach through an empty reference does, and only the line that asked fails.
    const auto player = [axis] { return Ref<Player>(levelPlayer())->object().position().xy().*axis; };
    switch (part.origin) {
    case Origin::ViewMin:
        return Util::screenBl().xy().*axis;
    case Origin::ViewMax:
        return Util::screenTr().xy().*axis;
    case Origin::Player:
        return player();
    case Origin::RememberedPlayer:
        return remembered;
    case Origin::PlayerToRemember:
        // Stores and returns in one step. If the player stands at x = 3 now, px_cache still gives
        // 3 after the player has moved to 8.
        return remembered = player();
    case Origin::Bullet:
        return bullets(part.bullet).*axis;
    case Origin::Zero:
        break;
    }
    return 0;
}

Vec3 PositionExpression::evaluate(float& cachePlayerX, float& cachePlayerY, const BulletLookup& bullets) const {
    // The lookup is called for bullet origins alone. Wave syntax never produces one, so parseWave
    // can leave it out.
    return {originOf(x_, &Vec2::x, cachePlayerX, bullets) + x_.offset,
            originOf(y_, &Vec2::y, cachePlayerY, bullets) + y_.offset, 0};
}

int PositionExpression::bulletIndex() const {
    // The second coordinate wins: "b[0]|b[3]" gives 3 and "b[1]|2" gives 1. Without a bullet in
    // either half the result is -1.
    return y_.origin == Origin::Bullet ? y_.bullet : x_.bullet;
}

Vec2 PositionExpression::bulletOffset() const {
    // Offsets from other origins are left out: "b[1]+2|py+5" gives 2 and 0.
    return {x_.origin == Origin::Bullet ? x_.offset : 0, y_.origin == Origin::Bullet ? y_.offset : 0};
}

} // namespace korvanth
