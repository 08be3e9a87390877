// Device commands 178 to 223: each command's definition as built, the references through the
// array elements that an index variable selects, and two builds on one object.
#include <gtest/gtest.h>

#include <ranges>

#include "command_case.h"
#include "items/commands/commands.h"
#include "reference_world.h"
#include "refhost/builtins.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;
using namespace command_tests;

namespace {

using command_tests::Item;

// Every description by its English text: the standard ones and the commands' own.
const Descriptions kDescriptions = {
    {"Analog fault level out of range",
     u"Analog fault level out of range|de|Analogfehlerlevel Bereichsüberschreitung|fr|Niveau de défaut analogique hors "
     u"limites"},
    {"Fault timeout out of range",
     u"Fault timeout out of range|de|Fehlerzeit Bereichsüberschreitung|fr|Temporisation défaut hors limites"},
    {"Invalid Output Code", u"Invalid Output Code|de|Ungültiger Ausgangscode|fr|Code sortie invalide"},
    {"Alarm Number invalid", u"Alarm Number invalid|fr|Numéro d'alarme non valable|de|Alarm Nummer ungültig"},
    {"Alarm Severity invalid",
     u"Alarm Severity invalid|fr|Indice de gravité d'alarme non valable|de|Alarmstufe ungültig"},
    {"Density for calibration out of range",
     u"Density for calibration out of range|de|Dichte für Kalibrierung Bereichsüberschreitung|fr|Masse volumique pour "
     u"étalonnage hors limites"},
    {"FD correction factor out of range",
     u"FD correction factor out of range|de|FD Korrekturfaktor Bereichsüberschreitung|fr|FD hors limites"},
    {"D3 out of range", u"D3 out of range|de|D3 Bereichsüberschreitung|fr|D3 hors limites"},
    {"D4 out of range", u"D4 out of range|de|D4 Bereichsüberschreitung|fr|D4 hors limites"},
    {"K3 out of range", u"K3 out of range|de|K3 Bereichsüberschreitung|fr|K3 hors limites"},
    {"K4 out of range", u"K4 out of range|de|K4 Bereichsüberschreitung|fr|K4 hors limites"},
    {"Invalid Cutoff Type Code",
     u"Invalid Cutoff Type Code|de|Ungültiger Cutoff Typ|fr|Code type coupure bas débit invalide"},
    {"Low flow cutoff out of range",
     u"Low flow cutoff out of range|de|Schleichmengenabschaltung Bereichsüberschreitung|fr|Seuil de coupure bas débit "
     u"hors limites"},
    {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
    {"D1 out of range", u"D1 out of range|de|D1 Bereichsüberschreitung|fr|D1 hors limites"},
    {"D2 out of range", u"D2 out of range|de|D2 Bereichsüberschreitung|fr|D2 hors limites"},
    {"K1 out of range", u"K1 out of range|de|K1Bereichsüberschreitung|fr|K1 hors limites"},
    {"K2 out of range", u"K2 out of range|de|K2 Bereichsüberschreitung|fr|K2 hors limites"},
    {"Temp correction factor out of range",
     u"Temp correction factor out of range|de|Temp. Korrekturfaktor Bereichsüberschreitung|fr|Coeff temp masse vol "
     u"hors limites"},
    {"Mass rate flow factor out of range",
     u"Mass rate flow factor out of range|de|Massedurchflussfaktor Bereichsüberschreitung|fr|Facteur de correction "
     u"débit massique hors limites"},
    {"Density factor out of range",
     u"Density factor out of range|de|Dichtefaktor Bereichsüberschreitung|fr|Facteur de correction masse volumique "
     u"hors limites"},
    {"Volume rate flow factor out of range",
     u"Volume rate flow factor out of range|de|Volumendurchflussfaktor Bereichsüberschreitung|fr|Facteur de correction "
     u"débit volumique hors limites"},
    {"Zero Pres. Correction Pt. too low",
     u"Zero Pres. Correction Pt. too low|de|Null Korrekt. Pt zu klein|fr|Point zéro corr. pression trop bas"},
    {"Density pressure correction value out-of-range",
     u"Density pressure correction value out-of-range|de|Dichte, Druck Korrekturwert Überschreitung|fr|Valeur de "
     u"correction en pression de la masse vol hors limites"},
    {"Flow pressure correction value out-of-range",
     u"Flow pressure correction value out-of-range|de|Durchfl., Druck Korrekturwert Überschreitung|fr|Valeur de "
     u"correction en pression du débit hors limites"},
    {"Invalid Option", u"Invalid Option|fr|Option non valide|de|Ungültige Option"},
    {"Static Pressure value out-of-range",
     u"Static Pressure value out-of-range|fr|Valeur pression statique hors limites|de|Konstanter Druck ausserhalb des "
     u"Bereichs"},
    {"Invalid CTL Table Type", u"Invalid CTL Table Type|fr|Type table CTL non valide|de|Ungültige CTL Tabellen Typ"},
    {"Thermal Expansion Coefficient out of range",
     u"Thermal Expansion Coefficient out of range|fr|Coef. d'expansion thermique hors limites|de|Thermischer "
     u"Ausdehnungskoeffizient ausserhalb des Bereichs"},
    {"Reference Temperature out of range",
     u"Reference Temperature out of range|fr|Temp. de référence hors limites|de|Refenrenztemperatur ausserhalb des "
     u"Bereichs"},
    {"Invalid units", u"Invalid units|fr|Unité non valide|de|Ungültige Einheiten"},
    {"Static Temperature value out-of-range",
     u"Static Temperature value out-of-range|fr|Valeur température statique hors limites|de|Konstante Temperatur "
     u"ausserhalb des Bereichs"},

};

// The items reached through an array element chosen by an index variable, at their positions
// in the commands' DD source.
Item fault(std::string member, int line) {
    // Builds a reference to a member of the `fault_setup` element that `fault_index` selects,
    // placed at the given line and always at column 37. The test
    // NoSuchFaultOutputOrCutoffReportsEachPositionTwice relies on that column for every line below
    // 1500. With `fault_index` 2 in the table's world, `fault("FAULT_CODE", 1303)` names
    // `dig_comm_fault_code`, as `selected` maps it.
    return element("fault_setup", "fault_index", v(std::move(member)), line, 37);
}
// Cutoff references always sit at column 45. All their lines are 1500 or more, which is how the
// position-twice test tells them from fault lines. `DIGITAL_UNITS` goes through `inf` and
// `DIGITAL_CUTOFF` through `v`, the same split the second-build test expects for the rebuilt
// reply.
Item cutoffUnits(int line) { return element("cutoff", "cutoff_code", inf("DIGITAL_UNITS"), line, 45); }
Item cutoffValue(int line) { return element("cutoff", "cutoff_code", v("DIGITAL_CUTOFF"), line, 45); }
// An element itself: no member.
Item logEntry(std::string array, int line, int column) {
    // The empty member name is what marks an element itself. `isElementItself` and `selected` both
    // key on it, and `selected` turns such an item into entry 7 of its array.
    return element(std::move(array), "history_index", v(""), line, column);
}
// Only items with a site and no member name count. A plain item has no site, and a member
// reference always carries a non-empty name.
bool isElementItself(const Item& i) { return i.site && i.name.empty(); }

// Shared by every read command and by `stop_zeroing`. Each entry pairs a code number and a second
// number with the description text that `kDescriptions` or the standard texts translate.
const std::vector<CodeCase> kReadCodes = {
    {0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}};
// The six codes of the two write commands that list exactly these: polling setup and RS-485 setup.
const std::vector<CodeCase> kStandardCodes = {
    {0, 0, "No specific error"},           {2, 3, "Invalid selection"},     {5, 6, "Too few data bytes received"},
    {6, 6, "Field device specific error"}, {7, 4, "In write protect mode"}, {16, 4, "Access restricted"}};
// A write's reply: the status items, then the request.
std::vector<Item> replyOf(std::vector<Item> request) {
    // The parameter is taken by value, so the table's lists stay as they are. For example,
    // `replyOf({v("rt_freq")})` gives `response_code, device_status, rt_freq`, and `replyOf({})`
    // gives just the two status items, as `stop_zeroing` expects.
    request.insert(request.begin(), {v("response_code"), v("device_status")});
    return request;
}

const std::vector<Item> kFaultRequest = {idx("fault_index"), fault("FAULT_CODE", 1303), fault("FAULT_VAL", 1304),
                                         v("LMV_fault_timeout")};
// The six polling items shared by the request and the reply of command 192. The two lists differ
// only in what follows them.
const std::vector<Item> kPolling = {v("poll_ctrl_1"), v("poll_var_1"), v("xmtr_tag_1"),
                                    v("poll_ctrl_2"), v("poll_var_2"), v("xmtr_tag_2")};
std::vector<Item> pollingReply() {
    // The reply ends with `poll_type_code`. Read command 193 uses the same reply with an empty
    // request.
    auto reply = replyOf(kPolling);
    reply.push_back(v("poll_type_code"));
    return reply;
}
std::vector<Item> pollingRequest() {
    // The request ends with the constant 252 where the reply has `poll_type_code`. `nameOf`
    // renders that constant as "=252".
    auto request = kPolling;
    request.push_back(c(252));
    return request;
}
// Four constant zeros, then `FD`. `nameOf` shows them as "=0" four times. One list serves as read
// 188's reply body and as write 189's request and reply body.
const std::vector<Item> kFlowingDensity = {c(0), c(0), c(0), c(0), v("FD")};
// Transaction 0 of commands 198 and 199. It differs from transaction 1 only in its last item,
// `DCoef` against `DT`. TheDeviceSendsTheTransactionTheScriptNames tells the two apart by that
// item.
const std::vector<Item> kDensity0 = {v("D1"), v("K1"), v("D2"), v("K2"), v("DCoef")};
const std::vector<Item> kDensity1 = {v("D1"), v("K1"), v("D2"), v("K2"), v("DT")};
// `pres_digital_units` appears twice, third and last. So the built lists must hold the same
// reference at both places.
const std::vector<Item> kPressure = {v("flow_pres_factor"),    v("dens_pres_factor"), inf("pres_digital_units"),
                                     v("zero_pres_factor"),    v("enable_pres_comp"), v("static_pressure"),
                                     inf("pres_digital_units")};
// Used unchanged as the request and as the reply body of commands 208 and 209.
const std::vector<Item> kMeterFactors = {v("mass_rate_factor"), v("dens_factor"), v("vol_rate_factor")};
// Write 217 sends this list. Read 216's reply adds `api_ctl` before `enable_api`, so it is spelled
// out in the table instead.
const std::vector<Item> kApi = {v("api_ctl_table_type"), v("api_thermal_exp_coeff"), v("api_ref_temp"),
                                inf("temp_digital_units"), v("enable_api")};
// Shared by commands 218 and 219 as request and reply body.
const std::vector<Item> kExternalTemperature = {v("enable_extern_temp"), v("static_temperature"),
                                                inf("temp_digital_units")};
// Shared by commands 222 and 223. Write 223 uses the standard six codes.
const std::vector<Item> kRs485 = {v("rs485_protocol"), v("rs485_baudrate"), v("rs485_parity"), v("rs485_stop"),
                                  v("modbus_address")};

// With `fault_index` 2, `cutoff_code` 1 and `history_index` 7 in the table's world.
const CommandCase kCommands[] = {
    {"write_zeroing_info",
     commandBuilder<device_commands::write_zeroing_info>,
     178,
     1,
     {{{v("zero_offset_units"), v("rt_zero")}, replyOf({v("zero_offset_units"), v("rt_zero")})}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {16, 4, "Access restricted"}}},
    {"read_zeroing_info",
     commandBuilder<device_commands::read_zeroing_info>,
     179,
     0,
     {{{}, replyOf({v("rt_sigma"), v("zero_offset_units"), v("rt_zero"), v("factory_zero_offset")})}},
     kReadCodes},
    {"write_fault_output_params",
     commandBuilder<device_commands::write_fault_output_params>,
     180,
     1,
     {{kFaultRequest,
       replyOf({idx("fault_index"), fault("FAULT_CODE", 1311), fault("FAULT_VAL", 1312), v("LMV_fault_timeout")})}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Analog fault level out of range"},
      {10, 3, "Fault timeout out of range"},
      {15, 3, "Invalid Output Code"},
      {16, 4, "Access restricted"}}},
    {"read_fault_output_params",
     commandBuilder<device_commands::read_fault_output_params>,
     181,
     0,
     {{{idx("fault_index")},
       replyOf({idx("fault_index"), fault("FAULT_CODE", 1344), fault("FAULT_VAL", 1345), v("LMV_fault_timeout")})}},
     kReadCodes},
    {"write_alarm_severity",
     commandBuilder<device_commands::write_alarm_severity>,
     182,
     1,
     {{{inf("alarm_integer"), v("alarm_severity")}, replyOf({inf("alarm_integer"), v("alarm_severity")})}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {8, 4, "Alarm Number invalid"},
      {9, 3, "Alarm Severity invalid"},
      {16, 4, "Access restricted"}}},
    {"read_alarm_severity",
     commandBuilder<device_commands::read_alarm_severity>,
     183,
     0,
     {{{inf("alarm_integer")},
       replyOf({v("alarm_integer"), v("alarm_severity"), v("Alarm_Status"), v("varCount"), v("Last_Posted"),
                v("Last_Cleared")})}},
     {{0, 0, "No specific error"},
      {6, 6, "Field device specific error"},
      {8, 4, "Alarm Number invalid"},
      {16, 4, "Access restricted"}}},
    {"stop_zeroing", commandBuilder<device_commands::stop_zeroing>, 184, 2, {{{}, replyOf({})}}, kReadCodes},
    {"density_calibration",
     commandBuilder<device_commands::density_calibration>,
     185,
     1,
     {{{v("density_for_cal"), v("point_code")}, replyOf({v("density_for_cal"), v("point_code")})}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Density for calibration out of range"},
      {16, 4, "Access restricted"}}},
    {"reset_log",
     commandBuilder<device_commands::reset_log>,
     186,
     2,
     {{{idx("history_index")},
       replyOf({logEntry("history_information", 1482, 48), logEntry("alarm_integer_information", 1483, 54),
                logEntry("Status_Change_information", 1484, 54),
                logEntry("Timestamp_of_status_change_information", 1485, 67)})}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {6, 6, "Field device specific error"},
      {16, 4, "Access restricted"}}},
    {"flowing_density_calibration",
     commandBuilder<device_commands::flowing_density_calibration>,
     187,
     1,
     {{{v("densityfd_for_cal")}, replyOf({v("densityfd_for_cal")})}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Density for calibration out of range"},
      {16, 4, "Access restricted"}}},
    {"read_flowing_density_parameters",
     commandBuilder<device_commands::read_flowing_density_parameters>,
     188,
     0,
     {{{}, replyOf(kFlowingDensity)}},
     kReadCodes},
    {"write_flowing_density_parameters",
     commandBuilder<device_commands::write_flowing_density_parameters>,
     189,
     1,
     {{kFlowingDensity, replyOf(kFlowingDensity)}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "FD correction factor out of range"},
      {16, 4, "Access restricted"}}},
    {"read_additional_density_parameters",
     commandBuilder<device_commands::read_additional_density_parameters>,
     190,
     0,
     {{{}, replyOf({v("D3"), v("K3"), v("D4"), v("K4")})}},
     kReadCodes},
    {"write_additional_density_parameters",
     commandBuilder<device_commands::write_additional_density_parameters>,
     191,
     1,
     {{{v("D3"), v("K3"), v("D4"), v("K4")}, replyOf({v("D3"), v("K3"), v("D4"), v("K4")})}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "D3 out of range"},
      {10, 3, "D4 out of range"},
      {11, 3, "K3 out of range"},
      {12, 3, "K4 out of range"},
      {16, 4, "Access restricted"}}},
    {"write_polling_setup_params",
     commandBuilder<device_commands::write_polling_setup_params>,
     192,
     1,
     {{pollingRequest(), pollingReply()}},
     kStandardCodes},
    {"read_polling_setup_params",
     commandBuilder<device_commands::read_polling_setup_params>,
     193,
     0,
     {{{}, pollingReply()}},
     kReadCodes},
    {"read_specified_cutoff",
     commandBuilder<device_commands::read_specified_cutoff>,
     195,
     0,
     {{{idx("cutoff_code")}, replyOf({idx("cutoff_code"), cutoffUnits(1696), cutoffValue(1697)})}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {13, 3, "Invalid Cutoff Type Code"},
      {16, 4, "Access restricted"}}},
    {"write_specified_cutoff",
     commandBuilder<device_commands::write_specified_cutoff>,
     196,
     1,
     {{{idx("cutoff_code"), cutoffUnits(1720), cutoffValue(1721)},
       replyOf({idx("cutoff_code"), cutoffUnits(1727), cutoffValue(1728)})}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Low flow cutoff out of range"},
      {12, 3, "Invalid unit"},
      {13, 3, "Invalid Cutoff Type Code"},
      {16, 4, "Access restricted"}}},
    {"read_present_freq",
     commandBuilder<device_commands::read_present_freq>,
     197,
     0,
     {{{}, replyOf({v("rt_freq")})}},
     kReadCodes},
    {"read_density_parameters",
     commandBuilder<device_commands::read_density_parameters>,
     198,
     0,
     {{{}, replyOf(kDensity0)}, {{}, replyOf(kDensity1)}},
     kReadCodes},
    {"write_density_parameters",
     commandBuilder<device_commands::write_density_parameters>,
     199,
     1,
     {{kDensity0, replyOf(kDensity0)}, {kDensity1, replyOf(kDensity1)}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "D1 out of range"},
      {10, 3, "D2 out of range"},
      {11, 3, "K1 out of range"},
      {12, 3, "K2 out of range"},
      {13, 3, "Temp correction factor out of range"},
      {16, 4, "Access restricted"}}},
    {"write_pressure_compensation_factors",
     commandBuilder<device_commands::write_pressure_compensation_factors>,
     204,
     1,
     {{kPressure, replyOf(kPressure)}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid unit"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {11, 3, "Zero Pres. Correction Pt. too low"},
      {12, 3, "Density pressure correction value out-of-range"},
      {13, 3, "Flow pressure correction value out-of-range"},
      {14, 3, "Invalid Option"},
      {15, 3, "Static Pressure value out-of-range"},
      {16, 4, "Access restricted"}}},
    {"read_pressure_compensation_factors",
     commandBuilder<device_commands::read_pressure_compensation_factors>,
     205,
     0,
     {{{}, replyOf(kPressure)}},
     kReadCodes},
    {"write_meter_factors",
     commandBuilder<device_commands::write_meter_factors>,
     208,
     1,
     {{kMeterFactors, replyOf(kMeterFactors)}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Mass rate flow factor out of range"},
      {10, 3, "Density factor out of range"},
      {11, 3, "Volume rate flow factor out of range"},
      {16, 4, "Access restricted"}}},
    {"read_meter_factors",
     commandBuilder<device_commands::read_meter_factors>,
     209,
     0,
     {{{}, replyOf(kMeterFactors)}},
     kReadCodes},
    {"read_enhanced_diags",
     commandBuilder<device_commands::read_enhanced_diags>,
     214,
     0,
     {{{},
       replyOf({v("tube_freq"), v("tube_amplitude_L"), v("tube_amplitude_R"), v("drive_digital_value"),
                v("var_live_zero"), inf("mass_flow_digital_units"), v("board_temp_brovan")})}},
     kReadCodes},
    {"read_additional_diags",
     commandBuilder<device_commands::read_additional_diags>,
     215,
     0,
     {{{},
       replyOf({v("case_temp"),
                v("var_Input_voltage"),
                v("Actual_Target_Amplitude"),
                v("Average_sensor_temp"),
                v("Minimum_sensor_temp"),
                v("Maximum_sensor_temp"),
                v("Average_electronics_temp"),
                v("Minimum_electronics_temp"),
                v("Wire_RTD_resistance"),
                v("Meter_RTD_resistance"),
                v("Line_RTD_resistance"),
                v("Power_cycle_count"),
                v("Power_on_time"),
                v("Word_419"),
                v("Word_420"),
                v("Word_421"),
                v("Word_422"),
                v("Word_423"),
                v("Word_424"),
                v("Word_433"),
                v("Word_434"),
                v("Maximum_electronics_temp"),
                v("Drive_current")})}},
     kReadCodes},
    {"read_api_configuration",
     commandBuilder<device_commands::read_api_configuration>,
     216,
     0,
     {{{},
       replyOf({v("api_ctl_table_type"), v("api_thermal_exp_coeff"), v("api_ref_temp"), inf("temp_digital_units"),
                v("api_ctl"), v("enable_api")})}},
     kReadCodes},
    {"write_api_configuration",
     commandBuilder<device_commands::write_api_configuration>,
     217,
     1,
     {{kApi, replyOf(kApi)}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Invalid CTL Table Type"},
      {10, 3, "Thermal Expansion Coefficient out of range"},
      {11, 3, "Reference Temperature out of range"},
      {12, 3, "Invalid units"},
      {13, 3, "Invalid Option"},
      {16, 4, "Access restricted"}}},
    {"read_external_temperature_configuration",
     commandBuilder<device_commands::read_external_temperature_configuration>,
     218,
     0,
     {{{}, replyOf(kExternalTemperature)}},
     kReadCodes},
    {"write_external_temperature_configuration",
     commandBuilder<device_commands::write_external_temperature_configuration>,
     219,
     1,
     {{kExternalTemperature, replyOf(kExternalTemperature)}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid unit"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {11, 3, "Invalid Option"},
      {12, 3, "Static Temperature value out-of-range"},
      {16, 4, "Access restricted"}}},
    {"read_rs485_setup_params",
     commandBuilder<device_commands::read_rs485_setup_params>,
     222,
     0,
     {{{}, replyOf(kRs485)}},
     kReadCodes},
    {"write_rs485_setup_params",
     commandBuilder<device_commands::write_rs485_setup_params>,
     223,
     1,
     {{kRs485, replyOf(kRs485)}},
     kStandardCodes},
};

