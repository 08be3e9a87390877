/*
 * Maps each of the fourteen universal command names to a commandBuilder instantiation and each of
 * the eighteen identity variable names to its VarAttrs_ entry, then joins both tables into one
 * SubsystemBindings in the universal namespace. Each row is a UTF-16 name literal paired with a
 * builder, so each lookup name and what it builds are fixed at compile time.
 */
#include "items/standard/universal.h"

namespace universal {
namespace {

// Each row pairs a name with commandBuilder instantiated on the Command object of that same name,
// listed in command-number order from 0 to 19.
constexpr shell::Binding<shell::CmdBuilder> kCommands[] = {
    {u"read_unique_identifier", commandBuilder<read_unique_identifier>},
    {u"read_pv", commandBuilder<read_pv>},
    {u"read_pv_current_and_percent_range", commandBuilder<read_pv_current_and_percent_range>},
    {u"read_dynamic_variables_and_pv_current", commandBuilder<read_dynamic_variables_and_pv_current>},
    {u"write_polling_address", commandBuilder<write_polling_address>},
    {u"read_unique_identifier_with_tag", commandBuilder<read_unique_identifier_with_tag>},
    {u"read_message", commandBuilder<read_message>},
    {u"read_tag_descriptor_date", commandBuilder<read_tag_descriptor_date>},
    {u"read_pv_sensor_info", commandBuilder<read_pv_sensor_info>},
    {u"read_pv_output_info", commandBuilder<read_pv_output_info>},
    {u"read_final_assembly_number", commandBuilder<read_final_assembly_number>},
    {u"write_message", commandBuilder<write_message>},
    {u"write_tag_descriptor_date", commandBuilder<write_tag_descriptor_date>},
    {u"write_final_assembly_number", commandBuilder<write_final_assembly_number>},
};

// The variable rows take the VarAttrs_ entries directly, not variableBuilder instantiations; the
// names and their order match the builder table in universal_variables.cpp.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"device_type", VarAttrs_device_type},
    {u"request_preambles", VarAttrs_request_preambles},
    {u"universal_revision", VarAttrs_universal_revision},
    {u"transmitter_revision", VarAttrs_transmitter_revision},
    {u"software_revision", VarAttrs_software_revision},
    {u"hardware_revision", VarAttrs_hardware_revision},
    {u"device_id", VarAttrs_device_id},
    {u"write_protect", VarAttrs_write_protect},
    {u"physical_signaling_code", VarAttrs_physical_signaling_code},
    {u"device_flags", VarAttrs_device_flags},
    {u"manufacturer_id", VarAttrs_manufacturer_id},
    {u"private_label_distributor", VarAttrs_private_label_distributor},
    {u"tag", VarAttrs_tag},
    {u"message", VarAttrs_message},
    {u"descriptor", VarAttrs_descriptor},
    {u"date", VarAttrs_date},
    {u"final_assembly_number", VarAttrs_final_assembly_number},
    {u"polling_address", VarAttrs_polling_address},
};

}  // namespace

// Both tables are set by designated initializers, and constinit requires this object to be
// initialized at compile time.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .commands = kCommands};

}  // namespace universal
