/*
 * Checks each common-practice command builder against the table kCommands: its command number, its
 * operation kind, one transaction with request and reply items, and its response codes with their
 * texts. tableWorld lays out a reference world in the host where every element reference resolves.
 * The parameterized tests build each command there and compare the built items and the host's
 * trace with the table, then build again with empty arrays to check the reports. A second table,
 * kResolutions, lays out worlds where a reference finds no element, no member, or a collection
 * where a variable is wanted, and checks that each failure is reported at its own source position
 * while the item keeps its place. Further tests show that each build reads the index variables'
 * current values, that an index variable the kernel does not know ends the build with E_POINTER,
 * and that the package binds each command to its name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ranges>

#include "command_case.h"
#include "items/standard/common_practice.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "tests/support/host_test.h"
#include "variable_build.h"

using namespace refhost;
using namespace command_tests;

namespace {

// The test's data item, not the host's item object.
using command_tests::Item;

using refhost::Command;

// Each response text by its English piece: the text as the host receives it.
const Descriptions kDescriptions = {
    {"Set to nearest possible value",
     u"Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert gesetzt|kt|tikai "
     u"ataini seltutosimasu"},
    {"Update In progress",
     u"Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to ziltukoutyuudesu"},
    {"Lower range value too high",
     u"Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower .e.rennzino ataiga "
     u"takasugimasu"},
    {"Applied process too high",
     u"Applied process too high|fr|Entrée appliquée trop haute|de|Anwendungsprozeß zu hoch|kt|nyuuryokutiga "
     u"takasugimasu"},
    {"Not in fixed current mode",
     u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert|kt|kotei dennryuumo-doni "
     u"naltuteimasenn"},
    {"Not in analog output mode",
     u"Not in analog output mode|fr|Pas en mode sortie analogique|de|Analogausgang nicht "
     u"aktiv|kt|anarogusyuturyokumo-doni naltuteimasenn"},
    {"Lower range value too low",
     u"Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower .e.rennzino ataiga "
     u"hikusugimasu"},
    {"Applied process too low",
     u"Applied process too low|fr|Entrée appliquée trop basse|de|Anwendungsprozeß z.tief|kt|nyuuryokutiga "
     u"hikusugimasu"},
    {"Upper range value too high",
     u"Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper .e.rennzino ataiga "
     u"takasugimasu"},
    {"In multidrop mode",
     u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
    {"Invalid field device variable code",
     u"Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:Feldgeräte "
     u"Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
    {"Upper range value too low",
     u"Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper .e.rennzino ataiga "
     u"hikusugimasu"},
    {"Invalid unit", u"Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
    {"Lower range value and upper range value out of limits",
     u"Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors limites|de|Meßanfang "
     u"und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo "
     u"koeteimasu"},
    {"Span too small",
     u"Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo hirogetekudasai"},
    {"Invalid analog output number code",
     u"Invalid analog output number code|fr|Mauvais code numéro sortie analogique|de|Ungült.Code:Nummer "
     u"Analogausgang|kt|mukouna anarogusyuturyoku nannba-ko-dodesu"},
};

// Each case gives a name, a builder, the command number, the operation kind, exactly one
// transaction as a pair of request and reply item lists, and the response codes, each with its
// kind and English description. In element(array, index, member, line, column) the index is either
// a literal element number such as "1" or the name of an index variable. The last two numbers are
// the reference's line and column in kCommonDd, the same pair that the failure tests pass to
// kCommonDd.nothing and kCommonDd.notAVariable. For example write_pv_damping_value's request item
// sits at 130:48 and its reply item at 135:78.
const CommandCase kCommands[] = {
    {"write_pv_damping_value",
     commandBuilder<common_practice::write_pv_damping_value>,
     34,
     OperationWrite,
     {{{element("dynamic_variables", "1", v("DAMPING_VALUE"), 130, 48)},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", v("DAMPING_VALUE"), 135, 78)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {8, ResponseDataEntryWarning, "Set to nearest possible value"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_pv_range_values",
     commandBuilder<common_practice::write_pv_range_values>,
     35,
     OperationWrite,
     {{{element("dynamic_variables", "1", inf("RANGE_UNITS"), 162, 48),
        element("dynamic_variables", "1", v("UPPER_RANGE_VALUE"), 162, 90),
        element("dynamic_variables", "1", v("LOWER_RANGE_VALUE"), 162, 132)},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", inf("RANGE_UNITS"), 168, 48),
        element("dynamic_variables", "1", v("UPPER_RANGE_VALUE"), 168, 90),
        element("dynamic_variables", "1", v("LOWER_RANGE_VALUE"), 168, 132)}}},
     {{14, ResponseDataEntryError, "Span too small"},
      {0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseDataEntryError, "Lower range value too high"},
      {10, ResponseDataEntryError, "Lower range value too low"},
      {11, ResponseDataEntryError, "Upper range value too high"},
      {12, ResponseDataEntryError, "Upper range value too low"},
      {13, ResponseDataEntryError, "Lower range value and upper range value out of limits"},
      {16, ResponseModeError, "Access restricted"}}},
    {"reset_configuration_change_flag",
     commandBuilder<common_practice::reset_configuration_change_flag>,
     38,
     OperationCommand,
     {{{}, {v("response_code"), v("device_status")}}},
     {{0, ResponseSuccess, "No specific error"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"eeprom_control",
     commandBuilder<common_practice::eeprom_control>,
     39,
     OperationCommand,
     {{{v("eeprom_select")}, {v("response_code"), v("device_status"), v("eeprom_select")}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"enter_exit_fixed_pv_current_mode",
     commandBuilder<common_practice::enter_exit_fixed_pv_current_mode>,
     40,
     OperationCommand,
     {{{element("dynamic_variables", "1", v("ANALOG_VALUE"), 331, 48)},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", v("ANALOG_VALUE"), 335, 78)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {11, ResponseModeError, "In multidrop mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"perform_transmitter_self_test",
     commandBuilder<common_practice::perform_transmitter_self_test>,
     41,
     OperationCommand,
     {{{}, {v("response_code"), v("device_status")}}},
     {{0, ResponseSuccess, "No specific error"},
      {6, ResponseMiscError, "Field device specific error"},
      {16, ResponseModeError, "Access restricted"}}},
    {"set_pv_zero",
     commandBuilder<common_practice::set_pv_zero>,
     43,
     OperationCommand,
     {{{}, {v("response_code"), v("device_status")}}},
     {{0, ResponseSuccess, "No specific error"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseProcessError, "Applied process too high"},
      {10, ResponseProcessError, "Applied process too low"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_pv_units",
     commandBuilder<common_practice::write_pv_units>,
     44,
     OperationWrite,
     {{{element("dynamic_variables", "1", v("DIGITAL_UNITS"), 440, 48)},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", v("DIGITAL_UNITS"), 445, 78)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"trim_pv_current_dac_zero",
     commandBuilder<common_practice::trim_pv_current_dac_zero>,
     45,
     OperationCommand,
     {{{element("dynamic_variables", "1", v("ANALOG_VALUE"), 470, 48)},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", v("ANALOG_VALUE"), 475, 78)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseModeError, "Not in fixed current mode"},
      {11, ResponseModeError, "In multidrop mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"trim_pv_current_dac_gain",
     commandBuilder<common_practice::trim_pv_current_dac_gain>,
     46,
     OperationCommand,
     {{{element("dynamic_variables", "1", v("ANALOG_VALUE"), 503, 48)},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", v("ANALOG_VALUE"), 508, 78)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseModeError, "Not in fixed current mode"},
      {11, ResponseModeError, "In multidrop mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_additional_transmitter_status",
     commandBuilder<common_practice::read_additional_transmitter_status>,
     48,
     OperationRead,
     {{{},
       {v("response_code"),
        v("device_status"),
        v("xmtr_specific_status_0"),
        v("xmtr_specific_status_1"),
        v("xmtr_specific_status_2"),
        v("xmtr_specific_status_3"),
        v("xmtr_specific_status_4"),
        v("xmtr_specific_status_5"),
        v("extended_fld_device_status"),
        v("operatingMode"),
        v("analog_output_saturated3"),
        v("analog_output_saturated2"),
        v("analog_output_saturated1"),
        v("analog_output_fixed3"),
        v("analog_output_fixed2"),
        v("analog_output_fixed1"),
        v("xmtr_specific_status_6"),
        v("xmtr_specific_status_7"),
        v("xmtr_specific_status_8"),
        v("xmtr_specific_status_9"),
        v("xmtr_specific_status_10"),
        v("xmtr_specific_status_11"),
        v("xmtr_specific_status_12")}}},
     {{0, ResponseSuccess, "No specific error"},
      {6, ResponseMiscError, "Field device specific error"},
      {8, ResponseMiscWarning, "Update In progress"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_pv_sensor_serial_number",
     commandBuilder<common_practice::write_pv_sensor_serial_number>,
     49,
     OperationWrite,
     {{{element("dynamic_variables", "1", v("SENSOR_SERIAL_NUMBER"), 1215, 48)},
       {v("response_code"), v("device_status"),
        element("dynamic_variables", "1", v("SENSOR_SERIAL_NUMBER"), 1220, 78)}}},
     {{0, ResponseSuccess, "No specific error"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_transmitter_variable_assignments",
     commandBuilder<common_practice::read_transmitter_variable_assignments>,
     50,
     OperationRead,
     {{{},
       {v("response_code"), v("device_status"), v("primary_variable_code"), v("secondary_variable_code"),
        v("tertiary_variable_code"), v("fourth_variable_code")}}},
     {{0, ResponseSuccess, "No specific error"},
      {6, ResponseMiscError, "Field device specific error"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_transmitter_variable_assignments",
     commandBuilder<common_practice::write_transmitter_variable_assignments>,
     51,
     OperationWrite,
     {{{v("primary_variable_code"), v("secondary_variable_code"), v("tertiary_variable_code"),
        v("fourth_variable_code")},
       {v("response_code"), v("device_status"), v("primary_variable_code"), v("secondary_variable_code"),
        v("tertiary_variable_code"), v("fourth_variable_code")}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"set_transmitter_variable_zero",
     commandBuilder<common_practice::set_transmitter_variable_zero>,
     52,
     OperationCommand,
     {{{v("transmitter_variable_code")}, {v("response_code"), v("device_status"), v("transmitter_variable_code")}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseProcessError, "Applied process too high"},
      {10, ResponseProcessError, "Applied process too low"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_transmitter_variable_units",
     commandBuilder<common_practice::write_transmitter_variable_units>,
     53,
     OperationWrite,
     {{{idx("transmitter_variable_code"),
        element("transmitter_variables", "transmitter_variable_code", v("DIGITAL_UNITS"), 1425, 74)},
       {v("response_code"), v("device_status"), idx("transmitter_variable_code"),
        element("transmitter_variables", "transmitter_variable_code", v("DIGITAL_UNITS"), 1431, 74)}}},
     {{0, ResponseSuccess, "No specific error"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {11, ResponseDataEntryError, "Invalid field device variable code"},
      {12, ResponseDataEntryError, "Invalid unit"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_transmitter_variable_information",
     commandBuilder<common_practice::read_transmitter_variable_information>,
     54,
     OperationRead,
     {{{idx("transmitter_variable_code")},
       {v("response_code"), v("device_status"), v("transmitter_variable_code"),
        element("transmitter_variables", "transmitter_variable_code", v("SENSOR_SERIAL_NUMBER"), 1463, 74),
        element("transmitter_variables", "transmitter_variable_code", v("SENSOR_UNITS"), 1464, 74),
        element("transmitter_variables", "transmitter_variable_code", v("UPPER_SENSOR_LIMIT"), 1465, 74),
        element("transmitter_variables", "transmitter_variable_code", v("LOWER_SENSOR_LIMIT"), 1466, 74),
        element("transmitter_variables", "transmitter_variable_code", v("DAMPING_VALUE"), 1467, 74),
        element("transmitter_variables", "transmitter_variable_code", v("MINIMUM_SPAN"), 1468, 74)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseMiscError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_transmitter_variable_damping_value",
     commandBuilder<common_practice::write_transmitter_variable_damping_value>,
     55,
     OperationWrite,
     {{{idx("transmitter_variable_code"),
        element("transmitter_variables", "transmitter_variable_code", v("DAMPING_VALUE"), 1493, 74)},
       {v("response_code"), v("device_status"), idx("transmitter_variable_code"),
        element("transmitter_variables", "transmitter_variable_code", v("DAMPING_VALUE"), 1499, 74)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {8, ResponseDataEntryWarning, "Set to nearest possible value"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_number_of_response_preambles",
     commandBuilder<common_practice::write_number_of_response_preambles>,
     59,
     OperationWrite,
     {{{v("response_preambles")}, {v("response_code"), v("device_status"), v("response_preambles")}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_analog_output_and_percent_of_range",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     60,
     OperationRead,
     {{{idx("analog_output_code")},
       {v("response_code"), v("device_status"), v("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 1742, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 1743, 63),
        element("dynamic_variables", "analog_output_code", v("PERCENT_RANGE"), 1744, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseMiscError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {8, ResponseMiscWarning, "Update fail"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_dynamic_variables_and_pv_analog_output",
     commandBuilder<common_practice::read_dynamic_variables_and_pv_analog_output>,
     61,
     OperationRead,
     {{{},
       {v("response_code"), v("device_status"), element("dynamic_variables", "1", v("ANALOG_UNITS"), 1773, 48),
        element("dynamic_variables", "1", v("ANALOG_VALUE"), 1773, 85),
        element("dynamic_variables", "1", v("DIGITAL_UNITS"), 1774, 48),
        element("dynamic_variables", "1", v("DIGITAL_VALUE"), 1774, 86),
        element("dynamic_variables", "2", v("DIGITAL_UNITS"), 1775, 48),
        element("dynamic_variables", "2", v("DIGITAL_VALUE"), 1775, 86),
        element("dynamic_variables", "3", v("DIGITAL_UNITS"), 1776, 48),
        element("dynamic_variables", "3", v("DIGITAL_VALUE"), 1776, 86),
        element("dynamic_variables", "4", v("DIGITAL_UNITS"), 1777, 49),
        element("dynamic_variables", "4", v("DIGITAL_VALUE"), 1777, 88)}}},
     {{0, ResponseSuccess, "No specific error"},
      {6, ResponseMiscError, "Field device specific error"},
      {8, ResponseMiscWarning, "Update fail"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_analog_output_information",
     commandBuilder<common_practice::read_analog_output_information>,
     63,
     OperationRead,
     {{{idx("analog_output_code")},
       {v("response_code"), v("device_status"), v("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ALARM_CODE"), 1899, 63),
        element("dynamic_variables", "analog_output_code", v("TRANSFER_FUNCTION"), 1900, 63),
        element("dynamic_variables", "analog_output_code", v("RANGE_UNITS"), 1901, 63),
        element("dynamic_variables", "analog_output_code", v("UPPER_RANGE_VALUE"), 1902, 63),
        element("dynamic_variables", "analog_output_code", v("LOWER_RANGE_VALUE"), 1903, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_DAMPING"), 1904, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseMiscError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_analog_output_analog_damping_value",
     commandBuilder<common_practice::write_analog_output_analog_damping_value>,
     64,
     OperationWrite,
     {{{idx("analog_output_code"), element("dynamic_variables", "analog_output_code", v("ANALOG_DAMPING"), 1929, 63)},
       {v("response_code"), v("device_status"), idx("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ANALOG_DAMPING"), 1935, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {8, ResponseDataEntryWarning, "Set to nearest possible value"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_analog_output_range_values",
     commandBuilder<common_practice::write_analog_output_range_values>,
     65,
     OperationWrite,
     {{{idx("analog_output_code"), element("dynamic_variables", "analog_output_code", inf("RANGE_UNITS"), 1964, 63),
        element("dynamic_variables", "analog_output_code", v("UPPER_RANGE_VALUE"), 1965, 63),
        element("dynamic_variables", "analog_output_code", v("LOWER_RANGE_VALUE"), 1966, 63)},
       {v("response_code"), v("device_status"), idx("analog_output_code"),
        element("dynamic_variables", "analog_output_code", inf("RANGE_UNITS"), 1972, 63),
        element("dynamic_variables", "analog_output_code", v("UPPER_RANGE_VALUE"), 1973, 63),
        element("dynamic_variables", "analog_output_code", v("LOWER_RANGE_VALUE"), 1974, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseDataEntryError, "Lower range value too high"},
      {10, ResponseDataEntryError, "Lower range value too low"},
      {11, ResponseDataEntryError, "Upper range value too high"},
      {12, ResponseDataEntryError, "Upper range value too low"},
      {13, ResponseDataEntryError, "Lower range value and upper range value out of limits"},
      {14, ResponseDataEntryError, "Span too small"},
      {15, ResponseDataEntryError, "Invalid analog output number code"},
      {16, ResponseModeError, "Access restricted"},
      {28, ResponseDataEntryError, "Invalid unit"}}},
    {"enter_exit_fixed_analog_output_mode",
     commandBuilder<common_practice::enter_exit_fixed_analog_output_mode>,
     66,
     OperationCommand,
     {{{idx("analog_output_code"), element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2007, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 2008, 63)},
       {v("response_code"), v("device_status"), idx("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2014, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 2015, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {11, ResponseModeError, "In multidrop mode"},
      {12, ResponseDataEntryError, "Invalid unit"},
      {15, ResponseDataEntryError, "Invalid analog output number code"},
      {16, ResponseModeError, "Access restricted"}}},
    {"trim_analog_output_zero",
     commandBuilder<common_practice::trim_analog_output_zero>,
     67,
     OperationCommand,
     {{{idx("analog_output_code"), element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2045, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 2046, 63)},
       {v("response_code"), v("device_status"), v("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2052, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 2053, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseModeError, "Not in analog output mode"},
      {11, ResponseModeError, "In multidrop mode"},
      {12, ResponseDataEntryError, "Invalid unit"},
      {15, ResponseDataEntryError, "Invalid analog output number code"},
      {16, ResponseModeError, "Access restricted"}}},
    {"trim_analog_output_gain",
     commandBuilder<common_practice::trim_analog_output_gain>,
     68,
     OperationCommand,
     {{{idx("analog_output_code"), element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2084, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 2085, 63)},
       {v("response_code"), v("device_status"), v("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2091, 63),
        element("dynamic_variables", "analog_output_code", v("ANALOG_VALUE"), 2092, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {3, ResponseDataEntryError, "Value was too high"},
      {4, ResponseDataEntryError, "Value was too low"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {9, ResponseModeError, "Not in analog output mode"},
      {11, ResponseModeError, "In multidrop mode"},
      {12, ResponseDataEntryError, "Invalid unit"},
      {15, ResponseDataEntryError, "Invalid analog output number code"},
      {16, ResponseModeError, "Access restricted"}}},
    {"read_analog_output_endpoint_values",
     commandBuilder<common_practice::read_analog_output_endpoint_values>,
     70,
     OperationRead,
     {{{idx("analog_output_code")},
       {v("response_code"), v("device_status"), v("analog_output_code"),
        element("dynamic_variables", "analog_output_code", v("ANALOG_UNITS"), 2161, 63),
        element("dynamic_variables", "analog_output_code", v("UPPER_ENDPOINT_VALUE"), 2162, 63),
        element("dynamic_variables", "analog_output_code", v("LOWER_ENDPOINT_VALUE"), 2163, 63)}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseMiscError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_burst_transmitter_variables",
     commandBuilder<common_practice::write_burst_transmitter_variables>,
     107,
     OperationWrite,
     {{{v("burst_variable_code_1"), v("burst_variable_code_2"), v("burst_variable_code_3"), v("burst_variable_code_4")},
       {v("response_code"), v("device_status"), v("burst_variable_code_1"), v("burst_variable_code_2"),
        v("burst_variable_code_3"), v("burst_variable_code_4")}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"write_burst_command_number",
     commandBuilder<common_practice::write_burst_command_number>,
     108,
     OperationWrite,
     {{{v("burst_command_number")}, {v("response_code"), v("device_status"), v("burst_command_number")}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},
    {"burst_mode_control",
     commandBuilder<common_practice::burst_mode_control>,
     109,
     OperationWrite,
     {{{v("burst_mode_select")}, {v("response_code"), v("device_status"), v("burst_mode_select")}}},
     {{0, ResponseSuccess, "No specific error"},
      {2, ResponseDataEntryError, "Invalid selection"},
      {5, ResponseMiscError, "Too few data bytes received"},
      {6, ResponseMiscError, "Field device specific error"},
      {7, ResponseModeError, "In write protect mode"},
      {16, ResponseModeError, "Access restricted"}}},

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
// Returns kMembers in their own order, with every name that missing holds left out. A name in
// missing that kMembers lacks changes nothing, and a duplicate has no further effect. For example
// membersBut({u"RANGE_UNITS"}) keeps 18 of the 19 members. membersBut(kAnalogOutputMembers) keeps
// the 8 digital and sensor members, the collection that the resolution cases call a total.
std::vector<std::u16string> membersBut(const std::vector<std::u16string>& missing) {
    // Starts empty, so missing == kMembers gives an empty list and an empty missing gives all 19
    // members.
    std::vector<std::u16string> out;
    // The lambda searches missing linearly once for each of the 19 members, which is cheap at
    // these sizes.
    std::ranges::copy_if(kMembers, std::back_inserter(out),
                         [&](const auto& m) { return std::ranges::find(missing, m) == missing.end(); });
    // The result is a new vector each call, so a case's lambda can call membersBut without
    // touching kMembers.
    return out;
}

// The world of the table: elements 1 to 4 of `dynamic_variables` refer to "pv", "sv", "tv"
// and "qv"; elements 0, 1 and 251 of `transmitter_variables` to "code0", "code1" and
// "code251"; the index variables hold these values.
constexpr LONG kAnalogOutput = 2;
// Both values name elements that tableWorld lays out, so every element item in kCommands resolves:
// 2 is "sv" in dynamic_variables and 251 is "code251" in transmitter_variables. expectedName and
// indexShown rely on these same pairings, so changing a value here means changing the prefixes
// there.
constexpr LONG kTransmitterVariable = 251;

// Declares the two index variables that indexed element references name. Without them the kernel
// cannot look an index up and the build stops with E_POINTER, as
// AnIndexVariableTheKernelDoesNotKnowEndsTheBuild shows. Their values are set apart from this, by
// tableWorld or by the resolution test.
void indexVariables(ReferenceWorld& w) {
    // Read by every element item whose index is "analog_output_code", in commands 60 to 70.
    w.variable(u"analog_output_code");
    // Read by the indexed element items of commands 53, 54 and 55.
    w.variable(u"transmitter_variable_code");
}
// Gives pv, sv, tv and qv all 19 members of kMembers, so no reference through dynamic_variables
// lacks a member in this world.
void dynamicVariables(ReferenceWorld& w) {
    // The collections are made before the array whose elements refer to them.
    for (const char16_t* c : {u"pv", u"sv", u"tv", u"qv"}) w.collectionOfVariables(c, kMembers);
    // Element numbers start at 1, so an analog output code of 0 or 5 selects nothing, which
    // OutputValuesOfOutput0 and OutputGainTrimOfOutput5GivesEight use.
    w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
}
// Only elements 0, 1 and 251 exist, with nothing between them. An index such as 8 or 52 therefore
// selects no element, which the resolution cases use.
void transmitterVariables(ReferenceWorld& w) {
    for (const char16_t* c : {u"code0", u"code1", u"code251"}) w.collectionOfVariables(c, kMembers);
    // Element 0 exists here, unlike in dynamic_variables, so transmitter_variable_code 0 resolves
    // to code0, as UnitsOfCode0 expects.
    w.array(u"transmitter_variables", {{0, u"code0"}, {1, u"code1"}, {251, u"code251"}});
}
// Lays out the complete world for the kCommands tests. It then sets analog_output_code to element
// 2 and transmitter_variable_code to element 251, so that expectedName can predict the "sv." and
// "code251." prefixes.
void tableWorld(Host& host) {
    // All layout goes through w, which lives until the end of this function, after the two values
    // are set.
    ReferenceWorld w(host);
    // The index variables come first, then both arrays.
    indexVariables(w);
    dynamicVariables(w);
    transmitterVariables(w);
    // Variant::i4 stores the value as a 4-byte integer, which the trace shows as "VT_I4 2" through
    // indexShown.
    host.set_value(u"analog_output_code", Variant::i4(kAnalogOutput));
    // This overwrites nothing, since only this function sets values in the table tests.
    // EachBuildFollowsTheIndexVariablesCurrentValue overwrites it later for its own builds.
    host.set_value(u"transmitter_variable_code", Variant::i4(kTransmitterVariable));
}

// The name that an item's reference holds in the table's world.
std::string expectedName(const Item& i) {
    // An item without a site is a plain reference, such as response_code or eeprom_select, and
    // keeps its own name.
    if (!i.site) return i.name;
    // analog_output_code holds kAnalogOutput, 2, and dynamic_variables maps 2 to "sv". So
    // ANALOG_VALUE of command 66 is expected as "sv.ANALOG_VALUE".
    if (i.site->element == "analog_output_code") return "sv." + i.name;
    // transmitter_variable_code holds 251, which transmitter_variables maps to "code251". So
    // command 53's unit item is expected as "code251.DIGITAL_UNITS".
    if (i.site->element == "transmitter_variable_code") return "code251." + i.name;
    // The remaining sites hold a literal element from "1" to "4", the only literals that kCommands
    // uses.
    const char* dynamic[] = {"pv", "sv", "tv", "qv"};
    // For "3", stoi gives 3, index 2 picks "tv", and DIGITAL_VALUE becomes "tv.DIGITAL_VALUE".
    return std::string(dynamic[std::stoi(i.site->element) - 1]) + "." + i.name;
}

// The messages of the references of the common-practice commands.
const DdSource kCommonDd{R"(00\\03\\0701\\COMMON7.DDL)"};

// Shared fixture. CommandTest supplies the host and the command object that each test reaches
// through *host and *command.
class CommonPracticeCommands : public CommandTest {};

// Runs each test below once for each CommandCase in kCommands.
class CommonPracticeCommand : public CommonPracticeCommands, public ::testing::WithParamInterface<CommandCase> {};

// Checks only the successful build in a world where every reference resolves. Failing references
// are covered by the tests further down.
TEST_P(CommonPracticeCommand, BuildsNumberOperationOneTransactionItemsAndCodes) {
    // The world must be laid out before the build, since the builder resolves references while it
    // builds.
    tableWorld(*host);
    // ASSERT ends the test on any result other than S_OK, since every later check reads the built
    // command.
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    // Compares the number, the operation, the single transaction's item names via expectedName,
    // and the response codes with their texts through kDescriptions.
    expectBuilt(*host, *command, GetParam(), kDescriptions, expectedName);
}

// What the index variables hold, as the trace shows it.
std::string indexShown(const Site& site) {
    // Formats an index value the way the trace records it: "VT_I4 2" for analog_output_code. Any
    // other site element gets kTransmitterVariable, as in "VT_I4 251".
    return "VT_I4 " + std::to_string(site.element == "analog_output_code" ? kAnalogOutput : kTransmitterVariable);
}

// Checks the order and content of the host calls that the builder makes, not only the finished
// command.
TEST_P(CommonPracticeCommand, TraceFollowsTheRecipe) {
    // Holds a reference to the current case, so the builder and the expected trace come from the
    // same entry.
    const CommandCase& c = GetParam();
    tableWorld(*host);
    // Tracing is switched on after the world is laid out, so the layout calls stay out of the
    // trace and only the build's calls are recorded.
    host->set_tracing(true);
    // ASSERT stops the test before the trace comparison if the build fails.
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    // Before comparison the trace is filtered by withoutNumbersAndInnerGetters. It is compared
    // with the sequence that expectedTrace derives from the case, with indexShown supplying how
    // each index value appears.
    EXPECT_EQ(withoutNumbersAndInnerGetters(host->trace()), expectedTrace(c, kDescriptions, indexShown));
}

// With no element in either array, each element item reports its own position twice, in the
// order the items are made: the request's last item first, then the reply's.
TEST_P(CommonPracticeCommand, EveryElementItemReportsItsPositionWhenNoElementIsFound) {
    // Holds a reference to the current case for the items and positions below.
    const CommandCase& c = GetParam();
    {
        // The world has the index variables and both arrays but no elements and no collections,
        // and sets no index value. So every element reference fails, while plain items such as
        // response_code are unaffected.
        ReferenceWorld w(*host);
        indexVariables(w);
        // An empty element list makes a literal "1" find nothing, just as an index would.
        w.array(u"dynamic_variables", {});
        // transmitter_variables is declared empty too, so the indexed items of commands 53 to 55
        // also fail.
        w.array(u"transmitter_variables", {});
    }
    // The build still returns S_OK: a failed reference is reported and does not end the build.
    ASSERT_EQ(buildCommand(*host, c.builder, *command), S_OK);
    // Starts empty, so a command with no element items, such as 48, expects no message at all.
    std::vector<std::string> expected;
    // Only the first transaction is read, since every case in kCommands has exactly one.
    const TransactionCase& only = c.transactions[0];
    // The loop walks the request first, then the reply, each from its last item to its first, in
    // the order the reports arrive.
    for (const auto* list : {&only.request, &only.reply})
        for (auto at = list->rbegin(); at != list->rend(); ++at)
            if (at->site) expected.insert(expected.end(), 2, kCommonDd.nothing(at->site->line, at->site->column));
    // messages() holds every report of the build, so an extra or a missing report fails here.
    EXPECT_EQ(messages(), expected);
    // onlyTransaction gives the built command's single transaction.
    auto& t = onlyTransaction(*command);
    // Failed items stay in the built lists: the entry counts equal the case's item counts, request
    // and reply alike.
    EXPECT_EQ(impl<DataItemList>(t.request)->entries.size(), only.request.size());
    // For write_pv_range_values the reply keeps 5 entries, including the three whose references
    // failed.
    EXPECT_EQ(impl<DataItemList>(t.reply)->entries.size(), only.reply.size());
}

// ByName names each instance after its case, so a failure shows which command broke.
INSTANTIATE_TEST_SUITE_P(CommonPractice, CommonPracticeCommand, ::testing::ValuesIn(kCommands), ByName{});

// ---------------------------------------------------------------------------------------
// Failed references: each reported with its own position, the item kept in place.

// The world of a resolution: the items laid out, and the values of the two index variables.
struct ResolutionWorld {
    // Runs inside a ReferenceWorld before the build to lay out the items the case needs. The test
    // declares the index variables before calling it.
    std::function<void(ReferenceWorld&)> lay;
    // Written to analog_output_code and transmitter_variable_code after the layout, and they
    // decide which element each indexed reference selects. For example 3 selects "tv" and 52
    // selects nothing.
    LONG analogOutput, transmitterVariable;
};
using ResolutionCase = command_tests::ResolutionCase<ResolutionWorld>;

// Both complete arrays, so in these cases a failure comes only from an index value that selects no
// element.
void allArrays(ReferenceWorld& w) {
    dynamicVariables(w);
    transmitterVariables(w);
}
// Element 1 of `dynamic_variables` refers to a collection with the members given.
void pvWith(ReferenceWorld& w, const std::vector<std::u16string>& members) {
    // Only pv gets the given members; sv, tv and qv get all of kMembers, so only items that reach
    // element 1 can lack a member.
    w.collectionOfVariables(u"pv", members);
    // These three collections keep the other elements whole, so a case reporting only pv positions
    // proves that the other references resolved.
    for (const char16_t* c : {u"sv", u"tv", u"qv"}) w.collectionOfVariables(c, kMembers);
    // The same element mapping as dynamicVariables, so only pv's members differ.
    w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
}
// Element 1 of `dynamic_variables` refers to a collection whose member names a collection.
std::function<void(ReferenceWorld&)> pvMemberNotAVariable(const char16_t* member) {
    // The lambda keeps the member pointer, which stays valid because every caller passes a string
    // literal.
    return [member](ReferenceWorld& w) {
        // "nested" is an empty collection; a member that refers to it is reported by notAVariable
        // rather than nothing.
        w.collection(u"nested", {});
        // pv has only this one member, and it names a collection where a variable is required.
        w.collection(u"pv", {{member, u"nested", KindCollection}});
        // Elements 1 and 2 both refer to pv, so an analog output code of 1 or 2 reaches the same
        // collection.
        w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"pv"}});
    };
}
// The array exists but has no element, so every reference into dynamic_variables fails;
// transmitter_variables is not laid out at all.
void noDynamicVariables(ReferenceWorld& w) { w.array(u"dynamic_variables", {}); }

// Written in the expected name lists where an item's reference resolved to nothing.
const std::string none = "(none)";

// Each case gives a name, a builder, the world (a layout, then the analog_output_code and
// transmitter_variable_code values), the expected request and reply names, and the expected
// messages. A missing element is reported twice for each item, written with twice, while a missing
// member or a member that is not a variable is reported once. "GivesTwelve" counts six positions
// twice. Within each list the messages run from the last request item back to the first, then
// through the reply the same way, for example 162:132, 162:90, 162:48 before 168:132.
const ResolutionCase kResolutions[] = {
    {"PvDampingWithoutElementOne",
     commandBuilder<common_practice::write_pv_damping_value>,
     {noDynamicVariables, 1, 0},
     {none},
     {"response_code", "device_status", none},
     twice({kCommonDd.nothing(130, 48), kCommonDd.nothing(135, 78)})},
    {"PvRangeWithoutElementOneGivesTwelve",
     commandBuilder<common_practice::write_pv_range_values>,
     {noDynamicVariables, 1, 0},
     {none, none, none},
     {"response_code", "device_status", none, none, none},
     twice({kCommonDd.nothing(162, 132), kCommonDd.nothing(162, 90), kCommonDd.nothing(162, 48),
            kCommonDd.nothing(168, 132), kCommonDd.nothing(168, 90), kCommonDd.nothing(168, 48)})},
    {"PvRangeWithoutRangeUnits",
     commandBuilder<common_practice::write_pv_range_values>,
     {[](ReferenceWorld& w) { pvWith(w, membersBut({u"RANGE_UNITS"})); }, 1, 0},
     {none, "pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE"},
     {"response_code", "device_status", none, "pv.UPPER_RANGE_VALUE", "pv.LOWER_RANGE_VALUE"},
     {kCommonDd.nothing(162, 48), kCommonDd.nothing(168, 48)}},
    {"PvDampingNotAVariable",
     commandBuilder<common_practice::write_pv_damping_value>,
     {pvMemberNotAVariable(u"DAMPING_VALUE"), 1, 0},
     {none},
     {"response_code", "device_status", none},
     {kCommonDd.notAVariable(130, 48), kCommonDd.notAVariable(135, 78)}},
    {"SensorSerialNumberFillsTheLineField",
     commandBuilder<common_practice::write_pv_sensor_serial_number>,
     {noDynamicVariables, 1, 0},
     {none},
     {"response_code", "device_status", none},
     twice({kCommonDd.nothing(1215, 48), kCommonDd.nothing(1220, 78)})},
    {"PvUnitsWithoutDigitalUnits",
     commandBuilder<common_practice::write_pv_units>,
     {[](ReferenceWorld& w) { pvWith(w, membersBut({u"DIGITAL_UNITS"})); }, 1, 0},
     {none},
     {"response_code", "device_status", none},
     {kCommonDd.nothing(440, 48), kCommonDd.nothing(445, 78)}},
    {"FixedPvCurrentNotAVariable",
     commandBuilder<common_practice::enter_exit_fixed_pv_current_mode>,
     {pvMemberNotAVariable(u"ANALOG_VALUE"), 1, 0},
     {none},
     {"response_code", "device_status", none},
     {kCommonDd.notAVariable(331, 48), kCommonDd.notAVariable(335, 78)}},
    {"DacZeroWithoutElementOne",
     commandBuilder<common_practice::trim_pv_current_dac_zero>,
     {noDynamicVariables, 1, 0},
     {none},
     {"response_code", "device_status", none},
     twice({kCommonDd.nothing(470, 48), kCommonDd.nothing(475, 78)})},
    {"DacGainOfATotal",
     commandBuilder<common_practice::trim_pv_current_dac_gain>,
     {[](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); }, 1, 0},
     {none},
     {"response_code", "device_status", none},
     {kCommonDd.nothing(503, 48), kCommonDd.nothing(508, 78)}},
    {"UnitsOfCode0",
     commandBuilder<common_practice::write_transmitter_variable_units>,
     {allArrays, 1, 0},
     {"transmitter_variable_code", "code0.DIGITAL_UNITS"},
     {"response_code", "device_status", "transmitter_variable_code", "code0.DIGITAL_UNITS"},
     {}},
    {"UnitsOfCode52SelectNoElement",
     commandBuilder<common_practice::write_transmitter_variable_units>,
     {allArrays, 1, 52},
     {"transmitter_variable_code", none},
     {"response_code", "device_status", "transmitter_variable_code", none},
     twice({kCommonDd.nothing(1425, 74), kCommonDd.nothing(1431, 74)})},
    {"DampingOfCode52SelectsNoElement",
     commandBuilder<common_practice::write_transmitter_variable_damping_value>,
     {allArrays, 1, 52},
     {"transmitter_variable_code", none},
     {"response_code", "device_status", "transmitter_variable_code", none},
     twice({kCommonDd.nothing(1493, 74), kCommonDd.nothing(1499, 74)})},
    {"InformationOfCode8GivesTwelve",
     commandBuilder<common_practice::read_transmitter_variable_information>,
     {allArrays, 1, 8},
     {"transmitter_variable_code"},
     {"response_code", "device_status", "transmitter_variable_code", none, none, none, none, none, none},
     twice({kCommonDd.nothing(1468, 74), kCommonDd.nothing(1467, 74), kCommonDd.nothing(1466, 74),
            kCommonDd.nothing(1465, 74), kCommonDd.nothing(1464, 74), kCommonDd.nothing(1463, 74)})},
    {"OutputInformationOfOutput0GivesTwelve",
     commandBuilder<common_practice::read_analog_output_information>,
     {allArrays, 0, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none, none, none, none},
     twice({kCommonDd.nothing(1904, 63), kCommonDd.nothing(1903, 63), kCommonDd.nothing(1902, 63),
            kCommonDd.nothing(1901, 63), kCommonDd.nothing(1900, 63), kCommonDd.nothing(1899, 63)})},
    {"OutputInformationOfATotalGivesSix",
     commandBuilder<common_practice::read_analog_output_information>,
     {[](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); }, 1, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none, none, none, none},
     {kCommonDd.nothing(1904, 63), kCommonDd.nothing(1903, 63), kCommonDd.nothing(1902, 63),
      kCommonDd.nothing(1901, 63), kCommonDd.nothing(1900, 63), kCommonDd.nothing(1899, 63)}},
    {"OutputValuesOfOutput0",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     {allArrays, 0, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     twice({kCommonDd.nothing(1744, 63), kCommonDd.nothing(1743, 63), kCommonDd.nothing(1742, 63)})},
    {"OutputValuesOfOutput3SelectTheTertiaryVariable",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     {allArrays, 3, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", "tv.ANALOG_UNITS", "tv.ANALOG_VALUE", "tv.PERCENT_RANGE"},
     {}},
    {"OutputValuesOfATotal",
     commandBuilder<common_practice::read_analog_output_and_percent_of_range>,
     {[](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); }, 1, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     {kCommonDd.nothing(1744, 63), kCommonDd.nothing(1743, 63), kCommonDd.nothing(1742, 63)}},
    {"DynamicVariablesWithATotalAsPv",
     commandBuilder<common_practice::read_dynamic_variables_and_pv_analog_output>,
     {[](ReferenceWorld& w) { pvWith(w, membersBut(kAnalogOutputMembers)); }, 1, 0},
     {},
     {"response_code", "device_status", none, none, "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE", "sv.DIGITAL_UNITS",
      "sv.DIGITAL_VALUE", "tv.DIGITAL_UNITS", "tv.DIGITAL_VALUE", "qv.DIGITAL_UNITS", "qv.DIGITAL_VALUE"},
     {kCommonDd.nothing(1773, 85), kCommonDd.nothing(1773, 48)}},
    {"DynamicVariablesWithoutElementThree",
     commandBuilder<common_practice::read_dynamic_variables_and_pv_analog_output>,
     {[](ReferenceWorld& w) {
          // Element 3 is left out, while pv, sv and qv keep all their members.
          for (const char16_t* c : {u"pv", u"sv", u"qv"}) w.collectionOfVariables(c, kMembers);
          // Only the tv items at 1776 fail, each reported twice. The analog items at 1773 name pv
          // because element 1 exists and the analog output code is 1.
          w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {4, u"qv"}});
      },
      1, 0},
     {},
     {"response_code", "device_status", "pv.ANALOG_UNITS", "pv.ANALOG_VALUE", "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE",
      "sv.DIGITAL_UNITS", "sv.DIGITAL_VALUE", none, none, "qv.DIGITAL_UNITS", "qv.DIGITAL_VALUE"},
     twice({kCommonDd.nothing(1776, 86), kCommonDd.nothing(1776, 48)})},
    {"EndpointsOfOutput0",
     commandBuilder<common_practice::read_analog_output_endpoint_values>,
     {allArrays, 0, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     twice({kCommonDd.nothing(2163, 63), kCommonDd.nothing(2162, 63), kCommonDd.nothing(2161, 63)})},
    {"UpperEndpointNotAVariable",
     commandBuilder<common_practice::read_analog_output_endpoint_values>,
     {[](ReferenceWorld& w) {
          // units and lower are plain variables, so the members that refer to them resolve.
          w.variable(u"units");
          w.variable(u"lower");
          // An empty collection, used where a variable is required.
          w.collection(u"nested", {});
          // pv is built by hand with only three members, so only the 2162 reference fails,
          // reported once by notAVariable.
          w.collection(u"pv", {{u"ANALOG_UNITS", u"units"},
                               {u"UPPER_ENDPOINT_VALUE", u"nested", KindCollection},
                               {u"LOWER_ENDPOINT_VALUE", u"lower"}});
          // Only element 1 exists, and an analog output code of 1 selects it. The expected names
          // show that resolved items carry the names of the variables the members refer to,
          // "units" and "lower".
          w.array(u"dynamic_variables", {{1, u"pv"}});
      },
      1, 0},
     {"analog_output_code"},
     {"response_code", "device_status", "analog_output_code", "units", none, "lower"},
     {kCommonDd.notAVariable(2162, 63)}},
    {"AnalogDampingOfOutput0",
     commandBuilder<common_practice::write_analog_output_analog_damping_value>,
     {allArrays, 0, 0},
     {"analog_output_code", none},
     {"response_code", "device_status", "analog_output_code", none},
     twice({kCommonDd.nothing(1929, 63), kCommonDd.nothing(1935, 63)})},
    {"OutputRangeOfOutput0GivesTwelve",
     commandBuilder<common_practice::write_analog_output_range_values>,
     {allArrays, 0, 0},
     {"analog_output_code", none, none, none},
     {"response_code", "device_status", "analog_output_code", none, none, none},
     twice({kCommonDd.nothing(1966, 63), kCommonDd.nothing(1965, 63), kCommonDd.nothing(1964, 63),
            kCommonDd.nothing(1974, 63), kCommonDd.nothing(1973, 63), kCommonDd.nothing(1972, 63)})},
    {"FixedOutputOfOutput0GivesEight",
     commandBuilder<common_practice::enter_exit_fixed_analog_output_mode>,
     {allArrays, 0, 0},
     {"analog_output_code", none, none},
     {"response_code", "device_status", "analog_output_code", none, none},
     twice({kCommonDd.nothing(2008, 63), kCommonDd.nothing(2007, 63), kCommonDd.nothing(2015, 63),
            kCommonDd.nothing(2014, 63)})},
    {"OutputZeroTrimOfOutput0GivesEight",
     commandBuilder<common_practice::trim_analog_output_zero>,
     {allArrays, 0, 0},
     {"analog_output_code", none, none},
     {"response_code", "device_status", "analog_output_code", none, none},
     twice({kCommonDd.nothing(2046, 63), kCommonDd.nothing(2045, 63), kCommonDd.nothing(2053, 63),
            kCommonDd.nothing(2052, 63)})},
    {"OutputGainTrimOfOutput5GivesEight",
     commandBuilder<common_practice::trim_analog_output_gain>,
     {allArrays, 5, 0},
     {"analog_output_code", none, none},
     {"response_code", "device_status", "analog_output_code", none, none},
     twice({kCommonDd.nothing(2085, 63), kCommonDd.nothing(2084, 63), kCommonDd.nothing(2092, 63),
            kCommonDd.nothing(2091, 63)})},
    {"PlainItemsNeverLookAnythingUp",
     commandBuilder<common_practice::read_additional_transmitter_status>,
     {[](ReferenceWorld&) {}, 1, 0},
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

// Runs the resolution test once for each ResolutionCase in kResolutions.
class CommonPracticeResolution : public CommonPracticeCommands, public ::testing::WithParamInterface<ResolutionCase> {};

// Builds one command in the case's world and checks names and reports through expectResolved.
TEST_P(CommonPracticeResolution, ReportsWhatItDoesNotFindAndKeepsEveryItemInPlace) {
    // Holds a reference to the current case for its world, builder and expectations.
    const ResolutionCase& c = GetParam();
    {
        // w exists only within this block, so the layout is finished before the values are set and
        // the build runs.
        ReferenceWorld w(*host);
        // The index variables are declared in every case, so both index names resolve even when
        // the layout adds nothing, as in PlainItemsNeverLookAnythingUp.
        indexVariables(w);
        // The case's own layout comes after them and may add arrays, collections and variables.
        c.world.lay(w);
    }
    // Set for every case, including cases whose command reads no index; those values then have no
    // effect.
    host->set_value(u"analog_output_code", Variant::i4(c.world.analogOutput));
    // For example 52 in UnitsOfCode52SelectNoElement selects no element of transmitter_variables.
    host->set_value(u"transmitter_variable_code", Variant::i4(c.world.transmitterVariable));
    // Failures are reported, not returned, so S_OK is still required.
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    // A failed reference never drops or splits the transaction: exactly one is built.
    EXPECT_EQ(transactionsOf(*command).size(), 1u);
    // Compares request and reply names with the case, using none for failed items, and the reports
    // with its messages.
    expectResolved(*host, *command, c);
}

// The same prefix, CommonPractice, as the command suite, with names taken from the resolution
// cases.
INSTANTIATE_TEST_SUITE_P(CommonPractice, CommonPracticeResolution, ::testing::ValuesIn(kResolutions), ByName{});

// Each build reads the index variable's value at that moment: built again after the value
// changed, the command names the members of the element now selected.
TEST_F(CommonPracticeCommands, EachBuildFollowsTheIndexVariablesCurrentValue) {
    // Lays out the complete world. The loop below replaces the index values that it sets.
    tableWorld(*host);
    // One case for each index variable.
    struct Case {
        // The builder whose request ends with an item indexed by variable.
        shell::CmdBuilder builder;
        // The index variable that the builder reads.
        const char16_t* variable;
        // The two values set one after the other; each must select an existing element.
        LONG first, second;
        // Both names describe the last request item, which is also the reply's last item.
        std::string firstName, secondName;  // the request's last item
    };
    // enter_exit_fixed_analog_output_mode reads analog_output_code;
    // write_transmitter_variable_units reads transmitter_variable_code.
    const Case cases[] = {
        {commandBuilder<common_practice::enter_exit_fixed_analog_output_mode>, u"analog_output_code", 1, 2,
         "pv.ANALOG_VALUE", "sv.ANALOG_VALUE"},
        {commandBuilder<common_practice::write_transmitter_variable_units>, u"transmitter_variable_code", 0, 1,
         "code0.DIGITAL_UNITS", "code1.DIGITAL_UNITS"},
    };
    // Each case is checked on its own, with built starting empty for each.
    for (const Case& c : cases) {
        std::vector<std::string> built;
        // Two builds per case, one for each value, in this order.
        for (LONG value : {c.first, c.second}) {
            // The new value is set before the build, and the build is expected to read it at that
            // moment.
            host->set_value(c.variable, Variant::i4(value));
            // A fresh command for each build, so the second result cannot come from the first
            // build's items.
            auto cmd = make_com<Command>(*host);
            // ASSERT stops the test if a build fails, before namesOf reads a transaction.
            ASSERT_EQ(buildCommand(*host, c.builder, *cmd), S_OK);
            // Each build yields one transaction, the one named by onlyTransaction.
            auto& t = onlyTransaction(*cmd);
            // The last request item is the indexed element, whose name shows which element was
            // selected.
            built.push_back(namesOf(t.request).back());
            // The reply's last item must resolve to the same variable as the request's.
            EXPECT_EQ(namesOf(t.reply).back(), built.back());
        }
        // With analog_output_code 1 and then 2, the names are pv.ANALOG_VALUE and then
        // sv.ANALOG_VALUE. With transmitter_variable_code 0 and then 1, they are
        // code0.DIGITAL_UNITS and then code1.DIGITAL_UNITS.
        EXPECT_EQ(built, (std::vector<std::string>{c.firstName, c.secondName}));
    }
    // All four builds resolve fully, so nothing is logged.
    EXPECT_TRUE(host->error_log().messages.empty());
}

// The kernel is relied on to know the index variables: where it knows one not, the build
// ends with E_POINTER at that lookup, having reported nothing.
TEST_F(CommonPracticeCommands, AnIndexVariableTheKernelDoesNotKnowEndsTheBuild) {
    {
        // Lays out both arrays but never declares analog_output_code or transmitter_variable_code.
        ReferenceWorld w(*host);
        // The arrays are complete, so the index lookup is the only thing that can fail.
        dynamicVariables(w);
        transmitterVariables(w);
    }
    // write_transmitter_variable_units reads transmitter_variable_code and ends with E_POINTER.
    EXPECT_EQ(buildCommand(*host, commandBuilder<common_practice::write_transmitter_variable_units>, *command),
              E_POINTER);
    // trim_analog_output_zero covers analog_output_code with the same command object; it too ends
    // with E_POINTER.
    EXPECT_EQ(buildCommand(*host, commandBuilder<common_practice::trim_analog_output_zero>, *command), E_POINTER);
    // The return value is the only sign of the failure: the error log stays empty after both
    // builds.
    EXPECT_TRUE(host->error_log().messages.empty());
}

// In the package, each command answers under its name, also before the arrays it reads exist.
class CommonPracticeCommandsInThePackage : public PackageTest {};

// Checks every command in kCommands under its name, in a PackageTest host where this test lays out
// no arrays.
TEST_F(CommonPracticeCommandsInThePackage, ComputesEachCommandByName) { expectBoundToTheirNames(*host, kCommands); }

}  // namespace
