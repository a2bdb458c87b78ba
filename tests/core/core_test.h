// A fixture with the core services, and a level that is nothing but the values they ask of it.
#pragma once

#include "core/core_components.h"
#include "core/running_level.h"
#include "core/save_manager.h"
#include "engine/engine_components.h"
#include "support/world_test.h"

namespace korvanth {

class PlainLevel : public RunningLevel {
public:
    Progress values;
    bool editing = false;

    void onCreate() override { current = this; }
    Progress progress() const override { return values; }
    void applySave(const Save& save, bool withCoins) override {
        values.experience = save.experience;
        if (withCoins)
            values.pesos = save.pesos;
    }
    bool isMapEditor() const override { return editing; }
    std::string dialogueText() const override { return "龘"; }
};

class CoreTest : public WorldTest {
protected:
    CoreTest() {
        registerEngineComponents(registry);
        registerCoreComponents(registry);
        begin();
    }

    static PlainLevel& addLevel() { return Object::create("GameManager").addComponent<PlainLevel>(); }
};

} // namespace korvanth
