/*
 * Collects the whole sensor_settings subsystem into three constant tables. Each entry pairs the
 * UTF-16 name of an item with the builder that produces it, and kBindings hands the variable,
 * array and collection tables to items::SubsystemBindings. Variables are built in three ways: a
 * VarAttrs_ function, a settableFloat<...> instance over a SettableFloat object, or a
 * diagnostic<...> instance. Collections and arrays come from collectionBuilder<...> and
 * arrayBuilder<...> over their definitions. Nothing runs here: every table is constant data fixed
 * at compile time.
 */
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

// In every entry the name string repeats the identifier inside its builder, and a new entry should
// keep that convention. The string and the builder are written separately, so renaming an item
// means changing both. The comment lines only group entries; the array has no real sections. A
// variable with no entry here is absent from the variables table that kBindings exposes.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    // Sensor identification to zero calibration values.
    {u"unknown_serial_number", VarAttrs_unknown_serial_number},
    {u"unknown_float", VarAttrs_unknown_float},
    {u"unknown_units", VarAttrs_unknown_units},
    {u"zdv_flange_type", VarAttrs_zdv_flange_type},
    {u"liner_matl", VarAttrs_liner_matl},
    {u"sensor_model", VarAttrs_sensor_model},
    {u"sensor_matl", VarAttrs_sensor_matl},
    {u"sens_type_code", VarAttrs_sens_type_code},
    {u"slughi", VarAttrs_slughi},
    {u"sluglo", VarAttrs_sluglo},
    {u"slug_duration", VarAttrs_slug_duration},
    {u"flocal", VarAttrs_flocal},
    {u"fcf", VarAttrs_fcf},
    {u"sp_mass", VarAttrs_sp_mass},
    {u"sp_mass_time", VarAttrs_sp_mass_time},
    {u"sp_mass_fact", VarAttrs_sp_mass_fact},
    {u"sp_mass_rate_text", VarAttrs_sp_mass_rate_text},
    {u"sp_mass_total_text", VarAttrs_sp_mass_total_text},
    {u"sp_volume", VarAttrs_sp_volume},
    {u"sp_volume_time", VarAttrs_sp_volume_time},
    {u"sp_volume_fact", VarAttrs_sp_volume_fact},
    {u"sp_volume_rate_text", VarAttrs_sp_volume_rate_text},
    {u"sp_volume_total_text", VarAttrs_sp_volume_total_text},
    {u"rt_freq", VarAttrs_rt_freq},
    {u"fo_scaling_method", VarAttrs_fo_scaling_method},
    {u"fo_polarity", VarAttrs_fo_polarity},
    {u"fo_power", VarAttrs_fo_power},
    {u"pulse_width", VarAttrs_pulse_width},
    {u"fixfreq", VarAttrs_fixfreq},
    {u"fi_input_frequency", VarAttrs_fi_input_frequency},
    {u"fi_scaling_method", VarAttrs_fi_scaling_method},
    {u"fi_freq_factor", VarAttrs_fi_freq_factor},
    {u"fi_flow_rate_factor", VarAttrs_fi_flow_rate_factor},
    {u"fi_pulsesPerUnit", VarAttrs_fi_pulsesPerUnit},
    {u"fi_unitsPerPulse", VarAttrs_fi_unitsPerPulse},
    {u"fi_k_factor", VarAttrs_fi_k_factor},
    {u"max_zero", VarAttrs_max_zero},
    {u"rt_zero", VarAttrs_rt_zero},
    {u"zero_offset_units", VarAttrs_zero_offset_units},
    {u"rt_sigma", VarAttrs_rt_sigma},

    // Fault output setup to live zero and electronics temperatures.
    {u"fault_index", VarAttrs_fault_index},
    {u"LMV_fault_timeout", VarAttrs_LMV_fault_timeout},
    {u"ao_1_fault_code", VarAttrs_ao_1_fault_code},
    {u"ao_2_fault_code", VarAttrs_ao_2_fault_code},
    {u"fo_fault_code", VarAttrs_fo_fault_code},
    {u"dig_comm_fault_code", VarAttrs_dig_comm_fault_code},
    {u"ao_1_fault_level", settableFloat<ao_1_fault_level>},
    {u"ao_2_fault_level", settableFloat<ao_2_fault_level>},
    {u"fo_fault_level", settableFloat<fo_fault_level>},
    {u"ma_1_cutoff", settableFloat<ma_1_cutoff>},
    {u"ma_2_cutoff", settableFloat<ma_2_cutoff>},
    {u"cutoff_code", VarAttrs_cutoff_code},
    {u"tempcal", VarAttrs_tempcal},
    {u"temp_for_cal", VarAttrs_temp_for_cal},
    {u"density_for_cal", VarAttrs_density_for_cal},
    {u"point_code", VarAttrs_point_code},
    {u"densityfd_for_cal", VarAttrs_densityfd_for_cal},
    {u"mass_rate_factor", settableFloat<mass_rate_factor>},
    {u"vol_rate_factor", settableFloat<vol_rate_factor>},
    {u"dens_factor", settableFloat<dens_factor>},
    {u"D1", settableFloat<D1>},
    {u"D2", settableFloat<D2>},
    {u"D3", settableFloat<D3>},
    {u"D4", settableFloat<D4>},
    {u"K1", settableFloat<K1>},
    {u"K2", settableFloat<K2>},
    {u"K3", settableFloat<K3>},
    {u"K4", settableFloat<K4>},
    {u"FD", settableFloat<FD>},
    {u"DCoef", settableFloat<DCoef>},
    {u"DT", settableFloat<DT>},
    {u"dens_tgco", settableFloat<dens_tgco>},
    {u"dens_fqco1", settableFloat<dens_fqco1>},
    {u"dens_fqco2", settableFloat<dens_fqco2>},
    {u"flow_tgco", settableFloat<flow_tgco>},
    {u"flow_fqco", settableFloat<flow_fqco>},
    {u"tube_freq", diagnostic<tube_freq>},
    {u"tube_amplitude_L", diagnostic<tube_amplitude_L>},
    {u"tube_amplitude_R", diagnostic<tube_amplitude_R>},
    {u"var_live_zero", diagnostic<var_live_zero>},
    {u"board_temp_brovan", diagnostic<board_temp_brovan>},
    {u"board_temp_units", VarAttrs_board_temp_units},
    {u"case_temp", diagnostic<case_temp>},
};

