// The review menus, the upload list, the hot key menu and the simulation and Modbus menus.
#pragma once

#include "items/bindings.h"

namespace menu_tree_3 {

extern const items::SubsystemBindings kBindings;

}  // namespace menu_tree_3
