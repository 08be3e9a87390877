// The batcher: its action (command 224), batch data (225), the active preset (226 and 227),
// the data of the preset that `bat_preset_index` selects when the command is built (228 and
// 229) and the batch setup (231 and 232).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"
#include "items/recipes/family.h"

namespace device_commands {
namespace {

// Every reply in this file opens with the response code and device status, and the batch control
// value follows them here.
constexpr DataItem kBatchControlReply[] = {kResponseCode, kDeviceStatus, var(u"batch_ctl")};
// writeOf yields a whole Transaction; kWritePreset below takes only its request.
constexpr Transaction kBatchControl[] = {writeOf(kBatchControlReply)};

// The last item is informational: the DIGITAL_UNITS member of transmitter_variables selected by
// batch_flow_source, tagged with its line and column.
constexpr DataItem kBatchDataReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"actual_batch_total"),
    var(u"current_batch_total"),
    info(selectedMember(u"transmitter_variables", u"batch_flow_source", u"DIGITAL_UNITS", kAt<2249, 51>)),
};
constexpr Transaction kReadBatchData[] = {readOf(kBatchDataReply)};

constexpr DataItem kPresetNumberReply[] = {kResponseCode, kDeviceStatus, var(u"batch_preset_number")};
constexpr Transaction kReadPresetNumber[] = {readOf(kPresetNumberReply)};
// Read and write share one reply, so command 227 answers with the same preset number that command
// 226 reads.
constexpr Transaction kWritePresetNumber[] = {writeOf(kPresetNumberReply)};

// Is the request's index item; the preset helpers below select by this same variable, so the index
// sent and the members read back refer to one preset.
constexpr DataItem kPresetIndex = indexVariable(u"bat_preset_index");

// A member of the selected preset's parameters, or of its units, at its line and column.
constexpr DataItem preset(std::u16string_view member, const ReferenceSite& site) {
    // Every preset data item selects its member of bat_preset_parameters through bat_preset_index,
    // so the preset used is whichever one that variable holds when the command is built.
    return selectedMember(u"bat_preset_parameters", u"bat_preset_index", member, site);
}
constexpr DataItem presetUnits(const ReferenceSite& site) {
    // Units come from a separate collection, bat_preset_units, and are wrapped in info as the
    // batch flow units of command 225 are.
    return info(selectedMember(u"bat_preset_units", u"bat_preset_index", u"UNITS", site));
}

// The preset's settings, from the first of four consecutive lines on (units at column 45).
template <int Line>
constexpr DataItem kPresetSettings[] = {
    kResponseCode,
    kDeviceStatus,
    kPresetIndex,
    preset(u"ENABLE", kAt<Line, 50>),
    preset(u"TARGET", kAt<Line + 1, 50>),
    presetUnits(kAt<Line + 2, 45>),
    preset(u"ED_CURVE", kAt<Line + 3, 50>),
};
// Only the read adds the inventory total; the write's request and reply both end at the edit
// curve.
constexpr DataItem kInventory[] = {preset(u"INV_TOTAL", kAt<2327, 50>)};
constexpr auto kReadPresetReply = joined(kPresetSettings<2323>, kInventory);
constexpr Transaction kReadPreset[] = {indexedReadOf(kReadPresetReply)};
constexpr Transaction kWritePreset[] = {{writeOf(kPresetSettings<2348>).request, kPresetSettings<2357>}};

constexpr DataItem kSetupReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"batch_flow_source"),
    var(u"batch_en_reset_on_start"),
    var(u"batch_en_count_up"),
    var(u"batch_en_ignore_alarms"),
    var(u"batch_alarm_to"),
    var(u"batch_to"),
};
constexpr Transaction kReadSetup[] = {readOf(kSetupReply)};
// Setup read and write share one reply list, as the preset number commands do.
constexpr Transaction kWriteSetup[] = {writeOf(kSetupReply)};

// Codes 8 to 11 each name one rejected preset field; each text gives the English wording, then
// French after |fr| and German after |de|.
constexpr ResponseCode kBatchIndexOutOfRange{8, ResponseDataEntryError,
                                             u"Batch Index out-of-range"
                                             u"|fr|Index prédéterminateur hors limites"
                                             u"|de|Batch Index ausserh Ber"};
