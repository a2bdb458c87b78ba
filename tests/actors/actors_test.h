// A bare level for the tests of actors: a game manager, an interface with floating texts, and a player without looks.
#pragma once

#include "actors/floating_text.h"
#include "actors/player.h"
#include "app/components.h"
#include "engine/input/input.h"
#include "gameflow/game_manager.h"
#include "support/world_test.h"
#include "ui/ui_manager.h"

namespace korvanth {

// The constructor opens one level, and openLevel builds a new manager, interface and player
// whenever a test calls it again, for instance to pick an edition or after changing options. The
// three Refs below then point at the new objects, so a plain reference taken from the earlier
// level must not be used afterwards.
class ActorsTest : public WorldTest {
protected:
    ActorsTest() {
        registry = allComponents();
        openLevel();
    }

    /// An edition is reduced to its identifier: rules see it, but the content stays the common one.
    void openLevel(const std::string& edition = {}, const std::string& playerSettings = "{maxHitPoint: 100}") {
        if (edition.empty()) {
            begin();
        } else {
            // The temporary folder takes the place of the content root and holds nothing but what
            // is written here, so the layer list has to be copied in for the layer names used
            // below.
            files::write(editions_.path() + "/common/layers.yaml", files::read("content/common/layers.yaml"));
            files::write(editions_.path() + "/editions/" + edition + "/edition.yaml",
                         "{identifier: com.korvanth." + edition +
                             ", title: t, summary: s, window: [1280, 720], scenes: []}");
            begin(edition, editions_.path());
        }
        build("{name: Main Camera, Camera: {}}");
        ui = &build<UIManager>(R"(
            name: UIManager
            UIManager: {floatingTextManager: .}
            FloatingTextManager: {textTemplate: Text}
            children: [{name: Text, active: false, Text: {}}])");
        player = &build<Player>(R"(
            name: Player
            tag: Fighter
            layer: Player
            SpriteRenderer: {}
            Rigidbody: {}
            CapsuleCollider: {size: 0.2}
            Stamina: {maxValue: 9}
            children:
              - {name: Hand}
              - {name: PlayerAbsorber, layer: Absorber, BoxCollider: {size: 1, isTrigger: true}}
            Player: )" + playerSettings);
        // The hand is looked up by name, so this name and the child in the YAML above must stay
        // the same.
        player->hand = player->object().child("Hand");
        game = &build<GameManager>("{name: GameManager, GameManager: {networkingEnabled: false}}");
        game->player = player;
        game->UIManager = ui;
        // A fighter accepts no hit in the first moments of the world.
        run(1);
    }

    /// Builds an object and lets it start.
    template <class T>
    static T& spawn(const std::string& yaml) {
        // The reference is good only while the object lives. A test that expects the object to
        // vanish keeps a Ref, which then tests false.
        T& component = build<T>(yaml);
        runFrames();
        return component;
    }

    static Damag hitOf(int amount, Damag::ElementType element = Damag::ElementType::None) {
        Damag dmg;
        dmg.damageAmount = amount;
        dmg.elementType = element;
        return dmg;
    }

    static SkillRecord skill(std::string name, float value = 0, int level = 1) {
        return {.skillName = std::move(name), .skillLevel = level, .skillDamage = value};
    }

    // Frames run between the two events, so the game sees the key held before it is let go.
    static void press(Key key) {
        Input::post(InputEvent::keyDown(key));
        runFrames();
        Input::post(InputEvent::keyUp(key));
        runFrames();
    }

    // Expired texts stay in the list for reuse, so its size does not tell how many are visible;
    // the active flag does.
    int textsShown() const {
        return static_cast<int>(std::ranges::count_if(ui->floatingTextManager->floatingTexts,
                                                      [](const auto& text) { return text->active; }));
    }

    Ref<GameManager> game;
    Ref<UIManager> ui;
    Ref<Player> player;

private:
    files::TemporaryFolder editions_;
};

} // namespace korvanth
