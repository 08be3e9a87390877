// The review menus: the device, its sensor characterization, its process variables and its
// outputs, each value shown read only.
#pragma once

#include "items/menus/menu_tree_3.h"

namespace menu_tree_3::review {

using namespace menu_entries;

// Review lists show every value, read only.
inline constexpr unsigned kReviewed = kShowValue | kReadOnly;

// Every plain variable in the four lists goes through this helper, so reviewed(u"tag") is
// variable(u"tag", kShowValue | kReadOnly). Changing kReviewed changes them all at once. The
// resolved member entries in kReviewOutputInfo do not use this helper and pass kReviewed
// themselves, so they must be changed along with it.
inline constexpr MenuEntry reviewed(std::u16string_view name) { return variable(name, kReviewed); }

// The device's identity, its sensor characterization and settings, its process variable
// settings, and its outputs and inputs: plain variables and members of the dynamic variables.

inline constexpr MenuEntry kReviewDeviceInfo[] = {
    reviewed(u"private_label_distributor"),
    reviewed(u"device_type"),
    reviewed(u"tag"),
    reviewed(u"descriptor"),
    reviewed(u"message"),
    reviewed(u"date"),
    reviewed(u"device_id"),
    reviewed(u"output_opt_brd"),
    reviewed(u"final_assembly_number"),
    reviewed(u"serial_number"),
    reviewed(u"sensor_model"),
    reviewed(u"zdv_flange_type"),
    reviewed(u"sensor_matl"),
    reviewed(u"liner_matl"),
    reviewed(u"software_revision"),
    reviewed(u"hardware_revision"),
    reviewed(u"universal_revision"),
    reviewed(u"ETO_number"),
    reviewed(u"ETO_number_core_processor"),
    reviewed(u"World_area_weights_measures_security"),
    reviewed(u"software_rev_core_processor"),
    reviewed(u"device_type_core_processor"),
    reviewed(u"VEDU_dev_ID_core_processor"),
};
// Sensor factors and coefficients, the D and K density constants in pairs, pressure compensation,
// petroleum correction, polling of two external transmitters and batch settings. The same names
// appear in kUploadVariables but in another order; there, for example, D1 to D4 precede tempcal
// and K1 to K4. Each list must therefore be edited on its own.
inline constexpr MenuEntry kReviewCalibrationInfo[] = {
    reviewed(u"flocal"),
    reviewed(u"fcf"),
    reviewed(u"flow_tgco"),
    reviewed(u"flow_fqco"),
    reviewed(u"D1"),
    reviewed(u"K1"),
    reviewed(u"D2"),
    reviewed(u"K2"),
    reviewed(u"D3"),
    reviewed(u"K3"),
    reviewed(u"D4"),
    reviewed(u"K4"),
    reviewed(u"DCoef"),
    reviewed(u"DT"),
    reviewed(u"dens_tgco"),
    reviewed(u"dens_fqco1"),
    reviewed(u"dens_fqco2"),
    reviewed(u"FD"),
    reviewed(u"tempcal"),
    reviewed(u"flow_pres_factor"),
    reviewed(u"dens_pres_factor"),
    reviewed(u"zero_pres_factor"),
    reviewed(u"enable_pres_comp"),
    reviewed(u"static_pressure"),
    reviewed(u"api_ctl_table_type"),
    reviewed(u"api_thermal_exp_coeff"),
    reviewed(u"api_ref_temp"),
    reviewed(u"enable_api"),
    reviewed(u"poll_ctrl_1"),
    reviewed(u"poll_var_1"),
    reviewed(u"xmtr_tag_1"),
    reviewed(u"poll_ctrl_2"),
    reviewed(u"poll_var_2"),
    reviewed(u"xmtr_tag_2"),
    reviewed(u"batch_preset_number"),
    reviewed(u"batch_flow_source"),
    reviewed(u"batch_to"),
    reviewed(u"batch_en_reset_on_start"),
    reviewed(u"batch_en_count_up"),
    reviewed(u"batch_en_ignore_alarms"),
    reviewed(u"batch_alarm_to"),
};
// Units, cutoffs and damping per process variable, then flow direction, slug limits and the
// special mass and volume units. All are plain variables and none is taken from dynamic_variables.
// No volume flow or temperature damping is listed here, while kUploadVariables does list
// temp_digital_damping.
inline constexpr MenuEntry kReviewXmtrInfo[] = {
    reviewed(u"mass_flow_digital_units"),
    reviewed(u"mass_flow_digital_cutoff"),
    reviewed(u"mass_flow_digital_damping"),
    reviewed(u"vol_flow_digital_units"),
    reviewed(u"vol_flow_digital_cutoff"),
    reviewed(u"met_direct"),
    reviewed(u"dens_digital_units"),
    reviewed(u"dens_digital_cutoff"),
    reviewed(u"dens_digital_damping"),
    reviewed(u"pres_digital_units"),
    reviewed(u"sluglo"),
    reviewed(u"slughi"),
    reviewed(u"slug_duration"),
    reviewed(u"temp_digital_units"),
    reviewed(u"sp_volume"),
    reviewed(u"sp_volume_fact"),
    reviewed(u"sp_volume_time"),
    reviewed(u"sp_volume_rate_text"),
    reviewed(u"sp_mass"),
    reviewed(u"sp_mass_fact"),
    reviewed(u"sp_mass_time"),
    reviewed(u"sp_mass_rate_text"),
};
// The only review list with resolved entries. Each takes a member of the dynamic_variables element
// chosen by a constant: 1 for the first analog output, 2 for the second and 3 for the frequency
// output. These entries bypass reviewed, so they carry kReviewed as resolved's second argument,
// and each has its own kMenuSite pair. Some groups, such as the printer settings, list their items
// in a different order from kUploadVariables.
inline constexpr MenuEntry kReviewOutputInfo[] = {
    // First analog output.
    reviewed(u"primary_variable_code"),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"LOWER_RANGE_VALUE", kMenuSite<1861, 29>),
             kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"UPPER_RANGE_VALUE", kMenuSite<1862, 29>),
             kReviewed),
    reviewed(u"ma_1_cutoff"),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"ANALOG_DAMPING", kMenuSite<1864, 29>), kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"LOWER_ENDPOINT_VALUE", kMenuSite<1865, 29>),
             kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"UPPER_ENDPOINT_VALUE", kMenuSite<1866, 29>),
             kReviewed),
    reviewed(u"ao_1_fault_code"),
    reviewed(u"ao_1_fault_level"),
    // Second analog output.
    reviewed(u"secondary_variable_code"),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"LOWER_RANGE_VALUE", kMenuSite<1870, 29>),
             kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"UPPER_RANGE_VALUE", kMenuSite<1871, 29>),
             kReviewed),
    reviewed(u"ma_2_cutoff"),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"ANALOG_DAMPING", kMenuSite<1873, 29>), kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"LOWER_ENDPOINT_VALUE", kMenuSite<1874, 29>),
             kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"UPPER_ENDPOINT_VALUE", kMenuSite<1875, 29>),
             kReviewed),
    reviewed(u"ao_2_fault_code"),
    reviewed(u"ao_2_fault_level"),
    // Frequency output.
    reviewed(u"tertiary_variable_code"),
    reviewed(u"fo_polarity"),
    reviewed(u"fo_power"),
    reviewed(u"fo_fault_code"),
    reviewed(u"fo_fault_level"),
    reviewed(u"fo_scaling_method"),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZFREQ", kMenuSite<1884, 29>), kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZRATE", kMenuSite<1885, 29>), kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"PULSES_UNIT", kMenuSite<1886, 29>), kReviewed),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"UNITS_PULSE", kMenuSite<1887, 29>), kReviewed),
    reviewed(u"pulse_width"),
    // Discrete outputs.
    reviewed(u"do1_assignment"),
    reviewed(u"do1_polarity"),
    reviewed(u"do2_assignment"),
    reviewed(u"do2_polarity"),
    reviewed(u"do3_assignment"),
    reviewed(u"do3_polarity"),
    reviewed(u"flow_switch_setpoint"),
    // Discrete inputs.
    reviewed(u"di1_polarity"),
    reviewed(u"di2_polarity"),
    // Frequency input.
    reviewed(u"fi_scaling_method"),
    reviewed(u"fi_freq_factor"),
    reviewed(u"fi_flow_rate_factor"),
    reviewed(u"fi_flow_units"),
    reviewed(u"fi_pulsesPerUnit"),
    reviewed(u"fi_unitsPerPulse"),
    reviewed(u"fi_k_factor"),
    // RS-485.
    reviewed(u"rs485_protocol"),
    reviewed(u"rs485_baudrate"),
    reviewed(u"rs485_parity"),
    reviewed(u"rs485_stop"),
    reviewed(u"modbus_address"),
    reviewed(u"dig_comm_fault_code"),
    // Printer.
    reviewed(u"printer_type"),
    reviewed(u"data_bits"),
    reviewed(u"lines_per_page"),
    reviewed(u"number_of_tickets"),
    reviewed(u"start_number"),
    reviewed(u"paper_check_enable"),
    reviewed(u"characters_per_second"),
    reviewed(u"printer_buffer_size"),
    // Communication and burst mode.
    reviewed(u"polling_address"),
    reviewed(u"request_preambles"),  // where the other communication lists name response_preambles
    reviewed(u"burst_mode_select"),
    reviewed(u"burst_command_number"),
    reviewed(u"burst_variable_code_1"),
    reviewed(u"burst_variable_code_2"),
    reviewed(u"burst_variable_code_3"),
    reviewed(u"burst_variable_code_4"),
};

