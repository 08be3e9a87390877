// The device's own commands, each a definition for the command recipe.
#pragma once

#include "items/bindings.h"
#include "items/recipes/command.h"

namespace device_commands {
extern const items::SubsystemBindings kBindings;

// Sensor static data and setup parameters
extern const Command read_static_data_material_and_sensor, write_static_data_material_and_sensor,
    read_static_data_setup_parameters, write_direction_configuration, write_density_limits;
// Special units and flow calibration factor
extern const Command read_static_data_special_mass_units, read_flocal_number, write_data_special_mass_units,
    read_static_data_special_volume_units, write_data_special_volume_units, write_flow_cal_number;
// Frequency output
extern const Command write_frequency_output_factors, read_frequency_output_factors, enter_fixed_freq_mode,
    write_max_pulse_width, read_max_pulse_width;
// Discrete inputs
extern const Command read_discrete_input_assignment, write_discrete_input_assignment, read_discrete_input_state,
    read_discrete_input_action_assignment, write_discrete_input_action_assignment;
// Discrete outputs
extern const Command read_discrete_output_state, write_discrete_output_assignment, read_discrete_output_assignment,
    enter_fixed_do_mode;
// Frequency input
extern const Command read_frequency_input_factors, write_frequency_input_factors,
    read_frequency_input_process_variables;
// Flow switch, totalizer control and VEDU settings
extern const Command read_misc_vedu_parameters, read_flow_switch_setpoint, write_flow_switch_setpoint,
    zdv_totalizer_control;
// Printer
extern const Command read_print_screen_assignment, write_print_screen_assignment, read_printer_setup,
    write_printer_setup;
// Calibration coefficients, zeroing time and temperature calibration
extern const Command read_vorrelseries_parameters, write_vorrelseries_parameters, read_zeroing_time, write_zeroing_time,
    read_temperature_cal_factor, write_temperature_cal_factor;

// Commands 178 to 223.
// Zeroing information, fault outputs and alarm severity
extern const Command write_zeroing_info, read_zeroing_info, write_fault_output_params, read_fault_output_params,
    write_alarm_severity, read_alarm_severity;
// Zeroing stop, density calibration, alarm log entry, flowing and additional density parameters
extern const Command stop_zeroing, density_calibration, reset_log, flowing_density_calibration,
    read_flowing_density_parameters, write_flowing_density_parameters, read_additional_density_parameters,
    write_additional_density_parameters;
// Polling setup, cutoffs and present frequency
extern const Command write_polling_setup_params, read_polling_setup_params, read_specified_cutoff,
    write_specified_cutoff, read_present_freq;
// Density parameters, pressure compensation and meter factors
extern const Command read_density_parameters, write_density_parameters, write_pressure_compensation_factors,
    read_pressure_compensation_factors, write_meter_factors, read_meter_factors;
// Diagnostics, API and external temperature configuration, RS-485 setup
extern const Command read_enhanced_diags, read_additional_diags, read_api_configuration, write_api_configuration,
    read_external_temperature_configuration, write_external_temperature_configuration, read_rs485_setup_params,
    write_rs485_setup_params;
// Batcher, feature key, process monitors, current ED curve, process comparators and display
// precision
extern const Command zdv_batcher_control, read_batch_data, read_batch_preset_number, write_batch_preset_number,
    read_batch_preset_data, write_batch_preset_data, read_batch_setup_data, write_batch_setup_data;
extern const Command read_feature_key, read_process_monitor_setup, write_process_monitor_setup, read_current_ed_curve,
    write_current_ed_curve;
extern const Command write_process_comparator_variable_assignment, read_process_comparator_variable_assignment,
    write_process_comparator_parameters, read_process_comparator_parameters;
extern const Command read_display_precision, write_display_precision;
// Modbus data value, alarm acknowledge, diagnostic action, gas standard volume, simulation,
// meter verification and real-time clock
extern const Command read_MODBUS_DATA_VALUE, write_MODBUS_DATA_VALUE, acknowledge_alarm, perf_varDiagnostic_Action_Code;
extern const Command read_GAS_STANDARD_VOLUME_PARAMETERS, write_GAS_STANDARD_VOLUME_PARAMETERS,
    write_SIMULATION_MODE_PARAMETERS, read_SIMULATION_MODE_PARAMETERS, read_real_time_clock, write_real_time_clock;
extern const Command write_meter_verification_data, read_meter_verification_data, read_meter_verification_indexed_data;

}  // namespace device_commands