// ---------------------------------------------------------------------------------------
// The table's world: the arrays that the index variables select from, as the package's
// arrays and collections name them.

const DdSource kCommandsDd{"C:/dd/orvik/orvikcmd_r7.dd"};

// The entry `index` of a log array: `history_information` holds `history_7` at 7, and so on.
std::string logEntryName(std::string_view array, int index) {
    // Cuts the array name at its first "_information" and appends the index.
    // `("Timestamp_of_status_change_information", 49)` gives "Timestamp_of_status_change_49".
    // Without that suffix, `find` returns `npos`, so the whole name is kept: `("abc", 3)` gives
    // "abc_3".
    return std::string(array.substr(0, array.find("_information"))) + "_" + std::to_string(index);
}
constexpr const char* kLogArrays[] = {"history_information", "alarm_integer_information", "Status_Change_information",
                                      "Timestamp_of_status_change_information"};

// Builds on the fixture's host the records, arrays and index variables that the builders resolve.
// `all` sets up everything with defaults, and `select` sets the three indexes. The tests that call
// the setup methods one by one can swap in other members or kinds for the selected elements.
struct CommandsWorld : DeviceWorld {
    using DeviceWorld::DeviceWorld;

    // Every element of `fault_setup`; element 2, whose fault level is `unknown_float`, as given.
    void faultSetup(std::initializer_list<MemberDef> digitalCommunication = {{u"FAULT_CODE", u"dig_comm_fault_code"},
                                                                             {u"FAULT_VAL", u"unknown_float"}}) {
        // Element 0, 1 and 3 always get their own code and level variables. Only element 2, the
        // one the table's `fault_index` selects, takes the members passed in. Passing `{}` leaves
        // it without members, as AnElementWithoutTheMember needs.
        withVariables(u"ao_1_fault_setup", {{u"FAULT_CODE", u"ao_1_fault_code"}, {u"FAULT_VAL", u"ao_1_fault_level"}});
        withVariables(u"fo_fault_setup", {{u"FAULT_CODE", u"fo_fault_code"}, {u"FAULT_VAL", u"fo_fault_level"}});
        withVariables(u"dig_comm_fault_setup", digitalCommunication);
        withVariables(u"ao_2_fault_setup", {{u"FAULT_CODE", u"ao_2_fault_code"}, {u"FAULT_VAL", u"ao_2_fault_level"}});
        // Only indexes 0 to 3 exist. A `fault_index` of 7 therefore selects nothing, which
        // AnIndexThatSelectsNoElement uses.
        array(
            u"fault_setup",
            {{0, u"ao_1_fault_setup"}, {1, u"fo_fault_setup"}, {2, u"dig_comm_fault_setup"}, {3, u"ao_2_fault_setup"}});
        variable(u"fault_index");
    }
    // Every element of `cutoff`; element 1 with the members given.
    void cutoffs(std::initializer_list<MemberDef> massFlow = {
                     {u"DIGITAL_UNITS", u"mass_flow_cutoff.DIGITAL_UNITS"},
                     {u"DIGITAL_CUTOFF", u"mass_flow_cutoff.DIGITAL_CUTOFF"}}) {
        // The three cutoffs the table does not select get both member names. Selecting 2 later
        // yields `vol_flow_cutoff.DIGITAL_UNITS` and `vol_flow_cutoff.DIGITAL_CUTOFF`, as
        // ASecondBuildAfterTheIndexChangedAppendsTheNewCutoff expects.
        for (const char16_t* c : {u"ao_1_cutoff", u"vol_flow_cutoff", u"ao_2_cutoff"})
            collectionOfVariables(c, {u"DIGITAL_UNITS", u"DIGITAL_CUTOFF"});
        // Element 1, `mass_flow_cutoff`, is the one with replaceable members. Its defaults are the
        // dotted names `selected` forms for a cutoff item.
        withVariables(u"mass_flow_cutoff", massFlow);
        // Indexes 0 to 3 only, so a `cutoff_code` of 4 selects nothing.
        array(u"cutoff", {{0, u"ao_1_cutoff"}, {1, u"mass_flow_cutoff"}, {2, u"vol_flow_cutoff"}, {3, u"ao_2_cutoff"}});
        variable(u"cutoff_code");
    }
    // The four log arrays with their entries 0 to 49, items of the kind given.
    void alarmLog(LONG kind = KindVariable) {
        // Each array's 50 entries are defined before the array that lists them. Index 0 and 49 are
        // the first and last found, and `history_index` 50 is one past the end.
        for (const char* name : kLogArrays) {
            std::vector<std::pair<SHORT, std::u16string>> entries;
            for (SHORT i = 0; i < 50; ++i) {
                const std::u16string entry = from_utf8(logEntryName(name, i));
                // Any kind other than `KindVariable` makes each entry an empty collection.
                // AMemberThatIsNoVariable passes `KindCollection` to make the elements something
                // other than variables.
                if (kind == KindVariable)
                    variable(entry);
                else
                    collection(entry, {});
                entries.emplace_back(i, entry);
            }
            // The array is declared with the same kind as its entries.
            array(from_utf8(name), entries, kind);
        }
        // A single index variable selects the entry in all four log arrays at once.
        variable(u"history_index");
    }
    void all() {
        // The defaults that the table's expected names and `selected` assume.
        faultSetup();
        cutoffs();
        alarmLog();
    }
    // Each index is set as a two-byte integer. The trace test expects "VT_I2 2", "VT_I2 1" and
    // "VT_I2 7" for the table's selection `(2, 1, 7)`.
    void select(SHORT fault, SHORT cutoff, SHORT history) {
        host().set_value(u"fault_index", Variant::i2(fault));
        host().set_value(u"cutoff_code", Variant::i2(cutoff));
        host().set_value(u"history_index", Variant::i2(history));
    }
};

