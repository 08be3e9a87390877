// Menu tree I: the device's menu tree from the root menu down to the alarm history.
#pragma once

#include "items/bindings.h"
#include "items/recipes/menu.h"

namespace menu_tree_1 {

// The entries of this tree resolve by the menu recipe's own rules.
inline constexpr MenuRules kRules{};

extern const items::SubsystemBindings kBindings;

}  // namespace menu_tree_1
