// The gas volume flow, a flow family whose ladders all read the volume flow upper sensor
// limit, and the gas standard volume total and inventory.
#include "items/variables/gas_standard_volume/gas_standard_volume.h"
#include "items/variables/live_zero_flow/flow_family.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace flow_family;
using volume_pressure_drive::kVolumeFlowFormats;

namespace gas_standard_volume {
namespace {

// Serves as the value's label, the first analog value's label and the collection label.
constexpr Text kGasVolumeFlow =
    u"Gas Vol flo"
    u"|de|Gas Vol Durchfl"
    u"|fr|Débit vol gaz";
// The same percent range object serves both outputs; UnitAt::AfterClass is passed through to
// PercentRange.
constexpr PercentRange kPercentRange{
    u"Vol flo % rnge"
    u"|fr|% éch déb vol"
    u"|de|% Meßspanne Vol."
    u"|kt|taiseki ryuuryou % rennzi",
    UnitAt::AfterClass};
// The upper and lower range values share the volume flow ladder. Each is passed to both outputs,
// so the two outputs are built alike.
constexpr SettableFloat kUpperRange{kUpperRangeHelp,
                                    2,
                                    {},
                                    u"Vol flo URV"
                                    u"|fr|VHE déb vol"
                                    u"|de|Meßende Vol.fluß"
                                    u"|kt|taiseki ryuuryou .b.URV.e.",
                                    kVolumeFlowFormats};
constexpr SettableFloat kLowerRange{kLowerRangeHelp,
                                    2,
                                    {},
                                    u"Vol flo LRV"
                                    u"|fr|VBE déb vol"
                                    u"|de|Meßanf.Vol.fluß"
                                    u"|kt|taiseki ryuuryou .b.LRV.e.",
                                    kVolumeFlowFormats};

// A single FlowFamily definition drives flowVariables and flowCollections below. The value, cutoff
// and range values use kVolumeFlowFormats, and rateFormats points at the same ladder. The sensor
// limits and the minimum span instead have a fixed "10.4f". The second output's analog value is
// the only second output field with a label of its own. Both value descriptions are
// kVolumeFlowDescription.
constexpr FlowFamily kGasVolume{
    .units = {kDigitalUnitsHelp,
              u"Gas Vol flo unit"
              u"|de|Gas Vol Durchfl Einheit"
              u"|fr|Unité Q vol gaz",
              volume_pressure_drive::kVolumeFlowUnitCodes},
    .value = {kGasVolumeFlow, kVolumeFlowFormats},
    .cutoff = {kCutoffHelp,
               0,
               {},
               u"Gas Vol flo Cutoff"
               u"|de|Gas Vol Durchfl Abschaltung"
               u"|fr|Seuil bas Q vol gaz",
               kVolumeFlowFormats},
    .analogValue = {kGasVolumeFlow},
    .percentRange = kPercentRange,
    .upperRange = kUpperRange,
    .lowerRange = kLowerRange,
    .analogValue1 = {u"Vol flo anlog valu"
                     u"|fr|Val ana débit vol"
                     u"|de|Analogwert Vol."
                     u"|kt|taiseki ryuuryou anarogusyuturyokuti"},
    .percentRange1 = kPercentRange,
    .upperRange1 = kUpperRange,
    .lowerRange1 = kLowerRange,
    .upperSensorLimit = {kUpperSensorLimitHelp, 0,
                         u"Vol flo URL"
                         u"|fr|LHE déb vol"
                         u"|de|Max.Meßsp.Vol.fl"
                         u"|kt|taiseki ryuuryou .b.URL.e.",
                         u"10.4f"},
    .lowerSensorLimit = {kLowerSensorLimitHelp, 0,
                         u"Vol flo LRL"
                         u"|fr|LBE déb vol"
                         u"|de|Min.Meßsp.Vol.fl"
                         u"|kt|taiseki ryuuryou .b.LRL.e.",
                         u"10.4f"},
    .minimumSpan = {kMinimumSpanHelp, 0,
                    u"Vol flo min span"
                    u"|fr|EMR mini déb vol"
                    u"|de|Min.Meßsp.Vol.fl"
                    u"|kt|taiseki ryuuryou saisyou supann",
                    u"10.4f"},
    .rateFormats = &kVolumeFlowFormats,
    .collectionLabel = kGasVolumeFlow,
    .dampingItem = u"mass_flow_digital_damping",
    .valueDescription = kVolumeFlowDescription,
    .valueDescriptionSv = kVolumeFlowDescription,
};

// The total and the inventory: units the host only reads, a value with the volume flow
// ladder, and a collection of nine members whose cutoff, damping, serial number, limits and
// span are placeholders.
constexpr Text kTotalLabel =
    u"Gas Vol totl"
    u"|de|Gas Vol SumZähler"
    u"|fr|Tot par vol gaz";
constexpr Text kInventoryLabel =
    u"Gas Vol inventory"
    u"|de|Gas Vol GesZähler"
    u"|fr|Tot gén vol gaz";

// The two unit selections offer the same codes under different labels. Only the inventory's label
// carries a |kt| text.
constexpr ReadOnlyUnits gas_std_vtot_digital_units{kDigitalUnitsHelp,
                                                   u"Gas Vol flo tot inv unit"
                                                   u"|de|Gas Vol Durchfl GesZähler Einheit"
                                                   u"|fr|Unité tot gén vol gaz",
                                                   kGasVolumeTotalUnitCodes};
constexpr ReadOnlyUnits gas_std_vinv_digital_units{kDigitalUnitsHelp,
                                                   u"Vol flo totl unit"
                                                   u"|fr|Unité total en vol"
                                                   u"|de|Volumen total"
                                                   u"|kt|taiseki ryuuryou to-taru tanni",
                                                   kGasVolumeTotalUnitCodes};
constexpr DigitalValue gas_std_vtot_digital_value{kTotalLabel, kVolumeFlowFormats};
constexpr DigitalValue gas_std_vinv_digital_value{kInventoryLabel, kVolumeFlowFormats};

// Unlike the enhanced density totals, the total and the inventory each name their own units item.
constexpr auto kTotalMembers = totalMembers(u"gas_std_vtot_digital_units", u"gas_std_vtot_digital_value");
constexpr auto kInventoryMembers = totalMembers(u"gas_std_vinv_digital_units", u"gas_std_vinv_digital_value");
constexpr Collection gas_Standard_Volume_Total{kTotalLabel, kTotalMembers};
constexpr Collection gas_Standard_Volume_Inventory{kInventoryLabel, kInventoryMembers};

constexpr shell::Binding<shell::VarBuilder> kTotalVariables[] = {
    {u"gas_std_vtot_digital_units", variableBuilder<readOnlyUnits, gas_std_vtot_digital_units>},
    {u"gas_std_vinv_digital_units", variableBuilder<readOnlyUnits, gas_std_vinv_digital_units>},
    {u"gas_std_vtot_digital_value", variableBuilder<digitalValue, gas_std_vtot_digital_value>},
    {u"gas_std_vinv_digital_value", variableBuilder<digitalValue, gas_std_vinv_digital_value>},
};
constexpr shell::Binding<shell::CollectionBuilder> kTotalCollections[] = {
    {u"gas_Standard_Volume_Total", collectionBuilder<gas_Standard_Volume_Total>},
    {u"gas_Standard_Volume_Inventory", collectionBuilder<gas_Standard_Volume_Inventory>},
};

// joined appends the total variables after those flowVariables generates from kGasVolume under the
// gas_vol_flow prefix.
constexpr auto kVariables = joined(flowVariables<u"gas_vol_flow", kGasVolume>(), kTotalVariables);
// The flow family's two collections are named here, gas_Standard_Volume_Flow and its _SV
// counterpart, before the total and inventory collections.
constexpr auto kCollections =
    joined(flowCollections<u"gas_vol_flow", kGasVolume>(u"gas_Standard_Volume_Flow", u"gas_Standard_Volume_Flow_SV"),
           kTotalCollections);

}  // namespace

// The flow, total and inventory part of gas_standard_volume, alongside kConfigurationPart.
constinit const items::SubsystemBindings kFlowPart{.variables = kVariables, .collections = kCollections};

}  // namespace gas_standard_volume
