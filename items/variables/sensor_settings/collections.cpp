// The collections through which the device-variable arrays reach the device variables that
// have no process variable family of their own.
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using process_variable::shortVariableMembers;

namespace {

constexpr auto kFiInputFreqMembers = shortVariableMembers(u"unknown_units", u"fi_input_frequency");

}  // namespace

namespace sensor_settings {

const Collection fi_input_freq_collection{
    u"FI Freq"
    u"|fr|Fréquence E Imp"
    u"|de|FI Freq",
    kFiInputFreqMembers};

namespace {

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"fi_input_freq_collection", collectionBuilder<fi_input_freq_collection>},
};

}  // namespace

constinit const items::SubsystemBindings kCollectionsPart{.collections = kCollections};

}  // namespace sensor_settings
