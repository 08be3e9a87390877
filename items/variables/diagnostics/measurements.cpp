// The device variable on the flow switch, and the diagnostic measurements that the device
// reports: voltage, amplitude, temperatures, resistances, power cycles, time on and current.
#include <optional>

#include "items/recipes/code_table.h"
#include "items/variables/diagnostics/diagnostics.h"
#include "items/variables/process_variable.h"

namespace diagnostics {
namespace {

// clang-format off
constexpr EnumRow kFlowSwitchVariableRows[] = {
    {0, u"Mass Flow" u"|de|Masse Durchfluss" u"|fr|Débit massique", u""},
    {5, u"Volume Flow" u"|de|Volumen Durchfluss" u"|fr|Débit volumique", u""},
    {16, u"TC Vol" u"|fr|Vol CT" u"|de|TC Vol.", u""},
    {23, u"ED Std Vol flo" u"|fr|Débit vol Tref DA" u"|de|ED Std Vol Durchfl", u""},
    {26, u"ED Net Mass flo" u"|fr|Débit net masse DA" u"|de|ED Net Massedfl", u""},
    {29, u"ED Net Vol flo" u"|fr|Débit net vol DA" u"|de|ED Net Vol Durchfl", u""},
    {91, u"FI Flow Rate" u"|fr|Débit E Imp" u"|de|FI Durchfluss", u""},
    {251, kNoneText, u""},
};
// clang-format on

// Label, class flag 0, the rows; no handling at all.
void flow_switch_variable_assignment(VarBuild& b) {
    // Unlike each measurement below, this variable takes only class flag 0 and no type call other
    // than its rows.
    b.label(
        u"Flow Switch Variable Assignment"
        u"|de|Durchflussschalter Variablenzuordnung"
        u"|fr|Affectation grandeur contacteur débit");
    b.classes({0});
    // The codes are sparse and ascending, from 0 up to 91, with 251 using the shared kNoneText
    // after them.
    b.enumeration(kFlowSwitchVariableRows);
}

// These unit texts put French before German, unlike the labels. They also carry a |kt| segment,
// which is kept exactly as written.
constexpr Text kVolts =
    u"V"
    u"|fr|Volt"
    u"|de|Volt"
    u"|kt|.b.V.e.";
constexpr Text kDegrees =
    u"degC"
    u"|fr|°C"
    u"|de|°C"
    u"|kt|.b.degC.e.";
// Has no French part.
constexpr Text kOhms =
    u"ohm"
    u"|de|Ohm"
    u"|kt|.b.ohm.e.";
// Has no German or French part, only the |kt| one.
constexpr Text kMilliamperes =
    u"mA"
    u"|kt|.b.mA.e.";

// Label, help where it has one, class flags 9 and 0; a counter: an unsigned integer of its
// size on the type in place; else a float shown "6.2f"; read only, then the constant unit
// where it has one.
struct Measurement {
    Text label;
    // An empty optional skips the help call. Every entry but the target amplitude leaves it empty.
    std::optional<Text> help;
    // Empty only for the power cycle count, which therefore gets no constantUnit call.
    std::optional<Text> unit;
    // Zero selects the float path in measurement. This default lets entries that list three fields
    // stay floats, so only the two counters give a size.
    SHORT counterSize = 0;
};

// Every measurement is read only and carries class flags 9 and 0 in that order.
void measurement(VarBuild& b, const Measurement& m) {
    b.label(m.label);
    if (m.help) b.help(*m.help);
    b.classes({9, 0});
    // For example, Power_on_time has counterSize 4 and gets unsignedType(4). var_Input_voltage
    // leaves it at 0 and gets floatType with the 6.2f format instead.
    if (m.counterSize != 0) {
        b.unsignedType(m.counterSize);
    } else {
        b.floatType();
        b.displayFormat(u"6.2f");
    }
    b.handling({HandlingRead});
    // The unit is set last, after handling, and only when one is present.
    if (m.unit) b.constantUnit(*m.unit);
}

// clang-format off
constexpr Measurement var_Input_voltage{u"Input Voltage" u"|de|Eingangsspannung" u"|fr|Tension d'entrée PP", {}, kVolts};
// The only measurement with a help text. Its unit is a plain literal with no language parts,
// unlike the shared unit texts above.
constexpr Measurement Actual_Target_Amplitude{
    u"Act Target Amplitude" u"|de|Akt Sollwert Amplitude" u"|fr|Ampl limite actuelle",
    u"Displays current target amplitude value." u"|de|Zeigt den aktuellen Amplituden Sollwert an." u"|fr|Affiche la valeur d'amplitude cible actuelle.",
    u"mV/Hz"};
constexpr Measurement Average_sensor_temp{u"Avg Sensor Temp" u"|de|Mittlere Sensor Temp" u"|fr|Temp moy capteur", {}, kDegrees};
constexpr Measurement Minimum_sensor_temp{u"Min Sensor Temp" u"|de|Min Sensor Temp" u"|fr|Temp mini capteur", {}, kDegrees};
constexpr Measurement Maximum_sensor_temp{u"Max Sensor Temp" u"|de|Max Sensor Temp" u"|fr|Temp maxi capteur", {}, kDegrees};
constexpr Measurement Average_electronics_temp{u"Avg Elect Temp" u"|de|Mittlere Elektr Temp" u"|fr|Temp moy électr", {}, kDegrees};
constexpr Measurement Minimum_electronics_temp{u"Min Elect Temp" u"|de|Min Elektr Temp" u"|fr|Temp mini électr", {}, kDegrees};
constexpr Measurement Maximum_electronics_temp{u"Max Elect Temp" u"|de|Max Elektr Temp" u"|fr|Temp max électr", {}, kDegrees};
constexpr Measurement Wire_RTD_resistance{u"Wire RTD" u"|de|Leitungs Pt100" u"|fr|Pt100 conducteur", {}, kOhms};
constexpr Measurement Meter_RTD_resistance{u"Meter RTD" u"|de|Sensor Pt100" u"|fr|Pt100 boîtier", {}, kOhms};
constexpr Measurement Line_RTD_resistance{u"Line RTD" u"|de|Rohr Pt100" u"|fr|Pt100 ligne", {}, kOhms};
// Both optionals are left empty, so the 2 lands in counterSize as the fourth field.
constexpr Measurement Power_cycle_count{u"Power cycle count" u"|de|Spannung Ein/Aus Zählung" u"|fr|Nb mises sous tension", {}, {}, 2};
// Uses the seconds unit from process_variable and a 4-byte counter, twice the size of the power
// cycle count.
constexpr Measurement Power_on_time{u"Power on time" u"|de|Spannung Einschaltzeit" u"|fr|Temps sous tension", {}, process_variable::kSeconds, 4};
// A float, shown with 6.2f, in milliamperes.
constexpr Measurement Drive_current{u"Drive Current" u"|de|Antriebsstrom" u"|fr|Courant d'excitation", {}, kMilliamperes};
// clang-format on

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"flow_switch_variable_assignment", variableBuilder<flow_switch_variable_assignment>},
    {u"var_Input_voltage", variableBuilder<measurement, var_Input_voltage>},
    {u"Actual_Target_Amplitude", variableBuilder<measurement, Actual_Target_Amplitude>},
    {u"Average_sensor_temp", variableBuilder<measurement, Average_sensor_temp>},
    {u"Minimum_sensor_temp", variableBuilder<measurement, Minimum_sensor_temp>},
    {u"Maximum_sensor_temp", variableBuilder<measurement, Maximum_sensor_temp>},
    {u"Average_electronics_temp", variableBuilder<measurement, Average_electronics_temp>},
    {u"Minimum_electronics_temp", variableBuilder<measurement, Minimum_electronics_temp>},
    {u"Maximum_electronics_temp", variableBuilder<measurement, Maximum_electronics_temp>},
    {u"Wire_RTD_resistance", variableBuilder<measurement, Wire_RTD_resistance>},
    {u"Meter_RTD_resistance", variableBuilder<measurement, Meter_RTD_resistance>},
    {u"Line_RTD_resistance", variableBuilder<measurement, Line_RTD_resistance>},
    {u"Power_cycle_count", variableBuilder<measurement, Power_cycle_count>},
    {u"Power_on_time", variableBuilder<measurement, Power_on_time>},
    {u"Drive_current", variableBuilder<measurement, Drive_current>},
};

}  // namespace

// Declared extern in diagnostics.h and listed in kParts there, so the table above joins the
// subsystem's bindings. constinit forces initialization at compile time.
constinit const items::SubsystemBindings kMeasurementsPart{.variables = kVariables};

}  // namespace diagnostics
