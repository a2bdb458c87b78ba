/*
 * Writes small content trees into a temporary folder, begins the demo edition on them and checks
 * how scenes, templates and events are loaded from the text. The Probe components note each of
 * their hooks in a diary, and takeDiary hands over the notes so far and clears them, so each check
 * sees only what happened since the last one. Files must be written with put before beginDemo or
 * the opening of the scene that reads them.
 */
#include "engine/assets/sprite.h"
#include "engine/content/content.h"
#include "engine/scene/probe.h"

namespace korvanth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScenesTest : public ProbeTest {
protected:
    // Default content for each test; putting a file of the same name again replaces it. Late is
    // listed ahead of Early on purpose, so that starting by priority differs from the order of the
    // text. Scene Two is One without Late.
    ScenesTest() {
        put("common/layers.yaml", "{layers: [Default], sorting: [Default]}");
        put("editions/demo/edition.yaml", "{identifier: demo, title: Demo, scenes: [One, Two]}");
        put("common/scenes/One.yaml", "objects: [{name: Late, Probe: {}}, {name: Early, EarlyProbe: {}}]");
        put("common/scenes/Two.yaml", "{from: One, objects: [{name: Late, remove: true}]}");
    }

    void put(const std::string& name, const std::string& text) { files::write(folder_.path() + "/" + name, text); }
    void beginDemo() { begin("demo", folder_.path()); }

private:
    files::TemporaryFolder folder_;
};

TEST_F(ScenesTest, ASwitchEndsTheOldSceneFirstAndStartsByPriority) {
    beginDemo();
    Scenes::open("One");
    EXPECT_THAT(takeDiary(),
                ElementsAre("Early create", "Late create", "Early enable", "Late enable", "Early start", "Late start"));

    Object::find("Late")->keepAcrossScenes();
    // Counts from 0, so this is Two. The switch waits for the next frame, which is why One is
    // still active on the line below.
    Scenes::load(1);
    EXPECT_EQ(Scenes::activeName(), "One");
    runFrames();
    // The old Early is gone before the new one is made. Late was kept and so writes nothing: it is
    // neither ended nor started again.
    EXPECT_THAT(takeDiary(),
                ElementsAre("Early disable", "Early destroy", "Early create", "Early enable", "Early start"));
    EXPECT_TRUE(Object::find("Late"));
}

TEST_F(ScenesTest, ALoadInTheBackgroundWaitsForLeave) {
    beginDemo();
    Scenes::open("One");
    Scenes::loadInBackground("Two");
    run(1);
    // However long the wait, progress stays at readyProgress and the old scene stays active until
    // allowActivation is called.
    EXPECT_EQ(Scenes::loadProgress(), Scenes::readyProgress);
    EXPECT_EQ(Scenes::activeIndex(), 0);
    Scenes::allowActivation();
    runFrames();
    EXPECT_EQ(Scenes::activeIndex(), 1);
}

/// Each object of the world, oldest first: its number, its place, and its components with their settings.
std::vector<std::string> census() {
    std::vector<std::string> lines;
    for (const auto& object : World::current().objects()) {
        // The number is included so that two worlds match only if their objects were also made in
        // the same order.
        std::string line = fmt::format("{} {} {}", object->id(), object->path(), object->isActiveInWorld());
        for (const auto& component : object->allComponents())
            line += fmt::format(" {} {{{}}}", component->type().name, showSettings(component->type(), component.get()));
        lines.push_back(line);
    }
    return lines;
}