// What an item names in the table's world, with the table's indexes.
std::string selected(const Item& i) {
    // Valid only for the default world with selection `(2, 1, 7)`. A fault member maps to element
    // 2's variables, and any name other than `FAULT_CODE` maps to `unknown_float`. A cutoff member
    // maps to element 1's dotted name. Anything else is a log element, mapped to entry 7, so
    // `logEntry("history_information", ...)` gives "history_7".
    if (!i.site) return i.name;
    if (i.site->array == "fault_setup") return i.name == "FAULT_CODE" ? "dig_comm_fault_code" : "unknown_float";
    if (i.site->array == "cutoff") return "mass_flow_cutoff." + i.name;
    return logEntryName(i.site->array, 7);
}

// A constant shows as "=" and its value, so `c(0)` gives "=0". Every other item shows its name.
std::string nameOf(const Item& i) { return i.constant ? "=" + std::to_string(*i.constant) : i.name; }

class DeviceCommands2 : public CommandTest {
protected:
    // The world wraps the host that the base set-up prepares, so it is made only after that set-up
    // has run.
    void SetUp() override {
        CommandTest::SetUp();
        world = std::make_unique<CommandsWorld>(*host);
    }
    void TearDown() override {
        // The world refers to the fixture's host, so it is released before the base tear-down
        // runs.
        world.reset();
        CommandTest::TearDown();
    }

