// The scaled trim of the second analog output: its zero and gain trimmed against a reference
// meter read on a scale of the user's choosing.
#pragma once

#include "items/bindings.h"

namespace scaled_analog_output_trim {
extern const items::SubsystemBindings kBindings;
}
