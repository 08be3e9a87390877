// The concentration: its units, its value with a fixed format, its sensor limits and span,
// and both analog outputs' variables; its collections, the second naming the second output's.
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/enhanced_density_frequency_input/enhanced_density_frequency_input.h"
#include "items/variables/process_variable.h"

using namespace process_variable;

namespace enhanced_density_frequency_input {
namespace {

// The same texts as the concentration label in enhanced_density_concentration. It labels the
// value, the analog value and both collections.
constexpr Text kConcentrationLabel =
    u"ED Concentration"
    u"|fr|Concentration DA"
    u"|de|ED Konzentration";

// The concentration's nine unit codes, 253 among them.
constexpr LONG kConcentrationUnitCodes[] = {100, 101, 105, 106, 107, 108, 109, 160, 253};
// Its label names a density unit.
constexpr DigitalUnits conc_units{kDigitalUnitsHelp, density_mass_total::kDensityUnitsLabel, kConcentrationUnitCodes};

// Shown as "5.4f", not with the density formats.
constexpr EditedValue ed_conc_digital_value{{}, kConcentrationLabel, u"5.4f"};
constexpr AnalogValue ed_conc_analog_value{kConcentrationLabel};

// The labels are spelled out per language, including a |kt| section, rather than taken from
// standardDescription. The value is shown as "8.2f", as are the lower limit and the minimum span.
constexpr ReadOnlyFloat ed_conc_upper_sensor_limit{kUpperSensorLimitHelp, 0,
                                                   u"USL"
                                                   u"|fr|MaxG"
                                                   u"|de|Ob.Meßb.grenze"
                                                   u"|kt|.b.USL.e.",
                                                   u"8.2f"};
constexpr ReadOnlyFloat ed_conc_lower_sensor_limit{kLowerSensorLimitHelp, 0,
                                                   u"LSL"
                                                   u"|fr|MinG"
                                                   u"|de|Unt.Meßb.grenze"
                                                   u"|kt|.b.LSL.e.",
                                                   u"8.2f"};
constexpr ReadOnlyFloat ed_conc_minimum_span{kMinimumSpanHelp, 0,
                                             u"Min span"
                                             u"|fr|EMR mini"
                                             u"|de|Min.Meßspanne"
                                             u"|kt|saisyou supann",
                                             u"8.2f"};
// Percent of range with its unit placed after the class; its label is spelled out per language.
constexpr PercentRange ed_conc_percent_range{
    u"% rnge"
    u"|fr|% éch"
    u"|de|% Meßspanne"
    u"|kt|% rennzi",
    UnitAt::AfterClass};
// The range values keep the type's default edit format.
constexpr SettableFloat ed_conc_upper_range_value{kUpperRangeHelp,
                                                  2,
                                                  {},
                                                  u"URV"
                                                  u"|fr|VHE"
                                                  u"|de|Meßende"
                                                  u"|kt|.b.URV.e.",
                                                  u"4.2f",
                                                  nullptr,
                                                  EditFormat::Default};
// Fields in order: help, class flag 2, an empty slot, label, display format "4.2f", a null pointer
// and the default edit format, the same as the upper value apart from help and label.
constexpr SettableFloat ed_conc_lower_range_value{kLowerRangeHelp,
                                                  2,
                                                  {},
                                                  u"LRV"
                                                  u"|fr|VBE"
                                                  u"|de|Meßanfang"
                                                  u"|kt|.b.LRV.e.",
                                                  u"4.2f",
                                                  nullptr,
                                                  EditFormat::Default};

// Each _1 binding reuses its base's definition, so the two outputs' variables differ only by name.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"conc_units", variableBuilder<digitalUnits, conc_units>},
    {u"ed_conc_digital_value", variableBuilder<editedValue, ed_conc_digital_value>},
    {u"ed_conc_upper_sensor_limit", variableBuilder<readOnlyFloat, ed_conc_upper_sensor_limit>},
    {u"ed_conc_lower_sensor_limit", variableBuilder<readOnlyFloat, ed_conc_lower_sensor_limit>},
    {u"ed_conc_minimum_span", variableBuilder<readOnlyFloat, ed_conc_minimum_span>},
    {u"ed_conc_analog_value", variableBuilder<analogValue, ed_conc_analog_value>},
    {u"ed_conc_analog_value_1", variableBuilder<analogValue, ed_conc_analog_value>},
    {u"ed_conc_analog_upper_limit", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"ed_conc_analog_upper_limit_1", variableBuilder<readOnlyFloat, kAnalogUpperLimit>},
    {u"ed_conc_analog_lower_limit", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
    {u"ed_conc_analog_lower_limit_1", variableBuilder<readOnlyFloat, kAnalogLowerLimit>},
    {u"ed_conc_percent_range", variableBuilder<percentRange, ed_conc_percent_range>},
    {u"ed_conc_percent_range_1", variableBuilder<percentRange, ed_conc_percent_range>},
    {u"ed_conc_upper_range_value", variableBuilder<settableFloat, ed_conc_upper_range_value>},
    {u"ed_conc_upper_range_value_1", variableBuilder<settableFloat, ed_conc_upper_range_value>},
    {u"ed_conc_lower_range_value", variableBuilder<settableFloat, ed_conc_lower_range_value>},
    {u"ed_conc_lower_range_value_1", variableBuilder<settableFloat, ed_conc_lower_range_value>},
};

// 22 items, one per standard member in order. unknown_float fills the cutoff, damping and added
// analog damping places, and conc_units fills all three unit places.
constexpr std::u16string_view kConcentrationItems[] = {
    u"conc_units",
    u"ed_conc_digital_value",
    u"unknown_float",
    u"unknown_float",
    u"serial_number",
    u"conc_units",
    u"ed_conc_upper_sensor_limit",
    u"ed_conc_lower_sensor_limit",
    u"ed_conc_minimum_span",
    u"analog_units",
    u"ed_conc_analog_value",
    u"unknown_float",
    u"ed_conc_analog_upper_limit",
    u"ed_conc_analog_lower_limit",
    u"ed_conc_upper_range_value",
    u"ed_conc_lower_range_value",
    u"conc_units",
    u"ed_conc_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};
// The base collection, described by kNoCutoffDescriptions.
constexpr auto kMembers = standardMembers<22>(kConcentrationItems, kNoCutoffDescriptions);
// The secondary variable's collection names the second output's variables.
constexpr MemberItem kSecondOutput[] = {
    {u"ANALOG_VALUE", u"ed_conc_analog_value_1"},
    {u"UPPER_ENDPOINT_VALUE", u"ed_conc_analog_upper_limit_1"},
    {u"LOWER_ENDPOINT_VALUE", u"ed_conc_analog_lower_limit_1"},
    {u"UPPER_RANGE_VALUE", u"ed_conc_upper_range_value_1"},
    {u"LOWER_RANGE_VALUE", u"ed_conc_lower_range_value_1"},
    {u"PERCENT_RANGE", u"ed_conc_percent_range_1"},
};
// The second output's names replace the base's at the six members listed. The descriptions stay
// kNoCutoffDescriptions, not the _Sv set the densities use.
constexpr auto kSvMembers = standardMembers<22>(replaced(kConcentrationItems, kSecondOutput), kNoCutoffDescriptions);

// Both collections share the concentration label. They are constexpr and in the anonymous
// namespace, so they are reached only through kCollections.
constexpr Collection ed_conc{kConcentrationLabel, kMembers};
constexpr Collection ed_conc_sv{kConcentrationLabel, kSvMembers};

// The collections are bound as ed_conc and ed_conc_sv.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"ed_conc", collectionBuilder<ed_conc>},
    {u"ed_conc_sv", collectionBuilder<ed_conc_sv>},
};

}  // namespace

// This part holds variables and collections only; kDensitiesPart holds the three densities'
// variables and collections.
constinit const items::SubsystemBindings kConcentrationPart{.variables = kVariables, .collections = kCollections};

}  // namespace enhanced_density_frequency_input
