// The five discrete events (process comparators) and the twenty lines of the process monitor:
// their variables, the collections that group them by number and the arrays that reach them.
#pragma once

#include "items/bindings.h"
#include "items/recipes/variable.h"

namespace discrete_events_monitors {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kDiscreteEventsPart, kProcessMonitorsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kDiscreteEventsPart, &kProcessMonitorsPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// An index that reaches an event or a monitor line by its number.
struct NumberIndex {
    Text label;
    Text array;
};
// Label, the index type over the array, then class flag 12; no help, no handling.
inline void numberIndex(VarBuild& b, const NumberIndex& v) {
    b.label(v.label);
    b.indexType(v.array);
    b.classes({12});
}
}  // namespace discrete_events_monitors
