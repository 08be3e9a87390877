// The hot key menu, which the host reaches by its name alone, and the simulation and Modbus
// menus of the detailed setup: named items only, nothing resolved.
#pragma once

#include "items/menus/menu_tree_3.h"

namespace menu_tree_3::hot_key {

using namespace menu_entries;

// Four entries: a method, two edit displays and the freq_rerange_menu submenu, the same submenu
// that kZdvBasicSetup in menus.cpp lists last.
inline constexpr MenuEntry kHotKey[] = {
    method(u"view_xmtr_status"),
    editDisplay(u"pv_hot_rerange"),
    editDisplay(u"sv_hot_rerange"),
    submenu(u"freq_rerange_menu"),
};
// Only the enable flag is editable. The three write methods follow it, then the mode, fixed value,
// amplitude limits and period of mass flow, temperature and density, each shown read only.
inline constexpr MenuEntry kSetupSimulationMode[] = {
    variable(u"varEnable_Simulation_Mode", kShowValue),
    method(u"write_simulation_params_massflow"),
    method(u"write_simulation_params_temp"),
    method(u"write_simulation_params_Density"),
    variable(u"varMass_Flow_Simulation_Mode", kShowValue | kReadOnly),
    variable(u"varMass_Flow_Fixed_Value", kShowValue | kReadOnly),
    variable(u"varMass_Flow_Minimum_Amplitude_of_waveform", kShowValue | kReadOnly),
    variable(u"varMass_Flow_Maximum_Amplitude_of_waveform", kShowValue | kReadOnly),
    variable(u"varMass_Flow_period_of_waveform", kShowValue | kReadOnly),
    variable(u"varTemperature__Simulation_Mode", kShowValue | kReadOnly),
    variable(u"varTemperature_Fixed_Value", kShowValue | kReadOnly),
    variable(u"varTemperature_Minimum_Amplitude_of_waveform", kShowValue | kReadOnly),
    variable(u"varTemperature_Maximum_Amplitude_of_waveform", kShowValue | kReadOnly),
    variable(u"varTemperature_period_of_waveform", kShowValue | kReadOnly),
    variable(u"vDensity__Simulation_Mode", kShowValue | kReadOnly),
    variable(u"vDensity_Fixed_Value", kShowValue | kReadOnly),
    variable(u"vDensity_Minimum_Amplitude_of_waveform", kShowValue | kReadOnly),
    variable(u"vDensity_Maximum_Amplitude_of_waveform", kShowValue | kReadOnly),
    variable(u"vDensity_period_of_waveform", kShowValue | kReadOnly),
};
// Two methods and no variables, so this menu shows no values of its own.
inline constexpr MenuEntry kModbusData[] = {
    method(u"read_modbus_register"),
    method(u"write_modbus_register"),
};

// A label holds the English text first, then texts that each follow a |code| tag. modbus_data
// below has only the English text.
inline constexpr Menu hot_key{u"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-", kHotKey, kRules};
inline constexpr Menu setup_simulation_mode{
    u"Setup simulation mode|de|Einstellung Simulations Modus|fr|Paramétrage du mode de simulation",
    kSetupSimulationMode, kRules};
inline constexpr Menu modbus_data{u"Modbus Data", kModbusData, kRules};

inline constexpr MenuBinding kMenus[] = {
    {u"hot_key", definitionBuilder<hot_key>},
    {u"setup_simulation_mode", definitionBuilder<setup_simulation_mode>},
    {u"modbus_data", definitionBuilder<modbus_data>},
};

}  // namespace menu_tree_3::hot_key
