// The frequency input: its two unit enumerations copied from units_code, its flow rate,
// total and inventory, their collections, and the none collection that stands for no
// device variable.
#include "items/variables/enhanced_density_frequency_input/enhanced_density_frequency_input.h"
#include "items/variables/process_variable.h"

using namespace process_variable;

namespace enhanced_density_frequency_input {
namespace {

// The mass flow units but special, then the volume flow units: in this order, not sorted.
constexpr LONG kFlowUnitCodes[] = {70,  71, 72, 73, 74,  75, 76,  77, 78, 79,  80,  81,  82,  83,  84,
                                   85,  86, 87, 88, 26,  15, 130, 27, 28, 131, 19,  29,  22,  16,  136,
                                   235, 23, 24, 17, 138, 25, 137, 18, 30, 31,  132, 133, 134, 135, 253};
// The volume total units but special, then the mass total units.
constexpr LONG kTotalUnitCodes[] = {40, 41, 42, 43, 112, 46, 60, 61, 62, 63, 64, 65, 253};

// The flow rate's unit selection, with its own help text and label; its enumeration follows
// kFlowUnitCodes in that array's order. The collections below name it twice: once as the digital
// units and once as the units of the sensor limits.
constexpr DigitalUnits fi_flow_units{
    u"The units of the frequency input."
    u"|fr|Unité de la grandeur représentée par l'entrée impulsions."
    u"|de|Die Einheiten der Eingangsfrequenz.",
    u"FI unit"
    u"|fr|Unité Entrée Imp"
    u"|de|FI Einheit",
    kFlowUnitCodes};
// Takes the shared kDigitalUnitsHelp instead of a help text of its own. The total and the
// inventory both name this one selection, so they always show the same unit.
constexpr ReadOnlyUnits fi_total_units{kDigitalUnitsHelp,
                                       u"FI totl unit"
                                       u"|fr|Unité tot Entrée Imp"
                                       u"|de|FI Zähler Einheit",
                                       kTotalUnitCodes};

// Each label serves both a value and the collection of the same name, so changing it relabels
// both. English comes first; each translation follows its |fr| or |de| tag.
constexpr Text kFlowRateLabel =
    u"FI Flow Rate"
    u"|fr|Débit E Imp"
    u"|de|FI Durchfluss";
constexpr Text kTotalLabel =
    u"FI Total"
    u"|fr|Total part E Imp"
    u"|de|FI Zähler";
constexpr Text kInventoryLabel =
    u"FI Inv"
    u"|fr|Total géné E Imp"
    u"|de|FI Inv";

// A fixed "6.1f" format rather than a format ladder. Only the flow rate gets a help text here; the
// total and the inventory pass just a label and "6.2f".
constexpr DigitalValue fi_flow_rate_digital_value{kFlowRateLabel, u"6.1f",
                                                  u"The flow rate presently being indicated on the frequency input."
                                                  u"|fr|Débit actuellement représenté sur l'entrée impulsions."
                                                  u"|de|Der Durchfluss der momentan der Eingangsfrequenz entspricht."};
// This one definition is bound twice, as fi_flow_rate_analog_value and
// fi_flow_rate_analog_value_1, so both outputs' analog values share its label.
constexpr AnalogValue fi_flow_rate_analog_value{kFlowRateLabel};
constexpr DigitalValue fi_total_digital_value{kTotalLabel, u"6.2f"};
constexpr DigitalValue fi_inventory_digital_value{kInventoryLabel, u"6.2f"};

// Binds each item name to a builder instantiated on the definition above. The member lists below
// refer to these names as strings, so a renamed entry must be renamed there too.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"fi_flow_units", variableBuilder<digitalUnits, fi_flow_units>},
    {u"fi_total_units", variableBuilder<readOnlyUnits, fi_total_units>},
    {u"fi_flow_rate_digital_value", variableBuilder<digitalValue, fi_flow_rate_digital_value>},
    {u"fi_flow_rate_analog_value", variableBuilder<analogValue, fi_flow_rate_analog_value>},
    {u"fi_flow_rate_analog_value_1", variableBuilder<analogValue, fi_flow_rate_analog_value>},
    {u"fi_total_digital_value", variableBuilder<digitalValue, fi_total_digital_value>},
    {u"fi_inventory_digital_value", variableBuilder<digitalValue, fi_inventory_digital_value>},
};

// The flow rate names the mass flow's limits, analog output and scaling, and the
// concentration's units as its range units.
constexpr std::u16string_view kFlowRateItems[] = {
    u"fi_flow_units",
    u"fi_flow_rate_digital_value",
    u"unknown_float",
    u"unknown_float",
    u"serial_number",
    u"fi_flow_units",
    u"mass_flow_upper_sensor_limit",
    u"mass_flow_lower_sensor_limit",
    u"mass_flow_minimum_span",
    u"analog_units",
    u"fi_flow_rate_analog_value",
    u"mass_flow_additional_analog_damping",
    u"mass_flow_analog_upper_limit",
    u"mass_flow_analog_lower_limit",
    u"mass_flow_upper_range_value",
    u"mass_flow_lower_range_value",
    u"conc_units",
    u"mass_flow_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"ma_1_cutoff",
    u"ma_2_cutoff",
    u"mass_flow_hzfreq",
    u"mass_flow_hzrate",
    u"mass_flow_p_u",
    u"mass_flow_u_p",
};
// The template count, 26, equals the number of names in kFlowRateItems; a name added or removed
// needs the count changed to match. The cutoff and damping positions, third and fourth, are
// unknown_float placeholders.
constexpr auto kFlowRateMembers = standardMembers<26>(kFlowRateItems);
// Pairs the second output's analog value, damping, range values and percent range with their
// members. replaced() swaps these into the flow rate's names to form the _sv collection.
constexpr auto kSecondOutput =
    secondOutputItems(u"fi_flow_rate_analog_value_1", u"mass_flow_additional_analog_damping_1",
                      u"mass_flow_upper_range_value_1", u"mass_flow_lower_range_value_1", u"mass_flow_percent_range_1");
// Only the _sv collection gets this description, for its DIGITAL_UNITS member.
constexpr OwnDescription kSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnitsDescription}};
constexpr auto kFlowRateSvMembers = standardMembers<26>(replaced(kFlowRateItems, kSecondOutput), kSvDescriptions);

