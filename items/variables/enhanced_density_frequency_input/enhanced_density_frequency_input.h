// The enhanced density quantities (density at reference, in specific gravity units and in
// degrees Baume), the concentration, and the frequency input with the none collection.
#pragma once

#include "items/bindings.h"

namespace enhanced_density_frequency_input {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kDensitiesPart, kConcentrationPart, kFrequencyInputPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kDensitiesPart, &kConcentrationPart,
                                                             &kFrequencyInputPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};
}  // namespace enhanced_density_frequency_input
