// The alarm selected by its number with its severity, the discrete actions with the discrete
// sources assigned to them, and what a print screen request prints.
#include "items/recipes/bit_enum.h"
#include "items/recipes/code_table.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/process_variable.h"

namespace communication_discrete_io {
namespace {

using namespace process_variable;

// ---- The alarm. The help gives 42 for alarm A102 in English and German, 102 in French.
constexpr UnsignedSetting alarm_integer{
    u"This parameter is the number of the alarm.  For example, 26 for alarm A26 and 42 for alarm A102."
    u"|fr|Ce paramètre représente le numéro de l'alarme. Par exemple, 26 pour l'alarme A26 ou 102 pour l'alarme A102."
    u"|de|Dieser Parameter gibt die Alarmnummer an. Zum Beispiel 26 für Alarm A26 und 42 für Alarm A102.",
    12,
    u"Alrm num"
    u"|fr|N° alarme"
    u"|de|Alarm Nr."
    u"|kt|ara-mu nannba-",
    1, u"3d"};

// clang-format off
constexpr EnumRow kSeverityRows[] = {
    {0, u"ignore" u"|fr|Ignorer" u"|de|ignorieren", u""},
    {1, u"info" u"|fr|Info" u"|de|Information", u""},
    {2, u"fault" u"|fr|Défaut" u"|de|Störung", u""},
};
// clang-format on

constexpr OwnEnumeration alarm_severity{
    u"Assigns a severity level to the currently selected alarm."
    u"|fr|Affecte un indice de gravité à l'alarme sélectionnée."
    u"|de|Ordnet dem momentan gewählten Alarm eine Alarmstufe zu.",
    12,
    std::nullopt,
    u"Alrm severity"
    u"|fr|Gravité des alarmes"
    u"|de|Alarmstufe",
    kSeverityRows,
    kReadWrite};

// ---- Discrete actions. German and French stand in the order of each row.
// clang-format off
constexpr EnumRow kActionRows[] = {
    {0, kNoneText, u""},
    {1, u"Start Sensor Zero" u"|fr|Commande auto-zéro" u"|de|Start Sens Nullpkt", u""},
    {2, u"Reset mass total" u"|de|Zurücksetzen Massezähler" u"|fr|RAZ total masse", u""},
    {3, u"Reset volume total" u"|de|ZurücksetzenVolumenzähler" u"|fr|RAZ total volume", u""},
    {4, u"Reset API Ref Vol" u"|fr|RAZ vol Tref API" u"|de|Reset API Ref Vol", u""},
    {5, u"Reset totals" u"|fr|RAZ tous totaux" u"|de|Zurücksetzen aller Zähler", u""},
    {6, u"Reset ED Ref Vol" u"|fr|RAZ vol Tref DA" u"|de|Reset ED Ref Vol", u""},
    {7, u"Reset ED Net Mass" u"|fr|RAZ masse nette DA" u"|de|Reset ED Net Masse", u""},
    {8, u"Reset ED Net Vol" u"|fr|RAZ vol net DA" u"|de|Reset ED Net Vol", u""},
    {9, u"Start/Stop Totals" u"|fr|Act/arrêt totaux" u"|de|Start/Stopp Zähler", u""},
    {10, u"End Batch" u"|fr|Terminer livraison" u"|de|Ende Batch", u""},
    {11, u"Inhibit Batch" u"|fr|Verrouil livraison" u"|de|Sperren Batch", u""},
    {12, u"Inhibit Batch Total" u"|fr|Verrouil tot prédé" u"|de|Sperr Batch Zähler", u""},
    {13, u"Reset Batch" u"|fr|RAZ total livré" u"|de|Reset Batch", u""},
    {14, u"Resume Batch" u"|fr|Redémar livraison" u"|de|Resume Batch", u""},
    {15, u"Start Batch" u"|fr|Démarr livraison" u"|de|Start Batch", u""},
    {16, u"Stop Batch" u"|fr|Arrêt livraison" u"|de|Stopp Batch", u""},
    {17, u"Increment Preset" u"|fr|Prédé suivante" u"|de|Inkrement Vorwahl", u""},
    {18, u"Increment ED Curve" u"|fr|Courbe DA suivante" u"|de|Inkrement ED Kurve", u""},
    {19, u"Print Screen" u"|fr|Impression écran" u"|de|Druck Anzeige", u""},
    {20, u"Print custody transfer screen" u"|de|Eichamtl Transfer Anz drucken" u"|fr|Impr. écran livraison", u""},
    {21, u"Reset Gas Standard Volume Total" u"|de|Zurücksetzen Gas Standard Volumen SumZähler" u"|fr|RAZ tot vol gaz aux cond de base", u""},
    {22, u"Inhibit Batch Flow" u"|de|Batch Durchfluss sperren" u"|fr|Verrouillage livraison", u""},
};
// The discrete events, the two inputs and the batcher's states; the events and states with the
// texts that the discrete outputs give them.
constexpr EnumRow kSourceRows[] = {
    discreteOutputAssignment(57),
    discreteOutputAssignment(58),
    discreteOutputAssignment(59),
    discreteOutputAssignment(60),
    discreteOutputAssignment(61),
    {98, u"DI 1" u"|fr|Entrée TOR 1" u"|de|DI 1", u""},
    {99, u"DI 2" u"|fr|Entrée TOR 2" u"|de|DI 2", u""},
    discreteOutputAssignment(105),
    discreteOutputAssignment(106),
    discreteOutputAssignment(107),
    discreteOutputAssignment(108),
    discreteOutputAssignment(109),
    discreteOutputAssignment(110),
    discreteOutputAssignment(111),
    discreteOutputAssignment(251),
};
// clang-format on

constexpr OwnEnumeration discrete_action_code{
    u"Selects an action to be assigned to a discrete."
    u"|fr|Sélectionne une action devant être affectée à une commande TOR."
    u"|de|Wählt die Aktion die einem Binärsignal zugeordnet ist.",
    12,
    std::nullopt,
    u"Discrete Action"
    u"|fr|Action commande TOR"
    u"|de|Aktion Binär",
    kActionRows,
    kReadWrite};

// Its choices are kSourceRows, so the stored values are 57-61, 98, 99, 105-111 and 251. The value
// 251 is the row with kNoneText taken from the header, so picking none stores 251 and not 0, and
// picking DI 1 stores 98. discreteOutputAssignment is constexpr and throws on an unknown value, so
// a kSourceRows entry with a value not in kDiscreteOutputAssignmentRows fails to compile instead
// of producing an empty row.
constexpr OwnEnumeration discrete_assignment_code{
    u"Assigns a discrete to an action.  Select none for no discrete assignment."
    u"|fr|Affecte une commande TOR à une action. Choisir Néant pour qu'aucune commande TOR ne contrôle l'action."
    u"|de|Ordnet ein Binärsignal einer Aktion zu. Wähle eins für keine Zuordnung.",
    12,
    std::nullopt,
    u"Discrete Assignment"
    u"|fr|Source commande TOR"
    u"|de|Zuweisung Binär",
    kSourceRows,
    kReadWrite};

// ---- Print screen: two bytes, although every mask lies in the low one.
// clang-format off
constexpr BitRow kPrintScreenBits[] = {
    {0x01, u"Process Monitor", kNoStatusSet},
    {0x02, u"Batch Ticket" u"|fr|Ticket livraison" u"|de|Batch Beleg", kNoStatusSet},
    {0x04, u"All Config Data", kNoStatusSet},
    {0x08, u"Alarm History" u"|fr|Historique alarmes" u"|de|Alarm Historie", kNoStatusSet},
    {0x10, u"Active Alarm", kNoStatusSet},
    {0x20, u"Audit Event Log", kNoStatusSet},
};
// clang-format on

void print_screen_assignment(VarBuild& b) {
    // This variable is built by direct calls rather than through a recipe struct, because it needs
    // bitEnumeration. The steps follow the same order as unsignedSetting: help, classes, label,
    // type, handling.
    b.help(
        u"If a discrete is assigned to the Print Screen action, this is what will be printed when the discrete is "
        u"activated.  Multiple screens can be printed."
        u"|fr|Si une commande TOR est affectée à l'impression d'écran, ce paramètre définit ce qui sera imprimé "
        u"lorsque la commande TOR sera activée. Plusieurs écrans peuvent être imprimés."
        u"|de|Ist ein Binärsignal einer -Anzeige drucken- Aktion zugeordnet, so wird diese gedruckt, wenn das "
        u"Binärsignal aktiviert wird. Es können mehrere Anzeigen gedruckt werden.");
    // Class flag 8, whereas the alarm and discrete action variables in this file use 12.
    b.classes({8});
    // The label has French and German translations, each marked with its language tag after the
    // English text.
    b.label(
        u"PrintScreen Assign"
        u"|fr|Données à imprimer"
        u"|de|Ausdruck zuweisen");
    // The bit enumeration has a size of 2, and each row is one mask, so several screens combine
    // into a single value. Batch Ticket together with Alarm History stores 0x02 | 0x08 = 0x0A, and
    // selecting all six rows stores 0x3F. Every row passes kNoStatusSet.
    bitEnumeration(b, 2, kPrintScreenBits);
    // Read and write are set last, after the type, as unsignedSetting does.
    b.handling({HandlingRead, HandlingWrite});
}

// Each entry pairs a name with variableBuilder. The struct-based definitions give both the recipe
// function and the definition, while print_screen_assignment gives only its build function. The
// recipe has to match the definition's type: ownEnumeration goes with OwnEnumeration and
// unsignedSetting with UnsignedSetting. unsignedSetting itself is defined in communication.cpp.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"alarm_integer", variableBuilder<unsignedSetting, alarm_integer>},
    {u"alarm_severity", variableBuilder<ownEnumeration, alarm_severity>},
    {u"discrete_action_code", variableBuilder<ownEnumeration, discrete_action_code>},
    {u"discrete_assignment_code", variableBuilder<ownEnumeration, discrete_assignment_code>},
    {u"print_screen_assignment", variableBuilder<print_screen_assignment>},
};

}  // namespace

// Only the variables field is set. The header lists this part in kParts, and that is how kBindings
// takes it in.
constinit const items::SubsystemBindings kAlarmsActionsPart{.variables = kVariables};

}  // namespace communication_discrete_io
