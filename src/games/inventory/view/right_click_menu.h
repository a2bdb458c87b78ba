// The menu that a right click on a slot opens. The slot hands it calls, and it shows the entries that have any.
#pragma once

#include "engine/scene/event.h"
#include "engine/widgets/selectable.h"

namespace korvanth {
class Text;
}

namespace korvanth::InventorySystem {

class Item;

enum class ClickMenu { Use, Equip, Delete, Sell };

namespace ExtensionMethod {
std::string ToTextString(ClickMenu menu);
}

/// An operation of a slot. Unlike a function object it can be compared, and so be taken off an entry again.
struct SlotCall {
    Ref<Item> slot;
    void (Item::*operation)() = nullptr;
};

struct RightClickAction {
    ClickMenu menu = ClickMenu::Use;
    std::vector<SlotCall> actions;
};

/// One entry of the menu.
class RightClickMenuAgent : public Selectable {
public:
    ClickMenu menuType = ClickMenu::Use;
    Ref<Text> viewText;
    /// The scene's own actions. They stay, while a slot's calls serve for one click.
    Event OnClick;

    void describe(Schema& schema) override;
    void start() override { enrol(); }
    void onEnable() override { enrol(); }
    void onPointerClick(const PointerEvent& event) override;

    void SetListener(std::vector<SlotCall> calls) { calls_ = std::move(calls); }
    void AddListener(const std::vector<SlotCall>& calls) { calls_.insert(calls_.end(), calls.begin(), calls.end()); }
    void RemoveListener(const SlotCall& call);
    void RemoveAllListeners() { calls_.clear(); }
    int count() const { return static_cast<int>(calls_.size()); }
    int GetActionsCount() const { return count() + OnClick.actionCount(); }

private:
    void enrol();

    std::vector<SlotCall> calls_;
};

class RightClickMenuManager : public Component {
public:
    static inline Ref<RightClickMenuManager> Instance;

    /// The panel.
    Ref<Rect> root;
    /// Entries add themselves when they are first shown, so the scene lists those that start hidden.
    std::vector<Ref<RightClickMenuAgent>> agents;

    /// Hides the scene's menu, if it has one.
    static void hideAny();

    void describe(Schema& schema) override;
    void onCreate() override;
    void onDisable() override { Hide(); }

    void AddAgent(RightClickMenuAgent& agent) { agents.emplace_back(&agent); }
    bool ContainsAgent(const RightClickMenuAgent& agent) const;
    /// The first entry of that type, or null.
    RightClickMenuAgent* GetAgent(ClickMenu menu) const;
    int AgentCount() const { return static_cast<int>(agents.size()); }
    int GetAgentsListenterSum() const;

    /// Replaces all calls. Those for an entry that the menu lacks are skipped.
    void SetListenter(const std::vector<RightClickAction>& actions);
    /// Both stop with false at an entry that the menu lacks.
    bool AddListenter(ClickMenu menu, const std::vector<SlotCall>& calls);
    bool AddListenter(const std::vector<RightClickAction>& actions);
    void RemoveListenter(ClickMenu menu, const SlotCall& call);
    void RemoveAllListenters();

    /// Shows exactly the entries that have actions.
    void SetEnabled();
    void Show(Vec2 position);
    void Hide();
};

} // namespace korvanth::InventorySystem