TEST_F(ScenesTest, AScenePreparedInTheBackgroundComesUpAsOneOpenedAtOnce) {
    put("editions/demo/edition.yaml", "{identifier: demo, title: Demo, scenes: [One, Two, Three]}");
    // Three names bat and bat in turn names wing, so a background load has to follow the
    // references through both templates.
    put("common/templates/bat.yaml", "{Probe: {xpValue: 2, other: $wing}, children: [{name: Body, Probe: {}}]}");
    put("common/templates/wing.yaml", "{EarlyProbe: {mood: Wild}}");
    put("common/scenes/Three.yaml", R"(
        objects: [{name: Keeper, Probe: {other: $bat, list: [3]}}, {name: Nest, from: bat, Probe: {partner: /Keeper}}])");
    const auto switchTo = [&](bool inTheBackground) {
        // Each run begins the demo anew, so that what the first run loaded cannot help the second
        // and the two can be compared object by object.
        beginDemo();
        Scenes::open("One");
        // Throws away the notes from One's opening.
        takeDiary();
        if (inTheBackground) {
            Scenes::loadInBackground("Three");
            run(1);
            EXPECT_EQ(Scenes::activeName(), "One");
            // Worked out while the old scene went on, and the templates that it names with them.
            const std::vector<std::string> read = Content::current().documentsRead();
            for (const char* file : {"scenes/Three.yaml", "templates/bat.yaml", "templates/wing.yaml"})
                EXPECT_THAT(read, testing::Contains(testing::EndsWith(file)));
            Scenes::allowActivation();
        } else {
            Scenes::load("Three");
        }
        runFrames(2);
        EXPECT_EQ(Scenes::activeName(), "Three");
        std::vector<std::string> seen = census();
        for (std::string& entry : takeDiary())
            seen.push_back(std::move(entry));
        return seen;
    };
    const std::vector<std::string> atOnce = switchTo(false);
    // Without this, two equally empty results would pass as equal.
    EXPECT_THAT(atOnce, testing::Contains(HasSubstr("Nest start")));
    EXPECT_EQ(switchTo(true), atOnce);
}

TEST_F(ScenesTest, AnEditionsTemplateListsOnlyItsDifferences) {
    put("common/templates/bat.yaml", R"(
        Probe: {xpValue: 2, list: [1], other: $bat}
        children: [{name: Body, children: [{name: Wing, Probe: {}}, {name: Tail}]}])");
    // EarlyProbe takes over the settings of the Probe it replaces, and list+ appends: [1] and [2]
    // give [1, 2]. The mobile part applies last and raises xpValue from 2 to 3.
    put("editions/demo/templates/bat.yaml", R"(
        from: bat
        EarlyProbe: {replaces: Probe, mood: Wild, list+: [2]}
        mobile: {EarlyProbe: {xpValue: 3}}
        children: [{name: Body/Wing, Probe: remove}, {name: ./Tail, remove: true}, {name: Horn}, {name: Horn}])");
    // Must be set before the demo begins, or the mobile part would not be applied.
    options.mobile = true;
    beginDemo();

    Object& bat = Templates::named("bat");
    const Probe& probe = *Ref(bat.component<EarlyProbe>());
    EXPECT_EQ(probe.xpValue, 3);
    EXPECT_EQ(probe.mood, Probe::Mood::Wild);
    EXPECT_THAT(probe.list, ElementsAre(1, 2));
    // A template that refers to itself gets the finished, merged template.
    EXPECT_EQ(probe.other, &bat);
    // The root's EarlyProbe is the one counted, since it is a kind of Probe; the one on Wing has
    // been removed.
    EXPECT_EQ(bat.componentsInChildren<Probe>().size(), 1u);
    EXPECT_EQ(bat.descendant("Tail"), nullptr);
    // Body and two Horns: new children may share a name.
    EXPECT_EQ(bat.children().size(), 3u);
    EXPECT_THAT(takeDiary(), testing::IsEmpty()) << "a template runs no hooks";
}

TEST_F(ScenesTest, ATemplatesEventFindsItsSceneTargetWhenItIsRaised) {
    put("common/templates/button.yaml", "Probe: {fired: [{target: /Early, set: Probe.xpValue, to: 9}]}");
    beginDemo();
    // Made while no scene is open, so /Early cannot exist yet. The target has to be looked up when
    // fired() runs.
    Object& button = Templates::named("button");
    Scenes::open("One");
    instantiate(button).component<Probe>()->fired();
    EXPECT_EQ(Object::find("Early")->component<Probe>()->xpValue, 9);
}

