/*
 * Works out what a script asks about the running game. `judge` takes a condition apart at "or",
 * then "and", then "not", and gives each remaining piece to `judgeSimple`, which answers a
 * question about the game or compares a value from `valueOf` with a wanted one. Every `Verdict`
 * carries a finding in words, which the joints put together for the message. An `Absent` thrown on
 * the way becomes a false verdict in `judgeSimple`, while other exceptions go on to the caller.
 */
#include "condition.h"

#include "engine/content/address.h"
#include "engine/content/scenes.h"
#include "engine/system/application.h"
#include "engine/system/text.h"
#include "engine/time/time.h"
#include "engine/widgets/pointer.h"
#include "hands.h"
#include "lookup.h"
#include "play.h"

#include <algorithm>

namespace korvanth::drive {
namespace {

Verdict visible(const std::string& path) {
    const Object& object = findObject(path);
    const bool shown = Pointer::isVisible(object);
    return {shown, object.path() + (shown ? " is visible" : " is hidden")};
}

/// Unlike "not visible" it needs the object to exist, so that a misspelt name cannot pass.
Verdict hidden(const std::string& path) {
    const Verdict opposite = visible(path);
    return {!opposite.holds, opposite.finding};
}

Verdict exists(const std::string& path) {
    // Has no false answer of its own: if the object is missing, `findObject` throws, and
    // `judgeSimple` turns that into false. `clickable` works the same way.
    return {true, findObject(path).path() + " exists"};
}

Verdict clickable(const std::string& path) {
    return {true, findClickable(path).path() + " can be clicked"};
}

Verdict scene(const std::string& name) {
    // An unknown name throws instead of being false, or else "not scene" with a misspelt name
    // would pass.
    if (const auto& scenes = Content::current().edition().scenes; std::ranges::count(scenes, name) == 0)
        throw Failure("there is no scene \"" + name + '"' + suggestion(name, scenes));
    return {Scenes::activeName() == name, "the scene is " + Scenes::activeName()};
}

Verdict opened(const std::string& address) {
    const std::vector<std::string>& all = Application::openedAddresses();
    // Counts an address opened at any time so far, not just the last one.
    return {std::ranges::count(all, address) > 0, "opened so far: " + join(all, ", ")};
}

const std::map<std::string, Verdict (*)(const std::string&)> questions{
    {"visible", visible},     {"hidden", hidden}, {"exists", exists},
    {"clickable", clickable}, {"scene", scene},   {"opened", opened},
};

bool same(const std::string& a, const std::string& b) {
    const std::optional<double> number = tryParseFloat(a);
    // Whole numbers are compared as such, so "07" equals "7"; otherwise equal text or equal
    // numbers will do, so "1" equals "1.0". The test of `number` matters: without it two words
    // that are no numbers would both give an empty result and count as equal.
    return tryParseInt(a) && tryParseInt(b) ? tryParseInt(a) == tryParseInt(b)
                                            : a == b || (number && number == tryParseFloat(b));
}

template <class Order>
bool ordered(const std::string& a, const std::string& b) {
    // Compares as numbers, since as text "10" would come before "9".
    return Order{}(parseFloat(a), parseFloat(b));
}

const std::map<std::string, bool (*)(const std::string&, const std::string&)> comparisons{
    {"==", same},
    {"!=", [](const std::string& a, const std::string& b) { return !same(a, b); }},
    {"<", ordered<std::less<>>},
    {"<=", ordered<std::less_equal<>>},
    {">", ordered<std::greater<>>},
    {">=", ordered<std::greater_equal<>>},
    {"contains", [](const std::string& a, const std::string& b) { return contains(a, b); }},
};

Verdict compare(const Play& play, Words words) {
    // The comparison is the last word but one: "count Door >= 2" has the subject "count Door" and
    // the wanted value "2". The size is tested first because the subtraction would wrap around on
    // a shorter condition.
    if (words.size() < 3 || !comparisons.contains(words[words.size() - 2]))
        throw Failure("\"" + sentence(words) + "\" is no condition; docs/driver.md lists them");
    const Words subject = words.first(words.size() - 2);
    const std::string actual = valueOf(play, subject);
    // On the right only a `$name` is looked up; any other word is taken literally, even if it
    // reads like a setting.
    const std::string wanted = words.back().starts_with('$') ? valueOf(play, words.last(1)) : words.back();
    return {comparisons.at(words[words.size() - 2])(actual, wanted), sentence(subject) + " is " + actual};
}

// The handler covers the whole body, so with an absent object even a "!=" is false, and a "not" in
// front of it is true.
Verdict judgeSimple(const Play& play, Words words) try {
    if (words.size() == 1 && words[0] == "quit")
        return {play.quitAsked(), play.quitAsked() ? "the game has asked to quit" : "the game goes on"};
    if (words.size() == 2 && questions.contains(words[0]))
        return questions.at(words[0])(words[1]);
    return compare(play, words);
} catch (const Absent& absent) {
    return {false, absent.what()};
}

} // namespace

Verdict judge(const Play& play, Words condition) {
    // Splitting at "or" first makes "and" bind tighter.
    for (const std::string_view joint : {"or", "and"}) {
        if (const auto place = std::ranges::find(condition, joint); place != condition.end()) {
            // Both sides are judged even when the left one settles the result, so a misspelling on
            // the right shows at once. With "a or b or c" the right side is "b or c", which is
            // split again.
            const Verdict left = judge(play, {condition.begin(), place});
            const Verdict right = judge(play, {place + 1, condition.end()});
            return {joint == "or" ? left.holds || right.holds : left.holds && right.holds,
                    left.finding + "; " + right.finding};
        }
    }
    // By now no joint is left, so "not a and b" means "(not a) and b". An empty side, as in "a
    // or", ends in `compare`, which refuses it.
    if (condition.empty() || condition[0] != "not")
        return judgeSimple(play, condition);
    const Verdict opposite = judge(play, condition.subspan(1));
    return {!opposite.holds, opposite.finding};
}

std::string valueOf(const Play& play, Words value) {
    // Components on inactive objects are left out of the count.
    if (value.size() == 2 && value[0] == "count")
        return std::to_string(
            std::ranges::count_if(findComponents(value[1]), &Object::isActiveInWorld, &Component::object));
    if (value.size() != 1)
        throw Failure("\"" + sentence(value) + "\" is no value; docs/driver.md lists them");

    const std::string& word = value[0];
    if (word == "scene")
        return Scenes::activeName();
    if (word == "timescale")
        return toText(Time::scale());
    if (word.starts_with('$')) {
        // Names are kept as `remember` was given them, without the "$" that marks their use.
        if (const auto kept = play.remembered.find(word.substr(1)); kept != play.remembered.end())
            return kept->second;
        throw Failure("nothing is remembered as " + word);
    }
    const Target target(word);
    return Address::ofSetting(*target.object, Node::scalar(target.member)).show();
}

} // namespace korvanth::drive
