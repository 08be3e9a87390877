// The status of one alarm, and the device's alarm log: fifty entries, 0 to 49, each held by
// the variables numbered like it (history, alarm code, status change, its timestamp), each
// family gathered in an array whose element N names the family's variable N.
#pragma once

#include <cstddef>

#include "items/bindings.h"
#include "items/recipes/array.h"
#include "items/recipes/family.h"

namespace alarm_history {
extern const items::SubsystemBindings kBindings;

inline constexpr std::size_t kLogEntries = 50;

// The elements of a log array: element N has index N and names the variable Prefix<N>; its
// description and help are "".
template <FixedText Prefix>
inline constexpr auto kLogElements = family<kLogEntries>([]<std::size_t N> {
    return namedElement(SHORT{N}, u"", kNumbered<Prefix, N>.view(), KindVariable);
});
}  // namespace alarm_history
