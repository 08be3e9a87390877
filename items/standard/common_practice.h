// The common-practice commands 34 to 109 and what their definitions are made of.
#pragma once

#include "items/bindings.h"
#include "items/recipes/command.h"

namespace common_practice {
extern const items::SubsystemBindings kBindings;

// Each command a definition for the command recipe.
extern const Command write_pv_damping_value, write_pv_range_values, write_pv_units, write_pv_sensor_serial_number,
    enter_exit_fixed_pv_current_mode, set_pv_zero, trim_pv_current_dac_zero, trim_pv_current_dac_gain,
    reset_configuration_change_flag, eeprom_control, perform_transmitter_self_test, read_additional_transmitter_status,
    write_number_of_response_preambles, write_burst_transmitter_variables, write_burst_command_number,
    burst_mode_control, read_transmitter_variable_assignments, write_transmitter_variable_assignments,
    set_transmitter_variable_zero, write_transmitter_variable_units, write_transmitter_variable_damping_value,
    read_transmitter_variable_information, read_analog_output_information, read_analog_output_and_percent_of_range,
    read_dynamic_variables_and_pv_analog_output, read_analog_output_endpoint_values,
    write_analog_output_analog_damping_value, write_analog_output_range_values, enter_exit_fixed_analog_output_mode,
    trim_analog_output_zero, trim_analog_output_gain;

// The DD source of the references in these commands, and one position in it.
inline constexpr FixedText kCommon7{uR"(00\\03\\0701\\COMMON7.DDL)"};
template <int Line, int Column>
inline constexpr ReferenceSite at = kSite<kCommon7, Line, Column>;

inline constexpr DataItem kResponseCode = var(u"response_code");
inline constexpr DataItem kDeviceStatus = var(u"device_status");

// A reply of the two status bytes alone, and a transaction of nothing else.
inline constexpr DataItem kStatusReply[] = {kResponseCode, kDeviceStatus};
inline constexpr Transaction kStatusOnly[] = {{.reply = kStatusReply}};

// Member of the collection that element `index` of `dynamic_variables` refers to.
constexpr DataItem dynamicVariable(SHORT index, std::u16string_view member, const ReferenceSite& site) {
    return resolved(elementMember(u"dynamic_variables", {.constant = index}, member, site));
}
// Member of the collection that the element of `dynamic_variables` refers to whose index is
// the current value of `analog_output_code`.
constexpr DataItem analogOutput(std::u16string_view member, const ReferenceSite& site) {
    return resolved(elementMember(u"dynamic_variables", {.variable = u"analog_output_code"}, member, site));
}
// Member of the collection that the element of `transmitter_variables` refers to whose index
// is the current value of `transmitter_variable_code`.
constexpr DataItem transmitterVariable(std::u16string_view member, const ReferenceSite& site) {
    return resolved(elementMember(u"transmitter_variables", {.variable = u"transmitter_variable_code"}, member, site));
}

}  // namespace common_practice
