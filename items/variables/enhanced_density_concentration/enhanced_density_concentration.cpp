// The three enhanced densities and the concentration: values, sensor limits, unit variables
// and collections. The densities are built as the density family's items under their own
// labels, every ladder reading the density's upper sensor limit; the second output's
// collections name the second output's twins.
#include "items/variables/enhanced_density_concentration/enhanced_density_concentration.h"

#include "items/recipes/collection.h"
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/process_variable.h"

using namespace density_mass_total;
using namespace process_variable;

namespace {

// Each label carries English text, then French and German sections marked |fr| and |de|. The same
// text labels the quantity's digital and analog values and both of its collections.
constexpr Text kReferenceLabel =
    u"ED Dens at Ref"
    u"|fr|Masse vol Tref DA"
    u"|de|ED Ref Dichte";
constexpr Text kSpecificGravityLabel =
    u"ED Dens (SGU)"
    u"|fr|Densité DA"
    u"|de|ED Dichte (SGU)";
constexpr Text kBaumeLabel =
    u"ED Dens (Baume)"
    u"|fr|Deg Baumé DA"
    u"|de|ED Dichte (Baume)";
// Labels the concentration's digital value, its analog value and both ed_conc collections.
constexpr Text kConcentrationLabel =
    u"ED Concentration"
    u"|fr|Concentration DA"
    u"|de|ED Konzentration";

// The digital values take the density's display formats, so the three enhanced densities are shown
// as the density is; the analog values take only the label.
constexpr DigitalValue ed_dens_ref_digital_value{kReferenceLabel, kDensityFormats};
constexpr AnalogValue ed_dens_ref_analog_value{kReferenceLabel};
constexpr DigitalValue ed_dens_sgu_digital_value{kSpecificGravityLabel, kDensityFormats};
constexpr AnalogValue ed_dens_sgu_analog_value{kSpecificGravityLabel};
constexpr DigitalValue ed_dens_baume_digital_value{kBaumeLabel, kDensityFormats};
constexpr AnalogValue ed_dens_baume_analog_value{kBaumeLabel};

// The unit variables share the density units' help and label, the concentration's included.
constexpr Text kUnitsLabel =
    u"Dens unit"
    u"|fr|Unité m vol"
    u"|de|Einheit Dichte"
    u"|kt|mitudo tanni";
// One row, code 90, with English and French text only.
constexpr EnumRow kSpecificGravityRows[] = {{90,
                                             u"SGU"
                                             u"|fr|DENS",
                                             u""}};
// The specific gravity units use a one-row enumeration of their own rather than a code list, read
// only through kRead. The collection names this one variable for its digital, sensor and range
// units alike.
constexpr OwnEnumeration dens_sgu_units{kDigitalUnitsHelp, 2, {}, kUnitsLabel, kSpecificGravityRows, kRead};
// The Baume units are a code list holding the single code 102 and are read only.
constexpr LONG kBaumeCodes[] = {102};
constexpr ReadOnlyUnits dens_baume_units{kDigitalUnitsHelp, kUnitsLabel, kBaumeCodes};
// Nine codes, 253 among them. Unlike the two density unit variables, these are built as
// DigitalUnits.
constexpr LONG kConcentrationCodes[] = {100, 101, 105, 106, 107, 108, 109, 160, 253};
constexpr DigitalUnits conc_units{kDigitalUnitsHelp, kUnitsLabel, kConcentrationCodes};

// The concentration value is shown with the fixed format "5.4f" (four places after the point), not
// with the density formats.
constexpr EditedValue ed_conc_digital_value{{}, kConcentrationLabel, u"5.4f"};
constexpr AnalogValue ed_conc_analog_value{kConcentrationLabel};
// The concentration's limits, span, percent of range and range values are labelled as the
// collections describe them.
constexpr ReadOnlyFloat ed_conc_upper_sensor_limit{kUpperSensorLimitHelp, 0, standardDescription(u"UPPER_SENSOR_LIMIT"),
                                                   u"8.2f"};
// A read-only float labelled from the member name LOWER_SENSOR_LIMIT and shown as "8.2f", the same
// format the upper limit and the minimum span use.
constexpr ReadOnlyFloat ed_conc_lower_sensor_limit{kLowerSensorLimitHelp, 0, standardDescription(u"LOWER_SENSOR_LIMIT"),
                                                   u"8.2f"};
constexpr ReadOnlyFloat ed_conc_minimum_span{kMinimumSpanHelp, 0, standardDescription(u"MINIMUM_SPAN"), u"8.2f"};
// Percent of range, labelled from PERCENT_RANGE, with its unit placed after the class.
constexpr PercentRange ed_conc_percent_range{standardDescription(u"PERCENT_RANGE"), UnitAt::AfterClass};

// A range value: help, class flag 2, label, float type, display format "4.2f", read and write.
struct RangeValue {
    // Shown as the variable's help text.
    Text help;
    // Shown as its label; both range values take standardDescription of their member names.
    Text label;
};
// Called once per binding with the RangeValue that the binding names, so the upper and lower
// values and their _1 twins differ only in help and label.
void rangeValue(VarBuild& b, const RangeValue& v) {
    b.help(v.help);
    b.classes({2});
    b.label(v.label);
    b.floatType();
    b.displayFormat(u"4.2f");
    // Read and write, unlike the sensor limits and the span, which are read-only floats.
    b.handling({HandlingRead, HandlingWrite});
}
// The upper value and its second-output twin ed_conc_upper_range_value_1 are both built from this
// one definition; the lower value and its twin work the same way.
constexpr RangeValue ed_conc_upper_range_value{kUpperRangeHelp, standardDescription(u"UPPER_RANGE_VALUE")};
constexpr RangeValue ed_conc_lower_range_value{kLowerRangeHelp, standardDescription(u"LOWER_RANGE_VALUE")};

// The collections: the density collection's items with the quantity's own put in.
constexpr MemberItem kReferenceOwn[] = {
    {u"DIGITAL_VALUE", u"ed_dens_ref_digital_value"},
    {u"DIGITAL_CUTOFF", u"ed_dens_ref_digital_cutoff"},
    {u"DAMPING_VALUE", u"ed_dens_ref_digital_damping"},
    {u"UPPER_SENSOR_LIMIT", u"ed_dens_ref_upper_sensor_limit"},
    {u"LOWER_SENSOR_LIMIT", u"ed_dens_ref_lower_sensor_limit"},
    {u"MINIMUM_SPAN", u"ed_dens_ref_minimum_span"},
    {u"ANALOG_VALUE", u"ed_dens_ref_analog_value"},
};
// The specific gravity and Baume densities name their own units and no damping.
constexpr MemberItem kSpecificGravityOwn[] = {
    {u"DIGITAL_UNITS", u"dens_sgu_units"},
    {u"DIGITAL_VALUE", u"ed_dens_sgu_digital_value"},
    {u"DIGITAL_CUTOFF", u"ed_dens_sgu_digital_cutoff"},
    {u"DAMPING_VALUE", u"unknown_float"},
    {u"SENSOR_UNITS", u"dens_sgu_units"},
    {u"UPPER_SENSOR_LIMIT", u"ed_dens_sgu_upper_sensor_limit"},
    {u"LOWER_SENSOR_LIMIT", u"ed_dens_sgu_lower_sensor_limit"},
    {u"MINIMUM_SPAN", u"ed_dens_sgu_minimum_span"},
    {u"ANALOG_VALUE", u"ed_dens_sgu_analog_value"},
    {u"RANGE_UNITS", u"dens_sgu_units"},
};
// As with specific gravity, DIGITAL_UNITS, SENSOR_UNITS and RANGE_UNITS all name the Baume unit
// variable, and DAMPING_VALUE names unknown_float.
constexpr MemberItem kBaumeOwn[] = {
    {u"DIGITAL_UNITS", u"dens_baume_units"},
    {u"DIGITAL_VALUE", u"ed_dens_baume_digital_value"},
    {u"DIGITAL_CUTOFF", u"ed_dens_baume_digital_cutoff"},
    {u"DAMPING_VALUE", u"unknown_float"},
    {u"SENSOR_UNITS", u"dens_baume_units"},
    {u"UPPER_SENSOR_LIMIT", u"ed_dens_baume_upper_sensor_limit"},
    {u"LOWER_SENSOR_LIMIT", u"ed_dens_baume_lower_sensor_limit"},
    {u"MINIMUM_SPAN", u"ed_dens_baume_minimum_span"},
    {u"ANALOG_VALUE", u"ed_dens_baume_analog_value"},
    {u"RANGE_UNITS", u"dens_baume_units"},
};
// One item per standard member, in order, 22 in all to match standardMembers<22>. In the order
// kQuantityItems uses, conc_units fills the first, sixth and seventeenth places. unknown_float
// stands in the cutoff, damping and added analog damping places.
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
// The concentration's second output has its own endpoints and no added damping.
constexpr MemberItem kConcentrationSecondOutput[] = {
    {u"ANALOG_VALUE", u"ed_conc_analog_value_1"},
    {u"UPPER_ENDPOINT_VALUE", u"ed_conc_analog_upper_limit_1"},
    {u"LOWER_ENDPOINT_VALUE", u"ed_conc_analog_lower_limit_1"},
    {u"UPPER_RANGE_VALUE", u"ed_conc_upper_range_value_1"},
    {u"LOWER_RANGE_VALUE", u"ed_conc_lower_range_value_1"},
    {u"PERCENT_RANGE", u"ed_conc_percent_range_1"},
};

// Each MemberItem names a standard member and the item put in its place in the density's list;
// members not named keep the density's item.
constexpr auto kReferenceItems = replaced(kDensityItems, kReferenceOwn);
constexpr auto kSpecificGravityItems = replaced(kDensityItems, kSpecificGravityOwn);
constexpr auto kBaumeItems = replaced(kDensityItems, kBaumeOwn);

// Builds the 22 members from the items, described by kNoCutoffDescriptions. The _sv versions below
// swap in the second output and use kNoCutoffSvDescriptions.
constexpr auto kReferenceMembers = standardMembers<22>(kReferenceItems, kNoCutoffDescriptions);
// The second output is put into the reference items after the quantity's own items, so
// ed_dens_ref_analog_value_1 takes the analog value's place over ed_dens_ref_analog_value.
constexpr auto kReferenceSvMembers = standardMembers<22>(
    replaced(kReferenceItems, densitySecondOutput(u"ed_dens_ref_analog_value_1")), kNoCutoffSvDescriptions);
constexpr auto kSpecificGravityMembers = standardMembers<22>(kSpecificGravityItems, kNoCutoffDescriptions);
constexpr auto kSpecificGravitySvMembers = standardMembers<22>(
    replaced(kSpecificGravityItems, densitySecondOutput(u"ed_dens_sgu_analog_value_1")), kNoCutoffSvDescriptions);
constexpr auto kBaumeMembers = standardMembers<22>(kBaumeItems, kNoCutoffDescriptions);
constexpr auto kBaumeSvMembers = standardMembers<22>(
    replaced(kBaumeItems, densitySecondOutput(u"ed_dens_baume_analog_value_1")), kNoCutoffSvDescriptions);
// The concentration items are already a full positional list, so no replaced step runs before
// standardMembers.
constexpr auto kConcentrationMembers = standardMembers<22>(kConcentrationItems, kNoCutoffDescriptions);
// The concentration's second collection describes its units as its base does.
constexpr auto kConcentrationSvMembers =
    standardMembers<22>(replaced(kConcentrationItems, kConcentrationSecondOutput), kNoCutoffDescriptions);

}  // namespace

