// The analog output methods: fixing an output at a chosen current, trimming it at 4 and 20 mA
// against a reference meter, and the leave methods that release it again. Each method of an
// output pair is one body over its output's row.
#pragma once

#include "items/bindings.h"

namespace analog_output_fix_trim {
extern const items::SubsystemBindings kBindings;
}
