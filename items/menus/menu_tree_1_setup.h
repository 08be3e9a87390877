// The detailed setup: sensor characterization, the configuration submenus, device
// information, clock, discrete actions and events, and alarm configuration.
#pragma once

#include "items/menus/menu_tree_1.h"

namespace menu_tree_1::setup {

using namespace menu_entries;

// ---------------------------------------------------------------------------------------
// Sensor characterization and the configuration submenus.

inline constexpr MenuEntry kCharacterizeInfo[] = {
    method(u"sensor_setup_meth"),
    submenu(u"flow_char"),
    submenu(u"density_char"),
    variable(u"tempcal", kShowValue),
    submenu(u"pres_comp"),
    submenu(u"zdv_meter_factors"),
    submenu(u"characterize_ext_input"),
    submenu(u"external_temperature"),
};
// This list holds six submenus only. Their names are resolved through the tree's bindings, not by
// anything declared in this part.
inline constexpr MenuEntry kXmtrVars[] = {
    submenu(u"flow_vars"), submenu(u"dens_vars"), submenu(u"temp_vars"),
    submenu(u"pres_vars"), submenu(u"api_vars"),  submenu(u"batcher_vars"),
};
// The list mixes five submenus with one variable, LMV_fault_timeout. That variable also appears in
// the fault reply of commands 180 and 181.
inline constexpr MenuEntry kOutputVars[] = {
    submenu(u"ao_setup"),    submenu(u"fo_setup"),     submenu(u"do_setup_menu"),
    submenu(u"VEDU_config"), submenu(u"RS485_config"), variable(u"LMV_fault_timeout"),
};
// The discrete action menu bound below comes first, ahead of the discrete input and frequency
// input setups.
inline constexpr MenuEntry kInputVars[] = {
    submenu(u"discrete_action_config_menu"),
    submenu(u"di_setup_menu"),
    submenu(u"fi_setup"),
};
// ---------------------------------------------------------------------------------------
// Device information, clock, discrete actions and discrete events.

inline constexpr MenuEntry kZdvDeviceInfo[] = {
    variable(u"tag", kShowValue),
    variable(u"descriptor", kShowValue),
    variable(u"message", kShowValue),
    variable(u"date", kShowValue),
    variable(u"device_id", kShowValue | kReadOnly),
    variable(u"final_assembly_number", kShowValue),
    variable(u"serial_number", kShowValue),
    variable(u"sensor_model", kShowValue),
    variable(u"output_opt_brd", kShowValue | kReadOnly),
    submenu(u"const_materials"),
    submenu(u"device_revs"),
    submenu(u"real_time_clock"),
};
// Each clock field is its own variable with kShowValue. Unlike device_id in the device information
// list, none is marked kReadOnly.
inline constexpr MenuEntry kRealTimeClock[] = {
    variable(u"clock_year", kShowValue),    variable(u"clock_month", kShowValue),
    variable(u"clock_day", kShowValue),     variable(u"clock_hours", kShowValue),
    variable(u"clock_minutes", kShowValue), variable(u"clock_seconds", kShowValue),
};
// The write, read and review methods come in the same order as the alarm severity methods in
// kAlarmInfo. The print screen assignment variable follows them.
inline constexpr MenuEntry kDiscreteActionConfigMenu[] = {
    method(u"write_discrete_assignment_meth"),
    method(u"read_discrete_assignment_meth"),
    method(u"review_discrete_assignment_meth"),
    variable(u"print_screen_assignment"),
};
// Five discrete event submenus, config_pc1 to config_pc5.
inline constexpr MenuEntry kPcInfo[] = {
    submenu(u"config_pc1"), submenu(u"config_pc2"), submenu(u"config_pc3"),
    submenu(u"config_pc4"), submenu(u"config_pc5"),
};
// ---------------------------------------------------------------------------------------
// Alarm configuration (the alarm history is a part of its own).

inline constexpr MenuEntry kAlarmInfo[] = {
    method(u"write_alarm_severity_meth"),
    method(u"read_alarm_severity_meth"),
    method(u"review_alarm_severity_meth"),
    method(u"select_acknowledge_alarm"),
    submenu(u"alarm_log"),
    method(u"refresh_alarm_history"),
};

// Labels follow the service part's form: English first, then translations after |de| or |fr|
// markers.
inline constexpr Menu characterize_info{u"Charize sensor|de|Anpassung Sensor|fr|Caract du capteur", kCharacterizeInfo,
                                        kRules};
inline constexpr Menu xmtr_vars{u"Config fld dev vars|fr|Conf var primaires|de|Fg.Variab.konfig.", kXmtrVars, kRules};
inline constexpr Menu output_vars{u"Config outputs|de|.Konfig. Ausgänge|fr|Config des sorties", kOutputVars, kRules};
inline constexpr Menu input_vars{u"Config inputs|fr|Config des entrées|de|Konfig Eingänge", kInputVars, kRules};
// The device information label also carries a kt entry, which the other setup labels lack.
inline constexpr Menu zdv_device_info{u"Device information|fr|Infos instrument|de|Geräteinformation|kt|debaisu zyouhou",
                                      kZdvDeviceInfo, kRules};
// This is the only label in this part with English text alone and no translations.
inline constexpr Menu real_time_clock{u"Real-time clock", kRealTimeClock, kRules};
inline constexpr Menu discrete_action_config_menu{u"Discrete Actions|fr|Actions TOR|de|Binär Aktion",
                                                  kDiscreteActionConfigMenu, kRules};
inline constexpr Menu pc_info{u"Config Discrete Event|fr|Config Discrete Events|de|Konfig Ereignis", kPcInfo, kRules};
// The alarm history that kAlarmInfo opens as a submenu is bound by the alarm log part under
// alarm_log.
inline constexpr Menu alarm_info{u"Config Alarms|fr|Config des alarmes|de|Konfig Alarme", kAlarmInfo, kRules};

// Every menu of this part is bound under its own name. The top part's detailed setup reaches seven
// of them through these names, while real_time_clock and discrete_action_config_menu are reached
// from kZdvDeviceInfo and kInputVars.
inline constexpr MenuBinding kMenus[] = {
    {u"characterize_info", definitionBuilder<characterize_info>},
    {u"xmtr_vars", definitionBuilder<xmtr_vars>},
    {u"output_vars", definitionBuilder<output_vars>},
    {u"input_vars", definitionBuilder<input_vars>},
    {u"zdv_device_info", definitionBuilder<zdv_device_info>},
    {u"real_time_clock", definitionBuilder<real_time_clock>},
    {u"discrete_action_config_menu", definitionBuilder<discrete_action_config_menu>},
    {u"pc_info", definitionBuilder<pc_info>},
    {u"alarm_info", definitionBuilder<alarm_info>},
};

}  // namespace menu_tree_1::setup
