// Meter verification: its settings (command 245), its record (246) and the settings and
// state with the dataset that `mv_dataset_index` selects when the command is built (166).
#include "items/commands/command_form.h"
#include "items/recipes/family.h"

namespace device_commands {
namespace {

// kSettings is joined into the write at 245, the record at 246 and the indexed read at 166. A
// change here alters all three commands.
constexpr DataItem kSettings[] = {var(u"enable_meter_verification"), var(u"output_state_meter_verification"),
                                  var(u"stiffness_limit_set_point")};
// The settings write is the status bytes followed by the three settings.
constexpr auto kSettingsReply = joined(kStatusBytes, kSettings);
// Command 245's transaction is derived from the joined settings reply.
constexpr Transaction kWriteSettings[] = {writeOf(kSettingsReply)};
// Codes 9 to 11 follow the order of kSettings: the enable, the output state, then the stiffness
// limit.
constexpr ResponseCode kWriteSettingsCodes[] = {
    kNoSpecificError,
    kFieldDeviceError,
    kInWriteProtectMode,
    {9, ResponseDataEntryError,
     u"Enable FCF Verification out of range"
     u"|de|FCF aktivieren Verifikation Bereichsüberschreitung"
     u"|fr|Activer vérif fact étal débit hors limites"},
    {10, ResponseDataEntryError,
     u"Output State Out of Range"
     u"|de|Ausgangsstatus Bereichsüberschreitung"},
    {11, ResponseDataEntryError,
     u"Stiffness Limit Set Point Out of Range"
     u"|de|Grenzsteifigkeit Sollwert Bereichsüberschreitung"
     u"|fr|Ecart max raideur hors limites"},
    kAccessRestricted,
};

// The run's progress and state.
constexpr DataItem kRun[] = {
    var(u"algorithm_progress"),          var(u"current_algorithm_state"), var(u"abort_code"),
    var(u"algorithm_state_at_abort"),    var(u"validation_counter"),      var(u"LPO_stiffness_out_of_limits"),
    var(u"RPO_stiffness_out_of_limits"),
};
// Each group lists LPO stiffness, RPO stiffness, damping, LPO mass and RPO mass.
constexpr DataItem kMeans[] = {
    var(u"current_LPO_stiffness_mean"),
    var(u"current_RPO_stiffness_mean"),
    var(u"current_damping_mean"),
    var(u"current_LPO_mass_mean"),
    var(u"current_RPO_mass_mean"),
    var(u"current_LPO_stiffness_std_dev"),
    var(u"current_RPO_stiffness_std_dev"),
    var(u"current_damping_std_dev"),
    var(u"current_LPO_mass_std_dev"),
    var(u"current_RPO_mass_std_dev"),
    var(u"LPO_stiffness_fact_cali_air_mean"),
    var(u"RPO_stiffness_fact_cali_air_mean"),
    var(u"damping_fact_cali_air_mean"),
    var(u"LPO_mass_fact_cali_air_mean"),
    var(u"RPO_mass_fact_cali_air_mean"),
    var(u"LPO_stiffness_fact_cali_water_mean"),
    var(u"RPO_stiffness_fact_cali_water_mean"),
    var(u"damping_fact_cali_water_mean"),
    var(u"LPO_mass_fact_cali_water_mean"),
    var(u"RPO_mass_fact_cali_water_mean"),
};
// The record is the status bytes, then the settings, the run's progress and state, and the 20
// means and deviations, in that order.
constexpr auto kRecordReply = joined(kStatusBytes, kSettings, kRun, kMeans);
// Command 246 only reads this record. It sends no dataset index.
constexpr Transaction kReadRecord[] = {readOf(kRecordReply)};

// A member of the selected dataset at its line (column 39).
template <int Line>
constexpr DataItem dataset(std::u16string_view member) {
    // Each member is picked from `dataset` by `mv_dataset_index` when the command is built, and
    // its reference sits at the given line, column 39.
    return selectedMember(u"dataset", u"mv_dataset_index", member, kAt<Line, 39>);
}

// The index variable comes right after the response code and device status, ahead of the settings.
constexpr DataItem kIndexedHead[] = {kResponseCode, kDeviceStatus, indexVariable(u"mv_dataset_index")};
// The five members sit on consecutive lines, 3626 to 3630. They follow the same stiffness, damping
// and mass order as the groups in kMeans.
constexpr DataItem kDataset[] = {
    dataset<3626>(u"LPO_STIFFNESS"), dataset<3627>(u"RPO_STIFFNESS"), dataset<3628>(u"DAMPING"),
    dataset<3629>(u"LPO_MASS"),      dataset<3630>(u"RPO_MASS"),
};
// This has the same head and middle as the record, but the selected dataset's five values take the
// place of the 20 means.
constexpr auto kIndexedReply = joined(kIndexedHead, kSettings, kRun, kDataset);
// indexedReadOf is used because the reply carries `mv_dataset_index`.
constexpr Transaction kReadIndexed[] = {indexedReadOf(kIndexedReply)};
// The only local code is 6, which is of the miscellaneous error type rather than a data entry
// error.
constexpr ResponseCode kReadIndexedCodes[] = {
    kNoSpecificError,
    {6, ResponseMiscError,
     u"Dataset Out of Range"
     u"|de|Daten ausserhalb des Bereichs"
     u"|fr| Données hors limites"},
    kAccessRestricted,
};

}  // namespace

constexpr Command write_meter_verification_data{245, OperationWrite, kWriteSettings, kWriteSettingsCodes};
constexpr Command read_meter_verification_data{246, OperationRead, kReadRecord, kReadCodes};
// Command 166 is numbered below the other two but is built from the same settings and run lists.
constexpr Command read_meter_verification_indexed_data{166, OperationRead, kReadIndexed, kReadIndexedCodes};

}  // namespace device_commands
