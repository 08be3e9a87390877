// The process variable collections: each gathers one process variable's items under the
// standard member names. The four are one table, a column each.
#include <algorithm>
#include <array>

#include "items/recipes/collection.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace {

// A member: its name, its description as mass_flow gives it, and the variable it names in
// each collection ("" where the collection has no such member).
struct ProcessVariableMember {
    std::u16string_view name;
    Text description;
    std::array<std::u16string_view, 4> items;  // mass_flow, mass_flow_sv, temperature, temperature_sv
};

constexpr ProcessVariableMember kMembers[] = {
    {u"DIGITAL_UNITS",
     u"Unit"
     u"|fr|Unité"
     u"|de|Phys.Einheit",
     {u"mass_flow_digital_units", u"mass_flow_digital_units", u"temp_digital_units", u"temp_digital_units"}},
    {u"DIGITAL_VALUE",
     u"",
     {u"mass_flow_digital_value", u"mass_flow_digital_value", u"temp_digital_value", u"temp_digital_value"}},
    {u"DIGITAL_CUTOFF",
     u"Cutoff"
     u"|fr|Coupure"
     u"|de|Abschaltung"
     u"|kt|kaltutoohu",
     {u"mass_flow_digital_cutoff", u"mass_flow_digital_cutoff", u"unknown_float", u"unknown_float"}},
    {u"DAMPING_VALUE",
     u"Damp"
     u"|fr|Amort"
     u"|de|Dämpfung"
     u"|kt|dannpinngu",
     {u"mass_flow_digital_damping", u"mass_flow_digital_damping", u"temp_digital_damping", u"temp_digital_damping"}},
    {u"SENSOR_SERIAL_NUMBER",
     u"Snsr s/n"
     u"|fr|N° série capt"
     u"|de|Sensor Seriennr."
     u"|kt|sennsa- .b.S/N.e.",
     {u"serial_number", u"serial_number", u"serial_number", u"serial_number"}},
    {u"SENSOR_UNITS",
     u"Snsr unit"
     u"|fr|Unité capt"
     u"|de|Sensoreinheit"
     u"|kt|sennsa-rimiltuto",
     {u"mass_flow_digital_units", u"mass_flow_digital_units", u"temp_digital_units", u"temp_digital_units"}},
    {u"UPPER_SENSOR_LIMIT",
     u"USL"
     u"|fr|MaxG"
     u"|de|Ob.Meßb.grenze"
     u"|kt|.b.USL.e.",
     {u"mass_flow_upper_sensor_limit", u"mass_flow_upper_sensor_limit", u"temp_upper_sensor_limit",
      u"temp_upper_sensor_limit"}},
    {u"LOWER_SENSOR_LIMIT",
     u"LSL"
     u"|fr|MinG"
     u"|de|Unt.Meßb.grenze"
     u"|kt|.b.LSL.e.",
     {u"mass_flow_lower_sensor_limit", u"mass_flow_lower_sensor_limit", u"temp_lower_sensor_limit",
      u"temp_lower_sensor_limit"}},
    {u"MINIMUM_SPAN",
     u"Min span"
     u"|fr|EMR mini"
     u"|de|Min.Meßspanne"
     u"|kt|saisyou supann",
     {u"mass_flow_minimum_span", u"mass_flow_minimum_span", u"temp_minimum_span", u"temp_minimum_span"}},
    {u"ANALOG_UNITS",
     u"AO unit"
     u"|fr|Unité SA"
     u"|de|Einheit AA"
     u"|kt|.b.AO .e.tanni",
     {u"analog_units", u"analog_units", u"analog_units", u"analog_units"}},
    {u"ANALOG_VALUE",
     u"AO"
     u"|fr|AO"
     u"|de|Analogausgang"
     u"|kt|.b.AO.e.",
     {u"mass_flow_analog_value", u"mass_flow_analog_value_1", u"temp_analog_value", u"temp_analog_value_1"}},
    {u"ANALOG_DAMPING",
     u"AO added damp"
     u"|fr|Amort ajouté SA"
     u"|de|AA Zus.Dämpfung"
     u"|kt|.b.AO .e.tuika dannpinngu",
     {u"mass_flow_additional_analog_damping", u"mass_flow_additional_analog_damping_1",
      u"temp_additional_analog_damping", u"temp_additional_analog_damping_1"}},
    {u"UPPER_ENDPOINT_VALUE",
     u"AO hi end pt"
     u"|fr|Borne sup SA"
     u"|de|AA ob. Endpkt"
     u"|kt|.b.AO .e.haienndo poinnto",
     {u"mass_flow_analog_upper_limit", u"mass_flow_analog_upper_limit", u"temp_analog_upper_limit",
      u"temp_analog_upper_limit"}},
    {u"LOWER_ENDPOINT_VALUE",
     u"AO lo end pt"
     u"|fr|Borne inf SA"
     u"|de|AA unt. Endpkt."
     u"|kt|.b.AO .e.ro-enndo poinnto",
     {u"mass_flow_analog_lower_limit", u"mass_flow_analog_lower_limit", u"temp_analog_lower_limit",
      u"temp_analog_lower_limit"}},
    {u"UPPER_RANGE_VALUE",
     u"URV"
     u"|fr|VHE"
     u"|de|Meßende"
     u"|kt|.b.URV.e.",
     {u"mass_flow_upper_range_value", u"mass_flow_upper_range_value_1", u"temp_upper_range_value",
      u"temp_upper_range_value_1"}},
    {u"LOWER_RANGE_VALUE",
     u"LRV"
     u"|fr|VBE"
     u"|de|Meßanfang"
     u"|kt|.b.LRV.e.",
     {u"mass_flow_lower_range_value", u"mass_flow_lower_range_value_1", u"temp_lower_range_value",
      u"temp_lower_range_value_1"}},
    {u"RANGE_UNITS",
     u"Rnge unit"
     u"|fr|Unité échelle"
     u"|de|Einheit"
     u"|kt|rennzi tanni",
     {u"mass_flow_digital_units", u"mass_flow_digital_units", u"temp_digital_units", u"temp_digital_units"}},
    {u"PERCENT_RANGE",
     u"% rnge"
     u"|fr|% éch"
     u"|de|% Meßspanne"
     u"|kt|% rennzi",
     {u"mass_flow_percent_range", u"mass_flow_percent_range_1", u"temp_percent_range", u"temp_percent_range_1"}},
    {u"ALARM_CODE",
     u"AO Alrm typ"
     u"|fr|Type al SA"
     u"|de|An.ausg.Alarmtyp"
     u"|kt|.b.AO .e.ara-mutaipu",
     {u"alarm_select", u"alarm_select", u"alarm_select", u"alarm_select"}},
    {u"TRANSFER_FUNCTION",
     u"Xfer fnctn"
     u"|fr|Fonct tr"
     u"|de|Uebertr.funkt."
     u"|kt|dennsou taipu",
     {u"zdv_transfer_function", u"zdv_transfer_function", u"zdv_transfer_function", u"zdv_transfer_function"}},
    {u"AO1_CUTOFF",
     u"AO cutoff"
     u"|de|Schleichmenge Strom"
     u"|fr|coup bas débit SA",
     {u"ma_1_cutoff", u"ma_1_cutoff", u"unknown_float", u"unknown_float"}},
    {u"AO2_CUTOFF", u"AO2 cutoff", {u"ma_2_cutoff", u"ma_2_cutoff", u"unknown_float", u"unknown_float"}},
    {u"HZFREQ",
     u"Freq factr"
     u"|fr|Facteur fréq"
     u"|de|Frequenzfaktor"
     u"|kt|syuuhasuu fwakuta-",
     {u"mass_flow_hzfreq", u"mass_flow_hzfreq", u"", u""}},
    {u"HZRATE",
     u"Rate factr"
     u"|fr|Facteur débit"
     u"|de|Fakt.Durchfl.rate"
     u"|kt|re-to fwakuta-",
     {u"mass_flow_hzrate", u"mass_flow_hzrate", u"", u""}},
    {u"PULSES_UNIT",
     u"Pulses/Unit"
     u"|de|Impulse/Einheit"
     u"|fr|Nb impuls/unité",
     {u"mass_flow_p_u", u"mass_flow_p_u", u"", u""}},
    {u"UNITS_PULSE",
     u"Units/Pulse"
     u"|de|Einheiten/Puls"
     u"|fr|Poids d'impulsion",
     {u"mass_flow_u_p", u"mass_flow_u_p", u"", u""}},
};

