// Device commands 224 to 240, 142 and 143, and the Modbus, alarm, diagnostic, gas standard
// volume, simulation, meter verification and clock commands: each command's definition, and
// what its references through array elements name or report in a world of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "command_case.h"
#include "items/commands/commands.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;
using namespace command_tests;

namespace {

using command_tests::Item;

// Each key is a description text used by the code cases below, and its value is that text's full
// entry. The value repeats the key first, then adds pairs of a language tag and a translation, all
// separated by '|'. The clock entries instead extend the key with the allowed range. Some entries
// have no translations.
const Descriptions kDescriptions = {
    {"DI index out-of-range", u"DI index out-of-range|fr|Index ETOR hors limites|de|DI Index ausserhalb des Bereichs"},
    {"Invalid sensor material code",
     u"Invalid sensor material code|fr|Mauvais code matière capteur|de|Ungült.Code:Sensor Werkstoff|kt|mukouna "
     u"sennsa-zaisitu ko-dodesu"},
    {"Batch Index out-of-range",
     u"Batch Index out-of-range|fr|Index prédéterminateur hors limites|de|Batch Index ausserh Ber"},
    {"Target out-of-range", u"Target out-of-range|fr|Quantité à livrer hors limites|de|Sollwert ausserh Ber"},
    {"Units out-of-range", u"Units out-of-range|fr|Unité hors limites|de|Einh ausserh Ber"},
    {"ED Curve out-of-range", u"ED Curve out-of-range|fr|Courbe DA hors limites|de|ED Kurve ausserh Ber"},
    {"Flow Source Invalid", u"Flow Source Invalid|fr|Origine comptage non valable|de|Durchfl Quelle ungültig"},
    {"Enable Reset on Start Invalid",
     u"Enable Reset on Start Invalid|fr|RAZ au démarrage impossible|de|Reset bei Start ungültig"},
    {"Enable Count Up Invalid",
     u"Enable Count Up Invalid|fr|Comptage par incrémentation impossible|de|Aufw zählen ungültig"},
    {"Enable Ignore Source Alarms Invalid",
     u"Enable Ignore Source Alarms Invalid|fr|Impossible d'ignorer les alarmes de la source de comptage|de|Quellen "
     u"Alarm ignorieren ungültig"},
    {"Alarm Timeout Out of Range",
     u"Alarm Timeout Out of Range|fr|Temporisation des alarmes hors limites|de|Alarm Timeout ausserh Ber"},
    {"Batch Timeout Out of Range",
     u"Batch Timeout Out of Range|fr|Temps imparti d'absence produit hors limites|de|Batch Timeout ausserh Ber"},
    {"Process Monitor Variable Number Invalid",
     u"Process Monitor Variable Number Invalid|fr|Numéro de variable du moniteur de process non valable|de|Prozess "
     u"Anzeige Variable Nummer ungültig"},
    {"Process Variable Invalid",
     u"Process Variable Invalid|fr|Variable de procédé non valable|de|Process Variable ungültig"},
    {"Number of decimal digits to display out of range",
     u"Number of decimal digits to display out of range|fr|Nombre de décimales à afficher hors limites|de|Anzahl "
     u"Dezimalstellen am Display ausserh Ber"},
    {"Option code invalid", u"Option code invalid|fr|Code d'option non valable|de|Optionscode ungültig"},
    {"Discrete Event Index out-of-range",
     u"Discrete Event Index out-of-range|fr|Index Discrete Event hors limites|de|Ereignis Index ausserh Ber"},
    {"Discrete Event PV Code out-of-range",
     u"Discrete Event PV Code out-of-range|fr|Code de variable de procédé du Discrete Event hors limites|de|Ereignis "
     u"PV Code ausserh Ber"},
    {"Discrete Event Action out-of-range",
     u"Discrete Event Action out-of-range|fr|Type d'action du Discrete Event hors limites|de|Ereignis Aktion ausserh "
     u"Ber"},
    {"Discrete Event Setpoint A out-of-range",
     u"Discrete Event Setpoint A out-of-range|fr|Valeur de seuil A du Discrete Event hors limites|de|Ereignis "
     u"Einstellw ausserh Ber"},
    {"Discrete Event Setpoint B out-of-range",
     u"Discrete Event Setpoint B out-of-range|fr|Valeur de seuil B du Discrete Event hors limites|de|Ereignis "
     u"Einstellw ausserh Ber"},
    {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
    {"Coil or Starting Register Out of Range",
     u"Coil or Starting Register Out of Range|de|Speicher oder Startregister Bereichsüberschreitung|fr|Coil ou "
     u"registre de départ hors limites"},
    {"Value Out of Range", u"Value Out of Range|de|Wert Bereichsüberschreitung|fr|Valeur hors limites"},
    {"Alarm Number invalid", u"Alarm Number invalid|fr|Numéro d'alarme non valable|de|Alarm Nummer ungültig"},
    {"Gas Density Out of Range",
     u"Gas Density Out of Range|de|Gas Dichte Bereichsüberschreitung|fr|Masse vol gaz hors limites"},
    {"GSV Flow Unit Out of Range",
     u"GSV Flow Unit Out of Range|de|GSV Durchflusseinheit Bereichsüberschreitung|fr|Unité Q vol gaz hors limites"},
    {"GSV Total unit Out of Range",
     u"GSV Total unit Out of Range|de|GSV SumZähler Bereichsüberschreitung|fr|Unité total vol gaz hors limites"},
    {"Base Volume Flow Units Code Out of Range",
     u"Base Volume Flow Units Code Out of Range|de|Basis Volumen Durchflusseinheitscode Bereichsüberschreitung|fr|Code "
     u"unité Q vol de base hors limites "},
    {"Base Volume Time Units Code Out of Range",
     u"Base Volume Time Units Code Out of Range|de|Basis Volumen Zeiteinheitscode Bereichsüberschreitung|fr|Code base "
     u"de temps Q vol hors limites"},
    {"Special Units Conversion Factory Out of Range",
     u"Special Units Conversion Factory Out of Range|de|Spezialeinheiten Umrechnungsfaktor "
     u"Bereichsüberschreitung|fr|Facteur de conversion de l’unité spéciale hors limites"},
    {"Simulation Mode out of range",
     u"Simulation Mode out of range|de|Simulations Modus Bereichsüberschreitung|fr|Mode de simulation hors limites"},
    {"Fixed Value Out of Range",
     u"Fixed Value Out of Range|de|Festwert Bereichsüberschreitung|fr|Valeur fixe hors limites"},
    {"Minimum Amplitude Out of Range",
     u"Minimum Amplitude Out of Range|de|Min Amplitude Bereichsüberschreitung|fr|Amplitude minimum hors limites"},
    {"Maximum Amplitude Out of Range",
     u"Maximum Amplitude Out of Range|de|Max Amplitude Bereichsüberschreitung|fr|Amplitude maximum hors limites"},
    {"Period Out of Range", u"Period Out of Range|de|Periode Bereichsüberschreitung|fr|Période hors limites"},
    {"Enable FCF Verification out of range",
     u"Enable FCF Verification out of range|de|FCF aktivieren Verifikation Bereichsüberschreitung|fr|Activer vérif "
     u"fact étal débit hors limites"},
    {"Output State Out of Range", u"Output State Out of Range|de|Ausgangsstatus Bereichsüberschreitung"},
    {"Stiffness Limit Set Point Out of Range",
     u"Stiffness Limit Set Point Out of Range|de|Grenzsteifigkeit Sollwert Bereichsüberschreitung|fr|Ecart max raideur "
     u"hors limites"},
    {"Dataset Out of Range", u"Dataset Out of Range|de|Daten ausserhalb des Bereichs|fr| Données hors limites"},
    {"Invalid month", u"Invalid month, value must be between 1 and 12"},
    {"Invalid second", u"Invalid second, value must be between 0 and 59"},
    {"Invalid minute", u"Invalid minute, value must be between 0 and 59"},
    {"Invalid hour", u"Invalid hour, value must be between 0 and 23"},
    {"Invalid day", u"Invalid day, value must be between 1 and 31 according to the month of the year"},
    {"Invalid year", u"Invalid year, value must be between 1996 and 2095"},
};

// The status items that open every reply.
std::vector<Item> replyOf(std::vector<Item> data) {
    // The status items go to the front, so every reply list begins with them. The lists are
    // compared item by item, so position matters: readOf({x}) yields response_code, device_status,
    // x.
    data.insert(data.begin(), {v("response_code"), v("device_status")});
    return data;
}
// A write: the request holds the reply's data.
TransactionCase writeOf(std::vector<Item> data) { return {data, replyOf(data)}; }
// A read whose request carries nothing, so all its data travel in the reply. Reads that send an
// index spell out their request inline in kCommands instead.
TransactionCase readOf(std::vector<Item> data) { return {{}, replyOf(std::move(data))}; }

// The items that name their variable through an array element: the member, or the element
// itself where the member is empty.
Item batchUnits() { return element("transmitter_variables", "batch_flow_source", inf("DIGITAL_UNITS"), 2249, 51); }
// The line is a parameter because commands 228 and 229 place these references at different lines.
// The column is always 50.
Item preset(const char* member, int line) {
    return element("bat_preset_parameters", "bat_preset_index", v(member), line, 50);
}
// Every element's UNITS member names the same variable, vol_flow_digital_units, as layOut builds
// it.
Item presetUnits(int line) { return element("bat_preset_units", "bat_preset_index", inf("UNITS"), line, 45); }
// The member is VARCODE of the pm_parameters element that pm_index selects.
Item monitor(int line) { return element("pm_parameters", "pm_index", v("VARCODE"), line, 40); }
// Comparator members sit on consecutive lines in the comparison commands, so callers pass each
// line.
Item comparator(const char* member, int line) { return element("pc_parameters", "pc_index", v(member), line, 40); }
// The member is passed as a whole Item, so each caller chooses how it is wrapped: command 239 uses
// inf and command 240 uses v.
Item setpointUnits(Item member, int line) { return element("pc_units", "pc_index", std::move(member), line, 41); }
// The dataset member names come from layOut's dataset array: index 3 selects dataset4, so LPO_MASS
// resolves to dataset4_LPO_MASS.
Item dataset(const char* member, int line) { return element("dataset", "mv_dataset_index", v(member), line, 39); }
// The member name is empty, so resolve() returns the element's own target, for example Precision_8
// when the index is 46.
Item precisionEntry(const char* array, int line, int column) {
    return element(array, "Process_Variable_Code_index", v(""), line, column);
}

// Reply data of command 228: the echoed index, then five references on consecutive lines.
const std::vector<Item> kPresetRead = {idx("bat_preset_index"), preset("ENABLE", 2323),   preset("TARGET", 2324),
                                       presetUnits(2325),       preset("ED_CURVE", 2326), preset("INV_TOTAL", 2327)};
// Command 231's reply, command 232's request and command 232's reply all list these same six items
// in this order.
const std::vector<Item> kBatchSetup = {v("batch_flow_source"), v("batch_en_reset_on_start"),
                                       v("batch_en_count_up"), v("batch_en_ignore_alarms"),
                                       v("batch_alarm_to"),    v("batch_to")};
// The line differs between the read's reply and the write's request and reply: 2491, 2516 and
// 2525.
std::vector<Item> monitorSetup(int line) {
    return {idx("pm_index"), monitor(line), v("Update_Period"), v("Language"), v("alarm_screen_password_enable")};
}
// TYPECODE sits at line, SETPOINTA at line + 1, SETPOINTB at line + 2 and the units at line + 3.
// For example, comparison(2662, true) puts the units at 2665. unitsInfo chooses inf for the units
// on the write and v on the read.
std::vector<Item> comparison(int line, bool unitsInfo) {
    return {idx("pc_index"), comparator("TYPECODE", line), comparator("SETPOINTA", line + 1),
            comparator("SETPOINTB", line + 2),
            setpointUnits(unitsInfo ? inf("SETPOINTUNITS") : v("SETPOINTUNITS"), line + 3)};
}
// Command 163 sends all six items. Command 162's request carries only the first two, with the type
// code wrapped in inf.
const std::vector<Item> kModbus = {v("varMODBUS_Data_Type_Code"),
                                   v("varCoil_Number"),
                                   v("varCoil_Value"),
                                   v("U16_Value"),
                                   v("U32_Value"),
                                   v("varFloat_Value")};
// Both replies: the data, then the exception code, which no request carries.
std::vector<Item> modbusReply() {
    // replyOf copies kModbus, so appending here leaves the shared list unchanged for the write's
    // request.
    auto reply = replyOf(kModbus);
    reply.push_back(v("varException_Code"));
    return reply;
}
// Command 212's reply includes the total and inventory unit, while command 213's request leaves it
// out. Every other item is the same in both.
std::vector<Item> gas(bool withTotalUnit) {
    std::vector<Item> items = {v("varEnable_GSV"), v("varGas_Density"), v("varGas_Standard_Volume_Flow_Unit", 255)};
    if (withTotalUnit) items.push_back(v("varGas_Standard_Volume_Total_and_Inventory_Unit", 255));
    // The special-units items and the cutoff always follow the unit entries, whichever variant is
    // built.
    for (Item i : {v("varSpecial_Units_Base_Volume_Flow_Units_Code", 255),
                   v("varSpecial_Units_Base_Volume_Time_Units_Code", 255), v("varSpecial_Units_Conversion_Number"),
                   v("varSpecial_Units_Vol_Flow_String"), v("varSpecial_Units_Vol_Total_String"),
                   v("varGas_Standard_Volume_Cutoff")})
        items.push_back(i);
    return items;
}
std::vector<Item> simulation() {
    std::vector<Item> items = {v("varEnable_Simulation_Mode")};
    // Using std::string makes the concatenation below work. The result is 16 items: the enable
    // flag, then per process its mode and four waveform settings. For temperature the mode becomes
    // varTemperature__Simulation_Mode, while mass flow keeps a single underscore.
    for (std::string process : {"varMass_Flow_", "varTemperature_", "vDensity_"}) {
        // The DD doubles the underscore before the mode of temperature and density.
        items.push_back(v(process + (process == "varMass_Flow_" ? "" : "_") + "Simulation_Mode"));
        // The four settings follow the mode in this order for each process.
        for (const char* setting :
             {"Fixed_Value", "Minimum_Amplitude_of_waveform", "Maximum_Amplitude_of_waveform", "period_of_waveform"})
            items.push_back(v(process + setting));
    }
    return items;
}
// Command 245 writes these three, and both verification reads begin their data with them.
const std::vector<Item> kMeterSettings = {v("enable_meter_verification"), v("output_state_meter_verification"),
                                          v("stiffness_limit_set_point")};
// These seven status items follow the settings in both the 246 and the 166 reply.
const std::vector<Item> kMeterRun = {
    v("algorithm_progress"),         v("current_algorithm_state"), v("abort_code"),
    v("algorithm_state_at_abort"),   v("validation_counter"),      v("LPO_stiffness_out_of_limits"),
    v("RPO_stiffness_out_of_limits")};
// This yields 3 + 7 + 4 × 5 = 30 data items, or 32 once replyOf adds the status pair.
std::vector<Item> meterRecord() {
    std::vector<Item> items = kMeterSettings;
    items.insert(items.end(), kMeterRun.begin(), kMeterRun.end());
    // Each group has exactly one '%', which is replaced by each quantity: "current_%_mean" with
    // "damping" gives current_damping_mean.
    for (const char* group : {"current_%_mean", "current_%_std_dev", "%_fact_cali_air_mean", "%_fact_cali_water_mean"})
        for (const char* quantity : {"LPO_stiffness", "RPO_stiffness", "damping", "LPO_mass", "RPO_mass"}) {
            std::string name = group;
            name.replace(name.find('%'), 1, quantity);
            items.push_back(v(name));
        }
    return items;
}
// This yields 1 + 3 + 7 + 5 = 16 data items, and replyOf makes 18. That is the size the single
// cases check. The five dataset references start at position 13 of the full reply.
std::vector<Item> meterIndexed() {
    std::vector<Item> items = {idx("mv_dataset_index")};
    items.insert(items.end(), kMeterSettings.begin(), kMeterSettings.end());
    items.insert(items.end(), kMeterRun.begin(), kMeterRun.end());
    // These five sites have consecutive lines at column 39. Build order visits them last first, so
    // 3630 is reported first.
    for (Item i : {dataset("LPO_STIFFNESS", 3626), dataset("RPO_STIFFNESS", 3627), dataset("DAMPING", 3628),
                   dataset("LPO_MASS", 3629), dataset("RPO_MASS", 3630)})
        items.push_back(i);
    return items;
}
// Command 200's reply and command 201's request and reply all carry the clock in this order,
// seconds to year.
const std::vector<Item> kClock = {v("clock_seconds"), v("clock_minutes"), v("clock_hours"),
                                  v("clock_day"),     v("clock_month"),   v("clock_year")};

// The display precision table: the codes in ascending order, row r's entry `Precision_<r>`.
const SHORT kPrecisionCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 46, 47, 48, 49, 50, 51, 52, 53, 55, 62, 63, 64, 69};

// Transaction t of command 143, t from 1: row t - 1's code, then its entry.
std::vector<TransactionCase> precisionWrites() {
    // This produces one transaction per table row: 21 in all, in row order. For example,
    // transaction 9 holds code 46, then Precision_8.
    std::vector<TransactionCase> out;
    for (std::size_t row = 0; row < std::size(kPrecisionCodes); ++row)
        out.push_back(writeOf({c(kPrecisionCodes[row]), v("Precision_" + std::to_string(row))}));
    // The result is fixed by kPrecisionCodes. layOut builds its arrays from the same table, so the
    // two always agree.
    return out;
}

// These code cases are shared by several commands. Codes that belong to one command alone are
// written inline in kCommands.
const CodeCase kSuccess{0, 0, "No specific error"}, kSelection{2, 3, "Invalid selection"},
    kTooFew{5, 6, "Too few data bytes received"}, kDeviceError{6, 6, "Field device specific error"},
    kWriteProtect{7, 4, "In write protect mode"}, kRestricted{16, 4, "Access restricted"},
    kDiIndex{9, 3, "DI index out-of-range"}, kEventIndex{9, 3, "Discrete Event Index out-of-range"},
    kEventPvCode{10, 3, "Discrete Event PV Code out-of-range"};
// kReadCodes is used by the plain reads.
const std::vector<CodeCase> kReadCodes = {kSuccess, kDeviceError, kRestricted};
// kStandardCodes is used by single-value writes such as 227 and 236.
const std::vector<CodeCase> kStandardCodes = {kSuccess, kSelection, kTooFew, kDeviceError, kWriteProtect, kRestricted};
// kControlCodes is used by the two commands with the third operation value, 224 and 194.
const std::vector<CodeCase> kControlCodes = {kSuccess, kSelection, kTooFew, kDeviceError, kRestricted};
// kDiIndexReadCodes is used by 228, 230 and 231.
const std::vector<CodeCase> kDiIndexReadCodes = {kSuccess, kDeviceError, kDiIndex, kRestricted};
// kEventReadCodes is used by the comparator reads 238 and 240.
const std::vector<CodeCase> kEventReadCodes = {kSuccess,      kSelection,  kDeviceError,
                                               kWriteProtect, kEventIndex, kRestricted};

using namespace device_commands;

// Each case gives the name, the builder, the command number, the operation, the transactions with
// their request and reply items, and the response codes. Command 143 has one more field. The list
// is not in number order, and each entry becomes one named instance of both parameterised suites.
const CommandCase kCommands[] = {
    {"zdv_batcher_control", commandBuilder<zdv_batcher_control>, 224, 2, {writeOf({v("batch_ctl")})}, kControlCodes},
    {"read_batch_data",
     commandBuilder<read_batch_data>,
     225,
     0,
     {readOf({v("actual_batch_total"), v("current_batch_total"), batchUnits()})},
     kReadCodes},
    {"read_batch_preset_number",
     commandBuilder<read_batch_preset_number>,
     226,
     0,
     {readOf({v("batch_preset_number")})},
     kReadCodes},
    {"write_batch_preset_number",
     commandBuilder<write_batch_preset_number>,
     227,
     1,
     {writeOf({v("batch_preset_number")})},
     kStandardCodes},
    {"read_batch_preset_data",
     commandBuilder<read_batch_preset_data>,
     228,
     0,
     {{{idx("bat_preset_index")}, replyOf(kPresetRead)}},
     kDiIndexReadCodes},
    {"write_batch_preset_data",
     commandBuilder<write_batch_preset_data>,
     229,
     1,
     {{{idx("bat_preset_index"), preset("ENABLE", 2348), preset("TARGET", 2349), presetUnits(2350),
        preset("ED_CURVE", 2351)},
       replyOf({idx("bat_preset_index"), preset("ENABLE", 2357), preset("TARGET", 2358), presetUnits(2359),
                preset("ED_CURVE", 2360)})}},
     {kSuccess,
      kSelection,
      kDeviceError,
      kWriteProtect,
      {8, 3, "Batch Index out-of-range"},
      {9, 3, "Target out-of-range"},
      {10, 3, "Units out-of-range"},
      {11, 3, "ED Curve out-of-range"},
      kRestricted}},
    {"read_feature_key",
     commandBuilder<read_feature_key>,
     230,
     0,
     {readOf({v("feature_key"), v("ETO_number"), v("World_area_weights_measures_security"),
              v("ETO_number_core_processor"), v("software_rev_core_processor"), v("device_type_core_processor"),
              v("VEDU_dev_ID_core_processor")})},
     kDiIndexReadCodes},
    {"read_batch_setup_data", commandBuilder<read_batch_setup_data>, 231, 0, {readOf(kBatchSetup)}, kDiIndexReadCodes},
    {"write_batch_setup_data",
     commandBuilder<write_batch_setup_data>,
     232,
     1,
     {writeOf(kBatchSetup)},
     {kSuccess,
      kSelection,
      kDeviceError,
      kWriteProtect,
      {8, 3, "Flow Source Invalid"},
      {9, 3, "Enable Reset on Start Invalid"},
      {10, 3, "Enable Count Up Invalid"},
      {11, 3, "Enable Ignore Source Alarms Invalid"},
      {12, 3, "Alarm Timeout Out of Range"},
      {13, 3, "Batch Timeout Out of Range"},
      kRestricted}},
    {"read_process_monitor_setup",
     commandBuilder<read_process_monitor_setup>,
     233,
     0,
     {{{idx("pm_index")}, replyOf(monitorSetup(2491))}},
     {kSuccess, kDeviceError, {8, 3, "Process Monitor Variable Number Invalid"}, kDiIndex, kRestricted}},
    {"write_process_monitor_setup",
     commandBuilder<write_process_monitor_setup>,
     234,
     1,
     {{monitorSetup(2516), replyOf(monitorSetup(2525))}},
     {kSuccess,
      kSelection,
      kTooFew,
      kDeviceError,
      kWriteProtect,
      {8, 3, "Process Monitor Variable Number Invalid"},
      {9, 3, "Process Variable Invalid"},
      {10, 3, "Number of decimal digits to display out of range"},
      {11, 3, "Option code invalid"},
      kRestricted}},
    {"read_current_ed_curve",
     commandBuilder<read_current_ed_curve>,
     235,
     0,
     {readOf({v("current_ed_curve")})},
     kReadCodes},
    {"write_current_ed_curve",
     commandBuilder<write_current_ed_curve>,
     236,
     1,
     {writeOf({v("current_ed_curve")})},
     kStandardCodes},
    {"write_process_comparator_variable_assignment",
     commandBuilder<write_process_comparator_variable_assignment>,
     237,
     1,
     {{{idx("pc_index"), comparator("VARCODE", 2604)}, replyOf({idx("pc_index"), comparator("VARCODE", 2610)})}},
     {kSuccess, kSelection, kDeviceError, kWriteProtect, kEventIndex, kEventPvCode, kRestricted}},
    {"read_process_comparator_variable_assignment",
     commandBuilder<read_process_comparator_variable_assignment>,
     238,
     0,
     {{{idx("pc_index")}, replyOf({idx("pc_index"), comparator("VARCODE", 2639)})}},
     kEventReadCodes},
    {"write_process_comparator_parameters",
     commandBuilder<write_process_comparator_parameters>,
     239,
     1,
     {{comparison(2662, true), replyOf(comparison(2671, true))}},
     {kSuccess,
      kDeviceError,
      kWriteProtect,
      kEventIndex,
      kEventPvCode,
      {11, 3, "Discrete Event Action out-of-range"},
      {12, 3, "Discrete Event Setpoint A out-of-range"},
      {13, 3, "Discrete Event Setpoint B out-of-range"},
      {14, 3, "Invalid unit"},
      kRestricted}},
    {"read_process_comparator_parameters",
     commandBuilder<read_process_comparator_parameters>,
     240,
     0,
     {{{idx("pc_index")}, replyOf(comparison(2706, false))}},
     kEventReadCodes},
    {"read_display_precision",
     commandBuilder<read_display_precision>,
     142,
     0,
     {{{idx("Process_Variable_Code_index")},
       replyOf({precisionEntry("Process_Variable_Code_infomation", 2739, 61),
                precisionEntry("Precision_information", 2740, 50)})}},
     kReadCodes},
    {"write_display_precision",
     commandBuilder<write_display_precision>,
     143,
     1,
     precisionWrites(),
     {kSuccess, kTooFew, kDeviceError, kWriteProtect, {11, 3, "Invalid sensor material code"}, kRestricted},
     1},
    {"read_MODBUS_DATA_VALUE",
     commandBuilder<read_MODBUS_DATA_VALUE>,
     162,
     0,
     {{{inf("varMODBUS_Data_Type_Code"), v("varCoil_Number")}, modbusReply()}},
     {kSuccess, kSelection, kDeviceError, {8, 3, "Coil or Starting Register Out of Range"}, kRestricted}},
    {"write_MODBUS_DATA_VALUE",
     commandBuilder<write_MODBUS_DATA_VALUE>,
     163,
     1,
     {{kModbus, modbusReply()}},
     {kSuccess,
      kSelection,
      kTooFew,
      kDeviceError,
      kWriteProtect,
      {8, 3, "Coil or Starting Register Out of Range"},
      {9, 3, "Value Out of Range"},
      kRestricted}},
    {"acknowledge_alarm",
     commandBuilder<acknowledge_alarm>,
     177,
     2,
     {writeOf({v("alarm_integer")})},
     {kSuccess, kTooFew, kDeviceError, kWriteProtect, {8, 3, "Alarm Number invalid"}, kRestricted}},
    {"perf_varDiagnostic_Action_Code",
     commandBuilder<perf_varDiagnostic_Action_Code>,
     194,
     2,
     {writeOf({v("varDiagnostic_Action_Code")})},
     kControlCodes},
    {"read_real_time_clock",
     commandBuilder<read_real_time_clock>,
     200,
     0,
     {readOf(kClock)},
     {kSuccess, kSelection, kDeviceError, kWriteProtect, kRestricted}},
    {"write_real_time_clock",
     commandBuilder<write_real_time_clock>,
     201,
     1,
     {writeOf(kClock)},
     {kSuccess,
      {2, 3, "Invalid month"},
      kTooFew,
      kDeviceError,
      kWriteProtect,
      {11, 3, "Invalid second"},
      {12, 3, "Invalid minute"},
      {13, 3, "Invalid hour"},
      {14, 3, "Invalid day"},
      {15, 3, "Invalid year"},
      kRestricted}},
    {"read_GAS_STANDARD_VOLUME_PARAMETERS",
     commandBuilder<read_GAS_STANDARD_VOLUME_PARAMETERS>,
     212,
     0,
     {readOf(gas(true))},
     kReadCodes},
    {"write_GAS_STANDARD_VOLUME_PARAMETERS",
     commandBuilder<write_GAS_STANDARD_VOLUME_PARAMETERS>,
     213,
     1,
     {writeOf(gas(false))},
     {kSuccess,
      kDeviceError,
      kWriteProtect,
      {9, 3, "Gas Density Out of Range"},
      {10, 3, "GSV Flow Unit Out of Range"},
      {11, 3, "GSV Total unit Out of Range"},
      {12, 3, "Base Volume Flow Units Code Out of Range"},
      {13, 3, "Base Volume Time Units Code Out of Range"},
      {14, 3, "Special Units Conversion Factory Out of Range"},
      kRestricted}},
    {"write_SIMULATION_MODE_PARAMETERS",
     commandBuilder<write_SIMULATION_MODE_PARAMETERS>,
     243,
     1,
     {writeOf(simulation())},
     {kSuccess,
      kTooFew,
      kDeviceError,
      kWriteProtect,
      {9, 3, "Simulation Mode out of range"},
      {11, 3, "Fixed Value Out of Range"},
      {12, 3, "Minimum Amplitude Out of Range"},
      {13, 3, "Maximum Amplitude Out of Range"},
      {14, 3, "Period Out of Range"},
      kRestricted}},
    {"read_SIMULATION_MODE_PARAMETERS",
     commandBuilder<read_SIMULATION_MODE_PARAMETERS>,
     244,
     0,
     {readOf(simulation())},
     kReadCodes},
    {"write_meter_verification_data",
     commandBuilder<write_meter_verification_data>,
     245,
     1,
     {writeOf(kMeterSettings)},
     {kSuccess,
      kDeviceError,
      kWriteProtect,
      {9, 3, "Enable FCF Verification out of range"},
      {10, 3, "Output State Out of Range"},
      {11, 3, "Stiffness Limit Set Point Out of Range"},
      kRestricted}},
    {"read_meter_verification_data",
     commandBuilder<read_meter_verification_data>,
     246,
     0,
     {readOf(meterRecord())},
     kReadCodes},
    {"read_meter_verification_indexed_data",
     commandBuilder<read_meter_verification_indexed_data>,
     166,
     0,
     {{{idx("mv_dataset_index")}, replyOf(meterIndexed())}},
     {kSuccess, {6, 6, "Dataset Out of Range"}, kRestricted}},
};

// The source whose nothing() and notAVariable() texts are the expected messages. Their form is
// "<source>:<line>, <column>: reference evaluates to Nothing", as a single case checks.
const DdSource kCommandsDd{"C:/dd/orvik/orvikcmd_r7.dd"};

// An index variable, a value that selects an element, and one that selects none.
struct IndexCase {
    // This is the index variable's name as the host knows it.
    const char16_t* variable;
    // This value selects an element that layOut creates.
    SHORT good;
    // This value selects no element of the index's array.
    SHORT missing;
};
// Each good value is inside the elements layOut builds and each missing value is outside. pm_index
// 4 selects pm5_parameters, while 20 misses because monitors run from 0 to 19.
// Process_Variable_Code_index 46 is row 8's code, while 8 lies between the codes 7 and 46.
const IndexCase kIndices[] = {
    {u"batch_flow_source", 5, 8},
    {u"bat_preset_index", 1, 6},
    {u"pm_index", 4, 20},
    {u"pc_index", 2, 5},
    {u"Process_Variable_Code_index", 46, 8},
    {u"mv_dataset_index", 3, 6},
};

// How the test's arrays and collections are laid out.
enum class Shape {
    Complete,              // every element and member, each member a variable
    WithoutMembers,        // the collections have no members
    MembersOfAnotherKind,  // every member, and every element of the precision arrays, a collection
};

// The fixture registers arrays, collections and variables in a ReferenceWorld. It records the same
// layout in three maps, so that resolve() can predict every site's name apart from the builders
// under test.
class DeviceCommands3 : public CommandTest {
protected:
    // The world is made from *host, so it is created after the base set-up.
    void SetUp() override {
        CommandTest::SetUp();
        world = std::make_unique<ReferenceWorld>(*host);
    }
    // The world is released before the base tears the host down.
    void TearDown() override {
        world.reset();
        CommandTest::TearDown();
    }

