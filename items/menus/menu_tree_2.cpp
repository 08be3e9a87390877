/*
 * Joins the bindings of menu tree II's display, views, calibration, configuration and outputs
 * parts into one list. That list is then published as this tree's subsystem bindings.
 */
#include "items/menus/menu_tree_2.h"

#include "items/menus/menu_tree_2_calibration.h"
#include "items/menus/menu_tree_2_configuration.h"
#include "items/menus/menu_tree_2_display.h"
#include "items/menus/menu_tree_2_outputs.h"
#include "items/menus/menu_tree_2_views.h"
#include "items/recipes/family.h"

namespace menu_tree_2 {
namespace {

constexpr auto kMenus =
    joined(display::kMenus, views::kMenus, calibration::kMenus, configuration::kMenus, outputs::kMenus);

}  // namespace

constinit const items::SubsystemBindings kBindings{.menus = kMenus};

}  // namespace menu_tree_2