// Where a collection describes a member otherwise.
struct OwnDescription {
    std::u16string_view member;
    Text description;
};

constexpr Text kSvUnits =
    u"Unit"
    u"|fr|Unité phys"
    u"|de|Phys.Einheit"
    u"|kt|tanni";
constexpr Text kTemperatureAo1Cutoff = u"AO1 cutoff";

constexpr OwnDescription kSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnits}};
constexpr OwnDescription kTemperatureDescriptions[] = {{u"AO1_CUTOFF", kTemperatureAo1Cutoff}};
constexpr OwnDescription kTemperatureSvDescriptions[] = {{u"DIGITAL_UNITS", kSvUnits},
                                                         {u"AO1_CUTOFF", kTemperatureAo1Cutoff}};

// The members of one column, in table order.
template <std::size_t Column, std::size_t Count>
constexpr std::array<CollectionMember, Count> column(std::span<const OwnDescription> own) {
    std::array<CollectionMember, Count> members{};
    std::size_t n = 0;
    for (const ProcessVariableMember& m : kMembers) {
        if (m.items[Column].empty()) continue;
        const auto mine = std::ranges::find(own, m.name, &OwnDescription::member);
        members[n++] = {m.name, m.items[Column], mine != own.end() ? mine->description : m.description};
    }
    if (n != Count) throw "member count";
    return members;
}

constexpr auto kMassFlowMembers = column<0, 26>({});
constexpr auto kMassFlowSvMembers = column<1, 26>(kSvDescriptions);
constexpr auto kTemperatureMembers = column<2, 22>(kTemperatureDescriptions);
constexpr auto kTemperatureSvMembers = column<3, 22>(kTemperatureSvDescriptions);

}  // namespace

namespace mass_flow_temperature {

constinit const Collection mass_flow{
    u"Mass flo"
    u"|fr|Débit massique"
    u"|de|Massefluß",
    kMassFlowMembers};
constinit const Collection mass_flow_sv{
    u"Mass flo"
    u"|fr|Débit masse"
    u"|de|Massefluß"
    u"|kt|situryou ryuuryou",
    kMassFlowSvMembers};
constinit const Collection temperature{
    u"Temp"
    u"|fr|Température"
    u"|de|Temp.dig.Wert",
    kTemperatureMembers};
constinit const Collection temperature_sv{
    u"Temp"
    u"|fr|Temp"
    u"|de|Temperatur"
    u"|kt|onndo",
    kTemperatureSvMembers};

}  // namespace mass_flow_temperature