    // The arrays and collections that the commands reach, and their index variables at values
    // that select an element (or none).
    void layOut(Shape shape, bool indicesSelectNothing = false) {
        // collectionArray and elementArray read shape_, so it must be set before they run.
        shape_ = shape;
        // For example, numbered("pm", 4, "_parameters") gives pm4_parameters.
        const auto numbered = [](const std::string& prefix, int n, const std::string& suffix) {
            return prefix + std::to_string(n) + suffix;
        };
        // Only indices 0, 1 and 5 exist here, so a flow source of 8 selects none. Temperature's
        // unit variable is temp_digital_units; the others append _digital_units.
        collectionArray(
            "transmitter_variables", {{0, "mass_flow"}, {1, "temperature"}, {5, "vol_flow"}}, [](const std::string& c) {
                return Members{{"DIGITAL_UNITS", c == "temperature" ? "temp_digital_units" : c + "_digital_units"}};
            });
        // Element n - 1 names the nth collection, so index 0 selects bat_preset1_parameters and
        // index 5 selects dataset6.
        Elements presets, presetUnits, monitors, comparators, comparatorUnits, datasets;
        for (int n = 1; n <= 6; ++n) {
            presets.push_back({SHORT(n - 1), numbered("bat_preset", n, "_parameters")});
            presetUnits.push_back({SHORT(n - 1), numbered("bat_preset", n, "_units")});
            datasets.push_back({SHORT(n - 1), numbered("dataset", n, "")});
        }
        // There are 20 monitors, indexed 0 to 19.
        for (int n = 1; n <= 20; ++n) monitors.push_back({SHORT(n - 1), numbered("pm", n, "_parameters")});
        // There are five comparators and five unit collections, indexed 0 to 4.
        for (int n = 1; n <= 5; ++n) {
            comparators.push_back({SHORT(n - 1), numbered("pc", n, "_parameters")});
            comparatorUnits.push_back({SHORT(n - 1), numbered("pc", n, "_units")});
        }
        // Each member's variable: the collection's name with the member's own ending.
        const auto ownMembers = [](std::initializer_list<std::pair<const char*, const char*>> members) {
            return [members](const std::string& c) {
                Members out;
                const std::string stem = c.substr(0, c.find('_'));
                for (const auto& [member, ending] : members) out.push_back({member, stem + ending});
                return out;
            };
        };
        // This array has no INV_TOTAL in the write case, but the read reaches all four members.
        collectionArray("bat_preset_parameters", presets,
                        ownMembers({{"ENABLE", "_enable"},
                                    {"TARGET", "_target"},
                                    {"ED_CURVE", "_ed_curve"},
                                    {"INV_TOTAL", "_inv_total"}}));
        collectionArray("bat_preset_units", presetUnits, [](const std::string&) {
            return Members{{"UNITS", "vol_flow_digital_units"}};
        });
        collectionArray("pm_parameters", monitors, ownMembers({{"VARCODE", "_varcode"}}));
        collectionArray("pc_parameters", comparators,
                        ownMembers({{"VARCODE", "_varcode"},
                                    {"TYPECODE", "_type"},
                                    {"SETPOINTA", "_setpointA"},
                                    {"SETPOINTB", "_setpointB"}}));
        collectionArray("pc_units", comparatorUnits, ownMembers({{"SETPOINTUNITS", "_setpoint_units"}}));
        // The member variables are the collection name, an underscore and the member, for example
        // dataset1_RPO_MASS.
        collectionArray("dataset", datasets, [](const std::string& c) {
            Members out;
            for (const char* m : {"LPO_STIFFNESS", "RPO_STIFFNESS", "DAMPING", "LPO_MASS", "RPO_MASS"})
                out.push_back({m, c + "_" + m});
            return out;
        });
        // The elements are keyed by code rather than by row. Setting the index to 46 therefore
        // selects Process_Variable_Code_8 and Precision_8, and codes between the table's values
        // select nothing.
        Elements codes, entries;
        for (std::size_t row = 0; row < std::size(kPrecisionCodes); ++row) {
            codes.push_back({kPrecisionCodes[row], "Process_Variable_Code_" + std::to_string(row)});
            entries.push_back({kPrecisionCodes[row], "Precision_" + std::to_string(row)});
        }
        elementArray("Process_Variable_Code_infomation", codes);
        elementArray("Precision_information", entries);
        // Each index variable is registered before it is set, and every command starts from the
        // same index values.
        for (const IndexCase& i : kIndices) {
            world->variable(i.variable);
            setIndex(to_utf8(i.variable), indicesSelectNothing ? i.missing : i.good);
        }
    }

