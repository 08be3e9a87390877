// The diagnostic action to perform, the identity of the device and of its core processor, the
// weights and measures area, the custody transfer totalizer reset option and the factory zero
// offset.
#include "items/recipes/code_table.h"
#include "items/variables/diagnostics/diagnostics.h"
#include "items/variables/process_variable.h"
#include "items/variables/sensor_settings/sensor_settings.h"

using process_variable::kRead;
using process_variable::kReadWrite;
using process_variable::OwnEnumeration;
using process_variable::ownEnumeration;

namespace diagnostics {
namespace {

// Values 5 to 7 have no row.
// clang-format off
constexpr EnumRow kDiagnosticActionRows[] = {
    {0, kNoneText, u""},
    {1, u"Reset Alarm Log" u"|de|Zurücksetzen Alarmliste" u"|fr|RAZ liste alarmes", u""},
    {2, u"Acknowledge All Alarms" u"|de|Bestätigung aller Alarme" u"|fr|Acquitter toutes les alarmes", u""},
    {3, u"Reset Power On Time" u"|de|Zurücksetzen Einschaltzeit" u"|fr|RAZ temps sous tension", u""},
    {4, u"Restore Factory Configuration" u"|de|Rückspeicherung Werkskonfiguration" u"|fr|Rétablir config usine", u""},
    {8, u"Reset All Enhanced Density Curve Information" u"|de|Alle Erweiterte Dichtekurve Informationen zurücksetzen" u"|fr|RAZ de toutes les courbes DA", u""},
    {9, u"Enable write protect" u"|de|Schreibschutz aktivieren" u"|fr|Activer verrouillage écriture", u""},
    {10, u"Disable write protect" u"|de|Schreibschutz deaktivieren" u"|fr|Désactiver verrouillage écriture", u""},
    {11, u"Restore Factory Zero" u"|de|Hersteller Nullpunktwert wieder speichern" u"|fr|Rétablir zéro usine", u""},
};
// clang-format on

// Class flag 8, label, the rows, read and write.
void varDiagnostic_Action_Code(VarBuild& b) {
    b.classes({8});
    // The compiler joins adjacent u"" literals into one UTF-16 string. The first segment carries
    // no language tag, and each |de| or |fr| marker begins the German or French version, so
    // another language is one more tagged literal.
    b.label(
        u"Diagnostic Action"
        u"|de|Diagnose Aktion"
        u"|fr|Commande diagnostic");
    // The row value, not the array position, is the code. The sixth row carries 8 and the ninth
    // carries 11, and code 0 uses the shared kNoneText instead of a text of its own.
    b.enumeration(kDiagnosticActionRows);
    // Both flags make this variable writable as well as readable, whereas the identity numbers
    // below pass HandlingRead alone.
    b.handling({HandlingRead, HandlingWrite});
}

// An identity number: class flag 8, label, help, an unsigned integer of its size, read only.
struct IdentityNumber {
    Text label;
    // The help texts given below are English only, with no |de| or |fr| part.
    Text help;
    // The byte count handed to unsignedType. The Modbus part uses 2 and 4 for its U16 and U32
    // values. Here four numbers take 2 bytes and the core processor's VEDU ID takes 3.
    SHORT size;
};

// Each constant reaches this function through variableBuilder in kVariables. Since it is a
// template argument there, it must stay a constexpr object at namespace scope.
void identityNumber(VarBuild& b, const IdentityNumber& n) {
    b.classes({8});
    b.label(n.label);
    b.help(n.help);
    b.unsignedType(n.size);
    b.handling({HandlingRead});
}

// clang-format off
constexpr IdentityNumber ETO_number{
    u"ETO Number" u"|de|ETO Nummer" u"|fr|Numéro ETO", u"Engineered to Order (ETO) number for the transmitter", 2};
constexpr IdentityNumber ETO_number_core_processor{
    u"ETO Core Proc." u"|de|ETO Nummer Core Prozessor" u"|fr|ETO platine processeur", u"Engineered to Order (ETO) number for core processor", 2};
constexpr IdentityNumber software_rev_core_processor{
    u"S/W Rev Core Proc" u"|de|SW Rev Core Proz" u"|fr|Vers. log. plat. proc.", u"Software revision number for core processor", 2};
constexpr IdentityNumber device_type_core_processor{
    u"Dev type Core Proc" u"|de|Geräte Typ Core Proz" u"|fr|Type app. plat. proc", u"Device type for core processor", 2};
// The only identity number that is 3 bytes wide.
constexpr IdentityNumber VEDU_dev_ID_core_processor{
    u"VEDU Dev ID Core Proc" u"|de|VEDU Geräte ID Core Proz" u"|fr|ID app. VEDU plat. proc.", u"VEDU unique ID for core processor", 3};

// Only the codes 0 and 1 exist, and their texts are the same in every language.
constexpr EnumRow kWeightsMeasuresAreaRows[] = {
    {0, u"NTEP" u"|de|NTEP" u"|fr|NTEP", u""},
    {1, u"OIML" u"|de|OIML" u"|fr|OIML", u""},
};
// ownEnumeration's fields put the help first and the label fourth, the reverse of IdentityNumber.
// kRead leaves this area read only.
constexpr OwnEnumeration World_area_weights_measures_security{
    u"Displays World Area for Weights and Measures Security" u"|de|Anzeigen Eichamtl. Sicherheit Weltweit" u"|fr|Affiche l'organisme de métrologie légale pour les transactions commerciales",
    8, {},
    u"World Area for Weights and Measures Security" u"|de|Eichamtl. Sicherheit Weltweit" u"|fr|Zone pour Métrologie Légale",
    kWeightsMeasuresAreaRows, kRead};

// The codes follow a two-bit pattern in their texts: 1 alone allows the display and 2 alone allows
// digital communications. 3 = 1 + 2 allows both, and 0 allows neither.
constexpr EnumRow kTotalizerResetOptionRows[] = {
    {0, u"Not reset-able from display or digital communications" u"|de|Nicht rücksetzbar mittels Bedieninterface oder digitaler Kommunikation" u"|fr|RAZ interdite via indicateur et comm numérique", u""},
    {1, u"Reset-able from display only" u"|de|Nur rücksetzbar mittels Bedieninterface" u"|fr|RAZ possible uniquement via indicateur", u""},
    {2, u"Reset-able from digital communications only" u"|de|Nur rücksetzbar mittels digitaler Kommunikation" u"|fr|RAZ possible uniquement via comm numérique", u""},
    {3, u"Reset-able from display and digital communications" u"|de|Rücksetzbar mittels Bedieninterface und digitaler Kommunikation" u"|fr|RAZ possible via indicateur et comm numérique", u""},
};
// Its second field is 2 where the area above has 8. kReadWrite makes the chosen option writable.
constexpr OwnEnumeration cust_trans_totalizer_reset{
    u"Custody transfer totalizer reset options" u"|de|Optionen Eichamtl Transfer Zähler zurücksetzen" u"|fr|Options de remise à zéro des totalisateurs pour les transactions commerciales",
    2, {},
    u"Custody trf. tot reset opt" u"|de|Eichamtl. Transfer Zähler zurücksetzen" u"|fr|Options RAZ tot Metr Leg",
    kTotalizerResetOptionRows, kReadWrite};
// clang-format on

constexpr sensor_settings::ZeroOffset factory_zero_offset{
    u"Factory zero offset value - always microseconds."
    u"|de|Hersteller Nullpunkt Offsetwert - immer µs"
    u"|fr|Valeur du zéro ajusté en usine - toujours exprimé en microsecondes.",
    u"Factory zero offset"
    u"|de|Nullpunkt Offsett Hersteller"
    u"|fr|Ajustage zéro usine"};

// Each entry pairs a name with a builder. The action code's builder takes only its function, and
// the others add the constant that function reads. Each name string repeats its constant's
// identifier, so a rename must change both.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"varDiagnostic_Action_Code", variableBuilder<varDiagnostic_Action_Code>},
    {u"ETO_number", variableBuilder<identityNumber, ETO_number>},
    {u"ETO_number_core_processor", variableBuilder<identityNumber, ETO_number_core_processor>},
    {u"software_rev_core_processor", variableBuilder<identityNumber, software_rev_core_processor>},
    {u"device_type_core_processor", variableBuilder<identityNumber, device_type_core_processor>},
    {u"VEDU_dev_ID_core_processor", variableBuilder<identityNumber, VEDU_dev_ID_core_processor>},
    {u"World_area_weights_measures_security", variableBuilder<ownEnumeration, World_area_weights_measures_security>},
    {u"cust_trans_totalizer_reset", variableBuilder<ownEnumeration, cust_trans_totalizer_reset>},
    {u"factory_zero_offset", variableBuilder<sensor_settings::zeroOffset, factory_zero_offset>},
};

}  // namespace

// The extern declaration in diagnostics.h gives this const object external linkage, and kParts
// there lists it among the subsystem's parts. constinit makes initialization happen at compile
// time, so no run-time order can affect it.
constinit const items::SubsystemBindings kDeviceInformationPart{.variables = kVariables};

}  // namespace diagnostics
