/*
 * Runs the right-click menu: a single manager keeps the entries, and each entry keeps the calls
 * that a click on it will run. Calls reach an entry through the manager, which finds it by its
 * ClickMenu value. They must be in place before Show, because Show decides from the action counts
 * which entries appear. A click uses up the slot's calls and closes the panel, while the scene's
 * own OnClick actions stay.
 */
#include "games/inventory/view/right_click_menu.h"

#include "core/show.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "games/inventory/singleton.h"
#include "games/inventory/view/item.h"

namespace korvanth::InventorySystem {

std::string ExtensionMethod::ToTextString(ClickMenu menu) {
    constexpr const char* words[] = {"使用", "装备", "删除", "出售"};
    const auto index = static_cast<std::size_t>(menu);
    return index < std::size(words) ? words[index] : "无法解析";
}

void RightClickMenuAgent::describe(Schema& schema) {
    Selectable::describe(schema);
    KORVANTH_SETTINGS(schema, menuType, viewText, OnClick);
}

// Runs from both start and onEnable, hence the ContainsAgent test: an entry listed twice would be
// counted twice in GetAgentsListenterSum.
void RightClickMenuAgent::enrol() {
    showText(viewText, ExtensionMethod::ToTextString(menuType));
    RightClickMenuManager* manager = RightClickMenuManager::Instance;
    if (!manager)
        Log::info("remember delete this if you build");
    else if (!manager->ContainsAgent(*this))
        manager->AddAgent(*this);
}

void RightClickMenuAgent::onPointerClick(const PointerEvent& event) {
    if (accepts(event)) {
        OnClick();
        // The list is emptied before the first call runs. An operation may thus add calls for a
        // later click without disturbing this loop, and a call without a slot is passed over.
        for (const SlotCall& call : std::exchange(calls_, {}))
            if (call.slot)
                std::invoke(call.operation, *call.slot);
    }
    // Also reached when the entry does not accept the click, so the menu closes either way.
    RightClickMenuManager::hideAny();
}

void RightClickMenuAgent::RemoveListener(const SlotCall& call) {
    // Slot and operation must both match, and only the first match goes: a call added twice
    // remains once.
    const auto found = std::ranges::find_if(calls_, [&](const SlotCall& held) {
        return held.slot.get() == call.slot.get() && held.operation == call.operation;
    });
    if (found != calls_.end())
        calls_.erase(found);
}

void RightClickMenuManager::hideAny() {
    if (Instance)
        Instance->Hide();
}

void RightClickMenuManager::describe(Schema& schema) {
    Component::describe(schema);
    KORVANTH_SETTINGS(schema, root, agents);
}

void RightClickMenuManager::onCreate() {
    keepFirst(*this);
}

bool RightClickMenuManager::ContainsAgent(const RightClickMenuAgent& agent) const {
    return std::ranges::any_of(agents, [&](const RightClickMenuAgent* listed) { return listed == &agent; });
}

// With two entries of one type, the later one gets no calls through the manager.
RightClickMenuAgent* RightClickMenuManager::GetAgent(ClickMenu menu) const {
    for (RightClickMenuAgent* agent : agents)
        if (agent->menuType == menu)
            return agent;
    return nullptr;
}

int RightClickMenuManager::GetAgentsListenterSum() const {
    int sum = 0;
    for (const RightClickMenuAgent* agent : agents)
        sum += agent->GetActionsCount();
    return sum;
}

void RightClickMenuManager::SetListenter(const std::vector<RightClickAction>& actions) {
    // Clears all the entries, not just those named in the actions, so nothing is left from the
    // slot clicked before.
    RemoveAllListenters();
    for (const RightClickAction& action : actions)
        AddListenter(action.menu, action.actions);
}

bool RightClickMenuManager::AddListenter(ClickMenu menu, const std::vector<SlotCall>& calls) {
    RightClickMenuAgent* agent = GetAgent(menu);
    if (agent)
        agent->AddListener(calls);
    return agent != nullptr;
}

bool RightClickMenuManager::AddListenter(const std::vector<RightClickAction>& actions) {
    // Stops at the first entry that is missing, but keeps what was added before it. For Use, Sell,
    // Delete in a menu without Sell, Use gets its calls and Delete does not.
    return std::ranges::all_of(
        actions, [this](const RightClickAction& action) { return AddListenter(action.menu, action.actions); });
}

void RightClickMenuManager::RemoveListenter(ClickMenu menu, const SlotCall& call) {
    if (RightClickMenuAgent* agent = GetAgent(menu))
        agent->RemoveListener(call);
}

void RightClickMenuManager::RemoveAllListenters() {
    for (RightClickMenuAgent* agent : agents)
        agent->RemoveAllListeners();
}

void RightClickMenuManager::SetEnabled() {
    // The count includes the scene's OnClick actions, so an entry that has those appears even
    // without a slot's calls.
    for (const RightClickMenuAgent* agent : agents)
        showObjectOf(agent, agent->GetActionsCount() > 0);
}

void RightClickMenuManager::Show(Vec2 position) {
    SetEnabled();
    object().setLocalPosition(withDepth(position));
    showObjectOf(root, true);
}

void RightClickMenuManager::Hide() {
    showObjectOf(root, false);
}

} // namespace korvanth::InventorySystem