    // The host value and indices_ change together, so resolve() always predicts with the value the
    // builders read.
    void setIndex(const std::string& variable, SHORT value) {
        host->set_value(from_utf8(variable), Variant::i2(value));
        indices_[variable] = value;
    }

    // What an item with a site names in the world as laid out and indexed now.
    Resolve resolve() const {
        return [this](const Item& item) -> std::string {
            const auto target = elements_.find({item.site->array, indices_.at(item.site->element)});
            if (target == elements_.end()) return "(none)";
            if (item.name.empty()) return target->second;
            const auto member = members_.find({target->second, item.name});
            return member == members_.end() ? "(none)" : member->second;
        };
    }

    std::unique_ptr<ReferenceWorld> world;

private:
    using Elements = std::vector<std::pair<SHORT, std::string>>;
    using Members = std::vector<std::pair<std::string, std::string>>;

    // An array of collections, each with the members that `members` gives it.
    template <class MembersOf>
    void collectionArray(const std::string& array, const Elements& elements, MembersOf members) {
        // This holds the array's element list, in the form that world->array takes.
        std::vector<std::pair<SHORT, std::u16string>> owned;
        for (const auto& [index, target] : elements) {
            owned.emplace_back(index, from_utf8(target));
            // Every element is recorded even without members, so element-alone lookups still
            // resolve.
            elements_[{array, index}] = target;
            // The collection is registered with no members, and members are appended to its list
            // below.
            auto& c = world->collection(from_utf8(target), {});
            // Skipping leaves members_ without entries for this collection, so every member site
            // resolves to "(none)".
            if (shape_ == Shape::WithoutMembers) continue;
            auto* list = impl<MemberList>(c.members);
            for (const auto& [member, variable] : members(target)) {
                // Of another kind: the member refers to its own collection.
                const bool variableMember = shape_ == Shape::Complete;
                const std::string item = variableMember ? variable : target;
                if (variableMember) world->variable(from_utf8(variable));
                auto m = make_com<Member>(*host);
                m->name = Bstr(from_utf8(member));
                auto ref = make_com<ItemRef>(*host);
                ref->name = Bstr(from_utf8(item));
                ref->kind = variableMember ? KindVariable : KindCollection;
                m->reference = ComPtr<IDDItemRef>(ref.get());
                list->entries.emplace_back(m.get());
                // A collection member records "(none)" because resolve() must report no name for a
                // reference that is not a variable.
                members_[{target, member}] = variableMember ? variable : "(none)";
            }
        }
        // The array is registered only after all its target collections exist.
        world->array(from_utf8(array), owned);
    }

