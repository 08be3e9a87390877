// The loop tests of the discrete and frequency outputs: each output fixed at a state or
// frequency the user chooses until "End", and the leave methods that release it again.
#pragma once

#include "items/bindings.h"

namespace discrete_frequency_output_test {
extern const items::SubsystemBindings kBindings;
}
