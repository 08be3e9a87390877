// The alarm code of each of the alarm log's fifty entries, enumerated over the device's alarm
// codes and texts, and the array that names them by entry number.
#pragma once

#include "items/bindings.h"

namespace alarm_codes {
extern const items::SubsystemBindings kBindings;
}  // namespace alarm_codes
