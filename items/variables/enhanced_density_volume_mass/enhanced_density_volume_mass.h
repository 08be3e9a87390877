// The enhanced density flows (standard volume, net volume and net mass), their totals and
// inventories, with their collections.
#pragma once

#include "items/bindings.h"

namespace enhanced_density_volume_mass {
extern const items::SubsystemBindings kBindings;
}  // namespace enhanced_density_volume_mass
