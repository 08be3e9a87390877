// The meter verification variables: the control and state of a run, its figures, and the six
// datasets with the array through which an index selects one.
#pragma once

#include "items/bindings.h"

namespace meter_verification {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kRunPart, kFiguresPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kRunPart, &kFiguresPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};
}  // namespace meter_verification