// Each entry wraps a Collection object in collectionBuilder. The collections reference variables
// bound above; for example, analog_cutoff_one has ma_1_cutoff as a member. Its entries therefore
// need those variable names to stay as they are.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"fi_input_freq_collection", collectionBuilder<fi_input_freq_collection>},

    // Fault output setup to live zero and electronics temperatures.
    {u"ao_1_fault_setup", collectionBuilder<ao_1_fault_setup>},
    {u"ao_2_fault_setup", collectionBuilder<ao_2_fault_setup>},
    {u"fo_fault_setup", collectionBuilder<fo_fault_setup>},
    {u"dig_comm_fault_setup", collectionBuilder<dig_comm_fault_setup>},
    {u"analog_cutoff_one", collectionBuilder<analog_cutoff_one>},
    {u"analog_cutoff_two", collectionBuilder<analog_cutoff_two>},
    {u"tube_freq_collection", collectionBuilder<tube_freq_collection>},
    {u"tube_amplitude_L_collection", collectionBuilder<tube_amplitude_L_collection>},
    {u"tube_amplitude_R_collection", collectionBuilder<tube_amplitude_R_collection>},
    {u"board_temp_brovan_collection", collectionBuilder<board_temp_brovan_collection>},
    {u"case_temp_collection", collectionBuilder<case_temp_collection>},
};

// Each ArrayDef goes through arrayBuilder. The elements of the cutoff array name analog_cutoff_one
// and analog_cutoff_two. Those are the exact strings under which kCollections binds those two
// collections.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"fault_setup", arrayBuilder<fault_setup>},
    {u"cutoff", arrayBuilder<cutoff>},
};

}  // namespace

// constinit forces constant initialization, so kBindings is complete before any dynamic
// initializer in another file can read it. C++ requires designated initializers in member
// declaration order, so the order here (variables, arrays, collections) must match
// SubsystemBindings or the code does not compile. Each field refers to one of the three static
// arrays above.
constinit const items::SubsystemBindings kBindings{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace sensor_settings
