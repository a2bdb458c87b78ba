// The game and the driver as a user meets them: a command line in; a message and an exit status out.
#include "engine/system/files.h"
#include "engine/system/text.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

namespace korvanth {
namespace {

using testing::HasSubstr;

// Runs the built programs through the shell in a temporary folder and keeps what they print for
// the test to inspect. Each test works on its own copy of the content, so it may break scenes and
// templates without touching the fixtures.
class Programs : public testing::Test {
protected:
    // The source path is relative, so the tests must be started from the folder that holds tests.
    Programs() { std::filesystem::copy("tests/fixtures/content", content, std::filesystem::copy_options::recursive); }

    /// Runs a program of the build folder on a copy of the showcase, on a machine without a display.
    int run(const std::string& commandLine, const std::string& input = "") {
        // The programs are looked for beside this test's own executable, whose path Linux gives
        // through /proc/self/exe.
        const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        files::write(folder.path() + "/in", input);
        // The display variables are removed, and XDG_DATA_HOME keeps saved games inside the
        // temporary folder. A program that hangs is ended after 60 seconds with a status other
        // than 0 or 1, so it cannot pass for an ordinary refusal. Error output goes to the same
        // file as normal output.
        const int status = std::system(
            fmt::format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                        "XDG_DATA_HOME='{0}/home' timeout 60 '{1}'/{2} --content content <in >out 2>&1",
                        folder.path(), programs, commandLine)
                .c_str());
        output = files::read(folder.path() + "/out");
        // std::system returns a wait status, from which the exit code must be extracted: an exit
        // with 1 arrives as 256.
        return WEXITSTATUS(status);
    }

    // The dash makes the driver read its script from standard input, which is why messages name
    // the script as "-".
    int drive(const std::string& script) { return run("korvanth-drive showcase -", script); }

    // Replaces each occurrence in the scene file. The change stays for later runs of the same
    // test.
    void editScene(const std::string& from, const std::string& to) const {
        const std::string scene = content + "/editions/showcase/scenes/Lantern.yaml";
        files::write(scene, replaceAll(files::read(scene), from, to));
    }

