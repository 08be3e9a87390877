// Menu tree III: the review menus, the upload list, the hot key menu and the simulation and
// Modbus menus.
#pragma once

#include "items/bindings.h"
#include "items/recipes/menu.h"

namespace menu_tree_3 {

// A missing element is reported twice; a collection member not found leaves its entry without
// a reference.
inline constexpr MenuRules kRules = kElementTwiceMenuRules;

extern const items::SubsystemBindings kBindings;

}  // namespace menu_tree_3
