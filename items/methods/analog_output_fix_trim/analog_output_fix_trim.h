// The analog output methods: fixing an output at a chosen current, trimming it at 4 and 20 mA
// against a reference meter, and the leave methods that release it again. Each method of an
// output pair is one body over its output's row.
#pragma once

#include "items/bindings.h"
#include "items/recipes/method_run.h"

namespace analog_output_fix_trim {
extern const items::SubsystemBindings kBindings;

// An output's analog value, dynamic_variables[element].ANALOG_VALUE, at one place of the file.
template <SHORT Element, int Line, int ElementColumn, int MemberColumn>
constexpr RunTimeReference kAnalogValue{u"dynamic_variables",
                                        {.constant = Element},
                                        u"ANALOG_VALUE",
                                        kRunTimeSite<kMethodDdFile, Line, ElementColumn, MemberColumn>};

}  // namespace analog_output_fix_trim