    // An array whose elements refer to variables (to collections where members are of
    // another kind).
    void elementArray(const std::string& array, const Elements& elements) {
        std::vector<std::pair<SHORT, std::u16string>> owned;
        // Only the MembersOfAnotherKind shape makes these elements collections. Element-alone
        // sites take them anyway, as the failure cases expect.
        const bool variables = shape_ != Shape::MembersOfAnotherKind;
        for (const auto& [index, target] : elements) {
            owned.emplace_back(index, from_utf8(target));
            elements_[{array, index}] = target;
            if (variables)
                world->variable(from_utf8(target));
            else
                world->collection(from_utf8(target), {});
        }
        // Each element reference's kind is set after the array is registered, to match what its
        // target was registered as.
        auto& a = world->array(from_utf8(array), owned);
        for (const auto& e : impl<ArrayElementList>(a.elements)->entries)
            impl<ItemRef>(impl<ArrayElement>(e)->reference)->kind = variables ? KindVariable : KindCollection;
    }

    // This defaults to Complete until layOut sets it.
    Shape shape_ = Shape::Complete;
    // Maps an array and an element index to the name of the element's target.
    std::map<std::pair<std::string, LONG>, std::string> elements_;
    // Maps a collection and a member to the member's variable, or to "(none)" when the member is a
    // collection.
    std::map<std::pair<std::string, std::string>, std::string> members_;
    // Maps each index variable to the value last set through setIndex.
    std::map<std::string, LONG> indices_;
};

// ---------------------------------------------------------------------------------------
// Definitions, with the references of a world whose indices select an element.

class DeviceCommand3 : public DeviceCommands3, public ::testing::WithParamInterface<CommandCase> {};

// Every index selects an element, so each site's expected name comes from resolve().
TEST_P(DeviceCommand3, BuildsNumberOperationTransactionsAndCodes) {
    layOut(Shape::Complete);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    expectBuilt(*host, *command, GetParam(), kDescriptions, resolve());
}

// The host calls in their order, each index read as the host holds it.
TEST_P(DeviceCommand3, TraceFollowsTheDefinition) {
    // Tracing must be on before the build so that every host call is recorded.
    layOut(Shape::Complete);
    host->set_tracing(true);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    EXPECT_EQ(withoutNumbersAndInnerGetters(host->trace()),
              expectedTrace(GetParam(), kDescriptions, [](const Site& site) {
                  // The find assumes every site's index is in kIndices. The index is read at its
                  // good value, as layOut set it, so each read shows as the VT_I2 form of that
                  // value.
                  const auto i =
                      std::ranges::find(kIndices, site.element, [](const IndexCase& c) { return to_utf8(c.variable); });
                  return "VT_I2 " + std::to_string(i->good);
              }));
}

// There is one instance per kCommands entry, named by ByName.
INSTANTIATE_TEST_SUITE_P(Device3, DeviceCommand3, ::testing::ValuesIn(kCommands), ByName{});

// ---------------------------------------------------------------------------------------
// What each site reports, in build order: the request's items last first, then the reply's.

// The site items of a command in build order.
std::vector<Item> sitesInBuildOrder(const CommandCase& c) {
    std::vector<Item> out;
    for (const TransactionCase& t : c.transactions)
        for (const auto* list : {&t.request, &t.reply})
            for (auto i = list->rbegin(); i != list->rend(); ++i)
                if (i->site) out.push_back(*i);
    return out;
}

// Commands with no site, such as 224, have no reference that can fail, so they are left out of the
// failure suite.
std::vector<CommandCase> withSites() {
    std::vector<CommandCase> out;
    for (const CommandCase& c : kCommands)
        if (!sitesInBuildOrder(c).empty()) out.push_back(c);
    return out;
}

// This is the case name that gtest prints.
struct FailureCase {
    const char* name;
    // The layout that produces this case's failure.
    Shape shape;
    // Makes layOut set every index to its missing value.
    bool indicesSelectNothing;
    // What one site reports: an array element alone (empty member) or an element's member.
    std::vector<std::string> (*report)(const Item& site);
};
// Lets gtest print a case by its name.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    // A missing element: reported twice through a member, once for the element alone.
    {"NoElement", Shape::Complete, true,
     [](const Item& s) {
         // A missing element gives one message for an element alone and the same message twice for
         // a member site.
         const auto text = kCommandsDd.nothing(s.site->line, s.site->column);
         return s.name.empty() ? std::vector{text} : std::vector{text, text};
     }},
    // A missing member: reported once; an element alone is found.
    {"NoMember", Shape::WithoutMembers, false,
     [](const Item& s) {
         // Elements are found here, so element-alone sites report nothing and each member site
         // reports one Nothing message.
         return s.name.empty() ? std::vector<std::string>{}
                               : std::vector{kCommandsDd.nothing(s.site->line, s.site->column)};
     }},
    // A member that is no variable: reported once; an element alone of any kind is taken.
    {"MemberOfAnotherKind", Shape::MembersOfAnotherKind, false,
     [](const Item& s) {
         // Only member sites report; element-alone sites accept the collection target.
         return s.name.empty() ? std::vector<std::string>{}
                               : std::vector{kCommandsDd.notAVariable(s.site->line, s.site->column)};
     }},
};

