// The arrays of device variables, dynamic variables and analog outputs, each one definition
// handed to the array recipe.
#include "items/variables/transmitter_arrays/transmitter_arrays.h"

#include <array>
#include <cstddef>

namespace transmitter_arrays {
namespace {

// The DD source of the arrays' references.
constexpr auto kVariableFile = kDeviceDdFile<u"orvikvar_r7.dd">;

// Gives the view of a "evaluates to nothing" log message at a fixed line and column of the DD
// source. The message is made at compile time for each pair of template arguments; for example,
// kNothingAt<5285, 32> serves the PV element.
template <int Line, int Column>
constexpr std::u16string_view kNothingAt = kLogMessage<kVariableFile, Line, Column, kEvaluatesToNothing>.view();

// ---- Device variables: code, short name, process variable collection, and the collection
// that `transmitter_variables_1` names instead where it differs.
struct DeviceVariable {
    // Also the element index in both device-variable arrays. deviceVariable returns the first row
    // with a code, so a second row with the same code would never be found.
    SHORT code;
    // Also the name that every candidate element takes for its code, looked up through
    // deviceVariable.
    Text description;
    // The collection the element points to in transmitter_variables.
    std::u16string_view collection;
    // Empty by default, and then transmitter_variables_1 falls back to collection. Code 2
    // therefore names mass_total in both arrays, while code 0 names mass_flow and mass_flow_sv.
    std::u16string_view secondCollection{};
};

// clang-format off
constexpr DeviceVariable kDeviceVariables[] = {
    {0, u"Mass flo" u"|fr|Débit massique" u"|de|Massefluß", u"mass_flow", u"mass_flow_sv"},
    {1, u"Temp" u"|fr|Température" u"|de|Temp.dig.Wert", u"temperature", u"temperature_sv"},
    {2, u"Mass totl" u"|fr|Total en masse" u"|de|Masse total" u"|kt|situryou to-taru", u"mass_total"},
    {3, u"Dens" u"|fr|Masse volumique" u"|de|Dichte", u"density", u"density_sv"},
    {4, u"Mass inventory" u"|fr|Total gén en masse" u"|de|Ges.zählg. Masse" u"|kt|situryou innbenntori-",
     u"mass_inventory"},
    {5, u"Vol flo" u"|fr|Débit volumique" u"|de|Volumenfluß", u"vol_flow", u"vol_flow_sv"},
    {6, u"Vol totl" u"|fr|Total en vol" u"|de|Gesamt Volumen" u"|kt|taiseki to-taru", u"volume_total"},
    {7, u"Vol inventory" u"|fr|Total gén en vol" u"|de|Ges.zähl.Volumen" u"|kt|taiseki innbenntori-",
     u"volume_inventory"},
    {15, u"TC Dens" u"|fr|Mvol CT" u"|de|TC Dichte", u"api_density", u"api_density_sv"},
    {16, u"TC Vol" u"|fr|Vol CT" u"|de|TC Vol.", u"api_volume_flow", u"api_volume_flow_sv"},
    {17, u"TC Vol totl" u"|fr|Tot part vol CT" u"|de|TC Volumen Zähler.", u"api_volume_total"},
    {18, u"TC Vol inv" u"|fr|Tot gén vol CT" u"|de|TC Volumen Zähler nicht rückstellbarer", u"api_volume_inventory"},
    {19, u"TC Avg Dens" u"|fr|Mvol moy CT" u"|de|TC Dichte Mittelw.", u"api_avg_density", u"api_avg_density_sv"},
    {20, u"TC Avg Temp" u"|fr|Temp moy CT" u"|de|TC Temp. Mittelw.", u"api_avg_temperature", u"api_avg_temperature_sv"},
    {21, u"ED Dens at Ref" u"|fr|Masse vol Tref DA" u"|de|ED Ref Dichte", u"ed_dens_ref", u"ed_dens_ref_sv"},
    {22, u"ED Dens (SGU)" u"|fr|Densité DA" u"|de|ED Dichte (SGU)", u"ed_dens_sgu", u"ed_dens_sgu_sv"},
    {23, u"ED Std Vol flo" u"|fr|Débit vol Tref DA" u"|de|ED Std Vol Durchfl",
     u"ed_std_volume_flow", u"ed_std_volume_flow_sv"},
    {24, u"ED Std Vol totl" u"|fr|Tot par vol Tref DA" u"|de|ED Std Vol Zähler", u"ed_std_volume_total"},
    {25, u"ED Std Vol inv" u"|fr|Tot gén vol Tref DA" u"|de|ED Std Vol Inv", u"ed_std_volume_inventory"},
    {26, u"ED Net Mass flo" u"|fr|Débit net masse DA" u"|de|ED Net Massedfl",
     u"ed_net_mas_flow", u"ed_net_mas_flow_sv"},
    {27, u"ED Net Mass totl" u"|fr|Tot par net masse DA" u"|de|ED Net Mass Zähler", u"ed_net_mas_total"},
    {28, u"ED Net Mass inv" u"|fr|Tot gén net masse DA" u"|de|ED Net Masse Inv", u"ed_net_mas_inventory"},
    {29, u"ED Net Vol flo" u"|fr|Débit net vol DA" u"|de|ED Net Vol Durchfl",
     u"ed_net_volume_flow", u"ed_net_volume_flow_sv"},
    {30, u"ED Net Vol totl" u"|fr|Tot par net vol DA" u"|de|ED Net Vol Zähler", u"ed_net_volume_total"},
    {31, u"ED Net Vol inv" u"|fr|Tot gén net vol DA" u"|de|ED Net Vol Inv", u"ed_net_volume_inventory"},
    {32, u"ED Concentration" u"|fr|Concentration DA" u"|de|ED Konzentration", u"ed_conc", u"ed_conc_sv"},
    {33, u"CTL", u"api_ctl_collection"},
    {46, u"Tube Frequency" u"|de|Messrohrfrequenz" u"|fr|Fréquence tube", u"tube_freq_collection"},
    {47, u"Drive Gain" u"|de|Antrieb" u"|fr|Tension d'excitation", u"drive", u"drive_sv"},
    {48, u"Meter Temp: Vorrel-Series" u"|de|Gehäusetemp.: Vorrel-Serie" u"|fr|Temp boît. Série Vorrel",
     u"case_temp_collection"},
    {49, u"LPO" u"|fr|Det G", u"tube_amplitude_L_collection"},
    {50, u"RPO" u"|fr|Det D", u"tube_amplitude_R_collection"},
    {51, u"Board Temperature" u"|de|Board Temperatur" u"|fr|Temp. de la carte", u"board_temp_brovan_collection"},
    {53, u"External Pres" u"|fr|Entrée pression" u"|de|Externer Druck", u"pressure", u"pressure_sv"},
    {55, u"External Temperature" u"|fr|Température externe" u"|de|Externe Temperatur", u"ext_temperature"},
    {56, u"ED Dens (Baume)" u"|fr|Deg Baumé DA" u"|de|ED Dichte (Baume)", u"ed_dens_baume", u"ed_dens_baume_sv"},
    {62, u"Gas Vol flo" u"|de|Gas Vol Durchfl" u"|fr|Débit vol gaz",
     u"gas_Standard_Volume_Flow", u"gas_Standard_Volume_Flow_SV"},
    {63, u"Gas Vol totl" u"|de|Gas Vol SumZähler" u"|fr|Tot par vol gaz", u"gas_Standard_Volume_Total"},
    {64, u"Gas Vol inventory" u"|de|Gas Vol GesZähler" u"|fr|Tot gén vol gaz", u"gas_Standard_Volume_Inventory"},
    {69, u"Live Zero" u"|de|Nullpunktwert" u"|fr|Débit sous seuil", u"live_Zero", u"live_Zero_SV"},
    {91, u"FI Flow Rate" u"|fr|Débit E Imp" u"|de|FI Durchfluss", u"fi_flow_rate"},
    {92, u"FI Total" u"|fr|Total part E Imp" u"|de|FI Zähler", u"fi_total"},
    {93, u"FI Inv" u"|fr|Total géné E Imp" u"|de|FI Inv", u"fi_inventory"},
    {94, u"FI Freq" u"|fr|Fréquence E Imp" u"|de|FI Freq", u"fi_input_freq_collection"},
    {251, u"None" u"|fr|Néant" u"|de|Kein" u"|kt|nasi", u"none_collection"},
};
// clang-format on

constexpr const DeviceVariable& deviceVariable(SHORT code) {
    // A linear search, used only in constant evaluation through kCandidates.
    for (const DeviceVariable& v : kDeviceVariables)
        if (v.code == code) return v;
    // Reached in a constant evaluation, the throw stops compilation. A candidate row with a code
    // that no device variable has, such as 8, fails to build instead of making an element.
    throw "no device variable of that code";
}

// Every device variable, each element naming its collection.
template <bool second>
constexpr auto kDeviceVariableElements = [] {
    // Has one element per device variable, in table order.
    std::array<ArrayElementDef, std::size(kDeviceVariables)> out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const DeviceVariable& v = kDeviceVariables[i];
        // When second is set and the row has a second collection, that one is used; otherwise the
        // first.
        out[i] = namedElement(v.code, v.description,
                              second && !v.secondCollection.empty() ? v.secondCollection : v.collection);
    }
    return out;
}();

// ---- Candidates: device variables by code, each element what `transmitter_variables` holds
// under that code, with that code's short name and its own position in the DD source.
struct CandidateRow {
    // The code both chooses the element of transmitter_variables and labels the candidate.
    SHORT code;
    // The line and column locate the reference in the DD source and are used only for the log
    // message.
    int line;
    // The column defaults to 33. The event rows override it with 36 for codes 15 to 20 and 34 for
    // code 251.
    int column = 33;
};

// clang-format off
constexpr CandidateRow kPvRows[] = {
    {0, 5119}, {1, 5120}, {3, 5121}, {5, 5122}, {15, 5123}, {16, 5124}, {19, 5125}, {20, 5126}, {21, 5127},
    {22, 5128}, {23, 5129}, {26, 5130}, {29, 5131}, {32, 5132}, {47, 5133}, {53, 5134}, {55, 5135}, {56, 5136},
    {62, 5137}, {91, 5138},
};
// Has the same codes in the same order as kPvRows; each line is 27 later, so code 0 is at 5119 for
// PV and 5146 for SV.
constexpr CandidateRow kSvRows[] = {
    {0, 5146}, {1, 5147}, {3, 5148}, {5, 5149}, {15, 5150}, {16, 5151}, {19, 5152}, {20, 5153}, {21, 5154},
    {22, 5155}, {23, 5156}, {26, 5157}, {29, 5158}, {32, 5159}, {47, 5160}, {53, 5161}, {55, 5162}, {56, 5163},
    {62, 5164}, {91, 5165},
};
// A subset of the PV codes.
constexpr CandidateRow kTvRows[] = {
    {0, 5173}, {5, 5174}, {16, 5175}, {23, 5176}, {26, 5177}, {29, 5178}, {62, 5179}, {91, 5180},
};
// Adds the totals, inventories and diagnostic codes to the PV set, but not 251.
constexpr CandidateRow kQvRows[] = {
    {0, 5188}, {1, 5189}, {2, 5190}, {3, 5191}, {4, 5192}, {5, 5193}, {6, 5194}, {7, 5195}, {15, 5196}, {16, 5197},
    {17, 5198}, {18, 5199}, {19, 5200}, {20, 5201}, {21, 5202}, {22, 5203}, {23, 5204}, {24, 5205}, {25, 5206},
    {26, 5207}, {27, 5208}, {28, 5209}, {29, 5210}, {30, 5211}, {31, 5212}, {32, 5213}, {33, 5214}, {46, 5215},
    {47, 5216}, {48, 5217}, {49, 5218}, {50, 5219}, {51, 5220}, {53, 5221}, {55, 5222}, {56, 5223}, {62, 5224},
    {63, 5225}, {64, 5226}, {69, 5227}, {91, 5228}, {92, 5229}, {93, 5230}, {94, 5231},
};
// Includes 251 ("None") but none of codes 62 to 64, 69 or 91 to 94.
constexpr CandidateRow kEventRows[] = {
    {0, 5241}, {1, 5242}, {2, 5243}, {3, 5244}, {4, 5245}, {5, 5246}, {6, 5247}, {7, 5248}, {15, 5249, 36},
    {16, 5250, 36}, {17, 5251, 36}, {18, 5252, 36}, {19, 5253, 36}, {20, 5254, 36}, {21, 5255}, {22, 5256},
    {23, 5257}, {24, 5258}, {25, 5259}, {26, 5260}, {27, 5261}, {28, 5262}, {29, 5263}, {30, 5264}, {31, 5265},
    {32, 5266}, {33, 5267}, {46, 5268}, {47, 5269}, {48, 5270}, {49, 5271}, {50, 5272}, {51, 5273}, {53, 5274},
    {55, 5275}, {56, 5276}, {251, 5277, 34},
};
// clang-format on

template <const auto& rows>
constexpr auto kCandidateMessages = [] {
    // The element type is taken from a logMessage call with placeholder arguments, so it follows
    // whatever logMessage returns. kCandidates takes each view() from this lasting array, not from
    // a temporary.
    std::array<decltype(logMessage<kVariableFile, kEvaluatesToNothing>(0, 0)), std::size(rows)> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = logMessage<kVariableFile, kEvaluatesToNothing>(rows[i].line, rows[i].column);
    return out;
}();

// Instantiated once per row table, and each instantiation is evaluated at compile time.
template <const auto& rows>
constexpr auto kCandidates = [] {
    std::array<ArrayElementDef, std::size(rows)> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = elementOf(rows[i].code, deviceVariable(rows[i].code).description, u"transmitter_variables",
                           {.constant = rows[i].code}, kCandidateMessages<rows>[i].view());
    return out;
}();

// ---- Dynamic variables and analog outputs.
// clang-format off
constexpr Text kPv = u"PV";
// SV and TV carry fr, de and kt sections, while PV and QV have their one text only.
constexpr Text kSv = u"SV" u"|fr|SV" u"|de|SV" u"|kt|.b.SV.e.";
constexpr Text kTv = u"TV" u"|fr|TV" u"|de|TV" u"|kt|.b.TV.e.";
constexpr Text kQv = u"QV";
// clang-format on

constexpr ArrayElementDef kDynamicVariables[] = {
    elementOf(1, kPv, u"transmitter_variables", {.variable = u"primary_variable_code"}, kNothingAt<5285, 32>),
    elementOf(2, kSv, u"transmitter_variables_1", {.variable = u"secondary_variable_code"}, kNothingAt<5286, 30>),
    elementOf(3, kTv, u"transmitter_variables", {.variable = u"tertiary_variable_code"}, kNothingAt<5287, 31>),
    elementOf(4, kQv, u"transmitter_variables", {.variable = u"fourth_variable_code"}, kNothingAt<5288, 33>),
};

// Each analog output points to dynamic_variables at a constant index. Output 1 shows PV, and PV in
// turn indexes transmitter_variables by primary_variable_code.
constexpr ArrayElementDef kAnalogOutputs[] = {
    elementOf(1, kPv, u"dynamic_variables", {.constant = 1}, kNothingAt<5296, 26>),
    elementOf(2, kSv, u"dynamic_variables", {.constant = 2}, kNothingAt<5297, 24>),
};

}  // namespace

