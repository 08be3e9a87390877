// The mass flow and temperature process variables, the device configuration variables that
// precede them, and their collections.
#pragma once

#include "items/bindings.h"

namespace mass_flow_temperature {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kConfigurationPart, kProcessValuesPart, kLimitsPart, kRangesPart, kUnitsPart,
    kFrequencyScalingPart, kCollectionsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {
    &kConfigurationPart, &kProcessValuesPart,    &kLimitsPart,     &kRangesPart,
    &kUnitsPart,         &kFrequencyScalingPart, &kCollectionsPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The codes of the two unit variables, whose descriptions are copied from units_code.
inline constexpr LONG kMassFlowUnitCodes[] = {70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
                                              80, 81, 82, 83, 84, 85, 86, 87, 88, 253};
inline constexpr LONG kTemperatureUnitCodes[] = {32, 33, 34, 35};
}  // namespace mass_flow_temperature