    std::unique_ptr<CommandsWorld> world;
};

// One instance per `kCommands` entry. `GetParam()` gives the command's table row, and the
// inherited `command` is the object each build fills.
class DeviceCommand2 : public DeviceCommands2, public ::testing::WithParamInterface<CommandCase> {
protected:
    // Each list's items after a build: the references' names, a constant as its value.
    std::vector<std::vector<std::string>> built() const {
        // Yields two lists per transaction, request first and then reply. So
        // `read_density_parameters` gives four lists, in the same shape `expected` produces.
        std::vector<std::vector<std::string>> out;
        for (auto* t : transactionsOf(*command))
            for (const auto* list : {&t->request, &t->reply}) {
                std::vector<std::string> names;
                for (const Item& i : itemsOf(*list)) names.push_back(nameOf(i));
                out.push_back(names);
            }
        return out;
    }
    // Each list's items as the table gives them, the site items named as `name` says.
    std::vector<std::vector<std::string>> expected(const std::function<std::string(const Item&)>& name) const {
        std::vector<std::vector<std::string>> out;
        // Walks the table in the same request-then-reply order as `built`, so one vector
        // comparison checks every list and its place. Plain items are named by `nameOf`, and only
        // site items go through `name`.
        for (const TransactionCase& t : GetParam().transactions)
            for (const auto* list : {&t.request, &t.reply}) {
                std::vector<std::string> names;
                for (const Item& i : *list) names.push_back(i.site ? name(i) : nameOf(i));
                out.push_back(names);
            }
        return out;
    }
    // The messages of the site items in build order, each as `report` gives it.
    std::vector<std::string> reports(const std::function<std::vector<std::string>(const Item&)>& report) const {
        std::vector<std::string> out;
        for (const TransactionCase& t : GetParam().transactions)
            for (const auto* list : {&t.request, &t.reply})
                for (auto at = list->rbegin(); at != list->rend(); ++at)
                    if (at->site) std::ranges::copy(report(*at), std::back_inserter(out));
        return out;
    }
};

