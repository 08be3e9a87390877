/*
 * Joins the menu bindings of the top, service, setup and alarm log parts into one list, and
 * publishes it as menu tree I's subsystem bindings.
 */
#include "items/menus/menu_tree_1.h"

#include "items/menus/menu_tree_1_alarm_log.h"
#include "items/menus/menu_tree_1_service.h"
#include "items/menus/menu_tree_1_setup.h"
#include "items/menus/menu_tree_1_top.h"
#include "items/recipes/family.h"

namespace menu_tree_1 {
namespace {

constexpr auto kMenus = joined(top::kMenus, service::kMenus, setup::kMenus, alarm_log::kMenus);

}  // namespace

constinit const items::SubsystemBindings kBindings{.menus = kMenus};

}  // namespace menu_tree_1
