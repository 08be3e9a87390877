// The arrays of device variables, dynamic variables and analog outputs.
#pragma once

#include "items/bindings.h"
#include "items/recipes/array.h"

namespace transmitter_arrays {
extern const items::SubsystemBindings kBindings;

// Each array a definition for the array recipe.
extern const ArrayDef transmitter_variables, transmitter_variables_1, pv_array, sv_array, tv_array, qv_array,
    event_variables, dynamic_variables, ao_array;
}  // namespace transmitter_arrays