TEST_P(DeviceCommand2, BuildsNumberOperationTransactionsAndCodes) {
    // Defaults and selection `(2, 1, 7)`. `expectBuilt` then names each site item through
    // `selected` and translates descriptions through `kDescriptions`.
    world->all();
    world->select(2, 1, 7);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    expectBuilt(*host, *command, GetParam(), kDescriptions, selected);
}

TEST_P(DeviceCommand2, TraceFollowsTheRecipe) {
    world->all();
    world->select(2, 1, 7);
    // Tracing is turned on only after the world is set up, so the trace covers just the build.
    host->set_tracing(true);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    EXPECT_EQ(
        withoutNumbersAndInnerGetters(host->trace()), expectedTrace(GetParam(), kDescriptions, [](const Site& s) {
            return std::string(s.array == "fault_setup" ? "VT_I2 2" : s.array == "cutoff" ? "VT_I2 1" : "VT_I2 7");
        }));
}

// An index that selects no element: an element's member reports its position twice, an
// element itself once; each item keeps its place with an empty reference.
TEST_P(DeviceCommand2, AnIndexThatSelectsNoElement) {
    // Each index is one past its array's last element: 7 and 4 for the four-element arrays, 50 for
    // the 50-entry logs. The build still succeeds.
    world->all();
    world->select(7, 4, 50);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    // Every site item, member or element, keeps its place but shows "(none)" in place of a name.
    EXPECT_EQ(built(), expected([](const Item&) { return "(none)"; }));
    EXPECT_EQ(messages(), reports([](const Item& i) {
                  // The message gives the item's own DD position. It comes once for an element
                  // itself and twice for a member, in the last-to-first order that `reports`
                  // walks.
                  const std::string nothing = kCommandsDd.nothing(i.site->line, i.site->column);
                  return std::vector<std::string>(isElementItself(i) ? 1 : 2, nothing);
              }));
    // Failed lookups leave the response codes intact: the built list has as many entries as the
    // table row.
    EXPECT_EQ(impl<ResponseCodeList>(command->response_codes)->entries.size(), GetParam().codes.size());
}

