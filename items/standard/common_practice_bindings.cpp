/*
 * Publishes the common-practice commands to the shell as a table from name to builder. Each entry
 * pairs a command's name with commandBuilder instantiated on that command's definition. The
 * definition lives in one of the sibling common_practice_*.cpp files and is reached through the
 * extern declarations in common_practice.h. kBindings then hands out the table as this subsystem's
 * commands.
 */
#include "items/standard/common_practice.h"

namespace common_practice {
namespace {

// Each of the 31 commands declared in common_practice.h appears here exactly once, under the same
// name as its variable. The rows do not follow command-number order. A command that is defined but
// has no row here is not part of this table.
constexpr shell::Binding<shell::CmdBuilder> kCommands[] = {
    {u"write_pv_damping_value", commandBuilder<write_pv_damping_value>},
    {u"write_pv_range_values", commandBuilder<write_pv_range_values>},
    {u"reset_configuration_change_flag", commandBuilder<reset_configuration_change_flag>},
    {u"eeprom_control", commandBuilder<eeprom_control>},
    {u"enter_exit_fixed_pv_current_mode", commandBuilder<enter_exit_fixed_pv_current_mode>},
    {u"perform_transmitter_self_test", commandBuilder<perform_transmitter_self_test>},
    {u"set_pv_zero", commandBuilder<set_pv_zero>},
    {u"write_pv_units", commandBuilder<write_pv_units>},
    {u"trim_pv_current_dac_zero", commandBuilder<trim_pv_current_dac_zero>},
    {u"trim_pv_current_dac_gain", commandBuilder<trim_pv_current_dac_gain>},
    {u"read_additional_transmitter_status", commandBuilder<read_additional_transmitter_status>},
    {u"write_pv_sensor_serial_number", commandBuilder<write_pv_sensor_serial_number>},
    {u"read_transmitter_variable_assignments", commandBuilder<read_transmitter_variable_assignments>},
    {u"write_transmitter_variable_assignments", commandBuilder<write_transmitter_variable_assignments>},
    {u"set_transmitter_variable_zero", commandBuilder<set_transmitter_variable_zero>},
    {u"write_transmitter_variable_units", commandBuilder<write_transmitter_variable_units>},
    {u"read_transmitter_variable_information", commandBuilder<read_transmitter_variable_information>},
    {u"write_transmitter_variable_damping_value", commandBuilder<write_transmitter_variable_damping_value>},
    {u"write_number_of_response_preambles", commandBuilder<write_number_of_response_preambles>},
    {u"read_analog_output_and_percent_of_range", commandBuilder<read_analog_output_and_percent_of_range>},
    {u"read_dynamic_variables_and_pv_analog_output", commandBuilder<read_dynamic_variables_and_pv_analog_output>},
    {u"read_analog_output_information", commandBuilder<read_analog_output_information>},
    {u"write_analog_output_analog_damping_value", commandBuilder<write_analog_output_analog_damping_value>},
    {u"write_analog_output_range_values", commandBuilder<write_analog_output_range_values>},
    {u"enter_exit_fixed_analog_output_mode", commandBuilder<enter_exit_fixed_analog_output_mode>},
    {u"trim_analog_output_zero", commandBuilder<trim_analog_output_zero>},
    {u"trim_analog_output_gain", commandBuilder<trim_analog_output_gain>},
    {u"read_analog_output_endpoint_values", commandBuilder<read_analog_output_endpoint_values>},
    {u"write_burst_transmitter_variables", commandBuilder<write_burst_transmitter_variables>},
    {u"write_burst_command_number", commandBuilder<write_burst_command_number>},
    {u"burst_mode_control", commandBuilder<burst_mode_control>},
};

}  // namespace

// constinit makes the compiler reject any initialization of kBindings that would have to run at
// startup. Another file's static initializer can therefore read it without depending on the order
// in which files are initialized.
constinit const items::SubsystemBindings kBindings{.commands = kCommands};

}  // namespace common_practice
