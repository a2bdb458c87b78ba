// A fixture with a bare level around the interface that the game ships.
#pragma once

#include "actors/player.h"
#include "app/components.h"
#include "core/save_manager.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "support/world_test.h"
#include "ui/ui_manager.h"

namespace korvanth {

// Builds a small level from scene text around the hub's interface and drives it with posted input,
// so that tests act on working objects without a whole stage. A test calls startLevel first; game,
// save and the path helpers then go through the GameManager and SaveManager singletons that the
// level sets up. Paths are looked up among the descendants of the GameManager's object. Posted
// input needs frames to take effect, which is why press runs two of them before it returns.
class UiTest : public WorldTest {
protected:
    UiTest() {
        registerAllComponents(registry);
        begin();
    }

    /// The two texts are further settings for the hub and for the game manager.
    static UIManager& startLevel(const std::string& hubSettings = "levelTitle: ~, dialogue: ~",
                                 const std::string& gameSettings = "") {
        build("{name: AudioManager, AudioSource: {}, AudioManager: {}}");
        // Doubled braces come out of the formatter as single ones, and the two bare pairs take
        // gameSettings and hubSettings in that order. An empty gameSettings leaves a trailing
        // comma, which a flow mapping allows.
        build(fmt::format(R"(
name: GameManager
GameManager: {{player: Player, UIManager: UIManager, SaveManager: SaveManager, touchPad: TouchPad,
               networkingEnabled: false, xpTableText: "10\n20\n30", {}}}
children:
  - {{name: SaveManager, SaveManager: {{enableEncryption: false}}}}
  - {{name: Player, Player: {{createWeaponAtStart: false, maxHitPoint: 50}}}}
  - name: UIManager
    from: hub/ui_manager
    UIManager: {{{}}}
    children:
      - {{name: HudCanvas/WeaponSlot, remove: true}}
      - {{name: HudCanvas/SkillIcons, remove: true}}
      - {{name: HudCanvas/HealthBar, HealthBar: {{owner: Player}}}}
      - {{name: HudCanvas/StaminaBar, StaminaBar: {{owner: Player}}}}
      - {{name: MenuCanvas/GuideDialogue, Dialogue: {{jsonTexts: '{{"tip": ["a"]}}'}}}})",
                          gameSettings, hubSettings));
        runFrames(2);
        return *game().UIManager;
    }

    static GameManager& game() { return *GameManager::instance; }
    static Save& save() { return SaveManager::Instance->loadedSaveData; }

    static Object& part(std::string_view path) { return *Ref(game().object().descendant(path)); }
    static bool shows(std::string_view path) { return Pointer::isVisible(part(path)); }
    static std::string textOf(std::string_view path) { return part(path).component<Text>()->text; }

    static void press(Key key) {
        Input::post(InputEvent::keyDown(key));
        Input::post(InputEvent::keyUp(key));
        runFrames(2);
    }

    static void click(const Object& object) {
        // The pointer has to arrive first, because the key event carries no position of its own.
        Input::post(InputEvent::mouseMove(Pointer::screenCenter(object)));
        press(Key::MouseLeft);
    }
};

} // namespace korvanth
