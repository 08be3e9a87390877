// The batch itself: the control action, the running batch's total and target, the active
// preset, the flow source it counts, its three option switches and its two time-outs.
#include "items/recipes/code_table.h"
#include "items/recipes/family.h"
#include "items/variables/batcher_loop_warning/batcher_loop_warning.h"
#include "items/variables/process_variable.h"

namespace batcher_loop_warning {
namespace {

using namespace process_variable;

// clang-format off
constexpr EnumRow kBatchControlTable[] = {
    {0, u"Start Batch" u"|fr|Démarr livraison" u"|de|Start Batch", u""},
    {1, u"Stop Batch" u"|fr|Arrêt livraison" u"|de|Stopp Batch", u""},
    {2, u"End Batch" u"|fr|Terminer livraison" u"|de|Ende Batch", u""},
    {3, u"Inhibit Batch" u"|fr|Verrouil livraison" u"|de|Sperren Batch", u""},
    {4, u"Resume Batch" u"|fr|Redémar livraison" u"|de|Resume Batch", u""},
    {5, u"Reset Batch" u"|fr|RAZ total livré" u"|de|Reset Batch", u""},
    {6, u"Inhibit Batch Total" u"|fr|Verrouil tot prédé" u"|de|Sperr Batch Zähler", u""},
    {7, u"Batch Ticket" u"|fr|Ticket livraison" u"|de|Batch Beleg", u""},
    {8, u"Inhibit Batch Flow" u"|de|Batch Durchfluss sperren" u"|fr|Verrouillage livraison", u""},
};

// The flows a batch can count, by device variable code: each an element of the transmitter
// variables.
constexpr EnumRow kBatchFlowSourceTable[] = {
    {0, u"Mass flo" u"|fr|Débit massique" u"|de|Massefluß", u""},
    {5, u"Vol flo" u"|fr|Débit volumique" u"|de|Volumenfluß", u""},
    {16, u"TC Vol" u"|fr|Vol CT" u"|de|TC Vol.", u""},
    {23, u"ED Vol flo" u"|fr|Débit vol DA" u"|de|ED Vol Durchfl", u""},
    {26, u"ED Net Mass flo" u"|fr|Débit net masse DA" u"|de|ED Net Massedfl", u""},
    {29, u"ED Net Vol flo" u"|fr|Débit net vol DA" u"|de|ED Net Vol Durchfl", u""},
    {91, u"FI flo" u"|fr|Débit entrée Impul" u"|de|FI Durchfl", u""},
    {251, kNoneText, u""},
};
// clang-format on

// Value k is preset k + 1.
constexpr auto kBatchPresetNumberTable = family<kPresets>([]<std::size_t K> {
    return EnumRow{LONG(K), kPresetName<K + 1>, u""};
});

// The fields in order are help, class flag, unit (none here), label, rows and handling. Class flag
// 12 sets this apart from the other enumerations in this file, which use 2. The nine rows are the
// values 0 through 8, and each is read and write.
constexpr OwnEnumeration batch_ctl{
    u"Allows the user to start, stop, end, inhibit, reset or resume a batch.  Also allows user to print batch ticket "
    u"or inhibit batch totalizers."
    u"|fr|Permet à l'opérateur de démarrer, d'arrêter, de terminer, de verrouiller, de remettre à zéro ou de "
    u"redémarrer une livraison, ainsi que d'imprimer un ticket ou de verrouiller les totalisateurs du "
    u"prédéterminateur."
    u"|de|Ermöglicht dem Anwender folgende Batchfunktionen Start, Stopp, Ende, Sperrung, Reset oder Resume sowie "
    u"einen Batchbeleg zu drucken oder die Batchzähler zu sperren.",
    12,
    {},
    u"Batcher cntrl"
    u"|fr|Options prédé"
    u"|de|Batch cntrl",
    kBatchControlTable,
    kReadWrite};

// The six rows come from family<kPresets>: value K shows the name of preset K + 1, so value 2
// reads "Batch Preset 3". The rows are fixed and do not depend on any preset's enable switch.
constexpr OwnEnumeration batch_preset_number{
    u"The active batch preset.  The Preset must be enabled before selecting it."
    u"|fr|Prédétermination actuellement sélectionnée. Une prédétermination doit avoir été activée avant quelle "
    u"puisse être sélectionnée."
    u"|de|Der aktive Batch Vorwahlwert. Der Vorwahlwert muss vor der Auswahl aktiviert werden.",
    2,
    {},
    u"Current Preset"
    u"|fr|Prédé sélectionnée"
    u"|de|Aktuelle Vorwahl",
    kBatchPresetNumberTable,
    kReadWrite};

// The preset units collections in batch_presets.cpp pick the transmitter_variables element through
// this variable's value when they are built. Changing a code here therefore changes which
// element's digital units they show. The codes are sparse, and 251 is the "none" row.
constexpr OwnEnumeration batch_flow_source{
    u"Assigns which flow source to use for the batch."
    u"|fr|Origine de l'information de comptage que le prédéterminateur utilisera pour effectuer les livraisons."
    u"|de|Zuordnung welche Durchlussquelle für den Batch verwendet wird.",
    2,
    {},
    u"Batch Flow Source"
    u"|fr|Origine comptage"
    u"|de|Batch Durchfl Eing",
    kBatchFlowSourceTable,
    kReadWrite};

// An option switch: help, class flag 2, label, No and Yes, read and write.
constexpr OwnEnumeration option(Text help, Text label) { return {help, 2, {}, label, kNoYesTable, kReadWrite}; }

// Like the other two switches, this stores 0 for No and 1 for Yes, from kNoYesTable.
constexpr OwnEnumeration batch_en_reset_on_start = option(
    u"Enabling this parameter will cause the batch to reset when started."
    u"|fr|Lorsque ce paramètre est activé, le total est automatiquement remis à zéro à l’appui sur la touche DEMARR."
    u"|de|Die Aktivierung dieses Parameters bewirkt ein Reset des Batches beim Start.",
    u"Reset on Start"
    u"|fr|RAZ au démarrage"
    u"|de|Reset bei Start");

// When this switch is Yes, the batch counts up from zero instead of down from the target.
constexpr OwnEnumeration batch_en_count_up = option(
    u"Enabling this parameter will cause the batch to count up instead of down."
    u"|fr|Lorsque ce paramètre est activé, le total indiquant la quantité de produit livré augmente à partir de zéro "
    u"au lieu de décompter à partir de la quantité à livrer configurée."
    u"|de|Die Aktivierung dieses Parameters bewirkt das aufwärts statt abwärts zählen des Batches.",
    u"Counting Up"
    u"|fr|Incrémentation"
    u"|de|Aufwärts zählen");

// This switch governs batch_alarm_to, whose help says the time-out applies only while alarms are
// ignored.
constexpr OwnEnumeration batch_en_ignore_alarms = option(
    u"Enabling this parameter will cause the batcher to ignore alarms."
    u"|fr|Lorsque ce paramètre est activé, le prédéterminateur ne tient pas compte des alarmes."
    u"|de|Die Aktivierung dieses Parameters bewirkt dass das Batchgerät Alarme ignoriert.",
    u"Ignore Alarms"
    u"|fr|Ignorer alarmes"
    u"|de|Alarme ignorieren");

// Per batchFloat, there is no unit, so constantUnit is never called. The display format is "8.2f"
// and the edit format stays the default. With kTotalClasses and kRead, the host can only read this
// value.
constexpr BatchFloat actual_batch_total{
    u"The actual batch total."
    u"|fr|La quantité de produit livrée."
    u"|de|Aktueller Batchzählwert.",
    kTotalClasses,
    {},
    u"Batch Total"
    u"|fr|Total livré"
    u"|de|Batch Zähler",
    u"8.2f",
    kRead};

// Despite its name, this variable is labelled and described as the batch target. It is read only
// here; the writable target is each preset's kTarget in batch_presets.cpp.
constexpr BatchFloat current_batch_total{
    u"The current batch target."
    u"|fr|La quantité de produit à livrer."
    u"|de|Der momentane Batch Sollwert.",
    kTotalClasses,
    {},
    u"Batch Target"
    u"|fr|Quantité à livrer"
    u"|de|Batch Sollwert",
    u"8.2f",
    kRead};

// The helps name a range; no limits are set.
constexpr BatchFloat batch_alarm_to{
    u"A programmable time period, from 1.00 to 20.00 minutes, during which the source alarms will be ignored if "
    u"ignore alarms is enabled."
    u"|fr|Durée programmable entre 1 et 20 minutes pendant laquelle le prédéterminateur ne tient pas compte des "
    u"alarmes générées par la source comptage si l’option Ignorer alarmes est activée."
    u"|de|Eine programmierbare Zeitspanne von 1,00 bis 20,00 Minuten in der der Alarm eines Eingangs ignoriert wird, "
    u"wenn Alarme ignorieren aktiviert ist.",
    kSettingClasses,
    u"min"
    u"|de|Min."
    u"|kt|.b.min.e.",
    u"Alarm Timeout"
    u"|fr|Temporis. alarmes"
    u"|de|Alarm Timeout",
    u"2.2f",
    kReadWrite};

// The unit is the shared kSeconds text, while batch_alarm_to spells out its minutes unit inline.
// Both carry kSettingClasses and are read and write.
constexpr BatchFloat batch_to{
    u"A programmable time period, from 0.00 to 300.00 seconds, during which no flow is allowed before an alarm is "
    u"posted and the batch is ended."
    u"|fr|Durée programmable entre 0 et 300 secondes pendant laquelle un arrêt du débit est autorisé. Si le débit "
    u"s’arrête avant la fin de la livraison pendant une durée supérieure à la durée spécifiée, une alarme sera "
    u"générée et la livraison sera terminée."
    u"|de|Eine programmierbare Zeitspanne von 0,00 bis 300,00 Sekunden in der kein Durchfluss erlaubt ist bevor ein "
    u"Alarm gesetzt und der Batch beendet wird.",
    kSettingClasses,
    kSeconds,
    u"Batch Timeout"
    u"|fr|Absence produit"
    u"|de|Batch Timeout",
    u"3.2f",
    kReadWrite};

// Each row's name matches its object. ownEnumeration or batchFloat is chosen by the object's type,
// and batchFloat applies help, classes, the optional unit, label, float type, display format and
// handling, in that order.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"batch_ctl", variableBuilder<ownEnumeration, batch_ctl>},
    {u"actual_batch_total", variableBuilder<batchFloat, actual_batch_total>},
    {u"current_batch_total", variableBuilder<batchFloat, current_batch_total>},
    {u"batch_preset_number", variableBuilder<ownEnumeration, batch_preset_number>},
    {u"batch_flow_source", variableBuilder<ownEnumeration, batch_flow_source>},
    {u"batch_en_reset_on_start", variableBuilder<ownEnumeration, batch_en_reset_on_start>},
    {u"batch_en_count_up", variableBuilder<ownEnumeration, batch_en_count_up>},
    {u"batch_en_ignore_alarms", variableBuilder<ownEnumeration, batch_en_ignore_alarms>},
    {u"batch_alarm_to", variableBuilder<batchFloat, batch_alarm_to>},
    {u"batch_to", variableBuilder<batchFloat, batch_to>},
};

}  // namespace

// This part is listed first in batcher_loop_warning.h's kParts and carries variables only.
constinit const items::SubsystemBindings kBatchControlPart{.variables = kVariables};

}  // namespace batcher_loop_warning