constexpr ResponseCode kTargetOutOfRange{9, ResponseDataEntryError,
                                         u"Target out-of-range"
                                         u"|fr|Quantité à livrer hors limites"
                                         u"|de|Sollwert ausserh Ber"};
constexpr ResponseCode kUnitsOutOfRange{10, ResponseDataEntryError,
                                        u"Units out-of-range"
                                        u"|fr|Unité hors limites"
                                        u"|de|Einh ausserh Ber"};
constexpr ResponseCode kEdCurveOutOfRange{11, ResponseDataEntryError,
                                          u"ED Curve out-of-range"
                                          u"|fr|Courbe DA hors limites"
                                          u"|de|ED Kurve ausserh Ber"};
// The four preset range errors sit between the shared codes, with kAccessRestricted last.
constexpr ResponseCode kWritePresetCodes[] = {
    kNoSpecificError,  kInvalidSelection, kFieldDeviceError,  kInWriteProtectMode, kBatchIndexOutOfRange,
    kTargetOutOfRange, kUnitsOutOfRange,  kEdCurveOutOfRange, kAccessRestricted,
};

// Codes 8 to 13 follow the order of the setup reply's six variables: flow source, reset on start,
// count up, ignore alarms, alarm timeout and batch timeout.
constexpr ResponseCode kWriteSetupCodes[] = {
    kNoSpecificError,
    kInvalidSelection,
    kFieldDeviceError,
    kInWriteProtectMode,
    {8, ResponseDataEntryError,
     u"Flow Source Invalid"
     u"|fr|Origine comptage non valable"
     u"|de|Durchfl Quelle ungültig"},
    {9, ResponseDataEntryError,
     u"Enable Reset on Start Invalid"
     u"|fr|RAZ au démarrage impossible"
     u"|de|Reset bei Start ungültig"},
    {10, ResponseDataEntryError,
     u"Enable Count Up Invalid"
     u"|fr|Comptage par incrémentation impossible"
     u"|de|Aufw zählen ungültig"},
    {11, ResponseDataEntryError,
     u"Enable Ignore Source Alarms Invalid"
     u"|fr|Impossible d'ignorer les alarmes de la source de comptage"
     u"|de|Quellen Alarm ignorieren ungültig"},
    {12, ResponseDataEntryError,
     u"Alarm Timeout Out of Range"
     u"|fr|Temporisation des alarmes hors limites"
     u"|de|Alarm Timeout ausserh Ber"},
    {13, ResponseDataEntryError,
     u"Batch Timeout Out of Range"
     u"|fr|Temps imparti d'absence produit hors limites"
     u"|de|Batch Timeout ausserh Ber"},
    kAccessRestricted,
};

}  // namespace

// An action command, as totalizer control is, although its request carries the action code.
constexpr Command zdv_batcher_control{224, OperationCommand, kBatchControl, kControlCodes};
constexpr Command read_batch_data{225, OperationRead, kReadBatchData, kReadCodes};
constexpr Command read_batch_preset_number{226, OperationRead, kReadPresetNumber, kReadCodes};
// Selecting a preset takes the selection write codes, while the two data writes carry their own
// lists.
constexpr Command write_batch_preset_number{227, OperationWrite, kWritePresetNumber, kSelectionWriteCodes};
// The preset data read uses kDiIndexReadCodes, as the setup read does, instead of the plain
// kReadCodes.
constexpr Command read_batch_preset_data{228, OperationRead, kReadPreset, kDiIndexReadCodes};
constexpr Command write_batch_preset_data{229, OperationWrite, kWritePreset, kWritePresetCodes};
// No command 230 is defined here; the setup read is 231.
constexpr Command read_batch_setup_data{231, OperationRead, kReadSetup, kDiIndexReadCodes};
constexpr Command write_batch_setup_data{232, OperationWrite, kWriteSetup, kWriteSetupCodes};

}  // namespace device_commands