// No device variable: placeholders, but the sensor's own serial number.
constexpr std::u16string_view kNoneItems[] = {
    u"unknown_units", u"unknown_float", u"unknown_float", u"unknown_float", u"serial_number",
    u"unknown_units", u"unknown_float", u"unknown_float", u"unknown_float",
};
// The total and the inventory differ only in their value; both name fi_total_units.
constexpr auto kTotalMembers = totalMembers(u"fi_total_units", u"fi_total_digital_value");
constexpr auto kInventoryMembers = totalMembers(u"fi_total_units", u"fi_inventory_digital_value");
// Nine names, so the count is 9.
constexpr auto kNoneMembers = standardMembers<9>(kNoneItems);

// fi_flow_rate and fi_flow_rate_sv share a label. They differ only in the second output's members
// and the units description.
constexpr Collection fi_flow_rate{kFlowRateLabel, kFlowRateMembers};
constexpr Collection fi_flow_rate_sv{kFlowRateLabel, kFlowRateSvMembers};
constexpr Collection fi_total{kTotalLabel, kTotalMembers};
constexpr Collection fi_inventory{kInventoryLabel, kInventoryMembers};
// Unlike the other labels in this file, this one also carries a |kt| text.
constexpr Collection none_collection{
    u"None"
    u"|fr|Néant"
    u"|de|Kein"
    u"|kt|nasi",
    kNoneMembers};

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"fi_flow_rate", collectionBuilder<fi_flow_rate>},
    {u"fi_flow_rate_sv", collectionBuilder<fi_flow_rate_sv>},
    {u"fi_total", collectionBuilder<fi_total>},
    {u"fi_inventory", collectionBuilder<fi_inventory>},
    {u"none_collection", collectionBuilder<none_collection>},
};

}  // namespace

// The frequency input's part of the subsystem; the header lists it in kParts after the densities
// and concentration parts. constinit makes its initialisation happen at compile time.
constinit const items::SubsystemBindings kFrequencyInputPart{.variables = kVariables, .collections = kCollections};

}  // namespace enhanced_density_frequency_input
