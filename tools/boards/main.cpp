// korvanth-boards: what the largest boards cost to build and to play, when nothing is drawn. All times are processor
// times, so that other programs on the machine disturb them as little as possible.
#include "app/game.h"
#include "engine/content/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/system/files.h"
#include "gameflow/level_manager.h"
#include "games/minefield/quillane_manager.h"
#include "games/tiles/three_tiles_match_game_manager.h"

#include <fmt/core.h>

#include <ctime>

namespace korvanth {
namespace {

constexpr int framesPerSecond = 60;

// Only differences between two readings mean anything. Time spent waiting is not counted, as the
// clock advances with the processor time of this process.
double milliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// A scene that is played with the mouse, in stages that are timed one by one.
class Bench {
public:
    // A fixed seed and an empty save folder give each run the same start, so that timings can be
    // compared.
    Bench(const std::string& edition, const std::string& scene)
        : game_({.edition = edition,
                 .contentFolder = shippedContentFolder(),
                 .persistentFolder = saves_.path(),
                 .scene = scene,
                 .seed = 1}) {}

    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            const double start = milliseconds();
            // The game is told that 1/60 s has passed, however long the step really took, so 300
            // frames are five seconds of play on any machine.
            game_.world().step(1.0 / framesPerSecond);
            slowestFrame_ = std::max(slowestFrame_, milliseconds() - start);
            ++frames_;
        }
    }

    // The frame after each event keeps a press and its release from falling into the same step.
    void post(const InputEvent& event) {
        Input::post(event);
        play(1);
    }

    // The move and the press share one frame and the release takes another, so a click costs two
    // frames.
    void click(Vec2 point) {
        Input::post(InputEvent::mouseMove(point));
        post(InputEvent::keyDown(Key::MouseLeft));
        post(InputEvent::keyUp(Key::MouseLeft));
    }

    void measure(std::string_view stage, const std::function<void()>& act) {
        // Frames played outside a stage are forgotten here. The total covers everything the stage
        // does, but the slowest frame only its world steps, so work done directly, such as
        // starting a game, shows in the total alone. Stages cannot be nested, as they share these
        // two counters.
        slowestFrame_ = frames_ = 0;
        const double start = milliseconds();
        act();
        fmt::print("  {:<16}{:8.1f} ms for {:3} frames, the slowest {:6.2f} ms\n", stage, milliseconds() - start,
                   frames_, slowestFrame_);
    }

private:
    // Declared before the game, so the folder exists when its path is handed over and outlives the
    // game that writes to it.
    files::TemporaryFolder saves_;
    Game game_;
    double slowestFrame_ = 0;
    int frames_ = 0;
};

/// Twelve layers of five by five, each half a card off the last. With a single picture, no order of taps loses.
std::string deepLayout() {
    // A card is two units wide, so odd layers are shifted by one unit. Place 7 of layer 1 gives 7
    // % 5 * 2 + 1 = 5 and 7 / 5 * 2 + 1 = 3, the line "5,3,1,0".
    std::string layout;
    for (int layer = 0; layer < 12; ++layer)
        for (int place = 0; place < 25; ++place)
            layout += fmt::format("{},{},{},0\n", place % 5 * 2 + layer % 2, place / 5 * 2 + layer % 2, layer);
    return layout;
}

void measureCards() {
    Bench bench("brimtaley", "Table");
    bench.play(1);
    auto& table = *ThreeTilesMatch::ThreeTilesMatchGameManager::Instance;
    // Must be in place before the game with the same index, 0, is started.
    table.tilesConfigText.at(0) = deepLayout();
    fmt::print("300 cards\n");
    bench.measure("building", [&] {
        table.startGame(0);
        bench.play(1);
    });
    bench.measure("clearing", [&] {
        // A tap may uncover a card the pass has already gone by, so passes are repeated. One for
        // each card is enough as long as every pass taps at least one; passes that find nothing to
        // tap cost no frames.
        for (std::size_t round = 0; round < table.tiles.size(); ++round)
            for (const ThreeTilesMatch::Tile* card : table.tiles)
                if (card && !card->isMasked() && std::ranges::count(table.tileMatchingList, card) == 0)
                    bench.click(Camera::main()->worldToScreen(card->object().position()));
    });
    // A board that got stuck would give a time for less work than the heading claims.
    if (!table.finished)
        throw std::runtime_error(fmt::format("{} cards were left", table.numberOfTiles));
}

void measureCells() {
    Bench bench("quillane", "Menu");
    bench.play(1);
    main::LevelManager& levels = *main::LevelManager::Instance;
    // So few mines that the first tap opens nearly all.
    levels.levelsConfig.at(1) = {{"rows", "100"}, {"cols", "100"}, {"density", "0.02"}};
    // Chosen before the scene is opened, so that the board is built from the entry changed above.
    levels.level = 1;
    const Vec2 middle = Screen::extent() / 2;
    fmt::print("100 x 100 cells\n");
    bench.measure("building", [&] {
        Scenes::open("Field");
        bench.play(1);
    });
    bench.measure("appearing", [&] {
        bench.post(InputEvent::mouseMove(middle));
        bench.play(5 * framesPerSecond);
    });
    bench.measure("switching mode", [&] {
        // Twice, so that the mode is back where it was and the later tap opens a cell instead of
        // flagging it.
        for (int i = 0; i < 2; ++i)
            bench.click(Object::find("FlagToggle")->position().xy());
    });
    bench.measure("a cascade", [&] {
        bench.click(middle + Vec2{20, 20});
        bench.play(5 * framesPerSecond);
    });
    bench.measure("panning, zooming", [&] {
        bench.post(InputEvent::keyDown(Key::MouseLeft));
        // One move for each frame, ending 59 steps or (177, 295) from the middle.
        for (int step = 0; step < framesPerSecond; ++step)
            bench.post(InputEvent::mouseMove(middle + Vec2{3, 5} * static_cast<float>(step)));
        bench.post(InputEvent::keyUp(Key::MouseLeft));
        for (const float notches : {-3.f, 3.f})
            bench.post(InputEvent::wheel(notches));
    });
    // Without a large opened region, the cascade and the panning after it would have measured a
    // nearly untouched board.
    if (QuillaneManager::Instance->getClearRate() < 0.9f)
        throw std::runtime_error("the first tap opened no large region");
}

} // namespace
} // namespace korvanth

int main() {
    // A failure in the cards also skips the cells, and the exit code 1 tells a calling script.
    try {
        korvanth::measureCards();
        korvanth::measureCells();
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvanth-boards: {}\n", error.what());
        return 1;
    }
}
