// The universal commands and the identity variables they carry.
#pragma once

#include "items/bindings.h"
#include "items/recipes/command.h"

namespace universal {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kCommandsPart, kVariablesPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kCommandsPart, &kVariablesPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The universal commands, each a definition for the command recipe.
extern const Command read_unique_identifier, read_pv, read_pv_current_and_percent_range,
    read_dynamic_variables_and_pv_current, write_polling_address, read_unique_identifier_with_tag, read_message,
    read_tag_descriptor_date, read_pv_sensor_info, read_pv_output_info, read_final_assembly_number, write_message,
    write_tag_descriptor_date, write_final_assembly_number;
}  // namespace universal
