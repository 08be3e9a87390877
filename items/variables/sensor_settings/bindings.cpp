#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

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
};

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"fi_input_freq_collection", collectionBuilder<fi_input_freq_collection>},

    // Fault output setup to live zero and electronics temperatures.
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace sensor_settings
