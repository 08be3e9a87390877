#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    // Sensor identification to zero calibration values.
    {u"unknown_serial_number", VarAttrs_unknown_serial_number},
    {u"unknown_float", VarAttrs_unknown_float},
    {u"unknown_units", VarAttrs_unknown_units},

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
};

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"fi_input_freq_collection", collectionBuilder<fi_input_freq_collection>},

    // Fault output setup to live zero and electronics temperatures.
    {u"ao_1_fault_setup", collectionBuilder<ao_1_fault_setup>},
    {u"ao_2_fault_setup", collectionBuilder<ao_2_fault_setup>},
    {u"fo_fault_setup", collectionBuilder<fo_fault_setup>},
    {u"dig_comm_fault_setup", collectionBuilder<dig_comm_fault_setup>},
    {u"analog_cutoff_one", collectionBuilder<analog_cutoff_one>},
    {u"analog_cutoff_two", collectionBuilder<analog_cutoff_two>},
};

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"fault_setup", arrayBuilder<fault_setup>},
    {u"cutoff", arrayBuilder<cutoff>},
};

}  // namespace

constinit const items::SubsystemBindings kBindings{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace sensor_settings