// Each review menu passes kRules as its third argument, unlike the menus in menus.cpp, which give
// only a label and entries.
inline constexpr Menu review_device_info{u"Device info|de|Geräte Info|fr|Info transmetteur", kReviewDeviceInfo, kRules};
// Same label text as characterize_info in menus.cpp, so the two menus show the same title although
// their entries differ.
inline constexpr Menu review_calibration_info{u"Charize sensor|de|Anpassung Sensor|fr|Caract du capteur",
                                              kReviewCalibrationInfo, kRules};
// The German text is tagged first here, then the French. Tag order is not the same across all
// labels in these files.
inline constexpr Menu review_xmtr_info{u"Fld dev vars|de|Geräte Variablen|fr|Variables transmetteur", kReviewXmtrInfo,
                                       kRules};
// Outputs, inputs, communication, printer and burst settings all share this one menu, the longest
// of the four review lists.
inline constexpr Menu review_output_info{u"Outputs|de|Ausgänge|fr|Sorties", kReviewOutputInfo, kRules};

// The keys match the four submenu names in kReviewMenu in menus.cpp, which also marks each of
// those submenus kReadOnly. The names must stay equal on both sides.
inline constexpr MenuBinding kMenus[] = {
    {u"review_device_info", definitionBuilder<review_device_info>},
    {u"review_calibration_info", definitionBuilder<review_calibration_info>},
    {u"review_xmtr_info", definitionBuilder<review_xmtr_info>},
    {u"review_output_info", definitionBuilder<review_output_info>},
};

}  // namespace menu_tree_3::review