// The selected element lacks the member: one report; an element itself is found as before.
TEST_P(DeviceCommand2, AnElementWithoutTheMember) {
    // Elements 2 and 1 get no members, while the log arrays keep their defaults. So only member
    // items miss, and each reports its position once.
    world->faultSetup({});
    world->cutoffs({});
    world->alarmLog();
    world->select(2, 1, 7);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    // An element itself still resolves to its default entry, such as "history_7", because it needs
    // no member.
    EXPECT_EQ(built(), expected([](const Item& i) { return isElementItself(i) ? selected(i) : "(none)"; }));
    EXPECT_EQ(messages(), reports([](const Item& i) {
                  if (isElementItself(i)) return std::vector<std::string>{};
                  return std::vector<std::string>{kCommandsDd.nothing(i.site->line, i.site->column)};
              }));
}

// The member is no variable: one report of its own; an element itself of another kind is
// taken as found, without a report.
TEST_P(DeviceCommand2, AMemberThatIsNoVariable) {
    // The collection is defined before the members that name it. Every fault and cutoff member
    // then resolves to something that is no variable.
    world->collection(u"not_a_variable", {});
    world->faultSetup(
        {{u"FAULT_CODE", u"not_a_variable", KindCollection}, {u"FAULT_VAL", u"not_a_variable", KindCollection}});
    world->cutoffs({{u"DIGITAL_UNITS", u"not_a_variable", KindCollection},
                    {u"DIGITAL_CUTOFF", u"not_a_variable", KindCollection}});
    // The log entries become collections too, and an element itself of that kind is accepted
    // without a message.
    world->alarmLog(KindCollection);
    world->select(2, 1, 7);
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    EXPECT_EQ(built(), expected([](const Item& i) { return isElementItself(i) ? selected(i) : "(none)"; }));
    EXPECT_EQ(messages(), reports([](const Item& i) {
                  if (isElementItself(i)) return std::vector<std::string>{};
                  // Each member item reports the not-a-variable message at its position, once.
                  // Element items report nothing.
                  return std::vector<std::string>{kCommandsDd.notAVariable(i.site->line, i.site->column)};
              }));
}