namespace enhanced_density_concentration {

// Each quantity has a base collection and an _sv collection under the same label. These sit in the
// named namespace, outside the anonymous one, and constinit keeps them statically initialised.
constinit const Collection ed_dens_ref{kReferenceLabel, kReferenceMembers};
constinit const Collection ed_dens_ref_sv{kReferenceLabel, kReferenceSvMembers};
constinit const Collection ed_dens_sgu{kSpecificGravityLabel, kSpecificGravityMembers};
constinit const Collection ed_dens_sgu_sv{kSpecificGravityLabel, kSpecificGravitySvMembers};
constinit const Collection ed_dens_baume{kBaumeLabel, kBaumeMembers};
constinit const Collection ed_dens_baume_sv{kBaumeLabel, kBaumeSvMembers};
constinit const Collection ed_conc{kConcentrationLabel, kConcentrationMembers};
constinit const Collection ed_conc_sv{kConcentrationLabel, kConcentrationSvMembers};

namespace {

// Each _1 variable is built from the same data as its base, so the two differ only by binding
// name. Every enhanced density's cutoff, damping, limits and span reuse the density's definitions.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"ed_dens_ref_digital_value", variableBuilder<digitalValue, ed_dens_ref_digital_value>},
    {u"ed_dens_ref_analog_value", variableBuilder<analogValue, ed_dens_ref_analog_value>},
    {u"ed_dens_ref_analog_value_1", variableBuilder<analogValue, ed_dens_ref_analog_value>},
    {u"ed_dens_ref_digital_cutoff", variableBuilder<settableFloat, dens_digital_cutoff>},
    {u"ed_dens_ref_digital_damping", variableBuilder<damping, dens_digital_damping>},
    {u"ed_dens_sgu_digital_value", variableBuilder<digitalValue, ed_dens_sgu_digital_value>},
    {u"ed_dens_sgu_analog_value", variableBuilder<analogValue, ed_dens_sgu_analog_value>},
    {u"ed_dens_sgu_analog_value_1", variableBuilder<analogValue, ed_dens_sgu_analog_value>},
    {u"ed_dens_sgu_digital_cutoff", variableBuilder<settableFloat, dens_digital_cutoff>},
    {u"ed_dens_sgu_digital_damping", variableBuilder<damping, dens_digital_damping>},
    {u"ed_dens_baume_digital_value", variableBuilder<digitalValue, ed_dens_baume_digital_value>},
    {u"ed_dens_baume_analog_value", variableBuilder<analogValue, ed_dens_baume_analog_value>},
    {u"ed_dens_baume_analog_value_1", variableBuilder<analogValue, ed_dens_baume_analog_value>},
    {u"ed_dens_baume_digital_cutoff", variableBuilder<settableFloat, dens_digital_cutoff>},
    {u"ed_dens_baume_digital_damping", variableBuilder<damping, dens_digital_damping>},
    {u"ed_dens_ref_upper_sensor_limit", variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
    {u"ed_dens_ref_lower_sensor_limit", variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
    {u"ed_dens_ref_minimum_span", variableBuilder<readOnlyFloat, dens_minimum_span>},
    {u"ed_dens_sgu_upper_sensor_limit", variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
    {u"ed_dens_sgu_lower_sensor_limit", variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
    {u"ed_dens_sgu_minimum_span", variableBuilder<readOnlyFloat, dens_minimum_span>},
    {u"ed_dens_baume_upper_sensor_limit", variableBuilder<readOnlyFloat, dens_upper_sensor_limit>},
    {u"ed_dens_baume_lower_sensor_limit", variableBuilder<readOnlyFloat, dens_lower_sensor_limit>},
    {u"ed_dens_baume_minimum_span", variableBuilder<readOnlyFloat, dens_minimum_span>},
    {u"dens_sgu_units", variableBuilder<ownEnumeration, dens_sgu_units>},
    {u"dens_baume_units", variableBuilder<readOnlyUnits, dens_baume_units>},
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
    {u"ed_conc_upper_range_value", variableBuilder<rangeValue, ed_conc_upper_range_value>},
    {u"ed_conc_upper_range_value_1", variableBuilder<rangeValue, ed_conc_upper_range_value>},
    {u"ed_conc_lower_range_value", variableBuilder<rangeValue, ed_conc_lower_range_value>},
    {u"ed_conc_lower_range_value_1", variableBuilder<rangeValue, ed_conc_lower_range_value>},
};

// Eight collections, bound under the same names their Collection objects carry here.
constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"ed_dens_ref", collectionBuilder<ed_dens_ref>},
    {u"ed_dens_ref_sv", collectionBuilder<ed_dens_ref_sv>},
    {u"ed_dens_sgu", collectionBuilder<ed_dens_sgu>},
    {u"ed_dens_sgu_sv", collectionBuilder<ed_dens_sgu_sv>},
    {u"ed_dens_baume", collectionBuilder<ed_dens_baume>},
    {u"ed_dens_baume_sv", collectionBuilder<ed_dens_baume_sv>},
    {u"ed_conc", collectionBuilder<ed_conc>},
    {u"ed_conc_sv", collectionBuilder<ed_conc_sv>},
};

}  // namespace

// This subsystem offers variables and collections only, with no arrays.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace enhanced_density_concentration