// The elements that name collections, one per device variable.
constexpr ArrayDef transmitter_variables{.elements = kDeviceVariableElements<false>};
// The same elements, but with each "_sv" collection where one exists. Only the SV dynamic variable
// points here, so secondary_variable_code 0 reaches mass_flow_sv.
constexpr ArrayDef transmitter_variables_1{.elements = kDeviceVariableElements<true>};
// This and the next four arrays are candidate arrays, each built from one row table.
constexpr ArrayDef pv_array{.elements = kCandidates<kPvRows>};
constexpr ArrayDef sv_array{.elements = kCandidates<kSvRows>};
constexpr ArrayDef tv_array{.elements = kCandidates<kTvRows>};
constexpr ArrayDef qv_array{.elements = kCandidates<kQvRows>};
constexpr ArrayDef event_variables{.elements = kCandidates<kEventRows>};
// Points to the device-variable arrays through the four variable codes.
constexpr ArrayDef dynamic_variables{.elements = kDynamicVariables};
// Points to the dynamic variables through constant indices.
constexpr ArrayDef ao_array{.elements = kAnalogOutputs};

namespace {

// These bound names are the same text that the elements use to refer to other arrays:
// transmitter_variables, transmitter_variables_1 and dynamic_variables.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"transmitter_variables", arrayBuilder<transmitter_variables>},
    {u"transmitter_variables_1", arrayBuilder<transmitter_variables_1>},
    {u"pv_array", arrayBuilder<pv_array>},
    {u"sv_array", arrayBuilder<sv_array>},
    {u"tv_array", arrayBuilder<tv_array>},
    {u"qv_array", arrayBuilder<qv_array>},
    {u"event_variables", arrayBuilder<event_variables>},
    {u"dynamic_variables", arrayBuilder<dynamic_variables>},
    {u"ao_array", arrayBuilder<ao_array>},
};

}  // namespace

// The subsystem has arrays only. It takes its collections and variables from the sensor_settings
// parts and the process variable families.
constinit const items::SubsystemBindings kBindings{.arrays = kArrays};

}  // namespace transmitter_arrays
