// The service menus: test, loop test, output trims, readings, calibration, sensor test
// points, status words and frequency output scaling.
#pragma once

#include "items/menus/menu_tree_1.h"

namespace menu_tree_1::service {

using namespace menu_entries;

// ---------------------------------------------------------------------------------------
// Service menus: test, loop test, output trims, readings, calibration.

inline constexpr MenuEntry kTestStatusMenu[] = {
    method(u"view_xmtr_status"),
    method(u"self_test"),
};
// Every loop test entry is a method, one per output; none is a variable.
inline constexpr MenuEntry kLoopTestMenu[] = {
    method(u"fix_ao_1"), method(u"fix_ao_2"), method(u"fix_frequency"),
    method(u"fix_do_1"), method(u"fix_do_2"), method(u"fix_do_3"),
};
// These are four trim methods: two analog trims, then the scaled trims for the first and second
// analog outputs.
inline constexpr MenuEntry kTrimOutputsMenu[] = {
    method(u"analog_1_trim"),
    method(u"analog_2_trim"),
    method(u"scaled_dac_trim"),
    method(u"scaled_dac_trim_ao2"),
};
// rt_freq is the only variable here, shown read-only. The three discrete output states are read
// through methods instead.
inline constexpr MenuEntry kReadOutputsMenu[] = {
    variable(u"rt_freq", kShowValue | kReadOnly),
    method(u"read_do_1_state"),
    method(u"read_do_2_state"),
    method(u"read_do_3_state"),
};
// The discrete input states are read through methods, and the input frequency is a read-only
// variable placed last.
inline constexpr MenuEntry kReadInputsMenu[] = {
    method(u"read_di_1_state"),
    method(u"read_di_2_state"),
    variable(u"fi_input_frequency", kShowValue | kReadOnly),
};
// config_auto_zero and dens_trim are bound in menu tree II's calibration part. These submenu
// strings must match the names bound there.
inline constexpr MenuEntry kZdvCalibration[] = {
    submenu(u"config_auto_zero"),
    submenu(u"dens_trim"),
    method(u"meth_meter_verification"),
};
// ---------------------------------------------------------------------------------------
// Sensor test points, status words, frequency output scaling.

inline constexpr MenuEntry kTubeDiag[] = {
    submenu(u"status_word_menu"),
    variable(u"tube_amplitude_L", kShowValue | kReadOnly),
    variable(u"tube_amplitude_R", kShowValue | kReadOnly),
    variable(u"tube_freq", kShowValue | kReadOnly),
    variable(u"drive_digital_value", kShowValue | kReadOnly),
    variable(u"board_temp_brovan", kShowValue | kReadOnly),
    variable(u"case_temp", kShowValue | kReadOnly),
    variable(u"var_live_zero", kShowValue | kReadOnly),
    variable(u"var_Input_voltage", kShowValue | kReadOnly),
    variable(u"Actual_Target_Amplitude", kShowValue | kReadOnly),
    variable(u"Average_sensor_temp", kShowValue | kReadOnly),
    variable(u"Minimum_sensor_temp", kShowValue | kReadOnly),
    variable(u"Maximum_sensor_temp", kShowValue | kReadOnly),
    variable(u"Maximum_electronics_temp", kShowValue | kReadOnly),
    variable(u"Minimum_electronics_temp", kShowValue | kReadOnly),
    variable(u"Average_electronics_temp", kShowValue | kReadOnly),
    variable(u"Wire_RTD_resistance", kShowValue | kReadOnly),
    variable(u"Meter_RTD_resistance", kShowValue | kReadOnly),
    variable(u"Line_RTD_resistance", kShowValue | kReadOnly),
    variable(u"Power_cycle_count", kShowValue | kReadOnly),
    variable(u"Power_on_time", kShowValue | kReadOnly),
    variable(u"Drive_current", kShowValue | kReadOnly),
};
// Unlike the test points, the status word entries are plain variables with no kShowValue or
// kReadOnly flags.
inline constexpr MenuEntry kStatusWordMenu[] = {
    variable(u"Word_419"), variable(u"Word_420"), variable(u"Word_421"), variable(u"Word_422"),
    variable(u"Word_423"), variable(u"Word_424"), variable(u"Word_433"), variable(u"Word_434"),
};
// fo_range is bound in menu tree II's calibration part, where it shows four members of element 3
// of dynamic_variables and the pulse width.
inline constexpr MenuEntry kFreqRerangeMenu[] = {
    variable(u"fo_scaling_method"),
    submenu(u"fo_range"),
};

// Each label holds the English text first, then each translation after a |code| marker. The order
// of languages varies from menu to menu; here de comes before fr.
inline constexpr Menu test_status_menu{u"Test/Status|de|Test/Status|fr|Test/Etat", kTestStatusMenu, kRules};
// This label and the calibration label carry a kt entry besides fr and de. Most service labels
// have only de and fr.
inline constexpr Menu loop_test_menu{u"Loop test|fr|Test boucle|de|Meßkreistest|kt|ru-putesuto", kLoopTestMenu, kRules};
// The label list runs past the line limit, so kRules goes onto a second line.
inline constexpr Menu trim_outputs_menu{u"Trim Outputs|fr|Ajustage sorties|de|Abgleich Ausgänge", kTrimOutputsMenu,
                                        kRules};
inline constexpr Menu read_outputs_menu{u"Read Outputs|fr|Visu sorties|de|Lese Ausgänge", kReadOutputsMenu, kRules};
inline constexpr Menu read_inputs_menu{u"Read Inputs|fr|Visu entrées|de|Lese Eingänge", kReadInputsMenu, kRules};
inline constexpr Menu zdv_calibration{u"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn", kZdvCalibration,
                                      kRules};
// This menu has twenty-two entries. The first is the status word submenu, and the rest are
// read-only readings.
inline constexpr Menu tube_diag{u"Test Points|de|Testpunkte|fr|Points tests", kTubeDiag, kRules};
inline constexpr Menu status_word_menu{u"Status Words|de|Status Wörter|fr|Mots d’état", kStatusWordMenu, kRules};
inline constexpr Menu freq_rerange_menu{u"Freq scaling|de|Skal.Frequenzausg.|fr|Mise à échelle imp", kFreqRerangeMenu,
                                        kRules};

// Each menu is bound under the name its submenu entries use. The top part's zdv_diag_service list
// and the status_word_menu entry in kTubeDiag resolve through these names.
inline constexpr MenuBinding kMenus[] = {
    {u"test_status_menu", definitionBuilder<test_status_menu>},
    {u"loop_test_menu", definitionBuilder<loop_test_menu>},
    {u"trim_outputs_menu", definitionBuilder<trim_outputs_menu>},
    {u"read_outputs_menu", definitionBuilder<read_outputs_menu>},
    {u"read_inputs_menu", definitionBuilder<read_inputs_menu>},
    {u"zdv_calibration", definitionBuilder<zdv_calibration>},
    {u"tube_diag", definitionBuilder<tube_diag>},
    {u"status_word_menu", definitionBuilder<status_word_menu>},
    {u"freq_rerange_menu", definitionBuilder<freq_rerange_menu>},
};

}  // namespace menu_tree_1::service
