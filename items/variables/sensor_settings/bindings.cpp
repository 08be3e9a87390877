#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    // Sensor identification to zero calibration values.
    {u"unknown_serial_number", VarAttrs_unknown_serial_number},
    {u"unknown_float", VarAttrs_unknown_float},
    {u"unknown_units", VarAttrs_unknown_units},

    // Fault output setup to live zero and electronics temperatures.
};

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"fi_input_freq_collection", collectionBuilder<fi_input_freq_collection>},

    // Fault output setup to live zero and electronics temperatures.
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace sensor_settings
