/*
 * Binds each device command builder to its catalogue name for the device_commands subsystem. Each
 * entry pairs a name with commandBuilder instantiated on the Command constant of the same
 * spelling. The table is exposed only through kBindings, which the subsystem list in
 * items/bindings.cpp includes, so the dispatchers can find these builders by name.
 */
#include "items/commands/commands.h"

namespace device_commands {
namespace {

// The name string and the template argument are matched by hand, and the compiler does not check
// that they agree. A misspelt name leaves that catalogue item unbound, and its command object
// stays unchanged, while the builder meant for it is never reached.
constexpr shell::Binding<shell::CmdBuilder> kCommands[] = {
    {u"read_static_data_material_and_sensor", commandBuilder<read_static_data_material_and_sensor>},
    {u"write_static_data_material_and_sensor", commandBuilder<write_static_data_material_and_sensor>},
    {u"read_static_data_setup_parameters", commandBuilder<read_static_data_setup_parameters>},
    {u"write_direction_configuration", commandBuilder<write_direction_configuration>},
    {u"write_density_limits", commandBuilder<write_density_limits>},
    {u"read_static_data_special_mass_units", commandBuilder<read_static_data_special_mass_units>},
    {u"read_flocal_number", commandBuilder<read_flocal_number>},
    {u"write_data_special_mass_units", commandBuilder<write_data_special_mass_units>},
    {u"read_static_data_special_volume_units", commandBuilder<read_static_data_special_volume_units>},
    {u"write_data_special_volume_units", commandBuilder<write_data_special_volume_units>},
    {u"write_flow_cal_number", commandBuilder<write_flow_cal_number>},
    {u"write_frequency_output_factors", commandBuilder<write_frequency_output_factors>},
    {u"read_frequency_output_factors", commandBuilder<read_frequency_output_factors>},
    {u"enter_fixed_freq_mode", commandBuilder<enter_fixed_freq_mode>},
    {u"write_max_pulse_width", commandBuilder<write_max_pulse_width>},
    {u"read_max_pulse_width", commandBuilder<read_max_pulse_width>},
    {u"read_discrete_input_assignment", commandBuilder<read_discrete_input_assignment>},
    {u"write_discrete_input_assignment", commandBuilder<write_discrete_input_assignment>},
    {u"read_discrete_input_state", commandBuilder<read_discrete_input_state>},
    {u"read_discrete_input_action_assignment", commandBuilder<read_discrete_input_action_assignment>},
    {u"write_discrete_input_action_assignment", commandBuilder<write_discrete_input_action_assignment>},
    {u"read_discrete_output_state", commandBuilder<read_discrete_output_state>},
    {u"write_discrete_output_assignment", commandBuilder<write_discrete_output_assignment>},
    {u"read_discrete_output_assignment", commandBuilder<read_discrete_output_assignment>},
    {u"enter_fixed_do_mode", commandBuilder<enter_fixed_do_mode>},
    {u"read_frequency_input_factors", commandBuilder<read_frequency_input_factors>},
    {u"write_frequency_input_factors", commandBuilder<write_frequency_input_factors>},
    {u"read_frequency_input_process_variables", commandBuilder<read_frequency_input_process_variables>},
    {u"read_misc_vedu_parameters", commandBuilder<read_misc_vedu_parameters>},
    {u"read_flow_switch_setpoint", commandBuilder<read_flow_switch_setpoint>},
    {u"write_flow_switch_setpoint", commandBuilder<write_flow_switch_setpoint>},
    {u"zdv_totalizer_control", commandBuilder<zdv_totalizer_control>},
    {u"read_print_screen_assignment", commandBuilder<read_print_screen_assignment>},
    {u"write_print_screen_assignment", commandBuilder<write_print_screen_assignment>},
    {u"read_printer_setup", commandBuilder<read_printer_setup>},
    {u"write_printer_setup", commandBuilder<write_printer_setup>},
    {u"read_vorrelseries_parameters", commandBuilder<read_vorrelseries_parameters>},
    {u"write_vorrelseries_parameters", commandBuilder<write_vorrelseries_parameters>},
    {u"read_zeroing_time", commandBuilder<read_zeroing_time>},
    {u"write_zeroing_time", commandBuilder<write_zeroing_time>},
    {u"read_temperature_cal_factor", commandBuilder<read_temperature_cal_factor>},
    {u"write_temperature_cal_factor", commandBuilder<write_temperature_cal_factor>},
};

}  // namespace

// constinit requires this to be initialized at compile time, so it is ready before any dynamic
// initialization, including the first call to subsystems(). Only the commands span is set, so
// every other kind and parts stay empty.
constinit const items::SubsystemBindings kBindings{.commands = kCommands};

}  // namespace device_commands