    // Must be declared before content, whose initial value uses its path.
    const files::TemporaryFolder folder;
    const std::string content = folder.path() + "/content";
    std::string output;
};

TEST_F(Programs, HelpListsTheEditions) {
    EXPECT_EQ(run("korvanth --help"), 0);
    EXPECT_THAT(output, HasSubstr("What the engine can draw"));
}

TEST_F(Programs, ABadCommandLineGetsOneClearMessage) {
    // The name "in" is the input file that run writes, so it exists but is no folder, and in/saves
    // cannot be made beneath it. The plain showcase call fails for want of a display and must
    // point to the driver.
    const std::pair<const char*, const char*> cases[]{
        {"korvanth showcse", "showcase"},
        {"korvanth showcase --fast", "--fast"},
        {"korvanth showcase --size 0x0", "1280x720"},
        {"korvanth showcase --server ftp://host", "http://"},
        {"korvanth showcase", "korvanth-drive"},
        {"korvanth-drive showcase --scene Lanten -", "Lantern"},
        {"korvanth-drive showcase absent.play", "cannot read absent.play"},
        {"korvanth showcase --data-dir in", "--data-dir names \"in\", which is no folder"},
        {"korvanth-drive showcase --data-dir in -", "--data-dir names \"in\", which is no folder"},
        {"korvanth showcase --data-dir in/saves", "--data-dir names a folder that cannot be made"},
    };
    for (const auto& [commandLine, message] : cases) {
        EXPECT_EQ(run(commandLine), 1) << commandLine;
        EXPECT_THAT(output, HasSubstr(message)) << commandLine;
        // One line break means one line: no stack of follow-up messages and no usage text.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    // Saved games would go here, so its absence shows that the refused calls created nothing.
    EXPECT_FALSE(files::exists(folder.path() + "/home"));
}

TEST_F(Programs, AnEditionIdentifierCannotLeadOutOfTheFolderOfSavedGames) {
    const std::string edition = content + "/editions/showcase/edition.yaml";
    // Two steps up may end inside home or beside it, depending on how deep the saves lie, so both
    // places are checked below.
    files::write(edition, replaceAll(files::read(edition), "com.korvanth.showcase", "../../elsewhere"));
    // The script is empty, so the failure comes from reading the edition and not from a play.
    EXPECT_EQ(drive(""), 1);
    EXPECT_THAT(output, HasSubstr("edition.yaml:1"));
    EXPECT_FALSE(files::exists(folder.path() + "/home/elsewhere"));
    EXPECT_FALSE(files::exists(folder.path() + "/elsewhere"));
}

TEST_F(Programs, BrokenContentStopsAPlayAndFailsTheCheck) {
    // The showcase leaves most of the game unreached: that alone fails the check, unless it is only a part.
    EXPECT_EQ(run("korvanth-drive --check"), 1) << output;
    EXPECT_EQ(run("korvanth-drive --check --part"), 0) << output;
    EXPECT_THAT(output, HasSubstr("faults: 0, unreached: "));
    // The line break ends the name, so a longer name that begins the same way does not match.
    EXPECT_THAT(output, HasSubstr("no edition reaches the component BoxCollider\n"));
    EXPECT_THAT(output, HasSubstr("no edition reaches the stage command onlyChase\n"));
    EXPECT_THAT(output, testing::Not(HasSubstr("Light2D")));
    // A bullet gains this while playing, from a skill.
    EXPECT_THAT(output, testing::Not(HasSubstr("FreezeDamageEffect")));

    // A misspelt sprite must be found by the check and by a play alike, with the same file and
    // line.
    editScene("sprite: lantern", "sprite: lantren");
    for (const char* commandLine : {"korvanth-drive --check --part", "korvanth-drive showcase -"}) {
        EXPECT_EQ(run(commandLine), 1);
        EXPECT_THAT(output, HasSubstr("Lantern.yaml:11"));
    }
}

TEST_F(Programs, TheCheckFollowsScenesThroughTemplatesAndScripts) {
    // The chain under test runs from the scene's spawner to foe and from there to base_foe, so the
    // strike stage counts as reached. Nothing refers to stray, so the spawnerSpawn command that it
    // alone uses does not.
    files::write(content + "/common/templates/base_foe.yaml", R"(main.Enemy: {stages: ["strike,1"]})");
    files::write(content + "/common/templates/foe.yaml",
                 R"({from: base_foe, RangedWeapon: {fullModeText: "bc=2,ownerPos=scrl|py"}})");
    files::write(content + "/common/templates/stray.yaml", R"(RangedWeapon: {fullModeText: "spawnerSpawn=1$1$1"})");
    // The spawner does not start by itself, which makes no difference: the check follows
    // references without playing.
    editScene("objects:\n", R"(objects:
  - {name: Spawner, main.EnemySpawner: {autoStartSpawn: false, _enemiesNormal: [$foe], spawnAreaType: InsideCamera}}
)");
    EXPECT_EQ(run("korvanth-drive --check --part"), 0) << output;
    // True means that the check must list the name as unreached. For instance scrl occurs in foe's
    // bullet pattern and is reached, while scrr occurs nowhere in these files.
    const std::pair<const char*, bool> cases[] = {
        {"template foe", false},
        {"template base_foe", false},
        {"template stray", true},
        {"stage command strike", false},
        {"stage command onlyChase", true},
        {"bullet-pattern command ownerPos", false},
        {"bullet-pattern command spawnerSpawn", true},
        {"position form scrl", false},
        {"position form scrr", true},
        {"setting value SpawnAreaType.InsideCamera", false},
        {"setting value SpawnAreaType.CameraEdge", true},
        {"component main.EnemySpawner", false},
    };
    for (const auto& [name, unreached] : cases)
        EXPECT_EQ(contains(output, fmt::format("no edition reaches the {}\n", name)), unreached) << name;
}

TEST_F(Programs, TheCheckNamesTheFileAndLineOfEveryFaultInAScript) {
    files::write(content + "/common/waves/broken.txt", "# two kinds\n2,1,3\n1,0-0-1,2\n1,1,-3\n");
    files::write(content + "/common/stages/broken.txt", "weaponAttack,2\nonlyChsae,3\n");
    files::write(content + "/common/templates/scripted.yaml", R"(children:
  - name: Spawner
    main.EnemySpawner: {wavesText: !file waves/broken.txt, _enemiesNormal: [., .]}
  - name: Foe
    main.Enemy: {stages: [!file stages/broken.txt]}
  - name: Gun
    RangedWeapon:
      fullModeText: |
        bc=3
        sbaa=20,bcc=2
)");
    const char* faults[] = {
        R"(content/common/waves/broken.txt:3: wave line "1,0-0-1,2": 3 weights, but the spawner has 2 enemy templates)",
        R"(content/common/waves/broken.txt:4: wave line "1,1,-3": the seconds until the next line must not be negative)",
        R"(content/common/stages/broken.txt:2: stage line "onlyChsae,3": there is no command "onlyChsae" (did you mean "onlyChase"?))",
        R"(content/common/templates/scripted.yaml:10: bullet pattern command "sbaa=20": there is no key "sbaa" (did you mean "sba"?))",
        R"(content/common/templates/scripted.yaml:10: bullet pattern command "bcc=2": there is no key "bcc" (did you mean "bc"?))",
    };
    EXPECT_EQ(run("korvanth-drive --check"), 1);
    for (const char* fault : faults)
        EXPECT_THAT(output, HasSubstr(fault));
    // Two wave lines, one stage line and two bullet keys make five, so a fault reported twice
    // would show here.
    EXPECT_THAT(output, HasSubstr("faults: 5"));

    // A play stops on such a fault as soon as the script is read, whether or not it reaches the line.
    editScene("objects:\n", "objects:\n  - {name: Spawner, main.EnemySpawner: {wavesText: !file waves/broken.txt}}\n");
    EXPECT_EQ(drive("wait 0.5"), 1);
    // The second fault is used because its text does not depend on the spawner. The first one
    // names two enemy templates, which this spawner is not given.
    EXPECT_THAT(output, HasSubstr(faults[1]));
}

TEST_F(Programs, TheDriverNamesTheLineThatFailsAndWhy) {
    // Messages quote the line by its number in the script, also inside a loop. A misspelt name is
    // an error even for "expect hidden", which a missing object could otherwise satisfy by
    // accident.
    const std::pair<const char*, const char*> cases[]{
        {"set Curtain:active true\nclick Kindle",
         "-:2: click Kindle\n    /Interface/Kindle is covered by /Interface/Curtain"},
        {"set Kindle:Button.interactable false\nclick Kindle", "is disabled"},
        {"click Curtain", "is hidden"},
        {"expect hidden Flmae", "there is no object \"Flmae\""},
        {"expect not Camrea.orthographicSize > 1", "did you mean \"Camera\""},
        {"repeat 2\n  until visible Flame within 3\nend", "-:2: until visible Flame within 3\n    the time is up"},
        {"while hidden Flame within 1\nend", "the time is up"},
        {"expect count Light2D == 2", "count Light2D is 1"},
        {"wait 1\nclik Kindle", "-:2: clik Kindle"},
        {"if quit", "no \"end\""},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_EQ(drive(script), 1) << script;
        EXPECT_THAT(output, HasSubstr(message)) << script;
    }
}

TEST_F(Programs, TheLayoutCheckFindsTextsOutOfTheirBoxesAndThingsThatRunIntoEachOther) {
    // The untouched scene passes first, so the faults below come from the changes.
    EXPECT_EQ(drive("layout"), 0) << output;
    const std::pair<const char*, const char*> cases[]{
        {"set Title:Text.text 灯还没亮，灯还没亮，灯还没亮，灯还没亮", "/Interface/Title \"灯还没亮"},
        {"set Title:Rect.size [150, 90]", "\"灯还没亮\" breaks into 2 lines"},
        {"set Kindle:Rect.position [700, 0]", "/Interface/Kindle lies partly outside the picture"},
        {"set Signal:Rect.size [1200, 100]", "/Interface/Title and /Interface/Signal overlap"},
    };
    for (const auto& [change, fault] : cases) {
        // The short wait lets the changed text or box take effect before it is examined.
        EXPECT_EQ(drive(std::string(change) + "\nwait 0.1\nlayout"), 1) << change;
        EXPECT_THAT(output, HasSubstr(fault)) << change;
    }
    // A play that checks before every press lists what it saw at the end.
    EXPECT_EQ(run("korvanth-drive showcase --check-layout -", "set Signal:Rect.size [1200, 100]\nclick Kindle"), 1);
    EXPECT_THAT(output, HasSubstr("Lantern: /Interface/Title and /Interface/Signal overlap"));
}

TEST_F(Programs, AScriptLoopsIncludesAndRemembers) {
    // Lies in the folder from which the driver is started, so the script can include it by its
    // bare name.
    files::write(folder.path() + "/kindle.play", "tap 50% 315 # the button\n");
    // The steps depend on one another: the tap lights the flame, the flame adds a light to the
    // remembered count, and that lets the condition move the camera to y = 2. The title sits under
    // /Interface, so /Title does not exist. A step that failed would change the two printed lines.
    const std::string script = R"(
        remember lights count Light2D
        while hidden Flame within 1
            include kindle.play
        end
        if count Light2D > $lights and not exists /Title
            set "Main Camera":position [1, 2]
        end
        repeat 2
            print Main*:y
        end)";
    for (const char* commandLine : {"korvanth-drive showcase -", "korvanth-drive showcase --mobile -"}) {
        EXPECT_EQ(run(commandLine, script), 0);
        // The whole output is compared, so any further message fails the test, on the desktop and
        // with --mobile alike.
        EXPECT_EQ(output, "Main*:y = 2\nMain*:y = 2\n");
    }
}

} // namespace
} // namespace korvanth
