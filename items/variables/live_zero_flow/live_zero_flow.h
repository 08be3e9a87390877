// The live zero flow: one flow family, its units the mass flow units, its ladders on the
// mass flow upper sensor limit (the rate factor's on the volume flow's).
#pragma once

#include "items/bindings.h"

namespace live_zero_flow {
extern const items::SubsystemBindings kBindings;
}  // namespace live_zero_flow
