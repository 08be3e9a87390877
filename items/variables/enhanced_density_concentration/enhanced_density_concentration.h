// The enhanced density values (density at reference, in specific gravity units and in degrees
// Baume) and the concentration, with their unit variables and collections.
#pragma once

#include "items/bindings.h"

namespace enhanced_density_concentration {
extern const items::SubsystemBindings kBindings;
}  // namespace enhanced_density_concentration
