// The device's menu tree from the root menu down to the alarm history.
#pragma once

#include "items/bindings.h"

namespace menus {

extern const items::SubsystemBindings kBindings;

}  // namespace menus
