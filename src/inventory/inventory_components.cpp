/*
 * Registers the inventory's components in three groups: the data and its grids, what is seen and
 * dragged, and the tools for trying things out.
 */
#include "inventory/inventory_components.h"

#include "engine/scene/registry.h"
#include "inventory/item_data_controller.h"
#include "inventory/item_grid.h"
#include "inventory/tools/asset_bundle.h"
#include "inventory/tools/test_scripts.h"
#include "inventory/tools/xml_viewer.h"
#include "inventory/tools/xml_writer.h"
#include "inventory/view/drag.h"
#include "inventory/view/gradient.h"
#include "inventory/view/item.h"
#include "inventory/view/item_background.h"
#include "inventory/view/right_click_menu.h"
#include "inventory/view/tool_tip.h"

namespace korvanth {

void registerInventoryComponents(Registry& registry) {
    using namespace InventorySystem;
    registry.add<ItemDataController, BagGear, ItemGrid>();
    registry.add<InventoryManager, InventoryView, Item, ItemBackground, ColorManager, MouseDrag, DragItem, ToolTip,
                 ToolTipSetting, RightClickMenuAgent, RightClickMenuManager, Gradient>();
    // No condition surrounds these, so they are registered wherever the others are. Their names
    // must stay distinct from those of the other components.
    registry.add<TEST_XMLWriter, TEST_XMLLoader, TEST_LoadAsset, TEST_AddItem, TEST_ToolTip, TEST_ShowToolTip,
                 TEST_TEST, col_test, TriggerLogger>();
}

} // namespace korvanth
