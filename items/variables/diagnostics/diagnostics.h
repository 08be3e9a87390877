// Diagnostics, status words, simulation, device information, display and Modbus settings, and
// what their builders share.
#pragma once

#include "items/bindings.h"
#include "items/recipes/variable.h"

namespace diagnostics {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kStatusWordsPart, kSimulationPart, kMeasurementsPart, kModbusPart,
    kDeviceInformationPart, kDisplayClockPart;
inline constexpr const items::SubsystemBindings* kParts[] = {
    &kStatusWordsPart, &kSimulationPart, &kMeasurementsPart, &kModbusPart, &kDeviceInformationPart, &kDisplayClockPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The rows of a Disabled/Enabled switch, made by each variable that holds them.
inline constexpr EnumRow kDisabledEnabledRows[] = {
    {0,
     u"Disabled"
     u"|de|nicht aktiv"
     u"|fr|Désactivé",
     u""},
    {1,
     u"Enabled"
     u"|de|aktiv"
     u"|fr|Activé",
     u""},
};
}  // namespace diagnostics
