// The Modbus register methods, which read or write one coil or register of the device, and
// the diagnostic action method, which starts one of the device's actions.
#pragma once

#include "items/bindings.h"
#include "items/recipes/text.h"

namespace modbus_diagnostic_simulation {
extern const items::SubsystemBindings kModbusPart, kDiagnosticPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kModbusPart, &kDiagnosticPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The texts of a method: its label and its help (null for none).
struct MethodTexts {
    Text label;
    const Text* help;
};
}  // namespace modbus_diagnostic_simulation
