// The display, view and configuration menus below the detailed setup, the process variable
// views and the calibration and device information menus.
#pragma once

#include "items/bindings.h"

namespace menu_tree_2 {

extern const items::SubsystemBindings kBindings;

}  // namespace menu_tree_2
