// The device status and alarm methods: the self test, the transmitter status view and the
// discrete event and output status methods, which read the additional status of command 48;
// the alarm severity, acknowledge and history methods, which name alarms by their number.
#pragma once

#include "items/bindings.h"
#include "items/recipes/method_run.h"
#include "items/recipes/text.h"

namespace status_alarm {
extern const items::SubsystemBindings kStatusPart, kAlarmPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kStatusPart, &kAlarmPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

}  // namespace status_alarm
