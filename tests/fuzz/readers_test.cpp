// Every reader of text meets mangled copies of a sound one, and the corpus that the coverage-guided fuzzer keeps. It
// may refuse them, with the exception that its callers catch, but it must not crash, hang or offend a sanitizer.
// KORVANTH_FUZZ_SECONDS=180 gives the mangling that long for each reader.
#include "engine/math/random.h"
#include "engine/system/files.h"
#include "fuzz/readers.h"
#include "support/arena_test.h"

#include <chrono>

namespace korvanth {
namespace {

using fuzz::Reader;

// Makes one to three random edits in place. The mix favours numbers and punctuation, so that many
// results still resemble the sample and get deep into a reader.
void mangle(std::string& text, RandomSequence& random) {
    static const std::vector<std::string> pieces{
        "0",   "-1",   "1e38", "1e999", "2147483647", "-2147483648", "99999999999999999999",
        "nan", "null", "true", "\"",    "[",          "]",           "{",
        "}",   ",",    ":",    "|",     "-",          "=",           "\n",
        " ",   "\\",   "&a ",  "*a",    "<",          ">",           "$",
        "/",   "..",   "\xff", {'\0'}};
    // The upper bound of range is excluded, so adding 1 lets an edit fall at the very end, which
    // the string methods used below accept. The size is read anew for each call, since earlier
    // edits change it.
    const auto anywhere = [&] { return static_cast<std::size_t>(random.range(0, static_cast<int>(text.size()) + 1)); };
    const auto few = [&] { return static_cast<std::size_t>(random.range(0, 12)); };
    for (int slips = random.range(1, 4); slips > 0; --slips) {
        const std::size_t place = anywhere();
        const float choice = random.value();
        const std::string& piece = pieces[random.range(0, static_cast<int>(pieces.size()))];
        // A digit is sought from the chosen place onward. If there is none, a choice below 0.35
        // falls through to the next branch, which overwrites up to two characters, as few() / 4 is
        // 0, 1 or 2.
        if (const std::size_t digit = text.find_first_of("0123456789", place); choice < 0.35f && digit != text.npos)
            text.replace(digit, 1, piece);
        else if (choice < 0.7f)
            text.replace(place, few() / 4, piece);
        else if (choice < 0.85f)
            text.erase(place, few());
        else if (choice < 0.97f)
            text.insert(place, text.substr(anywhere(), few()));
        else
            text.resize(place);
    }
}

class Fuzz : public ArenaTest {
protected:
    // Runs at least the given number of rounds, and longer while the time from the environment
    // lasts. It ends early at the first failure.
    void feed(const std::string& sample, const std::function<bool(const std::string&)>& accepts, int rounds) {
        // A sample that is refused would make every later refusal meaningless, so the test stops
        // here.
        ASSERT_TRUE(accepts(sample));
        const char* seconds = std::getenv("KORVANTH_FUZZ_SECONDS");
        // Without the variable the deadline is already reached, and only the rounds count.
        const auto end = Clock::now() + std::chrono::seconds(seconds ? std::stoi(seconds) : 0);
        // A fixed seed repeats the same edits in each run, so a failure can be reproduced.
        RandomSequence random(1);
        int round = 0;
        int accepted = 0;
        for (; (round < rounds || Clock::now() < end) && !HasFailure(); ++round) {
            std::string text = sample;
            mangle(text, random);
            // Broken has its own handler ahead of the general one, so a reader that accepts
            // something wrong is a failure and not a refusal.
            try {
                accepted += accepts(text);
            } catch (const fuzz::Broken& broken) {
                ADD_FAILURE() << broken.what();
            } catch (const std::exception&) {
                // A refusal.
            }
            // Errors logged for one text are cleared before the next.
            takeErrors();
        }
        fmt::print("{} of {} mangled texts were accepted\n", accepted, round);
        // Either extreme would mean that the texts never get past the reader's first step.
        EXPECT_GT(accepted, 0);
        EXPECT_LT(accepted, round);
    }

private:
    using Clock = std::chrono::steady_clock;
};

// Joins the feeding loop with a reader as parameter, so both tests below run once for each reader.
class FuzzReader : public Fuzz, public testing::WithParamInterface<Reader> {};

TEST_P(FuzzReader, SurvivesMangledText) {
    feed(GetParam().sample(), GetParam().accepts, 2000);
}

// What the coverage-guided fuzzer found worth keeping, fed to the same reader as it was there.
TEST_P(FuzzReader, SurvivesItsCorpus) {
    const std::string folder = fuzz::corpusFolder(GetParam());
    const std::vector<std::string> names = files::list(folder);
    EXPECT_GE(names.size(), 2u) << "the corpus holds its seed and what the fuzzer found";
    int accepted = 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        std::string fault;
        const fuzz::Outcome outcome = fuzz::feed(GetParam(), files::read(path), &fault);
        // Not fatal, so one run names every file that breaks.
        EXPECT_NE(outcome, fuzz::Outcome::Broken) << path << ": " << fault;
        accepted += outcome == fuzz::Outcome::Accepted;
        takeErrors();
    }
    EXPECT_GT(accepted, 0) << "the seed at least is sound";
}

// The lambda puts the reader's name into the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, FuzzReader, testing::ValuesIn(fuzz::readers().begin(), fuzz::readers().end()),
                         [](const auto& info) { return info.param.name; });

TEST_F(Fuzz, AMangledTemplateIsRefusedOrRuns) {
    const std::string sample = R"(
from: [enemies/shooter]
position: [1, 2]
scale: 1
rotation: 30
main.Enemy: {maxHitPoint: 10, speedMultiple: 0.4, stages: ["weaponAttack,3"], spriteRenderer: Body}
BoxCollider: &a {size: [0.2, 1], offset: [0, 0]}
children:
  - {name: Body, SpriteRenderer: {sprite: enemies/chaser, color: accent/0.5, sortingOrder: 1}}
  - {name: Gun, RangedWeapon: {bullet: $bullets/orb_red, startAttackDelay: 0, swingCoolDown: 2}})";
    // Refusals leave build as exceptions, so whatever gets past it counts as accepted. The object
    // may destroy itself within the two frames, which empties the Ref, hence the check before
    // destroy.
    const auto runs = [](const std::string& text) {
        const Ref<Object> built = &build(text);
        runFrames(2);
        if (built)
            built->destroy();
        return true;
    };
    feed(sample, runs, 1000);
}

} // namespace
} // namespace korvanth
