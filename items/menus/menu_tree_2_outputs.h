// Configuration of the outputs, the inputs, the VEDU and RS-485 communication, the printer
// and the discrete events.
#pragma once

#include "items/menus/menu_tree_2.h"

namespace menu_tree_2::outputs {

using namespace menu_entries;

// AO1 is set up through element 1 of dynamic_variables next to primary_variable_code, AO2 through
// element 2 next to secondary_variable_code; each block ends with its fault submenu, a row of
// kFaultSetups.
inline constexpr MenuEntry kAoSetup[] = {
    variable(u"primary_variable_code", kShowValue),
    editDisplay(u"pv_rerange"),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"AO1_CUTOFF", kMenuSite<1069, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"ANALOG_DAMPING", kMenuSite<1070, 29>), kShowValue),
    submenu(u"ao1_fault_setup"),
    variable(u"secondary_variable_code", kShowValue),
    editDisplay(u"sv_rerange"),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"AO2_CUTOFF", kMenuSite<1076, 29>)),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"ANALOG_DAMPING", kMenuSite<1077, 29>), kShowValue),
    submenu(u"ao2_fault_setup"),
};
// The frequency output uses element 3 of dynamic_variables, next to tertiary_variable_code;
// fo_scaling_method is the only entry here without kShowValue, and fo_fault_code and
// fo_fault_level also appear in the fo_fault_setup_menu row of kFaultSetups.
inline constexpr MenuEntry kFoSetup[] = {
    variable(u"tertiary_variable_code", kShowValue),
    variable(u"fo_scaling_method"),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZFREQ", kMenuSite<1090, 29>), kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZRATE", kMenuSite<1091, 29>), kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"PULSES_UNIT", kMenuSite<1092, 29>), kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"UNITS_PULSE", kMenuSite<1093, 29>), kShowValue),
    variable(u"pulse_width", kShowValue),
    variable(u"fo_polarity", kShowValue),
    variable(u"fo_power", kShowValue),
    variable(u"fo_fault_code", kShowValue),
    variable(u"fo_fault_level", kShowValue),
};
// Assignment, polarity and fault indication of each of the three discrete outputs, then two flow
// switch settings.
inline constexpr MenuEntry kDoSetupMenu[] = {
    variable(u"do1_assignment", kShowValue),
    variable(u"do1_polarity", kShowValue),
    variable(u"do1_FaultIndication", kShowValue),
    variable(u"do2_assignment", kShowValue),
    variable(u"do2_polarity", kShowValue),
    variable(u"do2_FaultIndication", kShowValue),
    variable(u"do3_assignment", kShowValue),
    variable(u"do3_polarity", kShowValue),
    variable(u"do3_FaultIndication", kShowValue),
    variable(u"flow_switch_setpoint", kShowValue),
    variable(u"flow_switch_variable_assignment", kShowValue),
};
inline constexpr MenuEntry kDiSetupMenu[] = {
    variable(u"di1_polarity", kShowValue),
    variable(u"di2_polarity", kShowValue),
};
// fi_scaling_method has no kShowValue, like fo_scaling_method in kFoSetup.
inline constexpr MenuEntry kFiSetup[] = {
    variable(u"fi_scaling_method"),
    variable(u"fi_freq_factor", kShowValue),
    variable(u"fi_flow_rate_factor", kShowValue),
    variable(u"fi_flow_units", kShowValue),
    variable(u"fi_pulsesPerUnit", kShowValue),
    variable(u"fi_unitsPerPulse", kShowValue),
    variable(u"fi_k_factor", kShowValue),
};
// The variable assignment submenu first, then polling address, preambles, burst mode, burst
// command and the four burst variable codes.
inline constexpr MenuEntry kVEDUConfig[] = {
    submenu(u"VEDU_var_assign"),
    variable(u"polling_address", kShowValue),
    variable(u"response_preambles", kShowValue),
    variable(u"burst_mode_select", kShowValue),
    variable(u"burst_command_number", kShowValue),
    variable(u"burst_variable_code_1", kShowValue),
    variable(u"burst_variable_code_2", kShowValue),
    variable(u"burst_variable_code_3", kShowValue),
    variable(u"burst_variable_code_4", kShowValue),
};
// Primary, secondary and tertiary codes also appear in kAoSetup and kFoSetup, so each can be
// edited from two menus.
inline constexpr MenuEntry kVEDUVarAssign[] = {
    variable(u"primary_variable_code", kShowValue),
    variable(u"secondary_variable_code", kShowValue),
    variable(u"tertiary_variable_code", kShowValue),
    variable(u"fourth_variable_code", kShowValue),
};
// The five communication parameters before the fault code carry no flags; printer_setup is reached
// from this menu and is bound in kNamed.
inline constexpr MenuEntry kRS485Config[] = {
    variable(u"rs485_protocol"), variable(u"rs485_baudrate"), variable(u"rs485_parity"),
    variable(u"rs485_stop"),     variable(u"modbus_address"), variable(u"dig_comm_fault_code", kShowValue),
    submenu(u"printer_setup"),
};
inline constexpr MenuEntry kPrinterSetup[] = {
    variable(u"printer_type", kShowValue),          variable(u"data_bits", kShowValue),
    variable(u"lines_per_page", kShowValue),        variable(u"number_of_tickets", kShowValue),
    variable(u"start_number", kShowValue),          variable(u"paper_check_enable", kShowValue),
    variable(u"characters_per_second", kShowValue), variable(u"printer_buffer_size", kShowValue),
};

