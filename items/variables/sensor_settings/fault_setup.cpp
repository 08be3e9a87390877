// The fault setup of the four outputs that go to a fault state: a collection per output of
// its fault indicator and fault level, the array of the four, its index and the time that
// the outputs hold their last value.
#include "items/variables/sensor_settings/sensor_settings.h"

namespace sensor_settings {
namespace {

// This one text labels all four elements of the fault_setup array, so the elements differ only by
// their index and by the collection name that each one gives.
constexpr Text kNone =
    u"None"
    u"|fr|Néant"
    u"|de|Kein"
    u"|kt|nasi";

// clang-format off
constexpr ArrayElementDef kFaultSetups[] = {
    namedElement(0, kNone, u"ao_1_fault_setup"),
    namedElement(1, kNone, u"fo_fault_setup"),
    namedElement(2, kNone, u"dig_comm_fault_setup"),
    namedElement(3, kNone, u"ao_2_fault_setup"),
};

// The FAULT_CODE and FAULT_VAL member names are the same in all four collections. Only the
// variable that each member points to changes, so code that reads a member by name works for any
// output.
constexpr CollectionMember kAo1[] = {{u"FAULT_CODE", u"ao_1_fault_code", u"Fault Code"},
                                     {u"FAULT_VAL", u"ao_1_fault_level", u"Fault Level"}};
// The second analog output is element 3 of kFaultSetups, not element 1, so the index order does
// not follow the output numbering.
constexpr CollectionMember kAo2[] = {{u"FAULT_CODE", u"ao_2_fault_code", u"Fault Code"},
                                     {u"FAULT_VAL", u"ao_2_fault_level", u"Fault Level"}};
// The frequency output is element 1 of kFaultSetups, between the two analog outputs.
constexpr CollectionMember kFo[] = {{u"FAULT_CODE", u"fo_fault_code", u"Fault Code"},
                                    {u"FAULT_VAL", u"fo_fault_level", u"Fault Level"}};
// Digital communication has no fault level of its own.
constexpr CollectionMember kDigComm[] = {{u"FAULT_CODE", u"dig_comm_fault_code", u"Fault Code"},
                                         {u"FAULT_VAL", u"unknown_float", u"Fault Level"}};
// clang-format on

}  // namespace

// The element names in kFaultSetups must match the names bound in kCollections below. For example,
// index 2 resolves through dig_comm_fault_setup to kDigComm.
constinit const ArrayDef fault_setup{.elements = kFaultSetups};

// Every collection here takes its translations from the |de| and |fr| markers in one joined text,
// followed by the member list it exposes.
constinit const Collection ao_1_fault_setup{
    u"AO1 Fault Setup"
    u"|de|AO1 Fehler Einstellung"
    u"|fr|Config défaut MA1",
    kAo1};
constinit const Collection ao_2_fault_setup{
    u"AO2 Fault Setup"
    u"|de|AO2 Fehler Einstellung"
    u"|fr|Config défaut MA2",
    kAo2};
constinit const Collection fo_fault_setup{
    u"FO Fault Setup"
    u"|de|FO Fehler Einstellung"
    u"|fr|Config défaut SI",
    kFo};
// Its FAULT_VAL member resolves to unknown_float, the read-write placeholder float with an empty
// label from placeholders.cpp, so the collection keeps the same two members as the other three.
constinit const Collection dig_comm_fault_setup{
    u"Dig. Comm Fault Setup"
    u"|de|Dig. Komm. Fehler Einstellung"
    u"|fr|Confg déf comm num",
    kDigComm};

}  // namespace sensor_settings

namespace sensor_settings {
namespace {

// No help and no handling: the handling flags stay as the host object holds them.
void fault_index(VarBuild& b) {
    // fault_index sets neither help nor handling, unlike LMV_fault_timeout.
    b.classes({12});
    b.label(
        u"Output Type"
        u"|de|Ausgangs Typ"
        u"|fr|Type sortie");
    // The type name must equal the binding name of the fault_setup array in kArrays, because that
    // is the array whose four elements the index selects among.
    b.indexType(u"fault_setup");
}

// A single timeout that applies to all outputs. The help text gives zero seconds as the default.
void LMV_fault_timeout(VarBuild& b) {
    b.help(
        u"This parameter defines the number of seconds for which all outputs will hold their last measured value "
        u"prior to going to the configured fault state. The default is zero seconds."
        u"|de|Dieser Parameter definiert die Zeit in Sekunden in der alle Ausgänge auf dem zuletzt gemessenen Wert "
        u"gehalten werden bevor sie in den definierten Störungszustand gehen. Verzögerung gleich null Sekunden."
        u"|fr|Paramètre définissant le temps, en secondes, pendant lequel les sorties continueront d'indiquer la "
        u"dernière valeur mesurée avant d'être forcées à leur niveau de défaut configuré. La temporisation par "
        u"défaut est 0 s.");
    b.constantUnit(
        u"s"
        u"|kt|.b.s.e.");
    // This item is given a second class value, 0, which fault_index does not have.
    b.classes({11, 0});
    b.label(
        u"Fault Timeout"
        u"|de|Fehler Zeitüberschreitung"
        u"|fr|Temporis. défaut");
    b.unsignedType(1);
    // The two-digit width of the display and edit formats fits timeouts such as 5 or 30 seconds.
    b.displayFormat(u"2d");
    b.editFormat(u"2d");
    // This item can be written, so the hold time can be changed from the host.
    b.handling({HandlingRead, HandlingWrite});
}

// Each binding connects the name used to look up an item with the builder created for its
// function.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"fault_index", variableBuilder<fault_index>},
    {u"LMV_fault_timeout", variableBuilder<LMV_fault_timeout>},
};

// Only one array is bound. The four collections it indexes are bound separately below.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"fault_setup", arrayBuilder<fault_setup>},
};

constexpr shell::Binding<shell::CollectionBuilder> kCollections[] = {
    {u"ao_1_fault_setup", collectionBuilder<ao_1_fault_setup>},
    {u"ao_2_fault_setup", collectionBuilder<ao_2_fault_setup>},
    {u"fo_fault_setup", collectionBuilder<fo_fault_setup>},
    {u"dig_comm_fault_setup", collectionBuilder<dig_comm_fault_setup>},
};

}  // namespace

// This part fills three of the binding tables. The other parts in this document fill only
// variables and leave the arrays and collections empty.
constinit const items::SubsystemBindings kFaultSetupPart{
    .variables = kVariables, .arrays = kArrays, .collections = kCollections};

}  // namespace sensor_settings
