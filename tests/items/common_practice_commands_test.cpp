#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ranges>
#include <regex>

#include "items/standard/common_practice.h"
#include "reference_world.h"
#include "refhost/sweep.h"
#include "shell/data_model.h"
#include "tests/support/host_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using refhost::Command;

enum Qualifiers { kNone, kInfo, kInfoIndex };

// A data item as the tests write it: a variable named directly, or a member of the collection
// that an array element refers to, the element given by a constant or by a variable's value.
struct Item {
    std::string array{};       // empty: `name` is the variable itself
    std::string element{};     // a constant index, or the variable that holds the index
    std::string name;          // the variable, or the member
    int line = 0, column = 0;  // the reference's position in its DD source
    Qualifiers qualifiers = kNone;
};
Item plain(std::string name, Qualifiers q = kNone) { return {.name = std::move(name), .qualifiers = q}; }
Item element(std::string array, std::string element, std::string member, int line, int column, Qualifiers q = kNone) {
    return {std::move(array), std::move(element), std::move(member), line, column, q};
}

struct Code {
    LONG code;
    LONG type;
    std::u16string_view english;  // the English piece, the key of the catalogue
};

struct CommandCase {
    const char* name;
    shell::CmdBuilder builder;
    LONG number;
    LONG operation;
    std::vector<Item> request;
    std::vector<Item> reply;
    std::vector<Code> codes;
};
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// Each response text by its English piece: the text as the host receives it.
const std::map<std::u16string_view, std::u16string_view> kCatalogue = {
    {u"No specific error",
     u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {u"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    {u"Value was too high", u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {u"Value was too low", u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {u"Too few data bytes received",
     u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
     u"tuusinnsaremasenndesita"},
    {u"Field device specific error",
     u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {u"In write protect mode",
     u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {u"Set to nearest possible value",
     u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai "
     u"ataini seltutosimasu"},
    {u"Update In progress",
     u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
    {u"Update fail", u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
    {u"Lower range value too high",
     u"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga "
     u"takasugimasu"},
    {u"Applied process too high",
     u"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga "
     u"takasugimasu"},
    {u"Not in fixed current mode",
     u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni "
     u"naltuteimasenn"},
    {u"Not in analog output mode",
     u"Not in analog output mode|fr|Pas en mode sortie analogique|de|Analogausgang nicht "
     u"aktiv|kt|anarogusyuturyokumo-doni naltuteimasenn"},
    {u"Lower range value too low",
     u"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga "
     u"hikusugimasu"},
    {u"Applied process too low",
     u"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga "
     u"hikusugimasu"},
    {u"Upper range value too high",
     u"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga "
     u"takasugimasu"},
    {u"In multidrop mode",
     u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
    {u"Invalid field device variable code",
     u"Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:Feldgeräte "
     u"Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
    {u"Upper range value too low",
     u"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga "
     u"hikusugimasu"},
    {u"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
    {u"Lower range value and upper range value out of limits",
     u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang "
     u"und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo "
     u"koeteimasu"},
    {u"Span too small",
     u"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai"},
    {u"Invalid analog output number code",
     u"Invalid analog output number code|fr|Mauvais code numéro sortie analogique|de|Ungült.Code:Nummer "
     u"Analogausgang|kt|mukouna anarogusyuturyoku nannba-ko-dodesu"},
    {u"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
};

const CommandCase kCommands[] = {
    {"write_pv_damping_value",
     commandBuilder<common_practice::write_pv_damping_value>,
     34,
     OperationWrite,
     {element("dynamic_variables", "1", "DAMPING_VALUE", 130, 48)},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "DAMPING_VALUE", 135, 78)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {8, ResponseDataEntryWarning, u"Set to nearest possible value"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_pv_range_values",
     commandBuilder<common_practice::write_pv_range_values>,
     35,
     OperationWrite,
     {element("dynamic_variables", "1", "RANGE_UNITS", 162, 48, kInfo),
      element("dynamic_variables", "1", "UPPER_RANGE_VALUE", 162, 90),
      element("dynamic_variables", "1", "LOWER_RANGE_VALUE", 162, 132)},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "RANGE_UNITS", 168, 48, kInfo),
      element("dynamic_variables", "1", "UPPER_RANGE_VALUE", 168, 90),
      element("dynamic_variables", "1", "LOWER_RANGE_VALUE", 168, 132)},
     {{14, ResponseDataEntryError, u"Span too small"},
      {0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseDataEntryError, u"Lower range value too high"},
      {10, ResponseDataEntryError, u"Lower range value too low"},
      {11, ResponseDataEntryError, u"Upper range value too high"},
      {12, ResponseDataEntryError, u"Upper range value too low"},
      {13, ResponseDataEntryError, u"Lower range value and upper range value out of limits"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"reset_configuration_change_flag",
     commandBuilder<common_practice::reset_configuration_change_flag>,
     38,
     OperationCommand,
     {},
     {plain("response_code"), plain("device_status")},
     {{0, ResponseSuccess, u"No specific error"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"eeprom_control",
     commandBuilder<common_practice::eeprom_control>,
     39,
     OperationCommand,
     {plain("eeprom_select")},
     {plain("response_code"), plain("device_status"), plain("eeprom_select")},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"enter_exit_fixed_pv_current_mode",
     commandBuilder<common_practice::enter_exit_fixed_pv_current_mode>,
     40,
     OperationCommand,
     {element("dynamic_variables", "1", "ANALOG_VALUE", 331, 48)},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "ANALOG_VALUE", 335, 78)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {11, ResponseModeError, u"In multidrop mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"perform_transmitter_self_test",
     commandBuilder<common_practice::perform_transmitter_self_test>,
     41,
     OperationCommand,
     {},
     {plain("response_code"), plain("device_status")},
     {{0, ResponseSuccess, u"No specific error"},
      {6, ResponseMiscError, u"Field device specific error"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"set_pv_zero",
     commandBuilder<common_practice::set_pv_zero>,
     43,
     OperationCommand,
     {},
     {plain("response_code"), plain("device_status")},
     {{0, ResponseSuccess, u"No specific error"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseProcessError, u"Applied process too high"},
      {10, ResponseProcessError, u"Applied process too low"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_pv_units",
     commandBuilder<common_practice::write_pv_units>,
     44,
     OperationWrite,
     {element("dynamic_variables", "1", "DIGITAL_UNITS", 440, 48)},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "DIGITAL_UNITS", 445, 78)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"trim_pv_current_dac_zero",
     commandBuilder<common_practice::trim_pv_current_dac_zero>,
     45,
     OperationCommand,
     {element("dynamic_variables", "1", "ANALOG_VALUE", 470, 48)},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "ANALOG_VALUE", 475, 78)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseModeError, u"Not in fixed current mode"},
      {11, ResponseModeError, u"In multidrop mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"trim_pv_current_dac_gain",
     commandBuilder<common_practice::trim_pv_current_dac_gain>,
     46,
     OperationCommand,
     {element("dynamic_variables", "1", "ANALOG_VALUE", 503, 48)},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "ANALOG_VALUE", 508, 78)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseModeError, u"Not in fixed current mode"},
      {11, ResponseModeError, u"In multidrop mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_additional_transmitter_status",
     commandBuilder<common_practice::read_additional_transmitter_status>,
     48,
     OperationRead,
     {},
     {plain("response_code"),
      plain("device_status"),
      plain("xmtr_specific_status_0"),
      plain("xmtr_specific_status_1"),
      plain("xmtr_specific_status_2"),
      plain("xmtr_specific_status_3"),
      plain("xmtr_specific_status_4"),
      plain("xmtr_specific_status_5"),
      plain("extended_fld_device_status"),
      plain("operatingMode"),
      plain("analog_output_saturated3"),
      plain("analog_output_saturated2"),
      plain("analog_output_saturated1"),
      plain("analog_output_fixed3"),
      plain("analog_output_fixed2"),
      plain("analog_output_fixed1"),
      plain("xmtr_specific_status_6"),
      plain("xmtr_specific_status_7"),
      plain("xmtr_specific_status_8"),
      plain("xmtr_specific_status_9"),
      plain("xmtr_specific_status_10"),
      plain("xmtr_specific_status_11"),
      plain("xmtr_specific_status_12")},
     {{0, ResponseSuccess, u"No specific error"},
      {6, ResponseMiscError, u"Field device specific error"},
      {8, ResponseMiscWarning, u"Update In progress"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_pv_sensor_serial_number",
     commandBuilder<common_practice::write_pv_sensor_serial_number>,
     49,
     OperationWrite,
     {element("dynamic_variables", "1", "SENSOR_SERIAL_NUMBER", 1215, 48)},
     {plain("response_code"), plain("device_status"),
      element("dynamic_variables", "1", "SENSOR_SERIAL_NUMBER", 1220, 78)},
     {{0, ResponseSuccess, u"No specific error"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_transmitter_variable_assignments",
     commandBuilder<common_practice::read_transmitter_variable_assignments>,
     50,
     OperationRead,
     {},
     {plain("response_code"), plain("device_status"), plain("primary_variable_code"), plain("secondary_variable_code"),
      plain("tertiary_variable_code"), plain("fourth_variable_code")},
     {{0, ResponseSuccess, u"No specific error"},
      {6, ResponseMiscError, u"Field device specific error"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_transmitter_variable_assignments",
     commandBuilder<common_practice::write_transmitter_variable_assignments>,
     51,
     OperationWrite,
     {plain("primary_variable_code"), plain("secondary_variable_code"), plain("tertiary_variable_code"),
      plain("fourth_variable_code")},
     {plain("response_code"), plain("device_status"), plain("primary_variable_code"), plain("secondary_variable_code"),
      plain("tertiary_variable_code"), plain("fourth_variable_code")},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"set_transmitter_variable_zero",
     commandBuilder<common_practice::set_transmitter_variable_zero>,
     52,
     OperationCommand,
     {plain("transmitter_variable_code")},
     {plain("response_code"), plain("device_status"), plain("transmitter_variable_code")},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseProcessError, u"Applied process too high"},
      {10, ResponseProcessError, u"Applied process too low"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_transmitter_variable_units",
     commandBuilder<common_practice::write_transmitter_variable_units>,
     53,
     OperationWrite,
     {plain("transmitter_variable_code", kInfoIndex),
      element("transmitter_variables", "transmitter_variable_code", "DIGITAL_UNITS", 1425, 74)},
     {plain("response_code"), plain("device_status"), plain("transmitter_variable_code", kInfoIndex),
      element("transmitter_variables", "transmitter_variable_code", "DIGITAL_UNITS", 1431, 74)},
     {{0, ResponseSuccess, u"No specific error"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {11, ResponseDataEntryError, u"Invalid field device variable code"},
      {12, ResponseDataEntryError, u"Invalid unit"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_transmitter_variable_information",
     commandBuilder<common_practice::read_transmitter_variable_information>,
     54,
     OperationRead,
     {plain("transmitter_variable_code", kInfoIndex)},
     {plain("response_code"), plain("device_status"), plain("transmitter_variable_code"),
      element("transmitter_variables", "transmitter_variable_code", "SENSOR_SERIAL_NUMBER", 1463, 74),
      element("transmitter_variables", "transmitter_variable_code", "SENSOR_UNITS", 1464, 74),
      element("transmitter_variables", "transmitter_variable_code", "UPPER_SENSOR_LIMIT", 1465, 74),
      element("transmitter_variables", "transmitter_variable_code", "LOWER_SENSOR_LIMIT", 1466, 74),
      element("transmitter_variables", "transmitter_variable_code", "DAMPING_VALUE", 1467, 74),
      element("transmitter_variables", "transmitter_variable_code", "MINIMUM_SPAN", 1468, 74)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseMiscError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_transmitter_variable_damping_value",
     commandBuilder<common_practice::write_transmitter_variable_damping_value>,
     55,
     OperationWrite,
     {plain("transmitter_variable_code", kInfoIndex),
      element("transmitter_variables", "transmitter_variable_code", "DAMPING_VALUE", 1493, 74)},
     {plain("response_code"), plain("device_status"), plain("transmitter_variable_code", kInfoIndex),
      element("transmitter_variables", "transmitter_variable_code", "DAMPING_VALUE", 1499, 74)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {8, ResponseDataEntryWarning, u"Set to nearest possible value"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_number_of_response_preambles",
     commandBuilder<common_practice::write_number_of_response_preambles>,
     59,
     OperationWrite,
     {plain("response_preambles")},
     {plain("response_code"), plain("device_status"), plain("response_preambles")},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_analog_output_and_percent_of_range",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     60,
     OperationRead,
     {plain("analog_output_code", kInfoIndex)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code"),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 1742, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 1743, 63),
      element("dynamic_variables", "analog_output_code", "PERCENT_RANGE", 1744, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseMiscError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {8, ResponseMiscWarning, u"Update fail"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_dynamic_variables_and_pv_analog_output",
     commandBuilder<common_practice::read_dynamic_variables_and_pv_analog_output>,
     61,
     OperationRead,
     {},
     {plain("response_code"), plain("device_status"), element("dynamic_variables", "1", "ANALOG_UNITS", 1773, 48),
      element("dynamic_variables", "1", "ANALOG_VALUE", 1773, 85),
      element("dynamic_variables", "1", "DIGITAL_UNITS", 1774, 48),
      element("dynamic_variables", "1", "DIGITAL_VALUE", 1774, 86),
      element("dynamic_variables", "2", "DIGITAL_UNITS", 1775, 48),
      element("dynamic_variables", "2", "DIGITAL_VALUE", 1775, 86),
      element("dynamic_variables", "3", "DIGITAL_UNITS", 1776, 48),
      element("dynamic_variables", "3", "DIGITAL_VALUE", 1776, 86),
      element("dynamic_variables", "4", "DIGITAL_UNITS", 1777, 49),
      element("dynamic_variables", "4", "DIGITAL_VALUE", 1777, 88)},
     {{0, ResponseSuccess, u"No specific error"},
      {6, ResponseMiscError, u"Field device specific error"},
      {8, ResponseMiscWarning, u"Update fail"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_analog_output_information",
     commandBuilder<common_practice::read_analog_output_information>,
     63,
     OperationRead,
     {plain("analog_output_code", kInfoIndex)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code"),
      element("dynamic_variables", "analog_output_code", "ALARM_CODE", 1899, 63),
      element("dynamic_variables", "analog_output_code", "TRANSFER_FUNCTION", 1900, 63),
      element("dynamic_variables", "analog_output_code", "RANGE_UNITS", 1901, 63),
      element("dynamic_variables", "analog_output_code", "UPPER_RANGE_VALUE", 1902, 63),
      element("dynamic_variables", "analog_output_code", "LOWER_RANGE_VALUE", 1903, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_DAMPING", 1904, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseMiscError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_analog_output_analog_damping_value",
     commandBuilder<common_practice::write_analog_output_analog_damping_value>,
     64,
     OperationWrite,
     {plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "ANALOG_DAMPING", 1929, 63)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "ANALOG_DAMPING", 1935, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {8, ResponseDataEntryWarning, u"Set to nearest possible value"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_analog_output_range_values",
     commandBuilder<common_practice::write_analog_output_range_values>,
     65,
     OperationWrite,
     {plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "RANGE_UNITS", 1964, 63, kInfo),
      element("dynamic_variables", "analog_output_code", "UPPER_RANGE_VALUE", 1965, 63),
      element("dynamic_variables", "analog_output_code", "LOWER_RANGE_VALUE", 1966, 63)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "RANGE_UNITS", 1972, 63, kInfo),
      element("dynamic_variables", "analog_output_code", "UPPER_RANGE_VALUE", 1973, 63),
      element("dynamic_variables", "analog_output_code", "LOWER_RANGE_VALUE", 1974, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseDataEntryError, u"Lower range value too high"},
      {10, ResponseDataEntryError, u"Lower range value too low"},
      {11, ResponseDataEntryError, u"Upper range value too high"},
      {12, ResponseDataEntryError, u"Upper range value too low"},
      {13, ResponseDataEntryError, u"Lower range value and upper range value out of limits"},
      {14, ResponseDataEntryError, u"Span too small"},
      {15, ResponseDataEntryError, u"Invalid analog output number code"},
      {16, ResponseModeError, u"Access restricted"},
      {28, ResponseDataEntryError, u"Invalid unit"}}},
    {"enter_exit_fixed_analog_output_mode",
     commandBuilder<common_practice::enter_exit_fixed_analog_output_mode>,
     66,
     OperationCommand,
     {plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2007, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 2008, 63)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2014, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 2015, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {11, ResponseModeError, u"In multidrop mode"},
      {12, ResponseDataEntryError, u"Invalid unit"},
      {15, ResponseDataEntryError, u"Invalid analog output number code"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"trim_analog_output_zero",
     commandBuilder<common_practice::trim_analog_output_zero>,
     67,
     OperationCommand,
     {plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2045, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 2046, 63)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code"),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2052, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 2053, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseModeError, u"Not in analog output mode"},
      {11, ResponseModeError, u"In multidrop mode"},
      {12, ResponseDataEntryError, u"Invalid unit"},
      {15, ResponseDataEntryError, u"Invalid analog output number code"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"trim_analog_output_gain",
     commandBuilder<common_practice::trim_analog_output_gain>,
     68,
     OperationCommand,
     {plain("analog_output_code", kInfoIndex),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2084, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 2085, 63)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code"),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2091, 63),
      element("dynamic_variables", "analog_output_code", "ANALOG_VALUE", 2092, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {3, ResponseDataEntryError, u"Value was too high"},
      {4, ResponseDataEntryError, u"Value was too low"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {9, ResponseModeError, u"Not in analog output mode"},
      {11, ResponseModeError, u"In multidrop mode"},
      {12, ResponseDataEntryError, u"Invalid unit"},
      {15, ResponseDataEntryError, u"Invalid analog output number code"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"read_analog_output_endpoint_values",
     commandBuilder<common_practice::read_analog_output_endpoint_values>,
     70,
     OperationRead,
     {plain("analog_output_code", kInfoIndex)},
     {plain("response_code"), plain("device_status"), plain("analog_output_code"),
      element("dynamic_variables", "analog_output_code", "ANALOG_UNITS", 2161, 63),
      element("dynamic_variables", "analog_output_code", "UPPER_ENDPOINT_VALUE", 2162, 63),
      element("dynamic_variables", "analog_output_code", "LOWER_ENDPOINT_VALUE", 2163, 63)},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseMiscError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_burst_transmitter_variables",
     commandBuilder<common_practice::write_burst_transmitter_variables>,
     107,
     OperationWrite,
     {plain("burst_variable_code_1"), plain("burst_variable_code_2"), plain("burst_variable_code_3"),
      plain("burst_variable_code_4")},
     {plain("response_code"), plain("device_status"), plain("burst_variable_code_1"), plain("burst_variable_code_2"),
      plain("burst_variable_code_3"), plain("burst_variable_code_4")},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"write_burst_command_number",
     commandBuilder<common_practice::write_burst_command_number>,
     108,
     OperationWrite,
     {plain("burst_command_number")},
     {plain("response_code"), plain("device_status"), plain("burst_command_number")},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
    {"burst_mode_control",
     commandBuilder<common_practice::burst_mode_control>,
     109,
     OperationWrite,
     {plain("burst_mode_select")},
     {plain("response_code"), plain("device_status"), plain("burst_mode_select")},
     {{0, ResponseSuccess, u"No specific error"},
      {2, ResponseDataEntryError, u"Invalid selection"},
      {5, ResponseMiscError, u"Too few data bytes received"},
      {6, ResponseMiscError, u"Field device specific error"},
      {7, ResponseModeError, u"In write protect mode"},
      {16, ResponseModeError, u"Access restricted"}}},
};

// Every member that a device variable's collection can have.
const std::vector<std::u16string> kMembers = {
    u"DIGITAL_UNITS",        u"DIGITAL_VALUE",      u"DAMPING_VALUE",      u"SENSOR_SERIAL_NUMBER",
    u"SENSOR_UNITS",         u"UPPER_SENSOR_LIMIT", u"LOWER_SENSOR_LIMIT", u"MINIMUM_SPAN",
    u"ANALOG_VALUE",         u"ANALOG_UNITS",       u"PERCENT_RANGE",      u"UPPER_ENDPOINT_VALUE",
    u"LOWER_ENDPOINT_VALUE", u"ALARM_CODE",         u"TRANSFER_FUNCTION",  u"RANGE_UNITS",
    u"UPPER_RANGE_VALUE",    u"LOWER_RANGE_VALUE",  u"ANALOG_DAMPING",
};
// The members that the collections of totals, inventories and diagnostic values lack.
const std::vector<std::u16string> kAnalogOutputMembers = {
    u"ANALOG_VALUE",         u"ANALOG_UNITS",      u"PERCENT_RANGE",     u"UPPER_ENDPOINT_VALUE",
    u"LOWER_ENDPOINT_VALUE", u"ALARM_CODE",        u"TRANSFER_FUNCTION", u"RANGE_UNITS",
    u"UPPER_RANGE_VALUE",    u"LOWER_RANGE_VALUE", u"ANALOG_DAMPING",
};
std::vector<std::u16string> membersBut(const std::vector<std::u16string>& missing) {
    std::vector<std::u16string> out;
    std::ranges::copy_if(kMembers, std::back_inserter(out),
                         [&](const auto& m) { return std::ranges::find(missing, m) == missing.end(); });
    return out;
}

// The world of the table: elements 1 to 4 of `dynamic_variables` refer to "pv", "sv", "tv"
// and "qv"; elements 0, 1 and 251 of `transmitter_variables` to "code0", "code1" and
// "code251"; the index variables hold these values.
constexpr LONG kAnalogOutput = 2;
constexpr LONG kTransmitterVariable = 251;

void indexVariables(ReferenceWorld& w) {
    w.variable(u"analog_output_code");
    w.variable(u"transmitter_variable_code");
}
void dynamicVariables(ReferenceWorld& w) {
    for (const char16_t* c : {u"pv", u"sv", u"tv", u"qv"}) w.collectionOfVariables(c, kMembers);
    w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
}
void transmitterVariables(ReferenceWorld& w) {
    for (const char16_t* c : {u"code0", u"code1", u"code251"}) w.collectionOfVariables(c, kMembers);
    w.array(u"transmitter_variables", {{0, u"code0"}, {1, u"code1"}, {251, u"code251"}});
}
void tableWorld(Host& host) {
    ReferenceWorld w(host);
    indexVariables(w);
    dynamicVariables(w);
    transmitterVariables(w);
    host.set_value(u"analog_output_code", Variant::i4(kAnalogOutput));
    host.set_value(u"transmitter_variable_code", Variant::i4(kTransmitterVariable));
}

// The name that an item's reference holds in the table's world.
std::string expectedName(const Item& i) {
    if (i.array.empty()) return i.name;
    if (i.element == "analog_output_code") return "sv." + i.name;
    if (i.element == "transmitter_variable_code") return "code251." + i.name;
    const char* dynamic[] = {"pv", "sv", "tv", "qv"};
    return std::string(dynamic[std::stoi(i.element) - 1]) + "." + i.name;
}

struct Built {
    std::string name;
    bool info, index;
    friend bool operator==(const Built&, const Built&) = default;
    friend void PrintTo(const Built& b, std::ostream* os) {
        *os << b.name << (b.info ? " INFO" : "") << (b.index ? " INDEX" : "");
    }
};

std::vector<Built> builtItems(const ComPtr<IDDDataItemList>& list) {
    std::vector<Built> out;
    for (const auto& i : impl<DataItemList>(list)->entries) {
        auto* item = impl<refhost::DataItem>(i);
        EXPECT_EQ(item->type, DataItemReference);
        EXPECT_EQ(item->mask, 0);
        out.push_back({refName(item->reference.get()), item->is_info == VARIANT_TRUE, item->is_index == VARIANT_TRUE});
    }
    return out;
}
std::vector<Built> expectedItems(const std::vector<Item>& items) {
    std::vector<Built> out;
    for (const Item& i : items) out.push_back({expectedName(i), i.qualifiers != kNone, i.qualifiers == kInfoIndex});
    return out;
}

refhost::Transaction& onlyTransaction(refhost::Command& command) {
    const auto& transactions = impl<TransactionList>(command.transactions)->entries;
    EXPECT_EQ(transactions.size(), 1u);
    return *impl<refhost::Transaction>(transactions.at(0));
}

std::vector<std::string> messages(const Host& host) { return loggedMessages(host); }

class CommonPracticeCommands : public HostTest {
protected:
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        command = make_com<Command>(*host);
    }
    void TearDown() override {
        command = nullptr;
        HostTest::TearDown();
    }
    ComPtr<Command> command;
};

class CommonPracticeCommand : public CommonPracticeCommands, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommonPracticeCommand, BuildsNumberOperationOneTransactionItemsAndCodes) {
    const CommandCase& c = GetParam();
    tableWorld(*host);
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    EXPECT_EQ(command->number, c.number);
    EXPECT_EQ(command->operation, c.operation);
    auto& t = onlyTransaction(*command);
    EXPECT_EQ(t.number, 0);
    ASSERT_TRUE(t.request) << "the request list is installed, also when empty";
    EXPECT_EQ(builtItems(t.request), expectedItems(c.request));
    EXPECT_EQ(builtItems(t.reply), expectedItems(c.reply));

    const auto& codes = impl<ResponseCodeList>(command->response_codes)->entries;
    ASSERT_EQ(codes.size(), c.codes.size());
    for (std::size_t n = 0; n < codes.size(); ++n) {
        auto* code = impl<refhost::ResponseCode>(codes[n]);
        const Code& expected = c.codes[n];
        EXPECT_EQ(code->code, expected.code) << n;
        EXPECT_EQ(code->type, expected.type) << expected.code;
        ASSERT_TRUE(kCatalogue.contains(expected.english)) << to_utf8(expected.english);
        EXPECT_EQ(to_utf8(code->description.view()), to_utf8(kCatalogue.at(expected.english))) << expected.code;
        EXPECT_FALSE(code->help.is_null());
        EXPECT_EQ(code->help.view(), u"");
    }
    EXPECT_TRUE(host->error_log().messages.empty());
}

// The calls of a build whose references are all found, with object numbers left out and
// without the getters inside a resolution that the resolver's own tests follow.
std::vector<std::string> expectedTrace(const CommandCase& c) {
    std::vector<std::string> e;
    e.push_back("IDDVeduCommand.Number(" + std::to_string(c.number) + ")");
    e.push_back("IDDVeduCommand.Operation(" + std::to_string(c.operation) + ")");
    e.push_back("Create(DDTransaction)#");
    e.push_back("IDDTransaction.Number(0)");
    auto items = [&](const std::string& list, const std::vector<Item>& wireOrder) {
        e.push_back("Create(DDDataItemList)#");
        e.push_back("IDDTransaction." + list + "(DDDataItemList#)");
        for (const Item& i : wireOrder | std::views::reverse) {
            e.push_back("Create(DDDataItem)#");
            e.push_back("IDDDataItem.Type(1)");
            e.push_back("Create(DDItemRef)#");
            if (i.array.empty()) {
                e.push_back("IDDItemRef.Init(\"" + i.name + "\", 0)");
            } else {
                e.push_back("IDDItemRef.Init(\"" + i.array + "\", 8)");
                e.push_back("IKernel.GetArray(DDItemRef#)");
                std::string index = "VT_I2 " + i.element;
                if (!std::isdigit(i.element[0])) {
                    e.push_back("Create(DDItemRef)#");
                    e.push_back("IDDItemRef.Init(\"" + i.element + "\", 0)");
                    e.push_back("IKernel.GetVariable(DDItemRef#)");
                    e.push_back("IDDVariable.Value()");
                    index = "VT_I4 " +
                            std::to_string(i.element == "analog_output_code" ? kAnalogOutput : kTransmitterVariable);
                }
                e.push_back("IKernel.GetArrayElement(DDArray#, " + index + ")");
                e.push_back("IKernel.GetCollectionMember(DDItemCollection#, VT_BSTR \"" + i.name + "\")");
                e.push_back("IDDItemRef.Kind()");
            }
            e.push_back("IDDDataItem.Reference(DDItemRef#)");
            e.push_back("IDDDataItem.Mask(0)");
            if (i.qualifiers != kNone) e.push_back("IDDDataItem.IsInfo(true)");
            if (i.qualifiers == kInfoIndex) e.push_back("IDDDataItem.IsIndex(true)");
            e.push_back("IDDTransaction." + list + "()");
            e.push_back("IDDDataItemList.Add(DDDataItem#, 1, 0)");
        }
    };
    items("Request", c.request);
    items("Reply", c.reply);
    e.push_back("IDDVeduCommand.Transactions()");
    e.push_back("IDDTransactionList.Add(DDTransaction#)");
    e.push_back("Create(DDResponseCodeList)#");
    e.push_back("IDDVeduCommand.ResponseCodes(DDResponseCodeList#)");
    for (const Code& code : c.codes) {
        e.push_back("Create(DDResponseCode)#");
        e.push_back("IDDResponseCode.Code(" + std::to_string(code.code) + ")");
        e.push_back("IDDResponseCode.Type(" + std::to_string(code.type) + ")");
        e.push_back("IDDResponseCode.Description(" + quoted(kCatalogue.at(code.english)) + ")");
        e.push_back("IDDResponseCode.Help(\"\")");
        e.push_back("IDDVeduCommand.ResponseCodes()");
        e.push_back("IDDResponseCodeList.Add(DDResponseCode#)");
    }
    return e;
}

std::vector<std::string> withoutNumbersAndInnerGetters(const std::vector<std::string>& trace) {
    static const std::regex number("#[0-9]+");
    std::vector<std::string> out;
    for (const auto& line : trace) {
        if (line.starts_with("> ") || line.starts_with("IDDArray.Item(") || line.starts_with("IDDItem.")) continue;
        out.push_back(std::regex_replace(line, number, "#"));
    }
    return out;
}

TEST_P(CommonPracticeCommand, TraceFollowsTheRecipe) {
    const CommandCase& c = GetParam();
    tableWorld(*host);
    host->set_tracing(true);
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    EXPECT_EQ(withoutNumbersAndInnerGetters(host->trace()), expectedTrace(c));
}

// With no element in either array, each element item reports its own position twice, in the
// order the items are made: the request's last item first, then the reply's.
TEST_P(CommonPracticeCommand, EveryElementItemReportsItsPositionWhenNoElementIsFound) {
    const CommandCase& c = GetParam();
    {
        ReferenceWorld w(*host);
        indexVariables(w);
        w.array(u"dynamic_variables", {});
        w.array(u"transmitter_variables", {});
    }
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    std::vector<std::string> expected;
    for (const auto* list : {&c.request, &c.reply})
        for (const Item& i : *list | std::views::reverse)
            if (!i.array.empty()) {
                char position[16];
                std::snprintf(position, sizeof position, "%4d,%3d", i.line, i.column);
                expected.insert(
                    expected.end(), 2,
                    std::string(R"(00\\03\\0701\\COMMON7.DDL:)") + position + ": reference evaluates to Nothing");
            }
    EXPECT_EQ(messages(*host), expected);
    auto& t = onlyTransaction(*command);
    EXPECT_EQ(impl<DataItemList>(t.request)->entries.size(), c.request.size());
    EXPECT_EQ(impl<DataItemList>(t.reply)->entries.size(), c.reply.size());
}

INSTANTIATE_TEST_SUITE_P(CommonPractice, CommonPracticeCommand, ::testing::ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Failed references: each reported with its own position, the item kept in place.

struct ResolutionCase {
    const char* name;
    shell::CmdBuilder builder;
    std::function<void(ReferenceWorld&)> world;
    LONG analogOutput, transmitterVariable;
    std::vector<std::string> request, reply;  // the names that the references hold
    std::vector<std::u16string> messages;
};
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

void allArrays(ReferenceWorld& w) {
    dynamicVariables(w);
    transmitterVariables(w);
}
// Element 1 of `dynamic_variables` refers to a collection with the members given.
void pvWith(ReferenceWorld& w, const std::vector<std::u16string>& members) {
    w.collectionOfVariables(u"pv", members);
    for (const char16_t* c : {u"sv", u"tv", u"qv"}) w.collectionOfVariables(c, kMembers);
    w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
}
// Element 1 of `dynamic_variables` refers to a collection whose member names a collection.
std::function<void(ReferenceWorld&)> pvMemberNotAVariable(const char16_t* member) {
    return [member](ReferenceWorld& w) {
        w.collection(u"nested", {});
        w.collection(u"pv", {{member, u"nested", KindCollection}});
        w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"pv"}});
    };
}
void noDynamicVariables(ReferenceWorld& w) { w.array(u"dynamic_variables", {}); }

const std::string none = "(none)";

const ResolutionCase kResolutions[] = {
    {"PvDampingWithoutElementOne",
     commandBuilder<common_practice::write_pv_damping_value>,
     noDynamicVariables,
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL: 130, 48: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 135, 78: reference evaluates to Nothing)"})},
    {"PvRangeWithoutElementOneGivesTwelve",
     commandBuilder<common_practice::write_pv_range_values>,
     noDynamicVariables,
     1,
     0,
     {none, none, none},
     {"response_code", "device_status", none, none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL: 162,132: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 162, 90: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 162, 48: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 168,132: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 168, 90: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 168, 48: reference evaluates to Nothing)"})},
    {"PvRangeWithoutRangeUnits",
     commandBuilder<common_practice::write_pv_range_values>,
     [](ReferenceWorld& w) { pvWith(w, membersBut({u"RANGE_UNITS"})); },
     1,
     0,
     {none, "pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE"},
     {"response_code", "device_status", none, "pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE"},
     {uR"(00\\03\\0701\\COMMON7.DDL: 162, 48: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL: 168, 48: reference evaluates to Nothing)"}},
    {"PvDampingNotAVariable",
     commandBuilder<common_practice::write_pv_damping_value>,
     pvMemberNotAVariable(u"DAMPING_VALUE"),
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     {uR"(00\\03\\0701\\COMMON7.DDL: 130, 48: reference must evaluate to variable)",
      uR"(00\\03\\0701\\COMMON7.DDL: 135, 78: reference must evaluate to variable)"}},
    {"SensorSerialNumberFillsTheLineField",
     commandBuilder<common_practice::write_pv_sensor_serial_number>,
     noDynamicVariables,
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1215, 48: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1220, 78: reference evaluates to Nothing)"})},
    {"PvUnitsWithoutDigitalUnits",
     commandBuilder<common_practice::write_pv_units>,
     [](ReferenceWorld& w) { pvWith(w, membersBut({u"DIGITAL_UNITS"})); },
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     {uR"(00\\03\\0701\\COMMON7.DDL: 440, 48: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL: 445, 78: reference evaluates to Nothing)"}},
    {"FixedPvCurrentNotAVariable",
     commandBuilder<common_practice::enter_exit_fixed_pv_current_mode>,
     pvMemberNotAVariable(u"ANALOG_VALUE"),
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     {uR"(00\\03\\0701\\COMMON7.DDL: 331, 48: reference must evaluate to variable)",
      uR"(00\\03\\0701\\COMMON7.DDL: 335, 78: reference must evaluate to variable)"}},
    {"DacZeroWithoutElementOne",
     commandBuilder<common_practice::trim_pv_current_dac_zero>,
     noDynamicVariables,
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL: 470, 48: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL: 475, 78: reference evaluates to Nothing)"})},
    {"DacGainOfATotal",
     commandBuilder<common_practice::trim_pv_current_dac_gain>,
     [](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); },
     1,
     0,
     {none},
     {"response_code", "device_status", none},
     {uR"(00\\03\\0701\\COMMON7.DDL: 503, 48: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL: 508, 78: reference evaluates to Nothing)"}},
    {"UnitsOfCode0",
     commandBuilder<common_practice::write_transmitter_variable_units>,
     allArrays,
     1,
     0,
     {"transmitter_variable_code", "code0.DIGITAL_UNITS"},
     {"response_code", "device_status", "transmitter_variable_code", "code0.DIGITAL_UNITS"},
     {}},
    {"UnitsOfCode52SelectNoElement",
     commandBuilder<common_practice::write_transmitter_variable_units>,
     allArrays,
     1,
     52,
     {"transmitter_variable_code", none},
     {"response_code", "device_status", "transmitter_variable_code", none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1425, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1431, 74: reference evaluates to Nothing)"})},
    {"DampingOfCode52SelectsNoElement",
     commandBuilder<common_practice::write_transmitter_variable_damping_value>,
     allArrays,
     1,
     52,
     {"transmitter_variable_code", none},
     {"response_code", "device_status", "transmitter_variable_code", none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1493, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1499, 74: reference evaluates to Nothing)"})},
    {"InformationOfCode8GivesTwelve",
     commandBuilder<common_practice::read_transmitter_variable_information>,
     allArrays,
     1,
     8,
     {"transmitter_variable_code"},
     {"response_code", "device_status", "transmitter_variable_code", none, none, none, none, none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1468, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1467, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1466, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1465, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1464, 74: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1463, 74: reference evaluates to Nothing)"})},
    {"OutputInformationOfOutput0GivesTwelve",
     commandBuilder<common_practice::read_analog_output_information>,
     allArrays,
     0,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none, none, none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1904, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1903, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1902, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1901, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1900, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1899, 63: reference evaluates to Nothing)"})},
    {"OutputInformationOfATotalGivesSix",
     commandBuilder<common_practice::read_analog_output_information>,
     [](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); },
     1,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none, none, none, none},
     {uR"(00\\03\\0701\\COMMON7.DDL:1904, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1903, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1902, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1901, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1900, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1899, 63: reference evaluates to Nothing)"}},
    {"OutputValuesOfOutput0",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     allArrays,
     0,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1744, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1743, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1742, 63: reference evaluates to Nothing)"})},
    {"OutputValuesOfOutput3SelectTheTertiaryVariable",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     allArrays,
     3,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", "tv.ANALOG_UNITS", "tv.ANALOG_VALUE", "tv.PERCENT_RANGE"},
     {}},
    {"OutputValuesOfATotal",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     [](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); },
     1,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     {uR"(00\\03\\0701\\COMMON7.DDL:1744, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1743, 63: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1742, 63: reference evaluates to Nothing)"}},
    {"DynamicVariablesWithATotalAsPv",
     commandBuilder<common_practice::read_dynamic_variables_and_pv_analog_output>,
     [](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); },
     1,
     0,
     {},
     {"response_code", "device_status", none, none, "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE", "sv.DIGITAL_UNITS",
      "sv.DIGITAL_VALUE", "tv.DIGITAL_UNITS", "tv.DIGITAL_VALUE", "qv.DIGITAL_UNITS", "qv.DIGITAL_VALUE"},
     {uR"(00\\03\\0701\\COMMON7.DDL:1773, 85: reference evaluates to Nothing)",
      uR"(00\\03\\0701\\COMMON7.DDL:1773, 48: reference evaluates to Nothing)"}},
    {"DynamicVariablesWithoutElementThree",
     commandBuilder<common_practice::read_dynamic_variables_and_pv_analog_output>,
     [](ReferenceWorld& w) {
         for (const char16_t* c : {u"pv", u"sv", u"qv"}) w.collectionOfVariables(c, kMembers);
         w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {4, u"qv"}});
     },
     1,
     0,
     {},
     {"response_code", "device_status", "pv.ANALOG_UNITS", "pv.ANALOG_VALUE", "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE",
      "sv.DIGITAL_UNITS", "sv.DIGITAL_VALUE", none, none, "qv.DIGITAL_UNITS", "qv.DIGITAL_VALUE"},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1776, 86: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1776, 48: reference evaluates to Nothing)"})},
    {"EndpointsOfOutput0",
     commandBuilder<common_practice::read_analog_output_endpoint_values>,
     allArrays,
     0,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:2163, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2162, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2161, 63: reference evaluates to Nothing)"})},
    {"UpperEndpointNotAVariable",
     commandBuilder<common_practice::read_analog_output_endpoint_values>,
     [](ReferenceWorld& w) {
         w.variable(u"units");
         w.variable(u"lower");
         w.collection(u"nested", {});
         w.collection(u"pv", {{u"ANALOG_UNITS", u"units"},
                              {u"UPPER_ENDPOINT_VALUE", u"nested", KindCollection},
                              {u"LOWER_ENDPOINT_VALUE", u"lower"}});
         w.array(u"dynamic_variables", {{1, u"pv"}});
     },
     1,
     0,
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", "units", none, "lower"},
     {uR"(00\\03\\0701\\COMMON7.DDL:2162, 63: reference must evaluate to variable)"}},
    {"AnalogDampingOfOutput0",
     commandBuilder<common_practice::write_analog_output_analog_damping_value>,
     allArrays,
     0,
     0,
     {"analog_output_code", none},
     {"response_code", "device_status", "analog_output_code", none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1929, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1935, 63: reference evaluates to Nothing)"})},
    {"OutputRangeOfOutput0GivesTwelve",
     commandBuilder<common_practice::write_analog_output_range_values>,
     allArrays,
     0,
     0,
     {"analog_output_code", none, none, none},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:1966, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1965, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1964, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1974, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1973, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:1972, 63: reference evaluates to Nothing)"})},
    {"FixedOutputOfOutput0GivesEight",
     commandBuilder<common_practice::enter_exit_fixed_analog_output_mode>,
     allArrays,
     0,
     0,
     {"analog_output_code", none, none},
     {"response_code", "device_status", "analog_output_code", none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:2008, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2007, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2015, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2014, 63: reference evaluates to Nothing)"})},
    {"OutputZeroTrimOfOutput0GivesEight",
     commandBuilder<common_practice::trim_analog_output_zero>,
     allArrays,
     0,
     0,
     {"analog_output_code", none, none},
     {"response_code", "device_status", "analog_output_code", none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:2046, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2045, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2053, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2052, 63: reference evaluates to Nothing)"})},
    {"OutputGainTrimOfOutput5GivesEight",
     commandBuilder<common_practice::trim_analog_output_gain>,
     allArrays,
     5,
     0,
     {"analog_output_code", none, none},
     {"response_code", "device_status", "analog_output_code", none, none},
     twice({uR"(00\\03\\0701\\COMMON7.DDL:2085, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2084, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2092, 63: reference evaluates to Nothing)",
            uR"(00\\03\\0701\\COMMON7.DDL:2091, 63: reference evaluates to Nothing)"})},
    {"PlainItemsNeverLookAnythingUp",
     commandBuilder<common_practice::read_additional_transmitter_status>,
     [](ReferenceWorld&) {},
     1,
     0,
     {},
     {"response_code",
      "device_status",
      "xmtr_specific_status_0",
      "xmtr_specific_status_1",
      "xmtr_specific_status_2",
      "xmtr_specific_status_3",
      "xmtr_specific_status_4",
      "xmtr_specific_status_5",
      "extended_fld_device_status",
      "operatingMode",
      "analog_output_saturated3",
      "analog_output_saturated2",
      "analog_output_saturated1",
      "analog_output_fixed3",
      "analog_output_fixed2",
      "analog_output_fixed1",
      "xmtr_specific_status_6",
      "xmtr_specific_status_7",
      "xmtr_specific_status_8",
      "xmtr_specific_status_9",
      "xmtr_specific_status_10",
      "xmtr_specific_status_11",
      "xmtr_specific_status_12"},
     {}},
};

class CommonPracticeResolution : public CommonPracticeCommands, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(CommonPracticeResolution, ReportsWhatItDoesNotFindAndKeepsEveryItemInPlace) {
    const ResolutionCase& c = GetParam();
    {
        ReferenceWorld w(*host);
        indexVariables(w);
        c.world(w);
    }
    host->set_value(u"analog_output_code", Variant::i4(c.analogOutput));
    host->set_value(u"transmitter_variable_code", Variant::i4(c.transmitterVariable));
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    auto names = [](const ComPtr<IDDDataItemList>& list) {
        std::vector<std::string> out;
        for (const Built& b : builtItems(list)) out.push_back(b.name);
        return out;
    };
    auto& t = onlyTransaction(*command);
    EXPECT_EQ(names(t.request), c.request);
    EXPECT_EQ(names(t.reply), c.reply);
    std::vector<std::string> expected;
    for (const auto& m : c.messages) expected.push_back(to_utf8(m));
    EXPECT_EQ(messages(*host), expected);
    EXPECT_FALSE(impl<ResponseCodeList>(command->response_codes)->entries.empty());
}

INSTANTIATE_TEST_SUITE_P(CommonPractice, CommonPracticeResolution, ::testing::ValuesIn(kResolutions),
                         [](const auto& info) { return std::string(info.param.name); });

// Each build reads the index variable's value at that moment: built again after the value
// changed, the command names the members of the element now selected.
TEST_F(CommonPracticeCommands, EachBuildFollowsTheIndexVariablesCurrentValue) {
    tableWorld(*host);
    struct Case {
        shell::CmdBuilder builder;
        const char16_t* variable;
        LONG first, second;
        std::string firstName, secondName;  // the request's last item
    };
    const Case cases[] = {
        {commandBuilder<common_practice::enter_exit_fixed_analog_output_mode>, u"analog_output_code", 1, 2,
         "pv.ANALOG_VALUE", "sv.ANALOG_VALUE"},
        {commandBuilder<common_practice::write_transmitter_variable_units>, u"transmitter_variable_code", 0, 1,
         "code0.DIGITAL_UNITS", "code1.DIGITAL_UNITS"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> built;
        for (LONG value : {c.first, c.second}) {
            host->set_value(c.variable, Variant::i4(value));
            auto cmd = make_com<Command>(*host);
            ASSERT_EQ(buildCommand(*host, c.builder, *cmd), S_OK);
            auto& t = onlyTransaction(*cmd);
            built.push_back(builtItems(t.request).back().name);
            EXPECT_EQ(builtItems(t.reply).back().name, built.back());
        }
        EXPECT_EQ(built, (std::vector<std::string>{c.firstName, c.secondName}));
    }
    EXPECT_TRUE(host->error_log().messages.empty());
}

// The kernel is relied on to know the index variables: where it knows one not, the build
// ends with E_POINTER at that lookup, having reported nothing.
TEST_F(CommonPracticeCommands, AnIndexVariableTheKernelDoesNotKnowEndsTheBuild) {
    {
        ReferenceWorld w(*host);
        dynamicVariables(w);
        transmitterVariables(w);
    }
    EXPECT_EQ(buildCommand(*host, commandBuilder<common_practice::write_transmitter_variable_units>, *command),
              E_POINTER);
    EXPECT_EQ(buildCommand(*host, commandBuilder<common_practice::trim_analog_output_zero>, *command), E_POINTER);
    EXPECT_TRUE(host->error_log().messages.empty());
}

TEST_F(CommonPracticeCommands, EveryFailingHostCallEndsTheBuildWithItsCode) {
    for (const CommandCase& c : kCommands) {
        const auto problems = sweep(
            tableWorld,
            [&](Host& h) {
                auto cmd = make_com<Command>(h);
                return buildCommand(h, c.builder, *cmd);
            },
            hresult(0x8004ABCDu));
        EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front();
    }
}

// In the package, each command answers under its name, also before the arrays it reads exist.
TEST_F(CommonPracticeCommands, ThePackageComputesEachCommandByName) {
    host->load(make_com<shell::DDDataModel>().get());
    ASSERT_EQ(host->init_all(), S_OK);
    for (const CommandCase& c : kCommands) {
        auto* cmd = host->find<Command>(from_utf8(c.name));
        ASSERT_NE(cmd, nullptr) << c.name;
        ASSERT_EQ(host->compute(KindCommand, from_utf8(c.name)), S_OK) << c.name;
        EXPECT_EQ(cmd->number, c.number) << c.name;
        auto& t = onlyTransaction(*cmd);
        EXPECT_EQ(impl<DataItemList>(t.request)->entries.size(), c.request.size()) << c.name;
        EXPECT_EQ(impl<DataItemList>(t.reply)->entries.size(), c.reply.size()) << c.name;
        EXPECT_EQ(impl<ResponseCodeList>(cmd->response_codes)->entries.size(), c.codes.size()) << c.name;
    }
}

}  // namespace
