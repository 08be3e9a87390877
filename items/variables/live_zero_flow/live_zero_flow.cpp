/*
 * Defines the live zero flow as one row of the flow family. A single constexpr FlowFamily holds
 * every label, help text, format ladder and unit table for it. flowVariables and flowCollections
 * turn that row into 22 variable bindings and two collection bindings under the prefix
 * live_zero_vol_flow. Units come from the mass flow unit codes, and most values use the mass flow
 * formats, while the rate factor uses the volume flow formats. All of it is built at compile time
 * and exported as kBindings.
 */
#include "items/variables/live_zero_flow/live_zero_flow.h"

#include "items/variables/live_zero_flow/flow_family.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace flow_family;

namespace live_zero_flow {
namespace {

// Shared by both outputs: upperRange and upperRange1 both take this value, so the second output's
// upper range shows the same mass flow label and formats as the first.
constexpr SettableFloat kUpperRange{kUpperRangeHelp,
                                    2,
                                    {},
                                    u"Mass flo URV"
                                    u"|fr|VHE déb masse"
                                    u"|de|Meßende Masse"
                                    u"|kt|situryou ryuuryou .b.URV.e.",
                                    kMassFlowFormats};
// Mirrors kUpperRange with the lower range help and labels, and serves lowerRange and lowerRange1
// alike.
constexpr SettableFloat kLowerRange{kLowerRangeHelp,
                                    2,
                                    {},
                                    u"Mass flo LRV"
                                    u"|fr|VBE déb masse"
                                    u"|de|Meßanf.Masse"
                                    u"|kt|situryou ryuuryou .b.LRV.e.",
                                    kMassFlowFormats};
// One analog value for both outputs; unlike the percent range, the second output gets no label of
// its own here.
constexpr AnalogValue kAnalogValue{
    u"Mass flo anlog valu"
    u"|fr|Val ana déb masse"
    u"|de|Anal.wert Masse"
    u"|kt|situryou ryuuryou anarogusyuturyokuti"};

// The analog limits, added damping and pulse scaling are not taken from this row; they come from
// fixed steps that are the same in every family. The sensor limits and minimum span print with a
// fixed 10.4f format rather than a ladder. The damping member of both collections names
// unknown_float.
constexpr FlowFamily kLiveZero{
    .units = {kDigitalUnitsHelp,
              u"Live Zero unit"
              u"|de|Nullpunktwert Einheit"
              u"|fr|Unité débit sous seuil",
              mass_flow_temperature::kMassFlowUnitCodes},
    .value = {u"Live Zero"
              u"|de|Nullpunktwert"
              u"|fr|Débit sous seuil",
              kMassFlowFormats},
    .cutoff = {kCutoffHelp,
               0,
               {},
               u"Mass flo cutoff"
               u"|fr|Coupure déb masse"
               u"|de|Schleichm. Masse"
               u"|kt|situryou ryuuryou kaltutoohu",
               kMassFlowFormats},
    .analogValue = kAnalogValue,
    .percentRange = {u"Mass flo % rnge"
                     u"|fr|% éch déb masse"
                     u"|de|% Meßsp. Masse"
                     u"|kt|situryou ryuuryou % rennzi",
                     UnitAt::AfterClass},
    .upperRange = kUpperRange,
    .lowerRange = kLowerRange,
    .analogValue1 = kAnalogValue,
    .percentRange1 = {u"Vol flo % rnge"
                      u"|fr|% éch déb vol"
                      u"|de|% Meßspanne Vol."
                      u"|kt|taiseki ryuuryou % rennzi",
                      UnitAt::AfterClass},
    .upperRange1 = kUpperRange,
    .lowerRange1 = kLowerRange,
    .upperSensorLimit = {kUpperSensorLimitHelp, 0,
                         u"Mass flo URL"
                         u"|fr|LHE déb masse"
                         u"|de|Max.Meßsp. Masse"
                         u"|kt|situryou ryuuryou .b.URL.e.",
                         u"10.4f"},
    .lowerSensorLimit = {kLowerSensorLimitHelp, 0,
                         u"Mass flo LRL"
                         u"|fr|LBE déb masse"
                         u"|de|Min.Meßsp. Masse"
                         u"|kt|situryou ryuuryou .b.LRL.e.",
                         u"10.4f"},
    .minimumSpan = {kMinimumSpanHelp, 0,
                    u"Mass flo min span"
                    u"|fr|EMR mini déb masse"
                    u"|de|Min. Meßsp. Masse"
                    u"|kt|situryou ryuuryou saisyou supann",
                    u"10.4f"},
    .rateFormats = &volume_pressure_drive::kVolumeFlowFormats,
    .collectionLabel =
        u"Live zero flow"
        u"|de|Durchfluß mit versetztem Nullpunkt"
        u"|fr|Débit sous seuil",
    .dampingItem = u"unknown_float",
    .valueDescription = kMassFlowDescription,
    .valueDescriptionSv = kVolumeFlowDescription,
};

// Binding names join prefix and suffix: live_zero_vol_flow plus _digital_units gives
// live_zero_vol_flow_digital_units.
constexpr auto kVariables = flowVariables<u"live_zero_vol_flow", kLiveZero>();
// live_Zero gets the mass flow description for its digital value and live_Zero_SV the volume flow
// one; the two collections share everything else.
constexpr auto kCollections = flowCollections<u"live_zero_vol_flow", kLiveZero>(u"live_Zero", u"live_Zero_SV");

}  // namespace

// constinit forces constant initialization, so code in other translation units that reads
// kBindings during static startup sees it already filled in.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .collections = kCollections};

}  // namespace live_zero_flow
