// The commands of the bullet-pattern language: for each key, how its value is read and what it does to the salvo.
#include "actors/player.h"
#include "enemies/enemy.h"
#include "enemies/enemy_spawner.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "engine/system/log.h"
#include "engine/system/text.h"
#include "gameflow/game_manager.h"
#include "weapons/bullet_pattern.h"
#include "weapons/flaming_sword.h"
#include "weapons/salvo.h"

#include <stdexcept>

namespace korvanth {
namespace {

using Value = PatternValue;

// Value of "cd" that waits for the screen bottom in place of a number of seconds.
constexpr std::string_view screenBottom = "screenbottom";

// The forms of values. Each throws for a text that it cannot read.

void require(bool holds, const std::string& fault) {
    if (!holds)
        throw std::invalid_argument(fault);
}

// For keys that stand alone; a text after the key is ignored.
void noValue(Value&) {}

void number(Value& value) {
    value.number = parseFloat(value.text);
}

void integer(Value& value) {
    value.integer = parseInt(value.text);
}

// Accepts any mix of capitals, so True and FALSE are read as well.
void boolean(Value& value) {
    const std::string word = toLower(value.text);
    require(word == "true" || word == "false", "the value must be true or false");
    value.flag = word == "true";
}

// A text without a bar gives a list of one; 1|2|3 gives three elements.
void numbers(Value& value) {
    for (const std::string& element : split(value.text, '|'))
        value.numbers.push_back(parseFloat(element));
}

void integers(Value& value) {
    for (const std::string& element : split(value.text, '|'))
        value.integers.push_back(parseInt(element));
}

// Guarantees the two elements that drawFrom() and targetPosition take by index. Elements after the
// second are kept but not used there.
void numberPair(Value& value) {
    numbers(value);
    require(value.numbers.size() >= 2, "the value must be two numbers, as in -1|1");
}

// Only the expression is read here. Where it lies is worked out when the command is applied, since
// it can depend on things that move.
void position(Value& value) {
    value.position = PositionExpression(value.text, PositionExpression::Syntax::BulletPattern);
}

void bulletReference(Value& value) {
    value.integer = parseBulletReference(value.text);
}

// The flag tells the effect whether a bullet was named. A text that is no bullet reference is not
// a fault here.
void optionalBullet(Value& value) {
    value.flag = isBulletReference(value.text);
    if (value.flag)
        bulletReference(value);
}

// The limit is checked while reading, so too large a count is reported before a salvo is fired.
void bulletCount(Value& value) {
    integer(value);
    require(value.integer <= Salvo::maxBullets, fmt::format("a salvo has {} bullets at most", Salvo::maxBullets));
}

// The flag marks the word form, which must be in small letters; anything else has to be a number
// of seconds.
void coolDown(Value& value) {
    value.flag = value.text == screenBottom;
    if (!value.flag)
        number(value);
}

/// At a scale of 0 no game time would pass, and so nothing could ever end the slow motion.
void timeScale(Value& value) {
    number(value);
    require(value.number > 0, "the time scale must be above 0");
}

void positionAndSeconds(Value& value) {
    const std::vector<std::string> fields = split(value.text, '|');
    // Makes sure that the third field exists before it is read.
    require(fields.size() >= 3, "the value must be a position and seconds, as in px|py|1.5");
    position(value);
    // In px|py|1.5 the first two fields are the position and field 2 holds the seconds.
    value.number = parseFloat(fields[2]);
}

/// The line is read once here, so that a fault in it shows where the pattern is checked.
void waveLine(Value& value) {
    // Inside a pattern the wave line is written with $ for its commas, so a$b$3 becomes a,b,3. The
    // changed text is kept, because spawnWave() passes it on when the command runs.
    value.text = replaceAll(value.text, "$", ",");
    WaveLine::read(value.text, 0);
}

// The effects.

template <auto Field>
void setNumber(Salvo& salvo, const Value& value) {
    // The field is a template argument, so each use is a plain function that fits the apply
    // pointer of the table.
    salvo.*Field = value.number;
}

template <auto Field>
void setInteger(Salvo& salvo, const Value& value) {
    salvo.*Field = value.integer;
}

template <auto Field>
void setFlag(Salvo& salvo, const Value& value) {
    salvo.*Field = value.flag;
}

// Adds to the list and replaces nothing: oo=1|2 followed by oo=3 leaves 1, 2, 3.
template <auto List>
void append(Salvo& salvo, const Value& value) {
    (salvo.*List).insert((salvo.*List).end(), value.numbers.begin(), value.numbers.end());
}

// Called when a command is applied, not when it is read, so a pattern that runs again draws anew.
// The range needs two elements, which numberPair() ensures.
float drawFrom(const Value& range) {
    return Random::range(range.numbers[0], range.numbers[1]);
}

// Draws one number and adds it as one element, however many bullets the salvo has.
template <auto List>
void appendRandom(Salvo& salvo, const Value& value) {
    (salvo.*List).push_back(drawFrom(value));
}

// Uses the bullet count as it stands at this moment, so the count has to be set earlier in the
// line. After bc=3 it adds three separate draws.
void drawOffsetForEachBullet(Salvo& salvo, const Value& value) {
    for (int i = 0; i < salvo.currentInstantBulletCount; ++i)
        salvo.orthogonalOffsets.push_back(drawFrom(value));
}

// Adds to the indexes already skipped, as the other list commands do.
void skip(Salvo& salvo, const Value& value) {
    salvo.skipIndexes.insert(salvo.skipIndexes.end(), value.integers.begin(), value.integers.end());
}

void placeGun(Salvo& salvo, const Value& value) {
    salvo.createGunPosition = salvo.weapon->parseGeneralPosition(value.position);
    // Read for the log alone; the position above was worked out from the whole expression.
    const Vec2 offset = value.position.bulletOffset();
    Log::info("createGunPosition: {0}, offset: {1}, {2}", salvo.createGunPosition, offset.x, offset.y);
}

// With a bullet named, the gun takes the angle of that bullet's present velocity; without one it
// is turned to 0.
void turnGun(Salvo& salvo, const Value& value) {
    salvo.enableCreateGunRotation = true;
    // Set first, so that an angle from an earlier command does not remain when no bullet is named.
    salvo.createGunRotation = 0;
    if (value.flag) {
        const FlamingSword& bullet = salvo.weapon->cachedBullet(value.integer);
        salvo.createGunRotation = Vec2{bullet.x_speed(), bullet.y_speed()}.angle();
    }
}

// The word form marks the salvo and tells the weapon to wait; the number form sets the cool-down
// directly and leaves the mark alone.
void setCoolDown(Salvo& salvo, const Value& value) {
    if (value.flag) {
        salvo.watchesScreenBottom = true;
        salvo.weapon->awaitScreenBottom();
    } else {
        salvo.weapon->setSwingCoolDown(value.number);
    }
}

void moveOwner(Salvo& salvo, const Value& value) {
    salvo.ownerEnemy().object().setPosition(salvo.weapon->parseGeneralPosition(value.position));
}

// Shows the first of the weapon's items and has the copy destroyed after the given seconds.
void showItem(Salvo& salvo, const Value& value) {
    const RangedWeapon& weapon = *salvo.weapon;
    // This can be known only when the command runs, so the exception leaves apply and does not end
    // up in the command's fault.
    require(!weapon.showItems.empty(), "the weapon has no showItems");
    instantiate(*weapon.showItems.front(), weapon.parseGeneralPosition(value.position)).destroy(value.number);
}

// Works on the level and not on the salvo. The first spawner takes the line that waveLine() has
// already rewritten.
void spawnWave(Salvo&, const Value& value) {
    Log::info("spawner spawn command reformatted wave line: {}", value.text);
    const auto& spawners = GameManager::instance->spawners;
    require(!spawners.empty(), "the level has no spawner");
    spawners.front()->parseWaveAndGenerateEnemy(value.text);
}

/// Calls `visit(bullet, index)` for each cached bullet that still exists.
template <class Visit>
void forEachCached(const Salvo& salvo, Visit visit) {
    const RangedWeapon& weapon = *salvo.weapon;
    // The index is the slot in the cache and counts empty slots too. If the bullet in slot 1 is
    // gone, the one in slot 2 is still visited with index 2.
    for (int index = 0; index < std::ssize(weapon.cacheBullets); ++index)
        if (weapon.cacheBullets[index])
            visit(weapon.cachedBullet(index), index);
}

// The target is stored before updateSpeed(), so that the call finds the new one.
void sendTo(FlamingSword& bullet, Vec3 target) {
    bullet.useFixedTarget = true;
    bullet.targetPosition = target;
    bullet.updateSpeed();
}

void setCachedSpeeds(Salvo& salvo, const Value& value) {
    // The ratios join the salvo's own list, so any given earlier in the line come first and the
    // salvo keeps the new ones too.
    append<&Salvo::currentSpeedRatios>(salvo, value);
    forEachCached(salvo, [&](FlamingSword& bullet, int index) {
        bullet.speedRatio = Salvo::elementFor(salvo.currentSpeedRatios, index, 1);
    });
}

void reverseCached(Salvo& salvo, const Value& value) {
    forEachCached(salvo, [&](FlamingSword& bullet, int) {
        bullet.inverseSpeedDirection = value.flag;
        // A bullet with 0 in either component, such as one that stands still, takes the flag but
        // keeps its present speed.
        if (bullet.x_speed() != 0 && bullet.y_speed() != 0)
            bullet.updateSpeed();
    });
}

// Does nothing for a weapon that is not an enemy's.
void sendCachedAtPlayer(Salvo& salvo, const Value&) {
    if (!salvo.weapon->isEnemyWeapon())
        return;
    // Taken once, so all the bullets head for the same fixed place even if the player moves on.
    const Vec3 target = GameManager::instance->player->object().position();
    forEachCached(salvo, [&](FlamingSword& bullet, int) { sendTo(bullet, target); });
}

void sendCachedToPosition(Salvo& salvo, const Value& value) {
    if (!salvo.weapon->isEnemyWeapon())
        return;
    const Vec3 target = salvo.weapon->parseGeneralPosition(value.position);
    // A bullet that is itself the target has no direction to fly in. If the position is bullet 2
    // without an offset, slot 2 gets an empty direction and the others are sent to it. With an
    // offset the result is -1, which matches no slot, so bullet 2 is sent off as well.
    const int atTarget = value.position.bulletOffset() == Vec2{} ? value.position.bulletIndex() : -1;
    forEachCached(salvo, [&](FlamingSword& bullet, int index) {
        if (index == atTarget)
            bullet.setDirection({});
        else
            sendTo(bullet, target);
    });
}

// One row of the language. The read function turns the text into a value once, when the pattern is
// parsed; the apply function uses that value on a salvo when the command runs. The two must agree
// on which fields of the value are filled.
struct CommandType {
    std::string_view key;
    std::string_view alias;
    void (*read)(Value&);
    void (*apply)(Salvo&, const Value&);
};

// The lookup and both word lists walk this table, so a new command needs only a row here. Keys and
// aliases must differ from one another, because the first match wins.
constexpr CommandType commandTypes[] = {
    // The shape of this salvo
    {"instantBulletCount", "bc", bulletCount, setInteger<&Salvo::currentInstantBulletCount>},
    {"rotationStartOffset", "rso", number, setNumber<&Salvo::currentRotationStartOffset>},
    {"randomRotationStartOffset", "randrso", numberPair,
     [](Salvo& salvo, const Value& value) { salvo.currentRotationStartOffset = drawFrom(value); }},
    {"bulletSpacingInterval", "bsi", number, setNumber<&Salvo::currentBulletSpacingInterval>},
    {"siblingBulletAngle", "sba", number, setNumber<&Salvo::currentSiblingBulletAngle>},
    {"orthogonalOffsets", "oo", numbers, append<&Salvo::orthogonalOffsets>},
    {"randomOrthogonalOffset", "randoo", numberPair, appendRandom<&Salvo::orthogonalOffsets>},
    {"eachBulletRandomOrthogonalOffset", "eachrandoo", numberPair, drawOffsetForEachBullet},
    {"forwardOffsets", "fo", numbers, append<&Salvo::forwardOffsets>},
    {"randomForwardOffset", "randfo", numberPair, appendRandom<&Salvo::forwardOffsets>},
    {"skipIndexes", {}, integers, skip},

    // The flight of its bullets
    {"speedRatio", {}, numbers, append<&Salvo::currentSpeedRatios>},
    {"randomSpeedRatio", "randspdr", numberPair, appendRandom<&Salvo::currentSpeedRatios>},
    {"x_acc_speed", {}, numbers, append<&Salvo::x_acc_speeds>},
    {"y_acc_speed", {}, numbers, append<&Salvo::y_acc_speeds>},
    {"x_max_speed", {}, number, setNumber<&Salvo::x_max_speed>},
    {"y_max_speed", {}, number, setNumber<&Salvo::y_max_speed>},
    {"bounce", {}, integer, setInteger<&Salvo::currentBounce>},
    {"bounceOnBorder", "bncOnBd", boolean, setFlag<&Salvo::currentEnableBounceOnScreenBorder>},
    {"targetPosition",
     {},
     numberPair,
     [](Salvo& salvo, const Value& value) {
         salvo.targetPosition = withDepth({value.numbers[0], value.numbers[1]});
     }},
    {"useRelativeTargetPosition", {}, boolean, setFlag<&Salvo::useRelativeTargetPosition>},

    // A further gun
    {"createGunIndex", {}, integer, setInteger<&Salvo::createGunIndex>},
    {"createGunPosition", {}, position, placeGun},
    {"createGunRotation", {}, optionalBullet, turnGun},
    {"destroyCreatedGunDelay", {}, number, setNumber<&Salvo::destroyCreatedGunDelay>},

    // The weapon
    {"currentBulletIdx",
     {},
     integer,
     [](Salvo& salvo, const Value& value) { salvo.weapon->currentBulletIdx = value.integer; }},
    {"refreshTargetPosition",
     {},
     boolean,
     [](Salvo& salvo, const Value& value) { salvo.weapon->refreshTargetPosition = value.flag; }},
    {"weaponAutoTarget", {}, boolean, [](Salvo& salvo, const Value& value) { salvo.weapon->autoTarget = value.flag; }},
    {"cd", {}, coolDown, setCoolDown},
    {"resetcd",
     {},
     noValue,
     [](Salvo& salvo, const Value&) { salvo.weapon->setSwingCoolDown(salvo.weapon->originalAttackCd); }},
    {"update_weapon_cache_position",
     {},
     noValue,
     [](Salvo& salvo, const Value&) { salvo.weapon->cachePosition = salvo.weapon->object().position(); }},

    // Its owner and the level
    {"ownerMoveSpeed",
     {},
     number,
     [](Salvo& salvo, const Value& value) { salvo.ownerEnemy().setSpeedMultiple(value.number); }},
    {"resetOwnerMoveSpeed", {}, noValue, [](Salvo& salvo, const Value&) { salvo.ownerEnemy().resetSpeed(); }},
    {"ownerPos", {}, position, moveOwner},
    {"showItem", {}, positionAndSeconds, showItem},
    {"spawnerSpawn", {}, waveLine, spawnWave},
    {"timeScale",
     {},
     timeScale,
     [](Salvo& salvo, const Value& value) { salvo.weapon->commandTimeScale(value.number); }},

    // The bullets of earlier salvos
    {"all_cache_speedRatio", {}, numbers, setCachedSpeeds},
    {"all_cache_inverseDirection", {}, boolean, reverseCached},
    {"all_cache_refreshTargetPosition", {}, noValue, sendCachedAtPlayer},
    {"all_cache_targetPosition", {}, position, sendCachedToPosition},
    {"destroyBullet",
     {},
     bulletReference,
     [](Salvo& salvo, const Value& value) { salvo.weapon->cachedBullet(value.integer).destroyBullet(); }},
    {"clear_cache", {}, noValue, [](Salvo& salvo, const Value&) { salvo.weapon->cacheBullets.clear(); }},

    // The course of the line
    {"wait", {}, number, [](Salvo& salvo, const Value& value) { salvo.pause = value.number; }},
    {"noop", {}, noValue, [](Salvo& salvo, const Value&) { salvo.ended = true; }},
};

// Matches keys and aliases exactly, capitals included, and returns null for an unknown key.
const CommandType* findCommandType(std::string_view key) {
    // Many rows have an empty alias, so without the test for an empty key a piece with no key
    // would match the first of them.
    for (const CommandType& type : commandTypes)
        if (!key.empty() && (key == type.key || key == type.alias))
            return &type;
    return nullptr;
}

} // namespace

// Lists each key followed by its alias, in table order; rows without an alias give one entry.
std::vector<std::string> patternKeys() {
    std::vector<std::string> keys;
    for (const CommandType& type : commandTypes)
        for (const std::string_view key : {type.key, type.alias})
            if (!key.empty())
                keys.emplace_back(key);
    return keys;
}

// Takes the full keys and leaves the aliases out, then adds the names of the position forms.
PatternWords allPatternWords() {
    PatternWords words;
    for (const CommandType& type : commandTypes)
        words.commands.emplace(type.key);
    for (const std::string_view form : PositionExpression::allFormNames(PositionExpression::Syntax::BulletPattern))
        words.positionForms.emplace(form);
    return words;
}

// Does not throw for an unknown key: the command then has its text but no key and no effect. For
// bc=5 the key becomes instantBulletCount and the value holds the integer 5.
PatternCommand PatternCommand::read(std::string_view piece) {
    PatternCommand command;
    command.text = trim(piece);
    const std::vector<std::string> parts = split(piece, '=');
    const CommandType* type = findCommandType(trim(parts[0]));
    if (!type)
        return command;
    // The full key is stored even when the alias was written, so later comparisons need only one
    // spelling.
    command.key = type->key;
    command.apply = type->apply;
    // With no equals sign, or more than one, the value text stays empty and the reader decides:
    // resetcd accepts that, while bounceOnBorder reports a fault.
    if (parts.size() == 2)
        command.value.text = trim(parts[1]);
    // A bad value is kept as a fault in the command, so one wrong piece does not stop the reading
    // of others. Other kinds of exception pass through.
    try {
        type->read(command.value);
    } catch (const std::invalid_argument& error) {
        // The effect is already set at this point, so the fault is what marks a command whose
        // value could not be read.
        command.fault = error.what();
    }
    return command;
}

} // namespace korvanth
