// The core processor's identity with the feature key (command 230), the process monitor
// line that `pm_index` selects when the command is built, with the local display's settings
// (233 and 234), and the current enhanced density curve (235 and 236).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// The reply for command 230 is the response code and device status, followed by the feature key
// and the core processor's identity fields. Adding or reordering entries here changes what the
// read returns.
constexpr DataItem kFeatureKeyReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"feature_key"),
    var(u"ETO_number"),
    var(u"World_area_weights_measures_security"),
    var(u"ETO_number_core_processor"),
    var(u"software_rev_core_processor"),
    var(u"device_type_core_processor"),
    var(u"VEDU_dev_ID_core_processor"),
};
// This uses readOf rather than indexedReadOf because the reply carries no index variable, so
// command 230 selects nothing before it is built.
constexpr Transaction kReadFeatureKey[] = {readOf(kFeatureKeyReply)};

// The selected line's variable code at its line (column 40).
template <int Line>
constexpr DataItem kMonitorSetup[] = {
    kResponseCode,
    kDeviceStatus,
    indexVariable(u"pm_index"),
    selectedMember(u"pm_parameters", u"pm_index", u"VARCODE", kAt<Line, 40>),
    var(u"Update_Period"),
    var(u"Language"),
    var(u"alarm_screen_password_enable"),
};
constexpr Transaction kReadMonitorSetup[] = {indexedReadOf(kMonitorSetup<2491>)};
constexpr Transaction kWriteMonitorSetup[] = {{writeOf(kMonitorSetup<2516>).request, kMonitorSetup<2525>}};

// Code 8 is defined once so that the read list and the write list for the monitor carry the same
// entry. Its text holds English, then French and German after the "|fr|" and "|de|" markers.
constexpr ResponseCode kMonitorVariableNumberInvalid{8, ResponseDataEntryError,
                                                     u"Process Monitor Variable Number Invalid"
                                                     u"|fr|Numéro de variable du moniteur de process non valable"
                                                     u"|de|Prozess Anzeige Variable Nummer ungültig"};
// Command 233 uses these codes. Apart from kMonitorVariableNumberInvalid, they all come from the
// included definitions.
constexpr ResponseCode kReadMonitorCodes[] = {kNoSpecificError, kFieldDeviceError, kMonitorVariableNumberInvalid,
                                              kDiIndexOutOfRange, kAccessRestricted};
// Codes 9 to 11 are written inline because only command 234 reports them. Code 8 comes from
// kMonitorVariableNumberInvalid, shared with the read list.
constexpr ResponseCode kWriteMonitorCodes[] = {
    kNoSpecificError,
    kInvalidSelection,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    kMonitorVariableNumberInvalid,
    {9, ResponseDataEntryError,
     u"Process Variable Invalid"
     u"|fr|Variable de procédé non valable"
     u"|de|Process Variable ungültig"},
    {10, ResponseDataEntryError,
     u"Number of decimal digits to display out of range"
     u"|fr|Nombre de décimales à afficher hors limites"
     u"|de|Anzahl Dezimalstellen am Display ausserh Ber"},
    {11, ResponseDataEntryError,
     u"Option code invalid"
     u"|fr|Code d'option non valable"
     u"|de|Optionscode ungültig"},
    kAccessRestricted,
};

// The same list describes both command 235 and command 236. A change here alters the read reply
// and the write at once.
constexpr DataItem kEdCurveReply[] = {kResponseCode, kDeviceStatus, var(u"current_ed_curve")};
constexpr Transaction kReadEdCurve[] = {readOf(kEdCurveReply)};
// The write is checked against kSelectionWriteCodes, while the read at 235 uses kReadCodes.
constexpr Transaction kWriteEdCurve[] = {writeOf(kEdCurveReply)};

}  // namespace

// Command 230 is checked against kDiIndexReadCodes rather than the plain kReadCodes that commands
// 235 and 236's read use.
constexpr Command read_feature_key{230, OperationRead, kReadFeatureKey, kDiIndexReadCodes};
constexpr Command read_process_monitor_setup{233, OperationRead, kReadMonitorSetup, kReadMonitorCodes};
// Command 234 pairs the mixed-line transaction with the codes from 44, including codes 9 to 11,
// which only this write reports.
constexpr Command write_process_monitor_setup{234, OperationWrite, kWriteMonitorSetup, kWriteMonitorCodes};
constexpr Command read_current_ed_curve{235, OperationRead, kReadEdCurve, kReadCodes};
constexpr Command write_current_ed_curve{236, OperationWrite, kWriteEdCurve, kSelectionWriteCodes};

}  // namespace device_commands
