/*
 * Carries out a script: `runScript` takes the lines in order, has `commandOf` find each one's
 * entry in the table and check its number of words, and calls the function that the entry names.
 * Those functions rely on that check when they index `line.arguments`. The ones that play go
 * through `Hands` or `Play`, which let frames pass, and the ones that ask go through `judge` and
 * `valueOf`. Blocks hand their body back to `runScript`, so a failure deep inside travels up
 * through several calls of it.
 */
#include "commands.h"

#include "condition.h"
#include "engine/content/address.h"
#include "engine/system/text.h"
#include "engine/widgets/pointer.h"
#include "hands.h"
#include "lookup.h"
#include "monkey.h"
#include "play.h"
#include "walk.h"

#include <algorithm>

namespace korvanth::drive {
namespace {

/// A failure that already quotes its line, and so passes through the blocks around it unchanged.
class FailedLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading arguments

/// Where to press: a point, or the middle of an object that is within reach.
Vec2 pressPlace(Words words) {
    const std::optional<Vec2> point = screenPoint(words);
    // A bare point is taken as it is, while an object has to pass `findClickable`, so a press on a
    // covered or disabled control fails the line.
    return point ? *point : Pointer::screenCenter(findClickable(sentence(words)));
}

/// Where to move to; an object there may be covered or disabled.
Vec2 movePlace(Words words) {
    if (const std::optional<Vec2> point = screenPoint(words))
        return *point;
    const Object& object = findObject(sentence(words));
    if (!Pointer::isVisible(object))
        throw Failure(object.path() + " is hidden");
    return Pointer::screenCenter(object);
}

std::vector<Key> keysOf(const Line& line) {
    std::vector<Key> keys;
    // "A+B" gives two keys in the order written, and `Hands` posts them in that order.
    for (const std::string& name : split(line.arguments[0], '+'))
        keys.push_back(findKey(name));
    return keys;
}

// Reads the last word, so it serves both `wheel NOTCHES` and `hold KEY SECONDS`.
float numberOf(const Line& line) {
    return parseFloat(line.arguments.back());
}

// Works on the caller's own `words`, because what stands before the clause is then used as the
// condition or the place.
float takeTimeLimit(Words& words) {
    if (const std::string* seconds = takeClause(words, "within"))
        return parseFloat(*seconds);
    throw Failure("the line must end in \"within SECONDS\"");
}

// Acting

void click(Play& play, const Line& line) {
    Hands(play).tap(pressPlace(line.arguments));
}

void drag(Play& play, const Line& line) {
    const Words words = line.arguments;
    // The first "to" divides the line. Each place has at most three words, which gives the table's
    // limit of seven: 3 + 1 + 3.
    const auto to = std::ranges::find(words, "to");
    if (to == words.end())
        throw Failure("the line must have a \"to\" between its two places");
    // Both places are worked out before the pointer goes down. Only the start must be pressable;
    // the end may be an object that merely shows.
    Hands(play).drag(pressPlace({words.begin(), to}), movePlace({to + 1, words.end()}));
}

void pointer(Play& play, const Line& line) {
    const std::string& action = line.arguments[0];
    const Words place = Words(line.arguments).subspan(1);
    if (action == "down")
        Hands(play).pointerDown(pressPlace(place));
    else if (action == "move")
        Hands(play).pointerMove(movePlace(place));
    else if (action == "up" && place.empty())
        Hands(play).pointerUp();
    else
        throw Failure("the pointer can go \"down PLACE\", \"move PLACE\" or \"up\"");
}

template <void (*post)(std::span<const Key>)>
void moveKeys(Play& play, const Line& line) {
    // Posting takes no time, so the step after it gives the game a frame in which to see the keys.
    // After `down` they stay held until an `up` line names them.
    post(keysOf(line));
    play.step();
}

void walkTo(Play& play, const Line& line) {
    constexpr float usualReach = 0.08f;
    Words words = line.arguments;
    // The time limit comes off first, since it stands at the end, behind `near`. What is left
    // after both clauses names the goal: "walk Door near 0.5 within 10" leaves "Door".
    const float seconds = takeTimeLimit(words);
    const std::string* reach = takeClause(words, "near");
    walk(play, words, reach ? parseFloat(*reach) : usualReach, seconds);
}

// Waiting and checking

void until(Play& play, const Line& line) {
    Words condition = line.arguments;
    const float seconds = takeTimeLimit(condition);
    // Something absent counts as false, so this can wait for an object that does not exist yet,
    // while a misspelt condition throws at once. After a timeout the condition is judged again to
    // word the message.
    if (!play.waitUntil([&] { return judge(play, condition).holds; }, seconds))
        throw Failure("the time is up: " + judge(play, condition).finding);
}

void expect(Play& play, const Line& line) {
    if (const Verdict verdict = judge(play, line.arguments); !verdict.holds)
        throw Failure(verdict.finding);
}

void remember(Play& play, const Line& line) {
    // Keeps the value as text, as it is now; a later `remember` of the same name replaces it.
    play.remembered[line.arguments[0]] = valueOf(play, Words(line.arguments).subspan(1));
}

void print(Play& play, const Line& line) {
    fmt::print("{} = {}\n", sentence(line.arguments), valueOf(play, line.arguments));
}

void tree(Play&, const Line& line) {
    for (const Object* top :
         line.arguments.empty() ? World::current().roots() : std::vector{&findObject(line.arguments[0])})
        fmt::print("{}", describeTree(*top));
}

// Blocks

Script withRound(Script lines, const std::string& round) {
    for (Line& line : lines) {
        for (std::string& argument : line.arguments)
            argument = replaceAll(argument, "{round}", round);
        // The quotation is filled in too, so that a failure shows the round it happened in.
        line.quotation = replaceAll(line.quotation, "{round}", round);
        // The body of an inner `repeat` keeps its placeholders, to be filled with its own rounds.
        // Its count is an argument and is replaced: "repeat {round}" inside an outer `repeat 3`
        // runs once, then twice, then three times.
        if (line.command != "repeat")
            line.body = withRound(std::move(line.body), round);
    }
    return lines;
}

void repeat(Play& play, const Line& line) {
    // Every round fills in a fresh copy of the body, since the placeholders must still be there
    // for the next one. A count of zero or less runs nothing.
    for (int round = 1; round <= parseInt(line.arguments[0]); ++round)
        runScript(play, withRound(line.body, std::to_string(round)));
}

void loopWhile(Play& play, const Line& line) {
    Words condition = line.arguments;
    // Must come before the first `judge`, because it takes the time limit out of `condition`.
    const double end = play.elapsed() + takeTimeLimit(condition);
    while (judge(play, condition).holds) {
        // Looked at only between rounds, so a long body may run past the limit before the loop
        // fails. A condition that is false from the start ends the loop without a failure.
        if (play.elapsed() >= end)
            throw Failure("the time is up: " + judge(play, condition).finding);
        runScript(play, line.body);
        // Lets time pass even if the body takes none, as with a lone `print`; otherwise the clock
        // would stand still and the limit would never be reached.
        play.step();
    }
}

void runIf(Play& play, const Line& line) {
    if (judge(play, line.arguments).holds)
        runScript(play, line.body);
}

// Setting a play up

template <Address (*find)(Object&, const Node&)>
void apply(Play&, const Line& line) {
    const Target target(line.arguments[0]);
    const Address address = find(*target.object, Node::scalar(target.member));
    const Words words = Words(line.arguments).subspan(1);
    // True when exactly one side is missing: a type without a value, or a value without a type. An
    // operation without a parameter passes with no words and is applied with a null pointer below.
    if (words.empty() != !address.type())
        throw Failure(target.member + (words.empty() ? " needs a value" : " takes no value"));
    if (words.empty())
        return address.apply(nullptr);

    const std::string text = sentence(words);
    // Only text that looks like a list or a map, or is a lone "~", is parsed as YAML. Other text
    // stays one scalar, so a sentence with a colon in it does not turn into a map.
    const bool isYaml = text.starts_with('[') || text.starts_with('{') || text == "~";
    const std::vector<Object*> scene = World::current().roots();
    const Reading reading(*target.object, scene);
    // The parsed value is a temporary that lives until the end of this statement, which is long
    // enough for `apply` to read it.
    address.apply(address.parse(isYaml ? Node::parse(text, "the value") : Node::scalar(text), reading).get());
}

// The upper limit for commands that take free text or a condition; a longer line is refused with
// the usage message.
constexpr std::size_t any = 1000;
constexpr bool block = true;

// clang-format off
const std::vector<Command> commands{
    {"click", "PLACE", 1, 3, click},
    {"tap", "PLACE", 1, 3, click},
    {"rightclick", "PLACE", 1, 3, [](Play& play, const Line& line) { Hands(play).rightClick(pressPlace(line.arguments)); }},
    {"hover", "PLACE", 1, 3, [](Play& play, const Line& line) { Hands(play).pointerMove(movePlace(line.arguments)); }},
    {"drag", "PLACE to PLACE", 3, 7, drag},
    {"pointer", "down PLACE | move PLACE | up", 1, 4, pointer},
    {"wheel", "NOTCHES", 1, 1, [](Play& play, const Line& line) { Hands(play).wheel(numberOf(line)); }},
    {"pinch", "FACTOR", 1, 1, [](Play& play, const Line& line) { Hands(play).pinch(numberOf(line)); }},
    {"type", "TEXT", 1, any, [](Play& play, const Line& line) { Hands(play).type(sentence(line.arguments)); }},
    {"press", "KEY[+KEY]", 1, 1, [](Play& play, const Line& line) { Hands(play).hold(keysOf(line), 0); }},
    {"hold", "KEY[+KEY] SECONDS", 2, 2, [](Play& play, const Line& line) { Hands(play).hold(keysOf(line), numberOf(line)); }},
    {"down", "KEY[+KEY]", 1, 1, moveKeys<Hands::keysDown>},
    {"up", "KEY[+KEY]", 1, 1, moveKeys<Hands::keysUp>},
    {"walk", "OBJECT [near DISTANCE] within SECONDS", 3, 7, walkTo},
    {"monkey", "SECONDS", 1, 1, [](Play& play, const Line& line) { monkey(play, numberOf(line)); }},
    {"wait", "SECONDS", 1, 1, [](Play& play, const Line& line) { play.wait(numberOf(line)); }},
    {"until", "CONDITION within SECONDS", 3, any, until},
    {"expect", "CONDITION", 1, any, expect},
    {"remember", "NAME VALUE", 2, 3, remember},
    {"print", "VALUE", 1, 2, print},
    {"tree", "[OBJECT]", 0, 1, tree},
    {"shot", "FILE", 1, 1, [](Play& play, const Line& line) { play.savePicture(line.arguments[0]); }},
    {"record", "FILE", 1, 1, [](Play& play, const Line& line) { play.recordSound(line.arguments[0]); }},
    {"repeat", "COUNT", 1, 1, repeat, block},
    {"while", "CONDITION within SECONDS", 3, any, loopWhile, block},
    {"if", "CONDITION", 1, any, runIf, block},
    {"set", "SETTING VALUE", 2, any, apply<Address::ofSetting>},
    {"call", "OPERATION [VALUE]", 1, any, apply<Address::ofOperation>},
    {"restart", "", 0, 0, [](Play& play, const Line&) { play.restart(); }},
};
// clang-format on

} // namespace

const Command& commandOf(const Line& line) {
    const auto command = std::ranges::find(commands, line.command, &Command::name);
    if (command == commands.end()) {
        std::vector<std::string> names;
        for (const Command& known : commands)
            names.push_back(known.name);
        throw Failure("there is no command \"" + line.command + '"' + suggestion(line.command, names));
    }
    if (line.arguments.size() < command->fewestWords || line.arguments.size() > command->mostWords)
        throw Failure("usage: " + command->name + " " + command->usage);
    return *command;
}

void runScript(Play& play, const Script& script) {
    for (const Line& line : script) {
        try {
            commandOf(line).run(play, line);
            // An error logged while the command ran fails its line, even if the command itself
            // returned normally.
            play.throwIfErrorLogged();
        } catch (const FailedLine&) {
            // Has to stand before the general handler, which would catch this type as well and
            // quote each enclosing block on top of the line that failed.
            throw;
        } catch (const std::exception& problem) {
            throw FailedLine(line.quotation + "\n    " + problem.what());
        }
    }
}

} // namespace korvanth::drive
