// The display precision table: 21 rows, each pairing the device variable code of a process
// variable with the number of decimal places shown for it. The code variables over the
// process variable code table, the precisions, the two arrays that reach both halves of a row
// by its code, and the index over them.
#pragma once

#include "items/bindings.h"

namespace display_precision {
extern const items::SubsystemBindings kBindings;
}  // namespace display_precision
