// The density process variable, the mass total and the mass inventory, with their
// collections.
#pragma once

#include "items/bindings.h"
#include "items/recipes/condition.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

namespace density_mass_total {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kDensityPart, kMassTotalPart, kCollectionsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kDensityPart, &kMassTotalPart, &kCollectionsPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The density ladder over the current upper sensor limit: one decimal more than mass flow.
inline constexpr FormatRung kDensityDecimalsByLimit[] = {{1000, u".2f"}, {100, u".3f"}, {10, u".4f"}, {1, u".5f"}};
inline constexpr FormatLadder kDensityFormats{u"dens_upper_sensor_limit", kDensityDecimalsByLimit, u".6f"};

// The codes of the two unit variables whose descriptions are copied from units_code; the
// density units also offer 90 with a text of their own, in front of these.
inline constexpr LONG kDensityOwnUnitCode = 90;
inline constexpr LONG kDensityUnitCodes[] = {91, 92, 93, 94, 95, 96, 97, 98, 99, 102, 103, 104};
inline constexpr LONG kMassTotalUnitCodes[] = {60, 61, 62, 63, 64, 65, 253};

// The item the density collection names, by standard member.
inline constexpr std::u16string_view kDensityItems[] = {
    u"dens_digital_units",
    u"dens_digital_value",
    u"dens_digital_cutoff",
    u"dens_digital_damping",
    u"serial_number",
    u"dens_digital_units",
    u"dens_upper_sensor_limit",
    u"dens_lower_sensor_limit",
    u"dens_minimum_span",
    u"analog_units",
    u"dens_analog_value",
    u"dens_additional_analog_damping",
    u"dens_analog_upper_limit",
    u"dens_analog_lower_limit",
    u"dens_upper_range_value",
    u"dens_lower_range_value",
    u"dens_digital_units",
    u"dens_percent_range",
    u"alarm_select",
    u"zdv_transfer_function",
    u"unknown_float",
    u"unknown_float",
};

// The density's second output twins, which a second output's density collection names with
// its own analog value.
constexpr std::array<process_variable::MemberItem, 5> densitySecondOutput(std::u16string_view analogValue) {
    return process_variable::secondOutputItems(analogValue, u"dens_additional_analog_damping_1",
                                               u"dens_upper_range_value_1", u"dens_lower_range_value_1",
                                               u"dens_percent_range_1");
}

// The label of the density's units, its own unit row, its cutoff, damping, sensor limits and
// span: the enhanced density quantities are built with them too.
inline constexpr Text kDensityUnitsLabel =
    u"Dens unit"
    u"|fr|Unité m vol"
    u"|de|Einheit Dichte"
    u"|kt|mitudo tanni";
inline constexpr EnumRow kDensityOwnRows[] = {{kDensityOwnUnitCode,
                                               u"SGU"
                                               u"|fr|DENS",
                                               u""}};
inline constexpr process_variable::SettableFloat dens_digital_cutoff{
    u"The density below which the density indicates zero."
    u"|fr|Masse volumique en dessous de laquelle le transmetteur indique une masse volumique de 0."
    u"|de|Unterhalb dieses Dichtegrenzwerts wird der Durchfluss als null angezeigt und die Zähler "
    u"stoppen.",
    0,
    {},
    u"Dens Cutoff"
    u"|fr|Seuil coup. Mvol"
    u"|de|Dichteabbruch",
    kDensityFormats};

inline constexpr process_variable::ReadOnlyFloat dens_upper_sensor_limit{process_variable::kUpperSensorLimitHelp, 0,
                                                                         u"Dens URL"
                                                                         u"|fr|LHE masse vol"
                                                                         u"|de|Max.Meßsp.Dichte"
                                                                         u"|kt|mitudo .b.URL.e.",
                                                                         u"8.2f"};

inline constexpr process_variable::Damping dens_digital_damping{process_variable::kDigitalDampingHelp,
                                                                u"Dens damp"
                                                                u"|fr|Amort masse vol"
                                                                u"|de|Dämpfgsw.Dichte"
                                                                u"|kt|mitudo dannpinngu"};

inline constexpr process_variable::ReadOnlyFloat dens_lower_sensor_limit{process_variable::kLowerSensorLimitHelp, 0,
                                                                         u"Dens LRL"
                                                                         u"|fr|LBE masse vol"
                                                                         u"|de|Min.Meßsp.Dichte"
                                                                         u"|kt|mitudo .b.LRL.e.",
                                                                         u"8.2f"};

inline constexpr process_variable::ReadOnlyFloat dens_minimum_span{process_variable::kMinimumSpanHelp, 0,
                                                                   u"Dens min span"
                                                                   u"|fr|EMR mini masse vol"
                                                                   u"|de|Min.Meßsp.Dichte"
                                                                   u"|kt|mitudo saisyou supann",
                                                                   u"8.2f"};
}  // namespace density_mass_total
