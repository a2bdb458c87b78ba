// The tile game's own scene, with boards that a test writes itself.
#pragma once

#include "engine/render/camera.h"
#include "gameflow/game_manager.h"
#include "games/mode_test.h"
#include "games/tiles/sheep.h"
#include "games/tiles/three_tiles_match_game_manager.h"
#include "ui/ui_manager.h"

namespace korvanth::ThreeTilesMatch {

class TilesTest : public ModeTest {
protected:
    TilesTest() { open("brimtaley"); }

    void open(const std::string& edition) {
        begin(edition);
        Scenes::open("Table");
        runFrames();
    }

    static ThreeTilesMatchGameManager& game() { return *ThreeTilesMatchGameManager::Instance; }
    static Tile& card(std::size_t line) { return *game().tiles.at(line); }

    static void deal(const std::string& layout) {
        game().tilesConfigText.at(0) = layout;
        game().startGame(0);
    }

    /// Free cards side by side, one for each letter: "AAB".
    static std::string row(std::string_view pictures) {
        std::string layout;
        for (int i = 0; const char picture : pictures) {
            layout += fmt::format("{},{},0,{}\n", i % 6 * 2, i / 6 * 2 + 1, picture - 'A');
            ++i;
        }
        return layout;
    }

    static void tapCards(std::initializer_list<std::size_t> lines) {
        for (const std::size_t line : lines)
            tap(Camera::main()->worldToScreen(card(line).object().position()));
    }

    /// The letter of the card that lies on each slot, "." for none and "!" for several.
    static std::string slots() {
        std::string shown;
        for (const Vec3 slot : game().slotPositions) {
            char letter = '.';
            for (const Tile* each : game().tileMatchingList)
                if (each->object().position() == slot)
                    letter = letter == '.' ? letterOf(*each) : '!';
            shown += letter;
        }
        return shown;
    }

private:
    static char letterOf(const Tile& each) {
        const std::vector<Sprite>& pictures = game().cardSprites;
        return static_cast<char>('A' + (std::ranges::find(pictures, each.name, &Sprite::name) - pictures.begin()));
    }
};

} // namespace korvanth::ThreeTilesMatch
