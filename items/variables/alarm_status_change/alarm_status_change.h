// The status changes of the alarm log's fifty entries and their timestamps, with the two
// arrays that name them by entry number.
#pragma once

#include "items/bindings.h"

namespace alarm_status_change {
extern const items::SubsystemBindings kBindings;
}  // namespace alarm_status_change
