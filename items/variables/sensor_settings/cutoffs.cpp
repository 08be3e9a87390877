// The low-flow cutoffs of the two milliamp outputs, their collections with the unit of the
// variable each output carries, and the array of the four cutoffs that one code selects.
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

// kSite pairs this file name with the numbers given in the two unit references below.
constexpr auto kVariableFile = kDeviceDdFile<u"orvikvar_r7.dd">;

// ma_1_cutoff and ma_2_cutoff share this help text.
constexpr Text kCutoffHelp =
    u"The mass or volume flow rate below which a milliamp output representing flow indicates zero flow."
    u"|de|Schleichmengenunterdrückung: Der Stromausgang zeigt Null für Werte kleiner der gewählten Durchflußrate an."
    u"|fr|Seuil de coupure bas débit: débit massique ou volumique au-dessous duquel une sortie analogique "
    u"représentant le débit est forcée au niveau correspondant un débit nul.";

// This text is both the label of analog_cutoff_one and the text of element 0 of the cutoff array,
// so both show the same name. kAo2Cutoff does the same for analog_cutoff_two and element 3.
constexpr Text kAo1Cutoff =
    u"AO1 Cutoff"
    u"|fr|Coupure SA1"
    u"|de|Abschaltpkt AA1"
    u"|kt|.b.AO1 .e.kaltutoohu";
constexpr Text kAo2Cutoff =
    u"AO2 Cutoff"
    u"|fr|Coupure SA2"
    u"|de|Abschaltpkt AA2"
    u"|kt|.b.AO2 .e.kaltutoohu";

// The unit of the variable that the output carries: the units member of its dynamic variable.
constexpr Reference unitsOf(SHORT dynamicVariable, const ReferenceSite& site) {
    // Builds a reference to the DIGITAL_UNITS member of element dynamicVariable of the
    // dynamic_variables array. For example, unitsOf(2, site) names
    // dynamic_variables[2].DIGITAL_UNITS. Because it is constexpr, it can initialize the constant
    // member arrays.
    return elementMember(u"dynamic_variables", {dynamicVariable}, u"DIGITAL_UNITS", site);
}

// clang-format off
constexpr CollectionMember kAnalogCutoffOne[] = {
    {u"DIGITAL_CUTOFF", u"ma_1_cutoff", u"Cutoff" u"|fr|Coupure" u"|de|Abschaltung" u"|kt|kaltutoohu"},
    resolvedMember(u"DIGITAL_UNITS", u"Unit" u"|fr|Unité" u"|de|Phys.Einheit",
                   unitsOf(1, kSite<kVariableFile, 6094, 41>)),
};
// Same shape as kAnalogCutoffOne, but it pairs ma_2_cutoff with element 2 of dynamic_variables,
// and its DIGITAL_CUTOFF member has an empty label.
constexpr CollectionMember kAnalogCutoffTwo[] = {
    {u"DIGITAL_CUTOFF", u"ma_2_cutoff", u""},
    resolvedMember(u"DIGITAL_UNITS", u"Unit" u"|fr|Unité phys" u"|de|Phys.Einheit" u"|kt|tanni",
                   unitsOf(2, kSite<kVariableFile, 6104, 41>)),
};

// Each element is described by the label of the collection it refers to.
constexpr ArrayElementDef kCutoffs[] = {
    namedElement(0, kAo1Cutoff, u"analog_cutoff_one"),
    namedElement(1, u"Mass flo" u"|fr|Débit massique" u"|de|Massefluß", u"mass_flow"),
    namedElement(2, u"Vol flo" u"|fr|Débit volumique" u"|de|Volumenfluß", u"vol_flow"),
    namedElement(3, kAo2Cutoff, u"analog_cutoff_two"),
};
// clang-format on

}  // namespace

// The third argument is std::nullopt rather than a unit text; the unit shown with the cutoff is
// the DIGITAL_UNITS member of its collection. Format .4f fixes four decimals, so 12.5 shows as
// 12.5000.
constinit const SettableFloat ma_1_cutoff{kCutoffHelp, 0, std::nullopt,
                                          u"PV AO cutoff"
                                          u"|de|Schleichmenge Var1"
                                          u"|fr|Coup bas débit mA1",
                                          u".4f"};
// Same help, format and arguments as ma_1_cutoff apart from its label.
constinit const SettableFloat ma_2_cutoff{kCutoffHelp, 0, std::nullopt,
                                          u"SV AO cutoff"
                                          u"|de|Schleichmenge Var2"
                                          u"|fr|Coup bas débit mA2",
                                          u".4f"};

constinit const Collection analog_cutoff_one{kAo1Cutoff, kAnalogCutoffOne};
constinit const Collection analog_cutoff_two{kAo2Cutoff, kAnalogCutoffTwo};

// Four elements numbered 0 to 3. Elements 0 and 3 point to the two output collections, while
// elements 1 and 2 point to items named mass_flow and vol_flow.
constinit const ArrayDef cutoff{.elements = kCutoffs};

}  // namespace sensor_settings

namespace sensor_settings {
namespace {

// The second argument names the array by the string cutoff, which is the name kArrays binds it
// under below. For example, a code of 3 selects element 3, analog_cutoff_two.
constexpr SettableIndex cutoff_code{
    u"Cutoff typ"
    u"|fr|Type coupure"
    u"|de|Abschaltart"
    u"|kt|kaltutoohu taipu",
    u"cutoff"};

// cutoff_code is built through settableIndex, and the two cutoffs through settableFloat.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"ma_1_cutoff", variableBuilder<settableFloat, ma_1_cutoff>},
    {u"ma_2_cutoff", variableBuilder<settableFloat, ma_2_cutoff>},
    {u"cutoff_code", variableBuilder<settableIndex, cutoff_code>},
};

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"cutoff", arrayBuilder<cutoff>},
};

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"analog_cutoff_one", collectionBuilder<analog_cutoff_one>},
    {u"analog_cutoff_two", collectionBuilder<analog_cutoff_two>},
};

}  // namespace

// Supplies all three tables: the two cutoff variables and the cutoff code, the cutoff array, and
// its two collections.
constinit const items::SubsystemBindings kCutoffsPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace sensor_settings