// `ByName` names each instance after its table row.
INSTANTIATE_TEST_SUITE_P(Device, DeviceCommand2, ::testing::ValuesIn(kCommands), ByName{});

// ---------------------------------------------------------------------------------------
// The selections as the commands' descriptions give them.

TEST_F(DeviceCommands2, EachFaultIndexReachesItsOutputsCodeAndLevel) {
    // The reply starts with `response_code`, `device_status` and `fault_index`. So positions 3 and
    // 4 hold the selected element's code and level, checked here for each of the four indexes.
    world->all();
    const std::vector<std::string> expected[] = {
        {"ao_1_fault_code", "ao_1_fault_level"},
        {"fo_fault_code", "fo_fault_level"},
        {"dig_comm_fault_code", "unknown_float"},
        {"ao_2_fault_code", "ao_2_fault_level"},
    };
    for (SHORT index = 0; index < 4; ++index) {
        world->select(index, 1, 7);
        // A new command object for each index, so each reply comes from a single build.
        auto cmd = world->command();
        ASSERT_EQ(buildCommand(*host, commandBuilder<device_commands::read_fault_output_params>, *cmd), S_OK);
        const auto reply = namesOf(onlyTransaction(*cmd).reply);
        EXPECT_EQ(std::vector(reply.begin() + 3, reply.begin() + 5), expected[index]) << index;
    }
}

TEST_F(DeviceCommands2, TheFirstAndTheLastLogEntries) {
    world->all();
    // Index 0 and 49 are the first and last of the 50 entries `alarmLog` defines.
    for (SHORT index : {0, 49}) {
        world->select(2, 1, index);
        auto cmd = world->command();
        ASSERT_EQ(buildCommand(*host, commandBuilder<device_commands::reset_log>, *cmd), S_OK);
        std::vector<std::string> expected = {"response_code", "device_status"};
        // One entry per log array, in the order of `kLogArrays`, following the two status items.
        for (const char* array : kLogArrays) expected.push_back(logEntryName(array, index));
        EXPECT_EQ(namesOf(onlyTransaction(*cmd).reply), expected);
        EXPECT_EQ(messages(), std::vector<std::string>{});
    }
}

// The positions as the descriptions list them, last item first, each twice.
TEST_F(DeviceCommands2, NoSuchFaultOutputOrCutoffReportsEachPositionTwice) {
    world->all();
    // No index selects an element. Each builder's site lines are listed per list, last item first,
    // as the messages come.
    world->select(7, 4, 50);
    const std::pair<shell::CmdBuilder, std::vector<int>> cases[] = {
        {commandBuilder<device_commands::write_fault_output_params>, {1304, 1303, 1312, 1311}},
        {commandBuilder<device_commands::read_fault_output_params>, {1345, 1344}},
        {commandBuilder<device_commands::read_specified_cutoff>, {1697, 1696}},
        {commandBuilder<device_commands::write_specified_cutoff>, {1721, 1720, 1728, 1727}},
    };
    for (const auto& [builder, lines] : cases) {
        // Clearing the log before each builder keeps one case's messages out of the next case's
        // comparison.
        host->error_log().messages.clear();
        auto cmd = world->command();
        ASSERT_EQ(buildCommand(*host, builder, *cmd), S_OK);
        std::vector<std::string> expected;
        // Each position is expected twice, because every item here is a member. Lines below 1500
        // are fault items at column 37, the others cutoff items at column 45.
        for (int line : lines) expected.insert(expected.end(), 2, kCommandsDd.nothing(line, line < 1500 ? 37 : 45));
        EXPECT_EQ(messages(), expected);
    }
}

