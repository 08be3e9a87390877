// The meter verification method, which starts the device's verification and follows it to its
// result, and its abort method, which stops the verification.
#pragma once

#include "items/bindings.h"

namespace meter_verification_methods {
extern const items::SubsystemBindings kBindings;
}  // namespace meter_verification_methods
