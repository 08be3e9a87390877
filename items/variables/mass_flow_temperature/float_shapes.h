// The shapes that most float variables of the process variable families share: the steps of
// the shape in its order, with the item's own texts and values as arguments.
#pragma once

#include <optional>

#include "items/recipes/variable.h"

namespace mass_flow_temperature {

// Help, one class flag, label, float type, display format, read.
inline void readOnlyFloat(VarBuild& b, Text help, LONG classFlag, Text label, const Format& display) {
    b.help(help);
    b.classes({classFlag});
    b.label(label);
    b.floatType();
    b.displayFormat(display);
    b.handling({HandlingRead});
}

// Help, one class flag, the constant unit where there is one, label, float type, display
// format, then the same format (a ladder evaluated again) as edit format, read and write.
inline void settableFloat(VarBuild& b, Text help, LONG classFlag, std::optional<Text> unit, Text label,
                          const Format& format) {
    b.help(help);
    b.classes({classFlag});
    if (unit) b.constantUnit(*unit);
    b.label(label);
    b.floatType();
    b.displayFormat(format);
    b.editFormat(format);
    b.handling({HandlingRead, HandlingWrite});
}

}  // namespace mass_flow_temperature
