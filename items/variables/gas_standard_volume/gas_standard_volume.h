// The gas standard volume: its configuration and unit selections, and the gas volume flow,
// total and inventory, the flow one family of the live zero flow's shape.
#pragma once

#include "items/bindings.h"
#include "items/recipes/variable.h"

namespace gas_standard_volume {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kConfigurationPart, kFlowPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kConfigurationPart, &kFlowPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The total and inventory units, copied from units_code in this order.
inline constexpr LONG kGasVolumeTotalUnitCodes[] = {40, 41, 42, 43, 112, 46, 110, 111, 113, 124, 166, 167, 168, 253};
}  // namespace gas_standard_volume
