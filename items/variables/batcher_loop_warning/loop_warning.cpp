// The settings that the loop warning covers: one element per setting, each naming its
// variable directly. Nothing in the package reads the list; it is there for the host.
#include "items/recipes/array.h"
#include "items/recipes/code_table.h"
#include "items/variables/batcher_loop_warning/batcher_loop_warning.h"

namespace batcher_loop_warning {
namespace {

// Builds one array element at compile time by handing namedElement the index, kNoneText and the
// variable's name, with KindVariable as the element's kind. The index is a SHORT, so each index
// written in kSettings must fit that type. Because the function is constexpr, all of kSettings is
// assembled during compilation and no element is constructed at run time.
constexpr ArrayElementDef setting(SHORT index, std::u16string_view variable) {
    // kNoneText is passed in the same position for every element, so elements differ only in their
    // index and variable name. To change what an element is called, edit kSettings, not this
    // helper.
    return namedElement(index, kNoneText, variable, KindVariable);
}

// In ascending index order; 3, 13, 18 and 24 have no element.
constexpr ArrayElementDef kSettings[] = {
    setting(0, u"mass_flow_additional_analog_damping"),
    setting(1, u"mass_flow_upper_range_value"),
    setting(2, u"mass_flow_lower_range_value"),
    setting(4, u"mass_flow_digital_cutoff"),
    setting(5, u"mass_flow_digital_damping"),
    setting(6, u"mass_flow_hzfreq"),
    setting(7, u"mass_flow_hzrate"),
    setting(8, u"mass_flow_p_u"),
    setting(9, u"mass_flow_u_p"),
    setting(10, u"temp_additional_analog_damping"),
    setting(11, u"temp_upper_range_value"),
    setting(12, u"temp_lower_range_value"),
    setting(14, u"temp_digital_damping"),
    setting(15, u"dens_additional_analog_damping"),
    setting(16, u"dens_upper_range_value"),
    setting(17, u"dens_lower_range_value"),
    setting(19, u"dens_digital_damping"),
    setting(20, u"vol_flow_digital_cutoff"),
    setting(21, u"vol_flow_additional_analog_damping"),
    setting(22, u"vol_flow_upper_range_value"),
    setting(23, u"vol_flow_lower_range_value"),
    setting(25, u"vol_flow_hzfreq"),
    setting(26, u"vol_flow_hzrate"),
    setting(27, u"vol_flow_p_u"),
    setting(28, u"vol_flow_u_p"),
    setting(29, u"met_direct"),
    setting(30, u"slughi"),
    setting(31, u"sluglo"),
    setting(32, u"flocal"),
    setting(33, u"dens_tgco"),
    setting(34, u"dens_fqco1"),
    setting(35, u"dens_fqco2"),
    setting(36, u"flow_tgco"),
    setting(37, u"flow_fqco"),
    setting(38, u"ma_1_cutoff"),
    setting(39, u"tempcal"),
    setting(40, u"D1"),
    setting(41, u"D2"),
    setting(42, u"D3"),
    setting(43, u"D4"),
    setting(44, u"K1"),
    setting(45, u"K2"),
    setting(46, u"K3"),
    setting(47, u"K4"),
    setting(48, u"FD"),
    setting(49, u"DCoef"),
    setting(50, u"primary_variable_code"),
    setting(51, u"pulse_width"),
    setting(52, u"polling_address"),
    setting(53, u"burst_mode_select"),
    setting(54, u"burst_command_number"),
    setting(55, u"mass_rate_factor"),
    setting(56, u"vol_rate_factor"),
    setting(57, u"dens_factor"),
    setting(58, u"fo_scaling_method"),
    setting(59, u"slug_duration"),
    setting(60, u"ao_1_fault_code"),
    setting(61, u"fo_fault_code"),
    setting(62, u"ao_1_fault_level"),
    setting(63, u"fo_fault_level"),
    setting(64, u"rt_zero"),
    setting(65, u"fcf"),
    setting(66, u"DT"),
    setting(67, u"LMV_fault_timeout"),
    setting(68, u"tertiary_variable_code"),
    setting(69, u"mass_flow_upper_range_value_1"),
    setting(70, u"mass_flow_lower_range_value_1"),
    setting(71, u"temp_upper_range_value_1"),
    setting(72, u"temp_lower_range_value_1"),
    setting(73, u"dens_upper_range_value_1"),
    setting(74, u"dens_lower_range_value_1"),
    setting(75, u"vol_flow_upper_range_value_1"),
    setting(76, u"vol_flow_lower_range_value_1"),
    setting(77, u"ma_2_cutoff"),
    setting(78, u"flow_pres_factor"),
    setting(79, u"dens_pres_factor"),
    setting(80, u"zero_pres_factor"),
    setting(81, u"flow_switch_setpoint"),
    setting(82, u"do1_assignment"),
    setting(83, u"do2_assignment"),
    setting(84, u"drive_upper_range_value"),
    setting(85, u"drive_upper_range_value_1"),
    setting(86, u"drive_lower_range_value"),
    setting(87, u"drive_lower_range_value_1"),
    setting(88, u"poll_ctrl_1"),
    setting(89, u"poll_ctrl_2"),
    setting(90, u"ao_2_fault_code"),
    setting(91, u"ao_2_fault_level"),
    setting(92, u"fi_scaling_method"),
    setting(93, u"fi_freq_factor"),
    setting(94, u"fi_flow_rate_factor"),
    setting(95, u"fi_pulsesPerUnit"),
    setting(96, u"fi_unitsPerPulse"),
    setting(97, u"fi_k_factor"),
};

// Only the element list is set, so every other ArrayDef field keeps its default. The gaps at 3,
// 13, 18 and 24 leave no placeholder element. The index is therefore not the element's position in
// kSettings: index 4 sits at position 3, and index 97 sits at position 93.
constexpr ArrayDef loop_warning_variables{.elements = kSettings};

// Binds the string "loop_warning_variables" to arrayBuilder instantiated on the ArrayDef above.
// The string is the name the builder is found under, so it can be renamed only together with
// whatever looks it up. The constexpr object's own name has no effect outside this file.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"loop_warning_variables", arrayBuilder<loop_warning_variables>},
};

}  // namespace

// Declared outside the anonymous namespace, so it has external linkage and other translation units
// can reach it. Being constinit, it is fixed during static initialization and does not depend on
// the order of dynamic initializers. Only the arrays field is filled; this part binds no
// variables.
constinit const items::SubsystemBindings kLoopWarningPart{.arrays = kArrays};

}  // namespace batcher_loop_warning