TEST_F(ScenesTest, ASceneEventMayNameATargetThatIsMadeLater) {
    put("common/templates/lamp.yaml", "Probe: {}");
    put("common/scenes/One.yaml",
        "objects: [{name: Switch, Probe: {fired: [{target: /lamp(Clone), later: true, set: Probe.xpValue, to: 4}]}}]");
    beginDemo();
    Scenes::open("One");
    Probe& button = *Object::find("Switch")->component<Probe>();
    // No lamp exists yet, and raising the event must pass without an error. Only the second call
    // finds a target, named lamp(Clone) after being instantiated.
    button.fired();
    Object& lamp = instantiate(Templates::named("lamp"));
    button.fired();
    EXPECT_EQ(lamp.component<Probe>()->xpValue, 4);
}

TEST_F(ScenesTest, AFaultNamesItsLineAndTheChoices) {
    // Each pair is a line of the scene text and a part of the message it must cause. The last is
    // not even valid YAML, so only the place of the fault is checked for it.
    const std::pair<std::string, std::string> cases[] = {
        {"Probe: {xpValu: 2}", R"(Probe has no setting "xpValu" (did you mean "xpValue"?))"},
        {"Prob: {}", R"(there is no component "Prob" (did you mean "Probe"?))"},
        {"Probe: {mood: Sleepy}", "(choose from Calm, Wild)"},
        {"Probe: {xpValue: 1.5}", "expected a whole number"},
        {"Probe: {other: Nobody}", R"(there is no object "Nobody")"},
        {"Probe: {fired: [{call: Probe.ad, with: 1}]}", R"((did you mean "add"?))"},
        {"Probe: {fired: [{call: Probe.add}]}", "needs a value"},
        {"Probe: {fired: [{target: /Nobody, call: Probe.add, with: 1}]}", R"(there is no object "/Nobody")"},
        {"Probe: {fired: [{target: A, later: true, call: Probe.add, with: 1}]}", "only a target from the top"},
        {"from: nothing", R"(there is no "nothing" among the templates)"},
        {"layer: Water", "(choose from Default)"},
        {"name: B", "stands twice"},
        {"Probe: {]", ""},
    };
    for (const auto& [line, message] : cases) {
        // The tested text always comes third in the file, which is why every message must contain
        // ":3: ". A case such as "name: B" repeats the key of the line above it.
        put("common/scenes/One.yaml", "objects:\n  - name: A\n    " + line + "\n");
        beginDemo();
        EXPECT_THAT([] { Scenes::open("One"); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                                     HasSubstr("common/scenes/One.yaml:3: "), HasSubstr(message))))
            << line;
    }
}

TEST(NodeTest, EachLineOfATextPointsWhereItWasWritten) {
    const Node file = Node::parse("one: a\nblock: |\n  x\n  y\nfolded: >-\n  x\nquoted: \"x\\ny\"\n", "t.yaml");
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"one", 0, "t.yaml:1"},
        {"block", 0, "t.yaml:3"},
        {"block", 1, "t.yaml:4"},
        {"folded", 0, "t.yaml:6"},
        // The lines of a quoted text all stand on its own line.
        {"quoted", 1, "t.yaml:7"},
    };
    for (const auto& [key, line, place] : cases)
        EXPECT_EQ(file.at(key).placeOfLine(line), place) << key << " " << line;
}

TEST_F(ScenesTest, ANameThatClimbsOutOfTheContentFindsNothing) {
    const std::string picture = R"(<svg width="4" height="4"><rect width="4" height="4"/></svg>)";
    put("common/sprites/UI/icon.svg", picture);
    // The same picture lies outside the content, so a failed search below cannot be blamed on an
    // absent or unreadable file.
    put("outside.svg", picture);
    beginDemo();
    // Going up is allowed as long as the path stays inside.
    EXPECT_TRUE(Sprite::find("UI/../UI/icon"));
    // The forms in which a saved icon address and an item table's picture name reach the sprites.
    for (const std::string_view path : {"UI/../../../outside", "../../outside"})
        EXPECT_FALSE(Sprite::find(path)) << path;
    // From sprites/UI, three steps up lead through sprites and common to the folder that holds
    // outside.svg, so the file would be found if the path were simply followed.
    EXPECT_FALSE(Content::current().find("sprites/UI/../../../outside.svg"));
}

} // namespace
} // namespace korvanth
