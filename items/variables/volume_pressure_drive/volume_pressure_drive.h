// The volume flow, volume total and inventory, pressure and drive gain process variables,
// with their collections.
#pragma once

#include "items/bindings.h"
#include "items/recipes/condition.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace volume_pressure_drive {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kDigitalValuesPart, kOutputsPart, kUnitsPart, kCollectionsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kDigitalValuesPart, &kOutputsPart, &kUnitsPart,
                                                             &kCollectionsPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The volume flow ladder over its current upper sensor limit: the mass flow thresholds and
// formats.
inline constexpr FormatLadder kVolumeFlowFormats{u"vol_flow_upper_sensor_limit", kDecimalsByLimit, u".5f"};

// The codes of the unit variables, whose descriptions are copied from units_code, in the
// order the variables hold them.
inline constexpr LONG kVolumeFlowUnitCodes[] = {26, 15, 130, 27, 28,  131, 19, 29, 22,  16,  136, 235, 23,
                                                24, 17, 138, 25, 137, 18,  30, 31, 132, 133, 134, 135, 253};
inline constexpr LONG kVolumeTotalUnitCodes[] = {40, 41, 42, 43, 112, 46, 253};
inline constexpr LONG kPressureUnitCodes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
inline constexpr LONG kDriveGainUnitCodes[] = {57};
}  // namespace volume_pressure_drive