class DeviceReference3 : public DeviceCommands3,
                         public ::testing::WithParamInterface<std::tuple<FailureCase, CommandCase>> {};

TEST_P(DeviceReference3, EachSiteReportsInBuildOrderAndKeepsItsPlace) {
    // The failure's layout is applied before the build so that resolve() predicts the same world.
    const auto& [failure, c] = GetParam();
    layOut(failure.shape, failure.indicesSelectNothing);
    // The build still succeeds, since failed references are reported rather than returned as
    // errors.
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    std::vector<std::string> expected;
    // The expected messages follow sitesInBuildOrder, so a message out of order fails the test.
    for (const Item& site : sitesInBuildOrder(c))
        for (const std::string& m : failure.report(site)) expected.push_back(m);
    EXPECT_EQ(messages(), expected);
    // Every item in its place with its flags; the failed ones with an empty reference.
    const auto transactions = transactionsOf(*command);
    ASSERT_EQ(transactions.size(), c.transactions.size());
    for (std::size_t t = 0; t < transactions.size(); ++t) {
        for (const auto& [list, items] : {std::pair{transactions[t]->request, c.transactions[t].request},
                                          std::pair{transactions[t]->reply, c.transactions[t].reply}}) {
            std::vector<Item> want;
            for (const Item& i : items) want.push_back(expectedItem(i, resolve()));
            EXPECT_EQ(itemsOf(list), want);
        }
    }
    // The response codes are all still built after reference failures.
    EXPECT_EQ(impl<ResponseCodeList>(command->response_codes)->entries.size(), c.codes.size());
}

