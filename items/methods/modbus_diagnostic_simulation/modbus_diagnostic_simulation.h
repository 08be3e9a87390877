// The Modbus register methods, which read or write one coil or register of the device; the
// diagnostic action method, which starts one of the device's actions; the simulation methods,
// which set up a simulated mass flow, temperature or density.
#pragma once

#include "items/bindings.h"
#include "items/recipes/method_run.h"
#include "items/recipes/text.h"

namespace modbus_diagnostic_simulation {
extern const items::SubsystemBindings kModbusPart, kDiagnosticPart, kSimulationPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kModbusPart, &kDiagnosticPart, &kSimulationPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

}  // namespace modbus_diagnostic_simulation
