/*
 * Checks how the device-specific command builders fill a command: its number, operation,
 * transactions, response codes and the variables behind indexed or tertiary references. kCommands
 * gives each command's builder, number, operation, request and reply items per transaction, and
 * response codes with their type and description key; kDescriptions maps each key to its
 * translated text. DeviceCommand builds each case into the fixture's command and hands both tables
 * to expectBuilt. DeviceResolution changes the world or an index variable after
 * world->everything(), then compares the names the first transaction references and the messages
 * reported. The remaining tests cover rebuilding after an index change, the kernel call order at
 * one indexed site, an unknown index variable, building twice and binding each builder to its
 * name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "command_case.h"
#include "items/commands/commands.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;
using namespace command_tests;

namespace {

// The test's data item, not the host's item object.
using command_tests::Item;

// Every description, by its English text.
const Descriptions kDescriptions = {
    {"No specific error",
     u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {"Field device specific error",
     u"Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {"Access restricted", u"Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    {"Too few data bytes received",
     u"Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|tadasiku "
     u"tuusinnsaremasenndesita"},
    {"In write protect mode",
     u"In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {"Invalid flange type",
     u"Invalid flange type|fr|Mauvais type de bride|de|Ungült.Flansch Typ|kt|mukouna hurannzitaipudesu"},
    {"Invalid liner material code",
     u"Invalid liner material code|fr|Mauvais code matière revêtement|de|Ungült.Code:Beschichtung|kt|mukouna "
     u"raininnguzaisitu ko-dodesu"},
    {"Invalid sensor material code",
     u"Invalid sensor material code|fr|Mauvais code matière capteur|de|Ungült.Code:Sensor Werkstoff|kt|mukouna "
     u"sennsa-zaisitu ko-dodesu"},
    {"Invalid sensor type code", u"Invalid sensor type code|de|Falscher Sensor Typ Code|fr|Code type capteur invalide"},
    {"Special units mass conversion number out of range",
     u"Special units mass conversion number out of range|de|Spezial Masse Einheiten, Umrechnungszahl "
     u"Bereichsüberschreitung|fr|Facteur de conversion unité spéciale masse hors limites"},
    {"Invalid base mass time unit",
     u"Invalid base mass time unit|fr|Mauvaise unité de base masse/temps|de|Ungül.Einh: Zeitbasis Masse|kt|mukouna "
     u"kihonn situryou zikann tannidesu"},
    {"Invalid base flow unit",
     u"Invalid base flow unit|fr|Mauvaise unité de base débit|de|Ungült. Masseeinheit|kt|mukouna kihonn ryuuryou "
     u"tannidesu"},
    {"Invalid selection", u"Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
    {"Invalid Custody Transfer Totalizer Option",
     u"Invalid Custody Transfer Totalizer Option|de|Ungültige Eichamtl Transfer Zähler Option|fr|Option totalisateur "
     u"Métrologie Légale invalide"},
    {"Frequency out of range", u"Frequency out of range|de|Frequenz Bereichsüberschreitung|fr|Fréquence hors limites"},
    {"Flow rate factor out of range",
     u"Flow rate factor out of range|de|Durchflussfaktor Bereichsüberschreitung|fr|Facteur débit hors limites"},
    {"Pulses/Unit out of range|135",
     u"Pulses/Unit out of range|de|Impulse/Einheit Bereichsüberschreitung|fr|Nb impuls/unité hors limites"},
    {"Units/Pulse out of range|135",
     u"Units/Pulse out of range|de|Einheiten/Impulse Bereichsüberschreitung|fr|Poids d'impulsion hors limites"},
    {"Invalid Polarity", u"Invalid Polarity|fr|Polarité non valide|de|Ungültige Polarität"},
    {"Power out of range", u"Power out of range|fr|Alimentation hors limites|de|SpannVers ausserh Ber"},
    {"Flow switch setpoint value out-of-range",
     u"Flow switch setpoint value out-of-range|de|Durchfl. Grenzwert Überschreitung|fr|Valeur de seuil du contacteur "
     u"de débit hors limites"},
    {"Special units volume conversion number out of range",
     u"Special units volume conversion number out of range|de|Spezial Volumen Einheiten, Umrechnungszahl "
     u"Bereichsüberschreitung|fr|Facteur de conversion unité spéciale volume hors limites"},
    {"Invalid base volume time unit",
     u"Invalid base volume time unit|fr|Mauvaise unité de base vol/temps|de|Ungül.Einh: Zeitbasis Volumen|kt|mukouna "
     u"kihonn taiseki zikann tannidesu"},
    {"Invalid base volume flow unit",
     u"Invalid base volume flow unit|fr|Mauvaise unité de base vol|de|Ungültige Volumeneinheit|kt|mukouna kihonn "
     u"taiseki ryuuryou tannidesu"},
    {"Value was too high", u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {"Value was too low", u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {"FO Disabled", u"FO Disabled|fr|Sortie impulsions désactivée|de|FO deaktiviert"},
    {"DI index out-of-range", u"DI index out-of-range|fr|Index ETOR hors limites|de|DI Index ausserhalb des Bereichs"},
    {"DI assignment out-of-range",
     u"DI assignment out-of-range|fr|Affectation ETOR hors limites|de|DI Zuweisung ausserhalb des Bereichs"},
    {"DI polarity out-of-range",
     u"DI polarity out-of-range|fr|Niveau d'activation de l'entrée TOR hors limites|de|DI Polarität ausserh Ber"},
    {"DI Disabled", u"DI Disabled|fr|Entrée TOR désactivée|de|DI deaktiviert"},
    {"DI action invalid", u"DI action invalid|fr|Action entrée TOR non valable|de|DI Aktion ungültig"},
    {"Scaling Method out of range",
     u"Scaling Method out of range|fr|Mode de réglage hors limites|de|Skalierart ausserh Ber"},
    {"Freq Factor out of range",
     u"Freq Factor out of range|fr|Facteur fréquence hors limites|de|Freq Fakt ausserh Ber"},
    {"Flow Rate Factor out of range",
     u"Flow Rate Factor out of range|fr|Facteur débit hors limites|de|Durchfl Fakt ausserh Ber"},
    {"Pulses/Unit out of range|153",
     u"Pulses/Unit out of range|fr|Nombre d'impulsions/unité hors limites|de|Pulse/Einh ausserh Ber"},
    {"Units/Pulse out of range|153",
     u"Units/Pulse out of range|fr|Poids d'impulsion hors limites|de|Einh/Pulse ausserh Ber"},
    {"K Factor out of range", u"K Factor out of range|fr|Facteur K hors limites|de|K Factor ausserh Ber"},
    {"Flow Rate Units out of range",
     u"Flow Rate Units out of range|fr|Unité débit hors limites|de|Durchfl Einh ausserh Ber"},
    {"Incorrect format", u"Incorrect format|fr|Format incorrect|de|Falsches Format|kt|fwo-maltutoga tigaimasu"},
    {"Density high limit out of range",
     u"Density high limit out of range|de|Dichte-Obergrenze Bereichsüberschreitung|fr|Limite haute écoulement "
     u"biphasique hors limites"},
    {"Density low limit out of range",
     u"Density low limit out of range|de|Dichte-Untergrenze Bereichsüberschreitung|fr|Limite basse écoulement "
     u"biphasique hors limites"},
    {"Slug duration out of range",
     u"Slug duration out of range|de|Schwalldauer Bereichsüberschreitung|fr|Durée écoulement biphasique hors limites"},
    {"Density cutoff out of range",
     u"Density cutoff out of range|fr|Seuil coupure Mvol hors limites|de|Dichteabbruch ausserhalb de Bereichs"},
    {"Invalid density cutoff units",
     u"Invalid density cutoff units|fr|Unité seuil coupure Mvol non valide|de|Ungültige Einheiten Dichteabbruch"},
    {"Printer Type invalid", u"Printer Type invalid|fr|Type d'imprimante non valable|de|Druckertyp ungültig"},
    {"Data Bits out of range",
     u"Data Bits out of range|fr|Nombre de bits de données hors limites|de|Data Bits ausserh Ber"},
    {"Density Temp. Gradient out-of-range",
     u"Density Temp. Gradient out-of-range|de|Dichte Temp. Bereichsüberschreitung|fr|DTG hors limites"},
    {"Density Frequency Constant 1 out-of-range",
     u"Density Frequency Constant 1 out-of-range|de|Dichte Freq. Konst. 1 Bereichsüberschreitung|fr|DFQ1 hors limites"},
    {"Density Frequency Constant 2 out-of-range",
     u"Density Frequency Constant 2 out-of-range|de|Dichte Freq. Konst. 2 Bereichsüberschreitung|fr|DFQ2 hors limites"},
    {"Flow Temperature Constant out-of-range",
     u"Flow Temperature Constant out-of-range|de|Mediumtemp. Konst. Bereichsüberschreitung|fr|FTG hors limites"},
    {"Flow Frequency Constant out-of-range",
     u"Flow Frequency Constant out-of-range|de|DurchflussFreq. Konst. Bereichsüberschreitung|fr|FFQ hors limites"},
    {"Maximum zeroing time out of range",
     u"Maximum zeroing time out of range|de|Nullpunktjustierung Bereichsüberschreitung|fr|Durée maximum auto-zéro hors "
     u"limites"},
    {"Maximum pulse width out of range",
     u"Maximum pulse width out of range|de|Max. Pulseweite Bereichsüberschreitung|fr|Largeur maximum d'impulsion hors "
     u"limites"},
    {"DO index out-of-range",
     u"DO index out-of-range|de|Binär Index Bereichsüberschreitung|fr|Index STOR hors limites"},
    {"DO polarity out-of-range",
     u"DO polarity out-of-range|fr|Polarité de la sortie TOR hors limites|de|DO Polarität ausserh Ber"},
    {"Fault Indication Invalid",
     u"Fault Indication Invalid|de|Störanzeige ungültig|fr|Indication de défaut non valide"},
    {"DO state out-of-range", u"DO state out-of-range|fr|Etat STOR hors limites|de|DO Status ausserhalb des Bereichs"},
    {"DO Disabled", u"DO Disabled|fr|Sortie TOR désactivée|de|DO deaktiviert"},
};

// With `dynamic_variables` element 3 referring to `mass_flow`, `di_index` and `do_index` at 0.
const CommandCase kCommands[] = {
    {"read_static_data_material_and_sensor",
     commandBuilder<device_commands::read_static_data_material_and_sensor>,
     128,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("zdv_flange_type"), c(250), c(250), c(250), v("liner_matl"),
        v("sensor_model"), v("sensor_matl"), v("sens_type_code")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_static_data_material_and_sensor",
     commandBuilder<device_commands::write_static_data_material_and_sensor>,
     129,
     1,
     {{{v("zdv_flange_type"), c(250), c(250), c(250), v("liner_matl"), v("sensor_model"), v("sensor_matl"),
        v("sens_type_code")},
       {v("response_code"), v("device_status"), v("zdv_flange_type"), c(250), c(250), c(250), v("liner_matl"),
        v("sensor_model"), v("sensor_matl"), v("sens_type_code")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Invalid flange type"},
      {10, 3, "Invalid liner material code"},
      {11, 3, "Invalid sensor material code"},
      {12, 3, "Invalid sensor type code"},
      {16, 4, "Access restricted"}}},
    {"read_static_data_special_mass_units",
     commandBuilder<device_commands::read_static_data_special_mass_units>,
     130,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("sp_mass"), v("sp_mass_time"), v("sp_mass_fact"),
        v("sp_mass_rate_text"), v("sp_mass_total_text")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"read_static_data_setup_parameters",
     commandBuilder<device_commands::read_static_data_setup_parameters>,
     131,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("met_direct"), v("slughi"), v("sluglo"), v("output_opt_brd"),
        v("slug_duration"), v("dens_digital_cutoff"), inf("dens_digital_units"), v("cust_trans_totalizer_reset")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"read_flocal_number",
     commandBuilder<device_commands::read_flocal_number>,
     132,
     0,
     {{{}, {v("response_code"), v("device_status"), v("flocal")}},
      {{}, {v("response_code"), v("device_status"), v("fcf")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_data_special_mass_units",
     commandBuilder<device_commands::write_data_special_mass_units>,
     133,
     1,
     {{{v("sp_mass"), v("sp_mass_time"), v("sp_mass_fact"), v("sp_mass_rate_text"), v("sp_mass_total_text")},
       {v("response_code"), v("device_status"), v("sp_mass"), v("sp_mass_time"), v("sp_mass_fact"),
        v("sp_mass_rate_text"), v("sp_mass_total_text")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {11, 3, "Special units mass conversion number out of range"},
      {12, 3, "Invalid base mass time unit"},
      {13, 3, "Invalid base flow unit"},
      {16, 4, "Access restricted"}}},
    {"write_direction_configuration",
     commandBuilder<device_commands::write_direction_configuration>,
     134,
     1,
     {{{v("met_direct"), v("cust_trans_totalizer_reset")},
       {v("response_code"), v("device_status"), v("met_direct"), v("cust_trans_totalizer_reset")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {8, 3, "Invalid Custody Transfer Totalizer Option"},
      {16, 4, "Access restricted"}}},
    {"write_frequency_output_factors",
     commandBuilder<device_commands::write_frequency_output_factors>,
     135,
     1,
     {{{v("fo_scaling_method"), v("mass_flow_hzfreq"), inf("mass_flow_digital_units"), v("mass_flow_hzrate"),
        v("mass_flow_p_u"), v("mass_flow_u_p"), v("fo_polarity"), v("fo_power")},
       {v("response_code"), v("device_status"), v("fo_scaling_method"), v("mass_flow_hzfreq"),
        inf("mass_flow_digital_units"), v("mass_flow_hzrate"), v("mass_flow_p_u"), v("mass_flow_u_p"), v("fo_polarity"),
        v("fo_power")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Frequency out of range"},
      {10, 3, "Flow rate factor out of range"},
      {11, 3, "Pulses/Unit out of range|135"},
      {12, 3, "Units/Pulse out of range|135"},
      {13, 3, "Invalid Polarity"},
      {15, 3, "Power out of range"},
      {16, 4, "Access restricted"}}},
    {"read_frequency_output_factors",
     commandBuilder<device_commands::read_frequency_output_factors>,
     136,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("fo_scaling_method"), v("mass_flow_hzfreq"),
        inf("mass_flow_digital_units"), v("mass_flow_hzrate"), v("mass_flow_p_u"), v("mass_flow_u_p"), v("fo_polarity"),
        v("fo_power")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"read_misc_vedu_parameters",
     commandBuilder<device_commands::read_misc_vedu_parameters>,
     137,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("polling_address"), v("response_preambles"),
        v("burst_variable_code_1"), v("burst_variable_code_2"), v("burst_variable_code_3"), v("burst_variable_code_4"),
        v("burst_command_number")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"read_flow_switch_setpoint",
     commandBuilder<device_commands::read_flow_switch_setpoint>,
     138,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("flow_switch_setpoint"), inf("mass_flow_digital_units"),
        v("flow_switch_variable_assignment")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_flow_switch_setpoint",
     commandBuilder<device_commands::write_flow_switch_setpoint>,
     139,
     1,
     {{{v("flow_switch_setpoint"), inf("mass_flow_digital_units"), v("flow_switch_variable_assignment")},
       {v("response_code"), v("device_status"), v("flow_switch_setpoint"), inf("mass_flow_digital_units"),
        v("flow_switch_variable_assignment")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 3, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Flow switch setpoint value out-of-range"},
      {16, 4, "Access restricted"}}},
    {"read_static_data_special_volume_units",
     commandBuilder<device_commands::read_static_data_special_volume_units>,
     140,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("sp_volume"), v("sp_volume_time"), v("sp_volume_fact"),
        v("sp_volume_rate_text"), v("sp_volume_total_text")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_data_special_volume_units",
     commandBuilder<device_commands::write_data_special_volume_units>,
     141,
     1,
     {{{v("sp_volume"), v("sp_volume_time"), v("sp_volume_fact"), v("sp_volume_rate_text"), v("sp_volume_total_text")},
       {v("response_code"), v("device_status"), v("sp_volume"), v("sp_volume_time"), v("sp_volume_fact"),
        v("sp_volume_rate_text"), v("sp_volume_total_text")}}},
     {{0, 0, "No specific error"},
      {5, 3, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {11, 3, "Special units volume conversion number out of range"},
      {12, 3, "Invalid base volume time unit"},
      {13, 3, "Invalid base volume flow unit"},
      {16, 4, "Access restricted"}}},
    {"enter_fixed_freq_mode",
     commandBuilder<device_commands::enter_fixed_freq_mode>,
     145,
     2,
     {{{v("fixfreq")}, {v("response_code"), v("device_status"), v("fixfreq")}}},
     {{0, 0, "No specific error"},
      {3, 3, "Value was too high"},
      {4, 3, "Value was too low"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {8, 4, "FO Disabled"},
      {16, 4, "Access restricted"}}},
    {"zdv_totalizer_control",
     commandBuilder<device_commands::zdv_totalizer_control>,
     146,
     2,
     {{{v("totctl")}, {v("response_code"), v("device_status"), v("totctl")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {16, 4, "Access restricted"}}},
    {"read_discrete_input_assignment",
     commandBuilder<device_commands::read_discrete_input_assignment>,
     147,
     0,
     {{{idx("di_index")}, {v("response_code"), v("device_status"), idx("di_index"), v("di1_polarity")}}},
     {{0, 0, "No specific error"},
      {6, 6, "Field device specific error"},
      {9, 3, "DI index out-of-range"},
      {16, 4, "Access restricted"}}},
    {"write_discrete_input_assignment",
     commandBuilder<device_commands::write_discrete_input_assignment>,
     148,
     1,
     {{{idx("di_index"), v("di1_polarity")},
       {v("response_code"), v("device_status"), idx("di_index"), v("di1_polarity")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "DI index out-of-range"},
      {10, 3, "DI assignment out-of-range"},
      {11, 3, "DI polarity out-of-range"},
      {16, 4, "Access restricted"}}},
    {"read_discrete_input_state",
     commandBuilder<device_commands::read_discrete_input_state>,
     149,
     0,
     {{{idx("di_index")}, {v("response_code"), v("device_status"), idx("di_index"), v("di1_state")}}},
     {{0, 0, "No specific error"},
      {6, 6, "Field device specific error"},
      {9, 3, "DI index out-of-range"},
      {10, 4, "DI Disabled"},
      {16, 4, "Access restricted"}}},
    {"read_discrete_input_action_assignment",
     commandBuilder<device_commands::read_discrete_input_action_assignment>,
     150,
     0,
     {{{inf("discrete_action_code")},
       {v("response_code"), v("device_status"), inf("discrete_action_code"), v("discrete_assignment_code")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {8, 3, "DI action invalid"},
      {16, 4, "Access restricted"}}},
    {"write_discrete_input_action_assignment",
     commandBuilder<device_commands::write_discrete_input_action_assignment>,
     151,
     1,
     {{{inf("discrete_action_code"), v("discrete_assignment_code")},
       {v("response_code"), v("device_status"), inf("discrete_action_code"), v("discrete_assignment_code")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {8, 3, "DI action invalid"},
      {9, 3, "DI assignment out-of-range"},
      {16, 4, "Access restricted"}}},
    {"read_frequency_input_factors",
     commandBuilder<device_commands::read_frequency_input_factors>,
     152,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("fi_scaling_method"), v("fi_freq_factor"), v("fi_flow_units"),
        v("fi_flow_rate_factor"), v("fi_pulsesPerUnit"), v("fi_unitsPerPulse"), v("fi_k_factor")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_frequency_input_factors",
     commandBuilder<device_commands::write_frequency_input_factors>,
     153,
     1,
     {{{v("fi_scaling_method"), v("fi_freq_factor"), v("fi_flow_units"), v("fi_flow_rate_factor"),
        v("fi_pulsesPerUnit"), v("fi_unitsPerPulse"), v("fi_k_factor")},
       {v("response_code"), v("device_status"), v("fi_scaling_method"), v("fi_freq_factor"), v("fi_flow_units"),
        v("fi_flow_rate_factor"), v("fi_pulsesPerUnit"), v("fi_unitsPerPulse"), v("fi_k_factor")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Scaling Method out of range"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Freq Factor out of range"},
      {10, 3, "Flow Rate Factor out of range"},
      {11, 3, "Pulses/Unit out of range|153"},
      {12, 3, "Units/Pulse out of range|153"},
      {13, 3, "K Factor out of range"},
      {14, 3, "Flow Rate Units out of range"},
      {16, 4, "Access restricted"}}},
    {"read_frequency_input_process_variables",
     commandBuilder<device_commands::read_frequency_input_process_variables>,
     154,
     0,
     {{{}, {v("response_code"), v("device_status"), v("fi_input_frequency")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_flow_cal_number",
     commandBuilder<device_commands::write_flow_cal_number>,
     155,
     1,
     {{{v("flocal")}, {v("response_code"), v("device_status"), v("flocal")}},
      {{v("fcf")}, {v("response_code"), v("device_status"), v("fcf")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {12, 3, "Incorrect format"},
      {16, 4, "Access restricted"}}},
    {"write_density_limits",
     commandBuilder<device_commands::write_density_limits>,
     157,
     1,
     {{{v("slughi"), v("sluglo"), v("slug_duration"), v("dens_digital_cutoff"), inf("dens_digital_units")},
       {v("response_code"), v("device_status"), v("slughi"), v("sluglo"), v("slug_duration"), v("dens_digital_cutoff"),
        inf("dens_digital_units")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Density high limit out of range"},
      {10, 3, "Density low limit out of range"},
      {11, 3, "Slug duration out of range"},
      {12, 3, "Density cutoff out of range"},
      {13, 3, "Invalid density cutoff units"},
      {16, 4, "Access restricted"}}},
    {"read_print_screen_assignment",
     commandBuilder<device_commands::read_print_screen_assignment>,
     158,
     0,
     {{{}, {v("response_code"), v("device_status"), v("print_screen_assignment")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_print_screen_assignment",
     commandBuilder<device_commands::write_print_screen_assignment>,
     159,
     1,
     {{{v("print_screen_assignment")}, {v("response_code"), v("device_status"), v("print_screen_assignment")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {16, 4, "Access restricted"}}},
    {"read_printer_setup",
     commandBuilder<device_commands::read_printer_setup>,
     160,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("printer_type"), v("data_bits"), v("lines_per_page"),
        v("number_of_tickets"), v("start_number"), v("paper_check_enable"), v("characters_per_second"),
        v("printer_buffer_size")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_printer_setup",
     commandBuilder<device_commands::write_printer_setup>,
     161,
     1,
     {{{v("printer_type"), v("data_bits"), v("lines_per_page"), v("number_of_tickets"), v("start_number"),
        v("paper_check_enable"), v("characters_per_second"), v("printer_buffer_size")},
       {v("response_code"), v("device_status"), v("printer_type"), v("data_bits"), v("lines_per_page"),
        v("number_of_tickets"), v("start_number"), v("paper_check_enable"), v("characters_per_second"),
        v("printer_buffer_size")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {8, 3, "Printer Type invalid"},
      {9, 3, "Data Bits out of range"},
      {16, 4, "Access restricted"}}},
    {"read_vorrelseries_parameters",
     commandBuilder<device_commands::read_vorrelseries_parameters>,
     164,
     0,
     {{{},
       {v("response_code"), v("device_status"), v("dens_tgco"), v("dens_fqco1"), v("dens_fqco2"), v("flow_tgco"),
        v("flow_fqco")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_vorrelseries_parameters",
     commandBuilder<device_commands::write_vorrelseries_parameters>,
     165,
     1,
     {{{v("dens_tgco"), v("dens_fqco1"), v("dens_fqco2"), v("flow_tgco"), v("flow_fqco")},
       {v("response_code"), v("device_status"), v("dens_tgco"), v("dens_fqco1"), v("dens_fqco2"), v("flow_tgco"),
        v("flow_fqco")}}},
     {{0, 0, "No specific error"},
      {5, 3, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Density Temp. Gradient out-of-range"},
      {10, 3, "Density Frequency Constant 1 out-of-range"},
      {11, 3, "Density Frequency Constant 2 out-of-range"},
      {12, 3, "Flow Temperature Constant out-of-range"},
      {13, 3, "Flow Frequency Constant out-of-range"},
      {16, 4, "Access restricted"}}},
    {"read_zeroing_time",
     commandBuilder<device_commands::read_zeroing_time>,
     167,
     0,
     {{{}, {v("response_code"), v("device_status"), v("max_zero")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_zeroing_time",
     commandBuilder<device_commands::write_zeroing_time>,
     168,
     1,
     {{{v("max_zero")}, {v("response_code"), v("device_status"), v("max_zero")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Maximum zeroing time out of range"},
      {16, 4, "Access restricted"}}},
    {"write_max_pulse_width",
     commandBuilder<device_commands::write_max_pulse_width>,
     169,
     1,
     {{{v("pulse_width")}, {v("response_code"), v("device_status"), v("pulse_width")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "Maximum pulse width out of range"},
      {16, 4, "Access restricted"}}},
    {"read_max_pulse_width",
     commandBuilder<device_commands::read_max_pulse_width>,
     170,
     0,
     {{{}, {v("response_code"), v("device_status"), v("pulse_width")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"read_discrete_output_state",
     commandBuilder<device_commands::read_discrete_output_state>,
     171,
     0,
     {{{idx("do_index")}, {v("response_code"), v("device_status"), idx("do_index"), v("do1_state")}}},
     {{0, 0, "No specific error"},
      {6, 6, "Field device specific error"},
      {9, 3, "DO index out-of-range"},
      {16, 4, "Access restricted"}}},
    {"write_discrete_output_assignment",
     commandBuilder<device_commands::write_discrete_output_assignment>,
     172,
     1,
     {{{idx("do_index"), v("do1_assignment"), v("do1_polarity"), v("do1_FaultIndication")},
       {v("response_code"), v("device_status"), idx("do_index"), v("do1_assignment"), v("do1_polarity"),
        v("do1_FaultIndication")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "DO index out-of-range"},
      {10, 3, "DO polarity out-of-range"},
      {11, 3, "Fault Indication Invalid"},
      {16, 4, "Access restricted"}}},
    {"read_discrete_output_assignment",
     commandBuilder<device_commands::read_discrete_output_assignment>,
     173,
     0,
     {{{idx("do_index")},
       {v("response_code"), v("device_status"), idx("do_index"), v("do1_assignment"), v("do1_polarity"),
        v("do1_FaultIndication")}}},
     {{0, 0, "No specific error"},
      {6, 6, "Field device specific error"},
      {9, 3, "DO index out-of-range"},
      {16, 4, "Access restricted"}}},
    {"enter_fixed_do_mode",
     commandBuilder<device_commands::enter_fixed_do_mode>,
     174,
     2,
     {{{idx("do_index"), v("do1_state")}, {v("response_code"), v("device_status"), idx("do_index"), v("do1_state")}}},
     {{0, 0, "No specific error"},
      {2, 3, "Invalid selection"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {9, 3, "DO index out-of-range"},
      {10, 3, "DO state out-of-range"},
      {11, 4, "DO Disabled"},
      {16, 4, "Access restricted"}}},
    {"read_temperature_cal_factor",
     commandBuilder<device_commands::read_temperature_cal_factor>,
     175,
     0,
     {{{}, {v("response_code"), v("device_status"), v("tempcal")}}},
     {{0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}}},
    {"write_temperature_cal_factor",
     commandBuilder<device_commands::write_temperature_cal_factor>,
     176,
     1,
     {{{v("tempcal")}, {v("response_code"), v("device_status"), v("tempcal")}}},
     {{0, 0, "No specific error"},
      {5, 6, "Too few data bytes received"},
      {6, 6, "Field device specific error"},
      {7, 4, "In write protect mode"},
      {12, 3, "Incorrect format"},
      {16, 4, "Access restricted"}}},
};

using refhost::Command;

// Fixture shared by every test here that needs a DeviceWorld: it lays the world over the host that
// CommandTest provides, and ties the world's lifetime to a single test.
class DeviceCommands : public CommandTest {
protected:
    // Runs before each test; every test then finds `world` ready, but still empty until it calls
    // everything(), tertiary() or the world's other setup methods.
    void SetUp() override {
        // The base SetUp must run first, because the world is constructed from *host, which must
        // exist by then.
        CommandTest::SetUp();
        // A fresh world per test keeps items added by one case, such as the extra collections and
        // arrays in kResolutions, out of the next.
        world = std::make_unique<DeviceWorld>(*host);
    }
    // Undoes SetUp in reverse order.
    void TearDown() override {
        // The world is dropped before the base TearDown, so it never outlives the host it was
        // built on.
        world.reset();
        CommandTest::TearDown();
    }

    // Owned here so each test can rebuild items or ask for fresh commands through
    // world->command().
    std::unique_ptr<DeviceWorld> world;
};

// Runs the same build-and-compare test once per row of kCommands.
class DeviceCommand : public DeviceCommands, public ::testing::WithParamInterface<CommandCase> {};

// For one kCommands row: the whole world is set up, the builder runs into the fixture's command,
// and every built part is compared with the row.
TEST_P(DeviceCommand, BuildsNumberOperationTransactionsAndCodes) {
    // everything() sets up the full world, so every variable named in the row can resolve.
    world->everything();
    // Both index variables go to 0 so that each indexed site picks element 0, as the comment on
    // kCommands assumes. This calls set_value directly because the index() helper is defined only
    // further down the file.
    host->set_value(u"di_index", Variant::i2(0));
    host->set_value(u"do_index", Variant::i2(0));
    // A build that does not return S_OK stops the test here, so expectBuilt never compares a
    // half-built command.
    ASSERT_EQ(buildCommand(*host, GetParam().builder, *command), S_OK);
    // expectBuilt compares number, operation, transactions and codes with the row. The description
    // lookup goes through kDescriptions, where keys such as "Pulses/Unit out of range|135" and
    // "...|153" keep apart two codes that share their English text but carry different
    // translations.
    expectBuilt(*host, *command, GetParam(), kDescriptions);
}

// ByName names each instance after its case, so a failing row shows up under its command name, for
// example write_frequency_output_factors.
INSTANTIATE_TEST_SUITE_P(Device, DeviceCommand, ::testing::ValuesIn(kCommands), ByName{});

// ---------------------------------------------------------------------------------------
// References found while the command is built.

const DdSource kCommandsDd{"C:/dd/orvik/orvikcmd_r7.dd"};

// One row of the resolution test: the world changes a case makes after everything(), then what the
// first transaction of the built command must reference and which messages the build must report.
struct ResolutionCase {
    // Test name shown through PrintTo and ByName.
    const char* name;
    // Builder under test, the same kind kCommands uses.
    shell::CmdBuilder builder;
    // Runs after world->everything(). It either sets an index variable on the host or replaces
    // collections and arrays in the world.
    std::function<void(DeviceWorld&, Host&)> world;  // after everything()
    std::vector<std::string> request;                // what the resolved request items name
    std::vector<std::string> reply;                  // and those of the reply
    // Expected messages() after the build, in order. Most missing-element cases wrap their list in
    // twice(), while cases where the element exists but its member is missing or wrong list each
    // report once.
    std::vector<std::string> messages;
};
// gtest prints parameters with this overload; printing only the name keeps failure output
// readable, since the struct holds a std::function and vectors.
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

// Sets an index variable as a two-byte integer variant, the type the index sites normally see. A
// case that needs another variant type, such as the i4 in InputStateHeldAsALong, calls set_value
// itself.
void index(Host& host, const char16_t* variable, SHORT value) { host.set_value(variable, Variant::i2(value)); }

// Where a site resolves to no item, its name appears as "(none)" at that position. Expected
// messages come from kCommandsDd's nothing() and notAVariable(). Worked example: di_index 1 makes
// read_discrete_input_assignment name di2_polarity, and do_index 2 makes
// read_discrete_output_state name do3_state. An index past the last element, such as di_index 2 or
// do_index 3, yields "(none)". An empty dynamic_variables leaves the five per-flow items of
// write_frequency_output_factors unresolved in both request and reply, while fo_scaling_method,
// fo_polarity and fo_power still resolve.
const ResolutionCase kResolutions[] = {
    {"InputPolarityOfTheSecondInput",
     commandBuilder<device_commands::read_discrete_input_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"di_index", 1); },
     {},
     {"di2_polarity"},
     {}},
    {"BothPolarityItemsFollowTheIndex",
     commandBuilder<device_commands::write_discrete_input_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"di_index", 1); },
     {"di2_polarity"},
     {"di2_polarity"},
     {}},
    {"InputStateHeldAsALong",
     commandBuilder<device_commands::read_discrete_input_state>,
     [](DeviceWorld&, Host& h) { h.set_value(u"di_index", Variant::i4(1)); },
     {},
     {"di2_state"},
     {}},
    {"NoSuchInputReportsTheReadSiteTwice",
     commandBuilder<device_commands::read_discrete_input_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"di_index", 2); },
     {},
     {"(none)"},
     twice({kCommandsDd.nothing(513, 29)})},
    {"NoSuchInputReportsRequestSiteThenReplySite",
     commandBuilder<device_commands::write_discrete_input_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"di_index", 2); },
     {"(none)"},
     {"(none)"},
     twice({kCommandsDd.nothing(534, 29), kCommandsDd.nothing(540, 29)})},
    {"AnIndexWithoutAValueSelectsNoInput",
     commandBuilder<device_commands::read_discrete_input_state>,
     [](DeviceWorld&, Host&) {},
     {},
     {"(none)"},
     twice({kCommandsDd.nothing(571, 66)})},
    {"InputWithoutTheMemberReportsOnce",
     commandBuilder<device_commands::read_discrete_input_state>,
     [](DeviceWorld& w, Host& h) {
         // di_3_setup has only a POLARITY member, so the state member read_discrete_input_state
         // looks for is missing.
         w.collection(u"di_3_setup", {{u"POLARITY", u"di1_polarity"}});
         // Element 0 of di_setup now points at that reduced collection instead of the one
         // everything() set up.
         w.array(u"di_setup", {{0, u"di_3_setup"}});
         // Index 0 picks the replaced element. The expected reply is "(none)", with one report and
         // no twice().
         index(h, u"di_index", 0);
     },
     {},
     {"(none)"},
     {kCommandsDd.nothing(571, 66)}},
    {"InputMemberThatIsNoVariable",
     commandBuilder<device_commands::read_discrete_input_assignment>,
     [](DeviceWorld& w, Host& h) {
         // POLARITY names a collection (KindCollection) instead of a variable, so the polarity
         // site finds an item of the wrong kind, not a missing one.
         w.collection(u"di_3_setup", {{u"POLARITY", u"di_2_setup", KindCollection}});
         // Element 0 of di_setup points at that collection.
         w.array(u"di_setup", {{0, u"di_3_setup"}});
         // Selects element 0. The expected result is "(none)", reported through notAVariable
         // instead of nothing.
         index(h, u"di_index", 0);
     },
     {},
     {"(none)"},
     {kCommandsDd.notAVariable(513, 29)}},
    {"ThirdOutputState",
     commandBuilder<device_commands::read_discrete_output_state>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 2); },
     {},
     {"do3_state"},
     {}},
    {"SecondOutputAssignmentPolarityAndFault",
     commandBuilder<device_commands::write_discrete_output_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 1); },
     {"do2_assignment", "do2_polarity", "do2_FaultIndication"},
     {"do2_assignment", "do2_polarity", "do2_FaultIndication"},
     {}},
    {"ThirdOutputFixed",
     commandBuilder<device_commands::enter_fixed_do_mode>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 2); },
     {"do3_state"},
     {"do3_state"},
     {}},
    {"NoSuchOutputState",
     commandBuilder<device_commands::read_discrete_output_state>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 3); },
     {},
     {"(none)"},
     twice({kCommandsDd.nothing(1096, 66)})},
    {"NoSuchOutputWrittenGivesTwelveReports",
     commandBuilder<device_commands::write_discrete_output_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 3); },
     {"(none)", "(none)", "(none)"},
     {"(none)", "(none)", "(none)"},
     twice({kCommandsDd.nothing(1118, 29), kCommandsDd.nothing(1117, 29), kCommandsDd.nothing(1116, 66),
            kCommandsDd.nothing(1125, 29), kCommandsDd.nothing(1124, 29), kCommandsDd.nothing(1123, 66)})},
    {"NoSuchOutputRead",
     commandBuilder<device_commands::read_discrete_output_assignment>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 3); },
     {},
     {"(none)", "(none)", "(none)"},
     twice({kCommandsDd.nothing(1155, 58), kCommandsDd.nothing(1155, 29), kCommandsDd.nothing(1154, 66)})},
    {"NoSuchOutputFixed",
     commandBuilder<device_commands::enter_fixed_do_mode>,
     [](DeviceWorld&, Host& h) { index(h, u"do_index", 3); },
     {"(none)"},
     {"(none)"},
     twice({kCommandsDd.nothing(1175, 66), kCommandsDd.nothing(1180, 66)})},
    {"OutputWithoutFaultAndWithAPolarityThatIsNoVariable",
     commandBuilder<device_commands::read_discrete_output_assignment>,
     [](DeviceWorld& w, Host& h) {
         // do_4_setup has no fault-indication member and a POLARITY that is a collection.
         // ASSIGNMENT is the only member that still resolves, to do1_assignment.
         w.collection(u"do_4_setup",
                      {{u"ASSIGNMENT", u"do1_assignment"}, {u"POLARITY", u"do_2_setup", KindCollection}});
         // Element 0 of do_setup points at the reduced collection.
         w.array(u"do_setup", {{0, u"do_4_setup"}});
         // Index 0 selects it. The reply then reads do1_assignment, "(none)", "(none)", with one
         // nothing and one notAVariable report.
         index(h, u"do_index", 0);
     },
     {},
     {"do1_assignment", "(none)", "(none)"},
     {kCommandsDd.nothing(1155, 58), kCommandsDd.notAVariable(1155, 29)}},
    {"TertiaryWithoutElementGivesTwentyReports",
     commandBuilder<device_commands::write_frequency_output_factors>,
     [](DeviceWorld& w, Host&) { w.array(u"dynamic_variables", {}); },
     {"fo_scaling_method", "(none)", "(none)", "(none)", "(none)", "(none)", "fo_polarity", "fo_power"},
     {"fo_scaling_method", "(none)", "(none)", "(none)", "(none)", "(none)", "fo_polarity", "fo_power"},
     twice({kCommandsDd.nothing(245, 48), kCommandsDd.nothing(244, 48), kCommandsDd.nothing(243, 48),
            kCommandsDd.nothing(242, 48), kCommandsDd.nothing(241, 48), kCommandsDd.nothing(257, 48),
            kCommandsDd.nothing(256, 48), kCommandsDd.nothing(255, 48), kCommandsDd.nothing(254, 48),
            kCommandsDd.nothing(253, 48)})},
    {"TertiaryOfAnotherFlow",
     commandBuilder<device_commands::read_frequency_output_factors>,
     [](DeviceWorld& w, Host&) {
         // vol_flow gets variables for all five members the frequency output commands look up.
         w.withVariables(u"vol_flow", {{u"HZFREQ", u"vol_flow_hzfreq"},
                                       {u"DIGITAL_UNITS", u"vol_flow_digital_units"},
                                       {u"HZRATE", u"vol_flow_hzrate"},
                                       {u"PULSES_UNIT", u"vol_flow_p_u"},
                                       {u"UNITS_PULSE", u"vol_flow_u_p"}});
         // dynamic_variables element 3 is the one the frequency output sites follow, so pointing
         // it at vol_flow swaps every mass_flow_* name in the reply for its vol_flow_* counterpart
         // and reports nothing.
         w.array(u"dynamic_variables", {{3, u"vol_flow"}});
     },
     {},
     {"fo_scaling_method", "vol_flow_hzfreq", "vol_flow_digital_units", "vol_flow_hzrate", "vol_flow_p_u",
      "vol_flow_u_p", "fo_polarity", "fo_power"},
     {}},
    {"TertiaryLackingAMemberAndWithAUnitsThatIsNoVariable",
     commandBuilder<device_commands::read_frequency_output_factors>,
     [](DeviceWorld& w, Host&) {
         // odd_flow has no HZFREQ member, and its DIGITAL_UNITS is a collection. The first two
         // per-flow sites therefore give "(none)", while HZRATE, PULSES_UNIT and UNITS_PULSE still
         // resolve to mass_flow variables.
         w.collection(u"odd_flow", {{u"DIGITAL_UNITS", u"mass_flow", KindCollection},
                                    {u"HZRATE", u"mass_flow_hzrate"},
                                    {u"PULSES_UNIT", u"mass_flow_p_u"},
                                    {u"UNITS_PULSE", u"mass_flow_u_p"}});
         // Element 3 of dynamic_variables now refers to odd_flow.
         w.array(u"dynamic_variables", {{3, u"odd_flow"}});
     },
     {},
     {"fo_scaling_method", "(none)", "(none)", "mass_flow_hzrate", "mass_flow_p_u", "mass_flow_u_p", "fo_polarity",
      "fo_power"},
     {kCommandsDd.notAVariable(292, 48), kCommandsDd.nothing(291, 48)}},
};

// The names the references of the list hold, without the status items and the index variable.
std::vector<std::string> referenced(const ComPtr<IDDDataItemList>& list) {
    // Names in list order; each position matches one entry of a ResolutionCase's request or reply.
    std::vector<std::string> out;
    // itemsOf yields the test's own Item records, not host objects.
    for (const Item& i : itemsOf(list)) {
        // Every item in these lists must be a reference, not a constant. Lists with c(250)
        // entries, like those of the material and sensor commands, would fail here.
        EXPECT_FALSE(i.constant);
        // Any mask would make the check fail, so only plain references pass.
        EXPECT_EQ(i.mask, 0);
        // The status items and the index item are left out, so a case lists only the variables it
        // chose. For example, the reply of read_discrete_input_state with di_index 1 comes down to
        // {"di2_state"}.
        if (i.name != "response_code" && i.name != "device_status" && !i.index) out.push_back(i.name);
    }
    // Empty when the list holds only status and index items, as the request of every read case
    // without an index does.
    return out;
}

// Runs the resolution test once per row of kResolutions.
class DeviceResolution : public DeviceCommands, public ::testing::WithParamInterface<ResolutionCase> {};

// For one resolution row: set up the world, apply the case's changes, build into a fresh command,
// then check the names, the messages and the response codes.
TEST_P(DeviceResolution, NamesTheSelectedVariablesAndReportsWhatItDoesNotFind) {
    const ResolutionCase& c = GetParam();
    // The full world comes first; the case's function then only overrides parts of it.
    world->everything();
    // The case may replace an array element, add a collection or set an index variable.
    c.world(*world, *host);
    // A fresh command from the world is used here, not the fixture's command.
    auto cmd = world->command();
    // The build returns S_OK even when sites resolve to nothing, so the expected failures show up
    // only as "(none)" names and messages.
    ASSERT_EQ(buildCommand(*host, c.builder, *cmd), S_OK);
    // at(0) throws if the build added no transaction. Every case here checks only the first
    // transaction.
    auto* t = transactionsOf(*cmd).at(0);
    // Request lists of read commands come out empty, because their only possible request item is
    // the index, which referenced() drops.
    EXPECT_EQ(referenced(t->request), c.request);
    EXPECT_EQ(referenced(t->reply), c.reply);
    // Compared after the reply, so the messages include those from both request and reply sites.
    EXPECT_EQ(messages(), c.messages);
    // The response codes must still be filled when resolution fails.
    EXPECT_FALSE(impl<ResponseCodeList>(cmd->response_codes)->entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Device, DeviceResolution, ::testing::ValuesIn(kResolutions), ByName{});

// The same command type built again after the index variables change must name the other channel's
// variable. Stale resolution would repeat the first name.
TEST_F(DeviceCommands, ACommandBuiltAfterItsIndexChangedCarriesTheNewChannelsVariables) {
    world->everything();
    // Each builder is paired with the names its reply must reference for index values 0 and 2, in
    // that order.
    const std::pair<shell::CmdBuilder, std::vector<std::string>> cases[] = {
        {commandBuilder<device_commands::read_discrete_output_state>, {"do1_state", "do3_state"}},
        {commandBuilder<device_commands::read_discrete_input_state>, {"di1_state", "di2_state"}},
    };
    // For each builder, one reply name is collected per index value.
    for (const auto& [builder, expected] : cases) {
        std::vector<std::string> named;
        // Worked example: value 0 sets do_index 0 and di_index 0, giving do1_state and di1_state.
        // Value 2 sets do_index 2 and di_index 2/2 = 1, giving do3_state and di2_state.
        for (SHORT value : {0, 2}) {
            // Both index variables are set on each pass, although each builder reads only one of
            // them.
            index(*host, u"do_index", value);
            // Halved because di_setup has fewer elements than do_setup: di_index 2 would select no
            // input, as NoSuchInputReportsTheReadSiteTwice shows.
            index(*host, u"di_index", SHORT(value / 2));
            // A new command on each pass, so nothing from the earlier build carries over.
            auto cmd = world->command();
            ASSERT_EQ(buildCommand(*host, builder, *cmd), S_OK);
            auto* t = transactionsOf(*cmd).at(0);
            // Only the first referenced reply name is kept, which is the state variable, since
            // referenced() drops the status and index items.
            named.push_back(referenced(t->reply).at(0));
        }
        EXPECT_EQ(named, expected);
    }
}

// One site with an index variable: the array, then the index variable's current value, then
// the element and its member; the array, once computed, is kept for the element step.
TEST_F(DeviceCommands, AnIndexedSiteReadsTheIndexAfreshBetweenTheArrayAndItsElement) {
    // The full world, with di_index set to 1 so that element 1 of di_setup, di_2_setup, is the one
    // traced.
    world->everything();
    index(*host, u"di_index", 1);
    auto cmd = world->command();
    // Tracing starts only after the setup calls, so the recorded package calls cover the build
    // alone.
    host->set_tracing(true);
    ASSERT_EQ(buildCommand(*host, commandBuilder<device_commands::read_discrete_input_state>, *cmd), S_OK);
    // Entries starting with "> " are the attribute computations triggered inside the kernel call
    // just above them. The array is computed once, before the index value is read, and it is then
    // taken back through IDDItem.Array() for GetArrayElement without being computed again.
    const std::vector<std::string> expected = {
        "IDDDataItem.Type(1)",
        "Create(DDItemRef)#7",
        "IDDItemRef.Init(\"di_setup\", 8)",
        "IKernel.GetArray(DDItemRef#7)",
        "> ComputeArrayAttrs(\"di_setup\")",
        "IDDArray.Item()",
        "Create(DDItemRef)#8",
        "IDDItemRef.Init(\"di_index\", 0)",
        "IKernel.GetVariable(DDItemRef#8)",
        "> ComputeVarAttrs(\"di_index\")",
        "IDDVariable.Value()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#9, VT_I2 1)",
        "IDDItem.Collection()",
        "> ComputeCollectionAttrs(\"di_2_setup\")",
        "IKernel.GetCollectionMember(DDItemCollection#10, VT_BSTR \"DISCRETE_STATE\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "IDDDataItem.Reference(DDItemRef#11)",
        "IDDDataItem.Mask(0)",
        "IDDTransaction.Reply()",
    };
    // The package calls recorded while tracing was on.
    const auto trace = packageCalls(*host);
    // The expected sequence as it should appear in the trace after withoutNested filters it.
    const auto calls = withoutNested(expected);
    // The Init of di_setup is the anchor. Stepping back two places takes in the Type call and the
    // creation of the item ref that come just before it in the expected list.
    const auto first = std::ranges::find(trace, "IDDItemRef.Init(\"di_setup\", 8)") - 2;
    // Keeps the compared range inside the trace, so a trace that ends early fails here instead of
    // reading past its end.
    ASSERT_GE(trace.end() - first, std::ptrdiff_t(calls.size()));
    // Compares exactly calls.size() consecutive calls from the anchor. Any extra, missing or
    // reordered call in that range fails.
    EXPECT_EQ(std::vector(first, first + calls.size()), calls);
}

// A build where the index variable is missing from the kernel must end with E_POINTER, not with a
// "(none)" reference and a report.
TEST_F(DeviceCommands, AnIndexVariableTheKernelDoesNotKnowEndsTheBuildWithEPointer) {
    // tertiary() is used instead of everything(), so di_index is never defined. The only
    // discrete-input items are the ones the next two lines add.
    world->tertiary();
    // di_1_setup maps POLARITY to di1_polarity.
    world->withVariables(u"di_1_setup", {{u"POLARITY", u"di1_polarity"}});
    // di_setup gets a single element, at 0.
    world->array(u"di_setup", {{0, u"di_1_setup"}});
    auto cmd = world->command();
    // The array exists, but its index variable cannot be fetched, so building
    // read_discrete_input_assignment fails with E_POINTER.
    EXPECT_EQ(buildCommand(*host, commandBuilder<device_commands::read_discrete_input_assignment>, *cmd), E_POINTER);
    // The command number, 147, is already set before the failing site is reached.
    EXPECT_EQ(cmd->number, 147);
    // The failure is carried only by the return code; no message is reported.
    EXPECT_EQ(messages(), std::vector<std::string>{});
}

// Uses write_flow_cal_number because it is the write command with two transactions, one carrying
// flocal and one carrying fcf.
TEST_F(DeviceCommands, BuildingTwiceAddsBothTransactionsAgainAndReplacesTheCodes) {
    // named() picks the row by command name. expectBuiltTwice checks that the second build appends
    // both transactions again and replaces the response codes instead of adding to them.
    expectBuiltTwice(*host, *command, named(kCommands, "write_flow_cal_number"));
}

// A fixture without a DeviceWorld: binding builders to names needs only the host.
class DeviceCommandsInThePackage : public CommandTest {};

// expectBoundToTheirNames checks, for each row of kCommands, that the builder is bound under the
// row's name.
TEST_F(DeviceCommandsInThePackage, EachBuilderIsBoundToItsName) { expectBoundToTheirNames(*host, kCommands); }

}  // namespace
