// The transmitter variable read command.
#pragma once

#include "items/bindings.h"
#include "items/recipes/command.h"

namespace transmitter_variable_read {

extern const items::SubsystemBindings kBindings;

// Command 33 as data for the command recipe.
extern const Command read_transmitter_variables;

}  // namespace transmitter_variable_read
