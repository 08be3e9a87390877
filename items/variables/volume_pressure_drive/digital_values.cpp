// The digital values of the four families and the volume flow cutoff.
#include "items/variables/process_variable.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

using namespace process_variable;
using namespace volume_pressure_drive;

namespace volume_pressure_drive {
namespace {

// DigitalValue takes a label and then formats. The volume flow, total and inventory values all use
// kVolumeFlowFormats, while pressure below gives a single format string.
constexpr DigitalValue vol_flow_digital_value{
    u"Vol flo"
    u"|fr|Débit volumique"
    u"|de|Volumenfluß",
    kVolumeFlowFormats};

// SettableFloat takes, in order, help text, a number (0 here, 2 for the range values in
// outputs.cpp), an empty braced field, the label and the formats.
constexpr SettableFloat vol_flow_digital_cutoff{
    u"The volume flow rate below which the frequency/pulse output indicates zero flow, and below which totalizers "
    u"stop counting. Cutoffs can also be configured for the mA output(s) (the AO cutoffs). An AO cutoff is active "
    u"only if the process variable assigned to the output is mass flow or volume flow."
    u"|de|Der Volumendurchfluss unterhalb dessen der Frequenz-/Impulsausgang Null Durchfluss anzeigt und die "
    u"Zähler nicht mehr zählen. Abschaltungen können ebenso für die mA Ausgänge konfiguriert werden (AO "
    u"Abschaltungen). Eine AO Abschaltung ist nur aktiv, wenn die dem Ausgang zugeordnete Prozessvariable der "
    u"Masse- oder Volumendurchfluss ist."
    u"|fr|Débit volumique en dessous duquel  la sortie impulsions indique un débit nul et les totalisateurs "
    u"arrêtent de cumuler. Une coupure bas débit peut aussi être configurée sur les sorties analogiques. Le seuil "
    u"de coupure de la sortie mA n'est actif que si la grandeur affectée à la sortie est le débit massique ou "
    u"volumique.",
    0,
    {},
    u"Vol flo cutoff"
    u"|fr|Coupure débit vol"
    u"|de|Schleichm. Vol."
    u"|kt|taiseki ryuuryou kaltutoohu",
    kVolumeFlowFormats};

// The German segment here reads differently from the German label of the volume_total collection,
// so the variable and its collection do not show the same German text.
constexpr DigitalValue vtot_digital_value{
    u"Vol totl"
    u"|fr|Total en vol"
    u"|de|Ges.Volumenfluß"
    u"|kt|taiseki to-taru",
    kVolumeFlowFormats};

constexpr DigitalValue vinv_digital_value{
    u"Vol inventory"
    u"|fr|Total gén en vol"
    u"|de|Ges.zähl.Volumen"
    u"|kt|taiseki innbenntori-",
    kVolumeFlowFormats};

constexpr DigitalValue pres_digital_value{
    u"Pressure"
    u"|de|Druck"
    u"|fr|Pression",
    u".2f"};

// Written as a function rather than a DigitalValue constant so that help text can be set on the
// builder before the shared digitalValue step runs. That is also why it is bound with
// variableBuilder<drive_digital_value> alone, without a second definition argument.
void drive_digital_value(VarBuild& b) {
    b.help(
        u"The drive gain of the transmitter."
        u"|de|Die Antriebsspannung des Transmitters."
        u"|fr|Niveau du signal d'excitation du capteur.");
    // Builds the DigitalValue in place from a label and the u"8.3f" format, the same pair of
    // arguments that the constants above hold.
    digitalValue(b, {u"Drive"
                     u"|de|Antrieb"
                     u"|fr|Excit.",
                     u"8.3f"});
}

// Each entry pairs a variable name with variableBuilder over a build function and, for all but the
// drive value, the constant that function reads.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"vol_flow_digital_value", variableBuilder<digitalValue, vol_flow_digital_value>},
    {u"vol_flow_digital_cutoff", variableBuilder<settableFloat, vol_flow_digital_cutoff>},
    {u"vtot_digital_value", variableBuilder<digitalValue, vtot_digital_value>},
    {u"vinv_digital_value", variableBuilder<digitalValue, vinv_digital_value>},
    {u"pres_digital_value", variableBuilder<digitalValue, pres_digital_value>},
    {u"drive_digital_value", variableBuilder<drive_digital_value>},
};

}  // namespace

// Publishes the six digital-value bindings. kVariables above is local to this file, so this is the
// only handle other files have on it.
constinit const items::SubsystemBindings kDigitalValuesPart{.variables = kVariables};

}  // namespace volume_pressure_drive
