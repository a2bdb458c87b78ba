// A component for the scene tests: it has settings of several kinds and writes its hooks into a diary.
#pragma once

#include "engine/scene/schema.h"
#include "support/world_test.h"

namespace korvanth {

class Probe : public Component {
public:
    enum class Mood { Calm, Wild };

    // One diary serves all probes, so entries from several objects stand in the order in which
    // their hooks ran.
    static inline std::vector<std::string> diary;

    int xpValue = 1;
    Mood mood = Mood::Calm;
    std::vector<int> list;
    Ref<Object> other;
    Ref<Probe> partner;
    Event fired;
    std::function<void()> whenUpdated;

    void describe(Schema& schema) override {
        Component::describe(schema);
        KORVANTH_SETTINGS(schema, xpValue, mood, list, other, partner, fired);
        KORVANTH_OPERATIONS(schema, &Probe::add);
    }
    void add(int amount) { xpValue += amount; }

    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void update() override {
        // An empty std::function throws when called. An update leaves no entry in the diary.
        if (whenUpdated)
            whenUpdated();
    }

private:
    void note(const std::string& hook) { diary.push_back(object().name() + " " + hook); }
};

class EarlyProbe : public Probe {
public:
    void describe(Schema& schema) override {
        Probe::describe(schema);
        // EarlyProbe describes the same settings and operation as Probe and adds just this
        // priority.
        schema.priority(-1);
    }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() {
        registry.add<Probe, EarlyProbe>();
        begin();
        // The diary is static and outlasts a test. Clearing it after begin() also drops what hooks
        // may have written during begin().
        Probe::diary.clear();
    }

    // Empties the diary too, so a second call returns just what was written since the first.
    static std::vector<std::string> takeDiary() { return std::exchange(Probe::diary, {}); }
};

} // namespace korvanth
