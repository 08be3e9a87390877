// Common-practice and device status variables: operating modes, the extended device status,
// the transmitter-specific status bytes, the analog output flags, the index variables over
// the transmitter variable arrays, the EEPROM selection, response preambles and burst mode.
#pragma once

#include <span>

#include "items/bindings.h"
#include "items/recipes/bit_enum.h"

namespace status_variables {

extern const items::SubsystemBindings kBindings;

// A transmitter-specific status byte: read only, class flags 8, 10 and 9, eight bits with
// status class 0.
struct StatusByte {
    Text label;
    Text help;
    std::span<const BitRow> bits;
};
// xmtr_specific_status_0 to xmtr_specific_status_12, in byte order.
extern const StatusByte kXmtrStatusBytes[13];

// A family of analog output flags: one bit per output, with status class 5.
struct OutputFlags {
    Text label;
    Text help;
    // The description of output n is "AO" n english "|fr|SA" n french "|de|AA" n german
    // "|kt|.b.AO" n japanese.
    Text english, french, german, japanese;
};
extern const OutputFlags kSaturatedOutputs, kFixedOutputs;

// An index variable over one array. Its label, help and edit action ("" where it has none).
struct IndexVariable {
    Text array;
    Text label;
    Text help;
    Text editAction;
};

// The two rows 0 off and 1 on.
extern const EnumRow kOffOnRows[2];

}  // namespace status_variables
