// The unit variables: the two units codes, whose rows are copied from units_code at every
// build, the transfer function, the analog output unit and the alarm type.
#include "items/recipes/code_table.h"
#include "items/recipes/enum_copy.h"
#include "items/recipes/variable.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/process_variable.h"

using namespace mass_flow_temperature;
using namespace process_variable;

namespace {

// The only code handed to copiedEnumeration for the transfer function, alongside the table name
// transfer_function_code.
constexpr LONG kLinearTransferFunction[] = {0};

// A fixed one-row enumeration, not copied from any table: code 39 with its label.
constexpr EnumRow kAnalogUnitsRows[] = {{39,
                                         u"mA"
                                         u"|kt|.b.mA.e.",
                                         u""}};

// Four rows in code order. Codes 251 and 253 take the shared kNoneText and kSpclText labels, while
// Hi and Lo carry their own translations.
constexpr EnumRow kAlarmSelectRows[] = {
    {0,
     u"Hi"
     u"|fr|Haut"
     u"|de|Hoch",
     u""},
    {1,
     u"Lo"
     u"|fr|Bas"
     u"|de|Tief",
     u""},
    {251, kNoneText, u""},
    {253, kSpclText, u""},
};

}  // namespace

namespace mass_flow_temperature {
namespace {

// digitalUnits needs the kernel as well as the builder. The 20 codes of kMassFlowUnitCodes select
// which units_code rows this variable gets.
void mass_flow_digital_units(VarBuild& b) {
    digitalUnits(b.kernel(), b, kDigitalUnitsHelp,
                 u"Mass flo unit"
                 u"|fr|Unité débit masse"
                 u"|de|Einh.Massefluß"
                 u"|kt|situryou ryuuryou tanni",
                 kMassFlowUnitCodes);
}

// The same recipe with the four temperature codes, 32 to 35.
void temp_digital_units(VarBuild& b) {
    digitalUnits(b.kernel(), b, kDigitalUnitsHelp,
                 u"Temp unit"
                 u"|fr|Unité temp"
                 u"|de|Einh.Temperatur"
                 u"|kt|onndo tanni",
                 kTemperatureUnitCodes);
}

// Settable enumeration with no help text, unlike alarm_select. Its rows come from
// copiedEnumeration, which reads through the kernel.
void zdv_transfer_function(VarBuild& b) {
    b.classes({2});
    b.label(
        u"Xfer fnctn"
        u"|fr|Fonct tr"
        u"|de|Uebertr.funkt."
        u"|kt|dennsou taipu");
    copiedEnumeration(b.kernel(), b, u"transfer_function_code", kLinearTransferFunction);
    b.handling({HandlingRead, HandlingWrite});
}

// Settable, but limited to the one fixed row of kAnalogUnitsRows.
void analog_units(VarBuild& b) {
    b.classes({2});
    b.label(
        u"Anlog unit"
        u"|fr|Unité ana"
        u"|de|Einheit analog"
        u"|kt|anarogu tanni");
    b.enumeration(kAnalogUnitsRows);
    b.handling({HandlingRead, HandlingWrite});
}

// Read-only despite its four rows, and the only variable here with two class flags, 9 and 0.
void alarm_select(VarBuild& b) {
    b.help(
        u"Determines whether the Event is activated when it goes above (High) or below (Low) the setpoint."
        u"|de|Bestimmt, ob der Alarm aktiviert ist, wenn der Meßwert den Grenzwert über- oder unterschreitet."
        u"|fr|Paramètre qui détermine si l'événement est activé lorsque la variable se trouve au-dessus (alarme haute) "
        u"ou au-dessous (alarme basse) de la valeur de seuil.");
    b.classes({9, 0});
    b.label(
        u"AO Alrm typ"
        u"|fr|Type al SA"
        u"|de|An.ausg.Alarmtyp"
        u"|kt|.b.AO .e.ara-mutaipu");
    b.enumeration(kAlarmSelectRows);
    b.handling({HandlingRead});
}

// Five unit variables, each bound to the function of the same name.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"mass_flow_digital_units", variableBuilder<mass_flow_digital_units>},
    {u"alarm_select", variableBuilder<alarm_select>},
    {u"zdv_transfer_function", variableBuilder<zdv_transfer_function>},
    {u"analog_units", variableBuilder<analog_units>},
    {u"temp_digital_units", variableBuilder<temp_digital_units>},
};

}  // namespace

constinit const items::SubsystemBindings kUnitsPart{.variables = kVariables};

}  // namespace mass_flow_temperature
