// The sensor setup, API setup and auto zero methods, with the abort method that stops a
// zeroing: each an attributes builder and a body on the method run, bound in its own file.
#pragma once

#include "items/bindings.h"
#include "items/recipes/method_run.h"
#include "items/recipes/text.h"

namespace sensor_setup_auto_zero {

extern const items::SubsystemBindings kSensorSetupPart, kApiSetupPart, kAutoZeroPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kSensorSetupPart, &kApiSetupPart, &kAutoZeroPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

}  // namespace sensor_setup_auto_zero
