// The upload list: the settings the host writes to the device, in the order it writes them;
// ten of them are members of the dynamic variables. No menu lists it: the host finds it
// through its standard menu entries.
#pragma once

#include "items/menus/menu_tree_3.h"

namespace menu_tree_3::upload {

using namespace menu_entries;

// Every entry is a bare variable or resolved call with no qualifiers, unlike the review lists, so
// nothing here carries kShowValue or kReadOnly. Units come first, ahead of the factors, ranges and
// set points. The dynamic_variables members go in pairs, element 1 then element 2, with upper
// range values before lower ones and damping last. The four scaling members of element 3 follow
// fo_scaling_method, fo_power, fo_polarity and pulse_width. Process monitor codes run pm1 to pm20
// and discrete event settings pc1 to pc5, each in number order.
inline constexpr MenuEntry kUploadVariables[] = {
    // Units.
    variable(u"mass_flow_digital_units"),
    variable(u"temp_digital_units"),
    variable(u"dens_digital_units"),
    variable(u"vol_flow_digital_units"),
    variable(u"pres_digital_units"),
    variable(u"fi_flow_units"),
    // Sensor type.
    variable(u"sens_type_code"),
    // Special unit definitions.
    variable(u"sp_mass"),
    variable(u"sp_volume"),
    variable(u"sp_mass_time"),
    variable(u"sp_volume_time"),
    variable(u"sp_mass_fact"),
    variable(u"sp_volume_fact"),
    // Calibration factors and coefficients, zero, meter factors, pressure compensation.
    variable(u"flocal"),
    variable(u"fcf"),
    variable(u"flow_tgco"),
    variable(u"flow_fqco"),
    variable(u"rt_zero"),
    variable(u"mass_rate_factor"),
    variable(u"vol_rate_factor"),
    variable(u"dens_factor"),
    variable(u"D1"),
    variable(u"D2"),
    variable(u"D3"),
    variable(u"D4"),
    variable(u"tempcal"),
    variable(u"K1"),
    variable(u"K2"),
    variable(u"K3"),
    variable(u"K4"),
    variable(u"DCoef"),
    variable(u"DT"),
    variable(u"dens_tgco"),
    variable(u"dens_fqco1"),
    variable(u"dens_fqco2"),
    variable(u"flow_pres_factor"),
    variable(u"dens_pres_factor"),
    variable(u"zero_pres_factor"),
    variable(u"enable_pres_comp"),
    variable(u"static_pressure"),
    variable(u"FD"),
    // Variable codes of the discrete events.
    variable(u"pc1_varcode"),
    variable(u"pc2_varcode"),
    variable(u"pc3_varcode"),
    variable(u"pc4_varcode"),
    variable(u"pc5_varcode"),
    // Primary to fourth variable codes.
    variable(u"primary_variable_code"),
    variable(u"secondary_variable_code"),
    variable(u"tertiary_variable_code"),
    variable(u"fourth_variable_code"),
    // Device information and construction.
    variable(u"final_assembly_number"),
    variable(u"message"),
    variable(u"tag"),
    variable(u"descriptor"),
    variable(u"date"),
    variable(u"serial_number"),
    variable(u"sensor_model"),
    variable(u"zdv_flange_type"),
    variable(u"sensor_matl"),
    variable(u"liner_matl"),
    variable(u"polling_address"),
    // Types of the discrete events.
    variable(u"pc1_type"),
    variable(u"pc2_type"),
    variable(u"pc3_type"),
    variable(u"pc4_type"),
    variable(u"pc5_type"),
    // Damping.
    variable(u"mass_flow_digital_damping"),
    variable(u"temp_digital_damping"),
    variable(u"dens_digital_damping"),
    // Special unit texts.
    variable(u"sp_mass_rate_text"),
    variable(u"sp_volume_rate_text"),
    variable(u"sp_mass_total_text"),
    variable(u"sp_volume_total_text"),
    // Flow direction, slug flow, zero time.
    variable(u"met_direct"),
    variable(u"slughi"),
    variable(u"sluglo"),
    variable(u"slug_duration"),
    variable(u"max_zero"),
    // Cutoffs.
    variable(u"ma_1_cutoff"),
    variable(u"ma_2_cutoff"),
    variable(u"mass_flow_digital_cutoff"),
    variable(u"vol_flow_digital_cutoff"),
    variable(u"dens_digital_cutoff"),
    // Range values and damping of the primary and secondary variables.
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"UPPER_RANGE_VALUE", kMenuSite<1986, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"UPPER_RANGE_VALUE", kMenuSite<1986, 76>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"LOWER_RANGE_VALUE", kMenuSite<1987, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"LOWER_RANGE_VALUE", kMenuSite<1987, 76>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"ANALOG_DAMPING", kMenuSite<1988, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"ANALOG_DAMPING", kMenuSite<1988, 76>)),
    // Set points of the discrete events.
    variable(u"pc1_setpointA"),
    variable(u"pc1_setpointB"),
    variable(u"pc2_setpointA"),
    variable(u"pc2_setpointB"),
    variable(u"pc3_setpointA"),
    variable(u"pc3_setpointB"),
    variable(u"pc4_setpointA"),
    variable(u"pc4_setpointB"),
    variable(u"pc5_setpointA"),
    variable(u"pc5_setpointB"),
    // Frequency output and the scaling of the tertiary variable.
    variable(u"fo_scaling_method"),
    variable(u"fo_power"),
    variable(u"fo_polarity"),
    variable(u"pulse_width"),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZFREQ", kMenuSite<1996, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZRATE", kMenuSite<1996, 76>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"PULSES_UNIT", kMenuSite<1997, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"UNITS_PULSE", kMenuSite<1997, 76>)),
    // Frequency input scaling.
    variable(u"fi_scaling_method"),
    variable(u"fi_freq_factor"),
    variable(u"fi_flow_rate_factor"),
    variable(u"fi_pulsesPerUnit"),
    variable(u"fi_unitsPerPulse"),
    variable(u"fi_k_factor"),
    // Fault settings.
    variable(u"ao_1_fault_code"),
    variable(u"ao_1_fault_level"),
    variable(u"ao_2_fault_code"),
    variable(u"ao_2_fault_level"),
    variable(u"fo_fault_code"),
    variable(u"fo_fault_level"),
    variable(u"dig_comm_fault_code"),
    // Variable codes of the process monitors.
    variable(u"pm1_varcode"),
    variable(u"pm2_varcode"),
    variable(u"pm3_varcode"),
    variable(u"pm4_varcode"),
    variable(u"pm5_varcode"),
    variable(u"pm6_varcode"),
    variable(u"pm7_varcode"),
    variable(u"pm8_varcode"),
    variable(u"pm9_varcode"),
    variable(u"pm10_varcode"),
    variable(u"pm11_varcode"),
    variable(u"pm12_varcode"),
    variable(u"pm13_varcode"),
    variable(u"pm14_varcode"),
    variable(u"pm15_varcode"),
    variable(u"pm16_varcode"),
    variable(u"pm17_varcode"),
    variable(u"pm18_varcode"),
    variable(u"pm19_varcode"),
    variable(u"pm20_varcode"),
    // Discrete outputs and inputs.
    variable(u"do1_assignment"),
    variable(u"do1_polarity"),
    variable(u"do2_assignment"),
    variable(u"do2_polarity"),
    variable(u"do3_assignment"),
    variable(u"do3_polarity"),
    variable(u"flow_switch_setpoint"),
    variable(u"di1_polarity"),
    variable(u"di2_polarity"),
    // Polling of external devices.
    variable(u"poll_ctrl_1"),
    variable(u"poll_ctrl_2"),
    variable(u"poll_var_1"),
    variable(u"poll_var_2"),
    variable(u"xmtr_tag_1"),
    variable(u"xmtr_tag_2"),
    // Petroleum correction.
    variable(u"api_ctl_table_type"),
    variable(u"api_thermal_exp_coeff"),
    variable(u"api_ref_temp"),
    variable(u"enable_api"),
    // RS-485 and Modbus.
    variable(u"rs485_protocol"),
    variable(u"rs485_baudrate"),
    variable(u"rs485_parity"),
    variable(u"rs485_stop"),
    variable(u"modbus_address"),
    // Printer.
    variable(u"printer_type"),
    variable(u"characters_per_second"),
    variable(u"lines_per_page"),
    variable(u"number_of_tickets"),
    variable(u"start_number"),
    variable(u"paper_check_enable"),
    variable(u"data_bits"),
    variable(u"printer_buffer_size"),
    // Burst mode.
    variable(u"burst_command_number"),
    variable(u"burst_variable_code_1"),
    variable(u"burst_variable_code_2"),
    variable(u"burst_variable_code_3"),
    variable(u"burst_variable_code_4"),
};

// This list and the review lists overlap but are kept separately. rt_zero, sens_type_code, the pc
// and pm settings, fourth_variable_code, temp_digital_damping and max_zero appear only here.
// device_type, device_id, the revisions, the batch settings and burst_mode_select appear only in
// the review lists. Adding a setting to one list does not add it to the other. Like every menu in
// this tree, it takes kRules.
inline constexpr Menu upload_variables{u"Write variables|de|Alle Variablen|fr|Envoyer les variables", kUploadVariables,
                                       kRules};

// The only binding in this header. menu_tree_3.cpp joins it with the review and hot key bindings,
// and its key is the one name under which this menu is bound.
inline constexpr MenuBinding kMenus[] = {
    {u"upload_variables", definitionBuilder<upload_variables>},
};

}  // namespace menu_tree_3::upload