INSTANTIATE_TEST_SUITE_P(Device3, DeviceReference3,
                         ::testing::Combine(::testing::ValuesIn(kFailures), ::testing::ValuesIn(withSites())),
                         [](const auto& info) {
                             // Test names join the failure and the command, for example
                             // NoMember_read_batch_data.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------------------------------
// Single cases.

TEST_F(DeviceCommands3, MeterVerificationWithoutItsDatasetReportsTenMessagesFromTheLastLineDown) {
    // With every index set to its missing value, the five dataset sites each report twice, giving
    // ten messages. The reply still keeps its 18 items.
    layOut(Shape::Complete, true);
    ASSERT_EQ(buildCommand(*host, commandBuilder<read_meter_verification_indexed_data>, *command), S_OK);
    EXPECT_EQ(messages(),
              twice({kCommandsDd.nothing(3630, 39), kCommandsDd.nothing(3629, 39), kCommandsDd.nothing(3628, 39),
                     kCommandsDd.nothing(3627, 39), kCommandsDd.nothing(3626, 39)}));
    // Build order runs from the last item back, so the first message belongs to the highest line,
    // 3630.
    EXPECT_EQ(messages().front(), "C:/dd/orvik/orvikcmd_r7.dd:3630, 39: reference evaluates to Nothing");
    EXPECT_EQ(itemsOf(onlyTransaction(*command).reply).size(), 18u);
}

TEST_F(DeviceCommands3, MeterVerificationBuiltAgainAfterItsIndexChangedNamesTheOtherDataset) {
    layOut(Shape::Complete);
    std::vector<std::vector<std::string>> named, others;
    // Index 0 selects dataset1 and index 5 selects dataset6. Each build uses a fresh command
    // object.
    for (SHORT value : {0, 5}) {
        setIndex("mv_dataset_index", value);
        auto cmd = world->command();
        ASSERT_EQ(buildCommand(*host, commandBuilder<read_meter_verification_indexed_data>, *cmd), S_OK);
        const auto names = namesOf(onlyTransaction(*cmd).reply);
        ASSERT_EQ(names.size(), 18u);
        // The first 13 names are the status pair, the index, the settings and the run items, none
        // of which depend on the dataset.
        others.emplace_back(names.begin(), names.begin() + 13);
        named.emplace_back(names.begin() + 13, names.end());
    }
    EXPECT_EQ(others[0], others[1]);
    EXPECT_EQ(named,
              (std::vector<std::vector<std::string>>{{"dataset1_LPO_STIFFNESS", "dataset1_RPO_STIFFNESS",
                                                      "dataset1_DAMPING", "dataset1_LPO_MASS", "dataset1_RPO_MASS"},
                                                     {"dataset6_LPO_STIFFNESS", "dataset6_RPO_STIFFNESS",
                                                      "dataset6_DAMPING", "dataset6_LPO_MASS", "dataset6_RPO_MASS"}}));
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Each code of the table selects its row's code variable and entry; codes between them none.
TEST_F(DeviceCommands3, DisplayPrecisionReadFollowsTheCodeTable) {
    // Each row's code selects that row's two elements. The first two reply names are the status
    // items, which the comparison skips.
    layOut(Shape::Complete);
    for (std::size_t row = 0; row < std::size(kPrecisionCodes); ++row) {
        SCOPED_TRACE(kPrecisionCodes[row]);
        setIndex("Process_Variable_Code_index", kPrecisionCodes[row]);
        auto cmd = world->command();
        ASSERT_EQ(buildCommand(*host, commandBuilder<read_display_precision>, *cmd), S_OK);
        const auto names = namesOf(onlyTransaction(*cmd).reply);
        EXPECT_EQ(std::vector(names.begin() + 2, names.end()),
                  (std::vector<std::string>{"Process_Variable_Code_" + std::to_string(row),
                                            "Precision_" + std::to_string(row)}));
    }
    // Code 8 falls between 7 and 46, 54 between 53 and 55, and 251 above 69. Each build has two
    // element-alone sites and each reports once, so the total is 3 × 2 = 6 messages.
    for (SHORT code : {8, 54, 251}) {
        setIndex("Process_Variable_Code_index", code);
        auto cmd = world->command();
        ASSERT_EQ(buildCommand(*host, commandBuilder<read_display_precision>, *cmd), S_OK);
    }
    EXPECT_EQ(messages().size(), 6u);
}

// The element alone is taken as the kernel gives it: its reference's kind is never read.
TEST_F(DeviceCommands3, DisplayPrecisionReadsNoKind) {
    // The reply holds two element-alone sites, and the counts below expect two ItemRef and two
    // Value calls with no Kind or Collection call.
    layOut(Shape::Complete);
    host->set_tracing(true);
    ASSERT_EQ(buildCommand(*host, commandBuilder<read_display_precision>, *command), S_OK);
    const auto trace = packageCalls(*host);
    EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Kind()"), 0);
    EXPECT_EQ(std::ranges::count(trace, "IDDItem.Collection()"), 0);
    EXPECT_EQ(std::ranges::count(trace, "IDDItem.ItemRef()"), 2);
    EXPECT_EQ(std::ranges::count(trace, "IDDVariable.Value()"), 2);
}

// Built twice on one object: transactions 1 to 21 twice, the codes replaced.
TEST_F(DeviceCommands3, DisplayPrecisionWriteBuiltTwiceHasItsTransactionsTwice) {
    // The write case is looked up by its name in kCommands.
    expectBuiltTwice(*host, *command, named(kCommands, "write_display_precision"));
}

// An array or an index variable that the kernel does not know ends the build, with what was
// built before it left in place and nothing reported.
TEST_F(DeviceCommands3, AnArrayOrIndexTheKernelDoesNotKnowEndsTheBuildWithEPointer) {
    // Each case removes one array or index from the host's item register, builds a fresh command,
    // and expects E_POINTER. The number is still set, and there are no transactions and no
    // messages. The item is re-registered afterwards, so the next case and later tests see the
    // full world.
    layOut(Shape::Complete);
    const std::tuple<LONG, const char16_t*, shell::CmdBuilder, LONG> cases[] = {
        {KindArray, u"dataset", commandBuilder<read_meter_verification_indexed_data>, 166},
        {KindVariable, u"mv_dataset_index", commandBuilder<read_meter_verification_indexed_data>, 166},
        {KindArray, u"Precision_information", commandBuilder<read_display_precision>, 142},
        {KindVariable, u"Process_Variable_Code_index", commandBuilder<read_display_precision>, 142},
        {KindVariable, u"batch_flow_source", commandBuilder<read_batch_data>, 225},
        {KindArray, u"pc_units", commandBuilder<write_process_comparator_parameters>, 239},
    };
    // This is the host's register of items, through which each case removes and restores one.
    auto& registered = host->items();
    for (const auto& [kind, missing, builder, number] : cases) {
        SCOPED_TRACE(to_utf8(missing));
        // The item must be registered; otherwise the case would not test a missing item.
        auto* item = registered.unindex(kind, missing);
        ASSERT_NE(item, nullptr);
        auto cmd = world->command();
        EXPECT_EQ(buildCommand(*host, builder, *cmd), E_POINTER);
        EXPECT_EQ(cmd->number, number);
        EXPECT_TRUE(transactionsOf(*cmd).empty());
        EXPECT_EQ(messages(), std::vector<std::string>{});
        // Restoring the item keeps one case's removal from leaking into the next.
        registered.index(*item);
    }
}

}  // namespace

namespace {

// Runs against the package's own items rather than a ReferenceWorld.
class DeviceCommands3InThePackage : public PackageTest {
protected:
    // This returns the messages the host logged.
    std::vector<std::string> messages() const { return loggedMessages(*host); }
};

// Checks each kCommands builder against the package command of the same name.
TEST_F(DeviceCommands3InThePackage, EachBuilderIsBoundToItsName) { expectBoundToTheirNames(*host, kCommands); }

// The batch data's unit follows the flow source through the package's own transmitter
// variables.
TEST_F(DeviceCommands3InThePackage, BatchDataUnitOfEachFlowSource) {
    // The command comes from the package, and its reply is read back after each compute.
    auto* cmd = host->find<refhost::Command>(u"read_batch_data");
    ASSERT_NE(cmd, nullptr);
    // Sources 0, 1 and 5 name their unit variables. Source 8 selects no element, so the last reply
    // item names nothing.
    const std::pair<SHORT, const char*> cases[] = {
        {0, "mass_flow_digital_units"}, {1, "temp_digital_units"}, {5, "vol_flow_digital_units"}, {8, "(none)"}};
    for (const auto& [source, units] : cases) {
        SCOPED_TRACE(source);
        host->set_value(u"batch_flow_source", Variant::i2(source));
        ASSERT_EQ(host->compute(KindCommand, u"read_batch_data"), S_OK);
        EXPECT_EQ(namesOf(onlyTransaction(*cmd).reply).back(), units);
    }
    // Only source 8 fails, and its member site reports twice, with the line and column of the
    // batch unit's reference.
    EXPECT_EQ(messages(), twice({kCommandsDd.nothing(2249, 51)}));
}

}  // namespace
