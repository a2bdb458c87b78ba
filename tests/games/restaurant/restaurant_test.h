// A fixture with the shipped restaurant, open but without guests of its own, guides or a title.
#pragma once

#include "actors/player.h"
#include "app/components.h"
#include "core/save_manager.h"
#include "engine/widgets/text.h"
#include "gameflow/game_manager.h"
#include "games/restaurant/store.h"
#include "games/restaurant/waiter.h"
#include "support/world_test.h"
#include "ui/ui_manager.h"

namespace korvanth {

class RestaurantTest : public WorldTest {
protected:
    RestaurantTest() {
        registerAllComponents(registry);
        open();
    }

    /// A new start of the program, on the same save.
    void open() {
        begin("crestavel");
        Scenes::open("Restaurant");
        game().networkingEnabled = false;
        game().UIManager->guideDialogue = nullptr;
        Object::find("Door")->destroy();
        runUntil([] { return Time::now() > 0.1f; }, 6);
    }

    static GameManager& game() { return *GameManager::instance; }
    static Store& store() { return *Store::Instance; }
    static Waiter& waiter() { return *Waiter::ofPlayer(); }
    static Save& save() { return SaveManager::Instance->loadedSaveData; }

    template <class T>
    static T& named(std::string_view name) {
        return *Ref<T>(Ref<Object>(Object::find(name))->component<T>());
    }
};

} // namespace korvanth
