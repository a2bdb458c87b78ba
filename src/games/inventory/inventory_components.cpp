/*
 * Hands the inventory's component types to the scene registry in three calls: data and storage,
 * the view, then the XML, bundle and test tools.
 */
#include "games/inventory/inventory_components.h"

#include "engine/content/registry.h"
#include "games/inventory/item_data_controller.h"
#include "games/inventory/item_grid.h"
#include "games/inventory/tools/asset_bundle.h"
#include "games/inventory/tools/test_scripts.h"
#include "games/inventory/tools/xml_viewer.h"
#include "games/inventory/tools/xml_writer.h"
#include "games/inventory/view/drag.h"
#include "games/inventory/view/gradient.h"
#include "games/inventory/view/item.h"
#include "games/inventory/view/item_background.h"
#include "games/inventory/view/right_click_menu.h"
#include "games/inventory/view/tool_tip.h"

namespace korvanth {

void registerInventoryComponents(Registry& registry) {
    using namespace InventorySystem;
    // The using directive above lets the types of the nested InventorySystem namespace stand here
    // unqualified. Test tools such as TEST_AddItem sit directly in korvanth and would resolve
    // without it.
    registry.add<ItemDataController, BagGear, ItemGrid>();
    registry.add<InventoryManager, InventoryView, Item, ItemBackground, ColorManager, MouseDrag, DragItem, ToolTip,
                 ToolTipSetting, RightClickMenuAgent, RightClickMenuManager, Gradient>();
    registry.add<TEST_XMLWriter, TEST_XMLLoader, TEST_LoadAsset, TEST_AddItem, TEST_ToolTip, TEST_ShowToolTip,
                 TEST_TEST, col_test, TriggerLogger>();
}

} // namespace korvanth
