// Menu tree II: the display, view and configuration menus below the detailed setup, the
// process variable views and the calibration and device information menus.
#pragma once

#include "items/bindings.h"
#include "items/recipes/menu.h"

namespace menu_tree_2 {

// A missing element is reported twice; a collection member not found leaves its entry without
// a reference.
inline constexpr MenuRules kRules = kElementTwiceMenuRules;

extern const items::SubsystemBindings kBindings;

}  // namespace menu_tree_2
