// Diagnostics, status words, simulation, device information, display and Modbus settings, and
// what their builders share.
#pragma once

#include "items/bindings.h"
#include "items/recipes/variable.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"

namespace diagnostics {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kStatusWordsPart, kSimulationPart, kMeasurementsPart, kModbusPart,
    kDeviceInformationPart, kDisplayClockPart;
inline constexpr const items::SubsystemBindings* kParts[] = {
    &kStatusWordsPart, &kSimulationPart, &kMeasurementsPart, &kModbusPart, &kDeviceInformationPart, &kDisplayClockPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The rows of a Disabled/Enabled switch.
using communication_discrete_io::kDisabledEnabledRows;
}  // namespace diagnostics