// ---------------------------------------------------------------------------------------
// Two builds on one object.

TEST_F(DeviceCommands2, BuildingTwiceAppendsBothTransactionsAgainAndReplacesTheCodes) {
    // Uses the table row with two transactions, so the appended set is told apart from the first
    // build's.
    expectBuiltTwice(*host, *command, named(kCommands, "read_density_parameters"));
}

// The transactions are appended; the second names the element that the index selects then.
TEST_F(DeviceCommands2, ASecondBuildAfterTheIndexChangedAppendsTheNewCutoff) {
    world->all();
    world->select(2, 1, 7);
    const shell::CmdBuilder builder = commandBuilder<device_commands::read_specified_cutoff>;
    ASSERT_EQ(buildCommand(*host, builder, *command), S_OK);
    // Keeps the first build's codes to check that the second build puts different ones in their
    // place.
    const auto firstCodes = command->response_codes;
    // Only `cutoff_code` changes, from element 1 to element 2, between the two builds of the same
    // object.
    world->select(2, 2, 7);
    ASSERT_EQ(buildCommand(*host, builder, *command), S_OK);
    const auto transactions = transactionsOf(*command);
    ASSERT_EQ(transactions.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The first transaction keeps the element selected at its build, and the second names the
        // newly selected one. Both carry transaction number 0.
        const std::string element = i == 0 ? "mass_flow_cutoff." : "vol_flow_cutoff.";
        EXPECT_EQ(transactions[i]->number, 0);
        EXPECT_EQ(itemsOf(transactions[i]->reply),
                  (std::vector<Item>{v("response_code"), v("device_status"), idx("cutoff_code"),
                                     inf(element + "DIGITAL_UNITS"), v(element + "DIGITAL_CUTOFF")}));
    }
    EXPECT_NE(command->response_codes, firstCodes);
    // `read_specified_cutoff` lists six codes, and the rebuilt list has exactly those, not twelve.
    EXPECT_EQ(impl<ResponseCodeList>(command->response_codes)->entries.size(), 6u);
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------------------
// What the kernel does not give.

TEST_F(DeviceCommands2, AnArrayOrIndexVariableTheKernelDoesNotGiveEndsTheBuildWithEPointer) {
    // One case has the log array without `history_index`; the other has the index variable without
    // any array. `reset_log` needs both.
    const std::pair<const char*, std::function<void(CommandsWorld&)>> cases[] = {
        {"no index variable", [](CommandsWorld& w) { w.array(u"history_information", {}); }},
        {"no array", [](CommandsWorld& w) { w.variable(u"history_index"); }},
    };
    for (const auto& [what, make] : cases) {
        // Each case uses its own host and world, so the fixture's world plays no part. Classes are
        // registered first, as the build needs.
        refhost::Host own;
        ASSERT_EQ(own.register_classes(), S_OK);
        CommandsWorld w(own);
        make(w);
        auto cmd = w.command();
        // The build stops with E_POINTER. The command number is still set, no transaction is
        // added, and nothing is logged.
        EXPECT_EQ(buildCommand(own, commandBuilder<device_commands::reset_log>, *cmd), E_POINTER) << what;
        EXPECT_EQ(cmd->number, 186) << what;
        EXPECT_TRUE(transactionsOf(*cmd).empty()) << what;
        EXPECT_EQ(loggedMessages(own), std::vector<std::string>{}) << what;
    }
}

// ---------------------------------------------------------------------------------------
// In the package.

class DeviceCommands2InThePackage : public PackageTest {};

// Checks every row of `kCommands`, so a row added to the table is covered too.
TEST_F(DeviceCommands2InThePackage, EachBuilderIsBoundToItsName) { expectBoundToTheirNames(*host, kCommands); }

// The simulated device sends the request of transaction 0 unless the script names another.
TEST_F(DeviceCommands2InThePackage, TheDeviceSendsTheTransactionTheScriptNames) {
    // The script learns the commands before `Send` is called with command number 199.
    ASSERT_EQ(host->script().learn_commands(*host), S_OK);
    // Distinct values for `DCoef` and `DT` let the sent request show which transaction was used.
    for (const char16_t* name : {u"D1", u"K1", u"D2", u"K2"}) host->set_value(name, Variant::r4(1));
    host->set_value(u"DCoef", Variant::r4(2));
    host->set_value(u"DT", Variant::r4(3));
    Builtins& b = host->builtins();
    auto status = make_com<StringBuffer>(*host);
    status->size = 3;
    ComPtr<IDDStringBuffer> buffer(status.get());
    LONG result = 0;
    // -1 runs first, while the script names no transaction for 199, so the default 0 sends
    // `DCoef=2`. Then 1 sends `DT=3`, and setting 0 explicitly returns to `DCoef=2`. Running -1
    // after 1 would leave 1 in place.
    for (const LONG transaction : {-1, 1, 0}) {
        if (transaction >= 0) host->script().transaction[199] = transaction;
        ASSERT_EQ(b.Send(199, buffer.ref(), &result), S_OK);
        // The last entry in `sent` is the request this `Send` produced.
        const Sent& sent = host->script().sent.back();
        EXPECT_EQ(sent.name, u"write_density_parameters");
        EXPECT_EQ(sent.request,
                  (std::vector<std::string>{"D1=1", "K1=1", "D2=1", "K2=1", transaction == 1 ? "DT=3" : "DCoef=2"}))
            << transaction;
    }
}

}  // namespace