inline constexpr Menu ao_setup{u"AO Setup|fr|Config SA|de|Einrichten AO", kAoSetup, kRules};
inline constexpr Menu fo_setup{u"FO Setup|fr|Config sortie imp|de|Einrichten FO", kFoSetup, kRules};
inline constexpr Menu do_setup_menu{u"DO Setup|fr|Config sorties TOR|de|DO Setup", kDoSetupMenu, kRules};
inline constexpr Menu di_setup_menu{u"DI Setup|fr|Config entrées TOR|de|DI Setup", kDiSetupMenu, kRules};
inline constexpr Menu fi_setup{u"FI Setup|fr|Config Entrée Imp|de|FI Setup", kFiSetup, kRules};
// Besides de and fr, this label carries a fourth language tag.
inline constexpr Menu VEDU_config{u"VEDU output|fr|Sortie VEDU|de|VEDU Ausgang|kt|.b.VEDU .e.syuturyoku", kVEDUConfig,
                                  kRules};
inline constexpr Menu VEDU_var_assign{u"Var Assignment|fr|Affectation variables|de|Zuweisung Variable", kVEDUVarAssign,
                                      kRules};
inline constexpr Menu RS485_config{u"RS485 Setup|de|RS485 Einstellung|fr|Config RS485", kRS485Config, kRules};
inline constexpr Menu printer_setup{u"Printer Setup|fr|Config imprimante|de|Drucker Setup", kPrinterSetup, kRules};

// Discrete event N: the code of the process variable it watches, its type and its setpoints.
struct Event {
    // Binding name, config_pcN for event N.
    std::u16string_view name;
    Text label;
    // Variable names of the four entries of EventMenu, in that order.
    std::u16string_view code, type, setpointA, setpointB;
};
inline constexpr Event kEvents[] = {
    {u"config_pc1", u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", u"pc1_varcode", u"pc1_type",
     u"pc1_setpointA", u"pc1_setpointB"},
    {u"config_pc2", u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2", u"pc2_varcode", u"pc2_type",
     u"pc2_setpointA", u"pc2_setpointB"},
    {u"config_pc3", u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", u"pc3_varcode", u"pc3_type",
     u"pc3_setpointA", u"pc3_setpointB"},
    {u"config_pc4", u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4", u"pc4_varcode", u"pc4_type",
     u"pc4_setpointA", u"pc4_setpointB"},
    {u"config_pc5", u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5", u"pc5_varcode", u"pc5_type",
     u"pc5_setpointA", u"pc5_setpointB"},
};
template <std::size_t I>
struct EventMenu {
    static constexpr const Event& row = kEvents[I];
    // All four entries are editable, with kShowValue only; views::EventViewMenu shows the same
    // type and setpoints read-only.
    static constexpr MenuEntry entries[] = {
        variable(row.code, kShowValue),
        variable(row.type, kShowValue),
        variable(row.setpointA, kShowValue),
        variable(row.setpointB, kShowValue),
    };
    static constexpr Menu menu{row.label, entries, kRules};
};

// An output's fault indication and fault level.
struct FaultSetup {
    // Binding name; the first two rows' names are the submenu strings in kAoSetup.
    std::u16string_view name;
    Text label;
    std::u16string_view code, level;
};
inline constexpr FaultSetup kFaultSetups[] = {
    {u"ao1_fault_setup", u"AO1 Fault Setup|de|AO1 Fehler Einstellung|fr|Config défaut MA1", u"ao_1_fault_code",
     u"ao_1_fault_level"},
    {u"ao2_fault_setup", u"AO2 Fault Setup|de|AO2 Fehler Einstellung|fr|Config défaut MA2", u"ao_2_fault_code",
     u"ao_2_fault_level"},
    {u"fo_fault_setup_menu", u"FO Fault Setup|de|FO Fehler Einstellung|fr|Config défaut SI", u"fo_fault_code",
     u"fo_fault_level"},
};
template <std::size_t I>
struct FaultSetupMenu {
    static constexpr const FaultSetup& row = kFaultSetups[I];
    // Fault code, then fault level, both editable.
    static constexpr MenuEntry entries[] = {variable(row.code, kShowValue), variable(row.level, kShowValue)};
    static constexpr Menu menu{row.label, entries, kRules};
};

// Nine hand-written menus; the events and the fault setups come from families in kMenus.
inline constexpr MenuBinding kNamed[] = {
    {u"ao_setup", definitionBuilder<ao_setup>},
    {u"fo_setup", definitionBuilder<fo_setup>},
    {u"do_setup_menu", definitionBuilder<do_setup_menu>},
    {u"di_setup_menu", definitionBuilder<di_setup_menu>},
    {u"fi_setup", definitionBuilder<fi_setup>},
    {u"VEDU_config", definitionBuilder<VEDU_config>},
    {u"VEDU_var_assign", definitionBuilder<VEDU_var_assign>},
    {u"RS485_config", definitionBuilder<RS485_config>},
    {u"printer_setup", definitionBuilder<printer_setup>},
};

// Nine named bindings, then five event bindings, then three fault setup bindings, seventeen in
// all, in that order.
inline constexpr auto kMenus =
    joined(kNamed, familyBindings<kEvents, EventMenu>(), familyBindings<kFaultSetups, FaultSetupMenu>());

}  // namespace menu_tree_2::outputs
