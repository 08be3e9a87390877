// The petroleum (API) corrected variables and collections.
#include <algorithm>
#include <map>

#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using ApiCorrected = PackageBuild;

// The recipe steps of each shape of variable.
const std::map<char, std::vector<std::string>> kShapes = {
    {'A', {"class", "label", "type", "display", "handling"}},                          // digital value, ladder
    {'B', {"class", "label", "type", "display", "handling"}},                          // digital value
    {'C', {"class", "label", "type", "display", "handling"}},                          // analog value
    {'D', {"help", "class", "label", "type", "display", "edit", "handling"}},          // cutoff
    {'E', {"help", "class", "unit", "label", "type", "display", "edit", "handling"}},  // damping
    {'F', {"help", "class", "label", "type", "display", "handling"}},                  // sensor limit, span
    {'G', {"help", "class", "label", "type", "display", "edit", "handling"}},          // correction factor
};

// One expected outcome per variable: its name, the letter that picks its recipe in kShapes, the
// class flags, whether the write flag survives the build, the display and edit formats, and the
// full label text.
struct VariableRow {
    const char* name;
    // Looked up with kShapes.at, so a letter missing from the map throws std::out_of_range and
    // ends the test rather than comparing against an empty recipe.
    char shape;
    std::vector<LONG> classes;
    // Passed to checkSteps and also compared with the write flag after the build. The read-only
    // rows are those of shapes A, B and F and the one G row, and they expect the flag cleared.
    bool writable;
    const char* display;
    // Rows whose recipe has an edit step (shapes D, E and G) expect their own edit format. The
    // rows of shapes A, B, C and F expect the default "%G".
    const char* edit;
    // Compared after conversion to UTF-8, so the accented letters in these texts must match byte
    // for byte.
    const char* label;
};

// Label texts used by more than one row. The first four are also the expected labels of the
// matching collections in CollectionsHoldTheirMembersInOrder, and kVolumeFlow is also the label of
// the volume flow's second-output collection.
constexpr const char* kDensity = "TC Dens|fr|Mvol CT|de|TC Dichte";
constexpr const char* kVolumeFlow = "TC Vol|fr|Vol CT|de|TC Vol.";
constexpr const char* kAverageDensity = "TC Avg Dens|fr|Mvol moy CT|de|TC Dichte Mittelw.";
constexpr const char* kAverageTemperature = "TC Avg Temp|fr|Temp moy CT|de|TC Temp. Mittelw.";
// The two cutoffs, the two density dampings and the two sets of density limits and spans share one
// text each. They build as the same base variables in EachTwinBuildsAsItsBase.
constexpr const char* kCutoff = "Dens Cutoff|fr|Seuil coup. Mvol|de|Dichteabbruch";
constexpr const char* kDensityDamping = "Dens damp|fr|Amort masse vol|de|Dämpfgsw.Dichte|kt|mitudo dannpinngu";
constexpr const char* kUpperLimit = "Dens URL|fr|LHE masse vol|de|Max.Meßsp.Dichte|kt|mitudo .b.URL.e.";
constexpr const char* kLowerLimit = "Dens LRL|fr|LBE masse vol|de|Min.Meßsp.Dichte|kt|mitudo .b.LRL.e.";
constexpr const char* kSpan = "Dens min span|fr|EMR mini masse vol|de|Min.Meßsp.Dichte|kt|mitudo saisyou supann";

// With the density limit at 150 and the volume flow limit at 50, both ladders give ".3f".
const VariableRow kVariables[] = {
    {"api_dens_digital_value", 'A', {9, 0}, false, ".3f", "%G", kDensity},
    {"api_dens_analog_value", 'C', {9, 4}, true, "4.2f", "%G", kDensity},
    {"api_dens_analog_value_1", 'C', {9, 4}, true, "4.2f", "%G", kDensity},
    {"api_dens_digital_cutoff", 'D', {0}, true, ".3f", ".3f", kCutoff},
    {"api_dens_digital_damping", 'E', {2}, true, "4.2f", "4.2f", kDensityDamping},
    {"api_dens_upper_sensor_limit", 'F', {0}, false, "8.2f", "%G", kUpperLimit},
    {"api_dens_lower_sensor_limit", 'F', {0}, false, "8.2f", "%G", kLowerLimit},
    {"api_dens_minimum_span", 'F', {0}, false, "8.2f", "%G", kSpan},
    {"api_vol_flow_digital_value", 'A', {9, 0}, false, ".3f", "%G", kVolumeFlow},
    {"api_vol_flow_analog_value", 'C', {9, 4}, true, "4.2f", "%G", kVolumeFlow},
    {"api_vol_flow_analog_value_1", 'C', {9, 4}, true, "4.2f", "%G", kVolumeFlow},
    {"api_volume_flow_digital_damping",
     'E',
     {2},
     true,
     "4.2f",
     "4.2f",
     "Flo damp|fr|Amort déb|de|Dämfgsw.Durchfl|kt|ryuuryou dannpinngu"},
    {"api_vtot_digital_value", 'A', {9, 0}, false, ".3f", "%G", "TC Vol totl|fr|Tot part vol CT|de|TC Volumen Zähler."},
    {"api_vinv_digital_value",
     'A',
     {9, 0},
     false,
     ".3f",
     "%G",
     "TC Vol inv|fr|Tot gén vol CT|de|TC Volumen Zähler nicht rückstellbarer"},
    {"api_avg_dens_digital_value", 'A', {9, 0}, false, ".3f", "%G", kAverageDensity},
    {"api_avg_dens_analog_value", 'C', {9, 4}, true, "4.2f", "%G", kAverageDensity},
    {"api_avg_dens_analog_value_1", 'C', {9, 4}, true, "4.2f", "%G", kAverageDensity},
    {"api_avg_dens_digital_cutoff", 'D', {0}, true, ".3f", ".3f", kCutoff},
    {"api_avg_dens_digital_damping", 'E', {2}, true, "4.2f", "4.2f", kDensityDamping},
    {"api_avg_dens_upper_sensor_limit", 'F', {0}, false, "8.2f", "%G", kUpperLimit},
    {"api_avg_dens_lower_sensor_limit", 'F', {0}, false, "8.2f", "%G", kLowerLimit},
    {"api_avg_dens_minimum_span", 'F', {0}, false, "8.2f", "%G", kSpan},
    {"api_avg_temp_digital_value", 'B', {9, 0}, false, ".1f", "%G", kAverageTemperature},
    {"api_avg_temp_value", 'C', {9, 4}, true, "4.2f", "%G", kAverageTemperature},
    {"api_avg_temp_value_1", 'C', {9, 4}, true, "4.2f", "%G", kAverageTemperature},
    {"api_ctl", 'G', {9, 0}, false, "5.4f", "5.4f", "CTL"},
    {"ext_temp_digital_value", 'B', {9, 0}, false, ".2f", "%G", "Temp|fr|Température|de|Temp.dig.Wert"},
};

// Each row is built, its write flag is forced on, and then its steps, formats, label, write flag,
// help and unit are checked against the row and its recipe. The row name is streamed into every
// failure message so the failing row can be found in the table.
TEST_F(ApiCorrected, EachVariableHasItsShapeFormatsClassesAndHandling) {
    // The density ladder's formats run from ".2f" to ".6f", and 150 lands on the second. The
    // volume ladder's run from ".1f" to ".5f", and 50 lands on the third. Both give ".3f", which
    // every A row expects.
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(150));
    host->set_value(u"vol_flow_upper_sensor_limit", Variant::r8(50));
    for (const VariableRow& row : kVariables) {
        // A write flag held from before is cleared by the build of a read-only variable.
        host->compute(KindVariable, from_utf8(row.name));
        variable(row.name).handling[HandlingWrite] = VARIANT_TRUE;
        // The steps come from the row's shape. Two rows of one shape therefore expect the same
        // step order and differ only in class flags and writability.
        checkSteps({{row.name, kShapes.at(row.shape), row.classes, row.writable}});
        EXPECT_EQ(display(row.name), row.display) << row.name;
        EXPECT_EQ(edit(row.name), row.edit) << row.name;
        EXPECT_EQ(to_utf8(variable(row.name).label.view()), row.label) << row.name;
        EXPECT_EQ(variable(row.name).handling[HandlingWrite] == VARIANT_TRUE, row.writable) << row.name;
        // The recipe decides whether a help is expected: shapes D to G start with "help" and must
        // have one, while A to C must leave it null.
        EXPECT_EQ(variable(row.name).help.is_null(), kShapes.at(row.shape).front() != "help") << row.name;
        // Only shape E has a "unit" step, so only the dampings may carry a constant unit.
        EXPECT_EQ(variable(row.name).constant_unit.is_null(), row.shape != 'E') << row.name;
    }
    // The loop only checks that a help or unit exists. These three checks compare the actual text
    // of one G help, one D help and one damping unit.
    EXPECT_EQ(to_utf8(variable("api_ctl").help.view()),
              "This parameter displays the Correction of Temperature on a Liquid."
              "|fr|Ce paramètre affiche la Correction de Température sur un Liquide."
              "|de|Dieser Parameter zeigt die Temperaturkorrektur bei einer Flüssigkeit.");
    EXPECT_EQ(to_utf8(variable("api_dens_digital_cutoff").help.view()),
              "The density below which the density indicates zero."
              "|fr|Masse volumique en dessous de laquelle le transmetteur indique une masse volumique de 0."
              "|de|Unterhalb dieses Dichtegrenzwerts wird der Durchfluss als null angezeigt und die Zähler stoppen.");
    EXPECT_EQ(to_utf8(variable("api_avg_dens_digital_damping").constant_unit.view()), "s|kt|.b.s.e.");
}

// The analog values' twins, and the cutoffs, dampings, limits and spans that are the density
// family's and the flow damping.
TEST_F(ApiCorrected, EachTwinBuildsAsItsBase) {
    // At 20 the density ladder gives ".4f", as the check after the list shows. The twins and their
    // bases are therefore compared at a different rung from the ".3f" of the first test.
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(20));
    // Each pair names the twin first and the item it must build as second. The density and average
    // density variants share one base, and the base of the volume flow damping is the mass flow
    // damping.
    checkTwins({
        {"api_dens_analog_value_1", "api_dens_analog_value"},
        {"api_vol_flow_analog_value_1", "api_vol_flow_analog_value"},
        {"api_avg_dens_analog_value_1", "api_avg_dens_analog_value"},
        {"api_avg_temp_value_1", "api_avg_temp_value"},
        {"api_dens_digital_cutoff", "dens_digital_cutoff"},
        {"api_avg_dens_digital_cutoff", "dens_digital_cutoff"},
        {"api_dens_digital_damping", "dens_digital_damping"},
        {"api_avg_dens_digital_damping", "dens_digital_damping"},
        {"api_dens_upper_sensor_limit", "dens_upper_sensor_limit"},
        {"api_avg_dens_upper_sensor_limit", "dens_upper_sensor_limit"},
        {"api_dens_lower_sensor_limit", "dens_lower_sensor_limit"},
        {"api_avg_dens_lower_sensor_limit", "dens_lower_sensor_limit"},
        {"api_dens_minimum_span", "dens_minimum_span"},
        {"api_avg_dens_minimum_span", "dens_minimum_span"},
        {"api_volume_flow_digital_damping", "mass_flow_digital_damping"},
    });
    // The average density cutoff's display format follows dens_upper_sensor_limit: ".4f" at 20
    // here, against ".3f" at 150 in the first test.
    EXPECT_EQ(display("api_avg_dens_digital_cutoff"), ".4f");
}

// The corrected densities follow the density's limit, never their own.
TEST_F(ApiCorrected, DensityLadder) {
    // If a ladder read these corrected limits instead of dens_upper_sensor_limit, it would stay on
    // one rung while the cases move dens_upper_sensor_limit across all five, and the expectations
    // would fail.
    host->set_value(u"api_dens_upper_sensor_limit", Variant::r8(5000));
    host->set_value(u"api_avg_dens_upper_sensor_limit", Variant::r8(5000));
    // thresholdCases gives one case per format, with the coarsest format for the largest limit.
    // The cutoffs, whose recipe also has an edit step, are passed in the second list, apart from
    // the digital values.
    checkLadder(thresholdCases("dens_upper_sensor_limit", {".2f", ".3f", ".4f", ".5f", ".6f"}),
                {"api_dens_digital_value", "api_avg_dens_digital_value"},
                {"api_dens_digital_cutoff", "api_avg_dens_digital_cutoff"});
}

TEST_F(ApiCorrected, VolumeLadder) {
    // The volume ladder is one decimal coarser than the density ladder at each rung. The volume
    // total and inventory follow the volume flow limit too, and no cutoff is listed.
    checkLadder(thresholdCases("vol_flow_upper_sensor_limit", {".1f", ".2f", ".3f", ".4f", ".5f"}),
                {"api_vol_flow_digital_value", "api_vtot_digital_value", "api_vinv_digital_value"}, {});
}

// Each rung makes its own reference, lookup and read; the cutoff runs the whole ladder again
// for its edit format.
TEST_F(ApiCorrected, CutoffReadsTheLimitAfreshAtEveryRungOfBothLadders) {
    // At 50 the ladder stops at its third rung and gives ".4f", so each of the two runs reads the
    // limit three times.
    host->set_value(u"dens_upper_sensor_limit", Variant::r8(50));
    const auto trace = traceOf("api_avg_dens_digital_cutoff");
    // Help and label are taken from the built variable itself, so this trace checks their order
    // and calls, not their text, which the first test covers.
    auto& v = variable("api_avg_dens_digital_cutoff");
    ExpectedTrace e;
    e.help(v.help.view());
    e.classes({0});
    e.label(v.label.view());
    e.floatType();
    // The display run and then the edit run each read the limit three times before setting their
    // format. If the edit run reused the first run's value, reads would be missing from the trace.
    for (const char* member : {"DisplayFormat", "EditFormat"}) {
        for (int rung = 0; rung < 3; ++rung) e.operandRead("dens_upper_sensor_limit");
        e.format(member, ".4f");
    }
    // Handling comes only after both ladders. AFailureInTheSecondLadderLeavesTheFirstFormat
    // depends on that order.
    e.handling({HandlingRead, HandlingWrite});
    // Numbers are stripped from both sides, so numeric details in the calls need not match.
    // withoutNested is applied to the expected lines only.
    EXPECT_EQ(joinedWithoutNumbers(trace), joinedWithoutNumbers(withoutNested(e.lines)));
}

// A failure while the edit ladder runs ends the build with the display format of the first
// run set, the edit format at its default and the handling as it was.
TEST_F(ApiCorrected, AFailureInTheSecondLadderLeavesTheFirstFormat) {
    // Each case sets a limit and fails one GetVariable call. The failing lookup is counted across
    // the display run and the edit run together.
    struct Case {
        double limit;
        std::size_t failingLookup;  // counted over both ladders
        const char* display;
    };
    // Lookups per run follow the format: ".2f" takes one, ".3f" two, ".4f" three and ".6f" four.
    // So at 2000 lookup 2 opens the edit run, at 150 the edit run is lookups 3 and 4, at 50 lookup
    // 6 closes it, and at 0 lookup 8 is the last of the second run of four.
    const Case cases[] = {{2000, 2, ".2f"}, {150, 3, ".3f"}, {150, 4, ".3f"}, {50, 6, ".4f"}, {0, 8, ".6f"}};
    for (const char* name : {"api_dens_digital_cutoff", "api_avg_dens_digital_cutoff"}) {
        for (const Case& c : cases) {
            host->set_value(u"dens_upper_sensor_limit", Variant::r8(c.limit));
            // A first build without failure sets the flags as the build leaves them, which turns
            // the write flag on because the cutoffs are writable.
            host->compute(KindVariable, from_utf8(name));
            // The read flag is turned off by hand. A failed build that reached its handling step
            // would turn it back on.
            variable(name).handling[HandlingRead] = VARIANT_FALSE;
            host->clear_trace();
            // Fails the c.failingLookup-th IKernel.GetVariable call with a distinctive code, which
            // the build must return unchanged.
            host->fail_call(c.failingLookup, hresult(0x8004ABCDu), "IKernel.GetVariable");
            EXPECT_EQ(host->compute(KindVariable, from_utf8(name)), hresult(0x8004ABCDu)) << name << c.limit;
            EXPECT_EQ(display(name), c.display) << name << c.limit;
            // The edit run never finishes, so the edit format stays at its default "%G" even
            // though the display run had already set its format.
            EXPECT_EQ(edit(name), "%G") << name << c.limit;
            EXPECT_EQ(variable(name).handling[HandlingRead], VARIANT_FALSE) << name;
            // The write flag is still on from the earlier build, because the failed build never
            // reaches handling.
            EXPECT_EQ(variable(name).handling[HandlingWrite], VARIANT_TRUE) << name;
        }
    }
}

// A kernel that gives no limit variable ends the build with E_POINTER before any value is
// read: the label and the type's defaults stay, the handling is not reached.
TEST(ApiCorrectedWithoutLimits, ALadderWithoutItsVariableEndsTheBuildWithEPointer) {
    // Uses a bare host with its classes registered and a ReferenceWorld instead of the fixture's
    // package.
    Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    ReferenceWorld world(host);
    // One variable object is rebuilt for every name. Its read flag is reset to off on each pass,
    // so any build that reached handling would show.
    auto& var = world.variable(u"built");
    for (const char* name : {"api_dens_digital_value", "api_dens_digital_cutoff", "api_vol_flow_digital_value",
                             "api_vinv_digital_value", "api_avg_dens_digital_cutoff"}) {
        var.handling[HandlingRead] = VARIANT_FALSE;
        EXPECT_EQ(build<IDDVariable>(host, boundVariable(from_utf8(name)), var), E_POINTER) << name;
        // Neither a value read nor a GetVariable by item reference appears in the trace, so the
        // failure comes before the first rung's lookup.
        EXPECT_EQ(std::ranges::count(host.trace(), "IDDVariable.Value()"), 0) << name;
        EXPECT_EQ(std::ranges::count(host.trace(), "IKernel.GetVariable(DDItemRef#"), 0) << name;
        // The type keeps its default "%G" display format, and the label, set before the failure,
        // stays.
        EXPECT_EQ(to_utf8(impl<VarType>(var.type)->display_format.view()), "%G") << name;
        EXPECT_FALSE(var.label.is_null()) << name;
        EXPECT_EQ(var.handling[HandlingRead], VARIANT_FALSE) << name;
    }
}

// The order of these names is the column order of every member row below.
const std::vector<const char*> kCollections = {
    "api_density",     "api_volume_flow",     "api_volume_total",   "api_volume_inventory",
    "api_avg_density", "api_avg_temperature", "api_ctl_collection", "ext_temperature",
};

TEST_F(ApiCorrected, CollectionsHoldTheirMembersInOrder) {
    // Each row gives, column by column, the item that member names in that collection. From
    // ANALOG_UNITS down, the total, inventory, CTL and external temperature columns hold empty
    // names, and the four pulse rows name an item only for the volume flow.
    checkCollections(
        kCollections,
        {
            {"DIGITAL_UNITS",
             {"dens_digital_units", "vol_flow_digital_units", "vtot_digital_units", "vtot_digital_units",
              "dens_digital_units", "temp_digital_units", "unknown_units", "temp_digital_units"}},
            {"DIGITAL_VALUE",
             {"api_dens_digital_value", "api_vol_flow_digital_value", "api_vtot_digital_value",
              "api_vinv_digital_value", "api_avg_dens_digital_value", "api_avg_temp_digital_value", "api_ctl",
              "ext_temp_digital_value"}},
            {"DIGITAL_CUTOFF",
             {"api_dens_digital_cutoff", "vol_flow_digital_cutoff", "unknown_float", "unknown_float",
              "api_avg_dens_digital_cutoff", "unknown_float", "unknown_float", "unknown_float"}},
            {"DAMPING_VALUE",
             {"api_dens_digital_damping", "api_volume_flow_digital_damping", "unknown_float", "unknown_float",
              "api_avg_dens_digital_damping", "temp_digital_damping", "unknown_float", "temp_digital_damping"}},
            {"SENSOR_SERIAL_NUMBER",
             {"serial_number", "serial_number", "unknown_serial_number", "unknown_serial_number", "serial_number",
              "serial_number", "serial_number", "serial_number"}},
            {"SENSOR_UNITS",
             {"dens_digital_units", "vol_flow_digital_units", "vtot_digital_units", "vtot_digital_units",
              "dens_digital_units", "temp_digital_units", "unknown_units", "temp_digital_units"}},
            {"UPPER_SENSOR_LIMIT",
             {"api_dens_upper_sensor_limit", "vol_flow_upper_sensor_limit", "unknown_float", "unknown_float",
              "api_avg_dens_upper_sensor_limit", "temp_upper_sensor_limit", "unknown_float",
              "temp_upper_sensor_limit"}},
            {"LOWER_SENSOR_LIMIT",
             {"api_dens_lower_sensor_limit", "vol_flow_lower_sensor_limit", "unknown_float", "unknown_float",
              "api_avg_dens_lower_sensor_limit", "temp_lower_sensor_limit", "unknown_float",
              "temp_lower_sensor_limit"}},
            {"MINIMUM_SPAN",
             {"api_dens_minimum_span", "vol_flow_minimum_span", "unknown_float", "unknown_float",
              "api_avg_dens_minimum_span", "temp_minimum_span", "unknown_float", "temp_minimum_span"}},
            {"ANALOG_UNITS", {"analog_units", "analog_units", "", "", "analog_units", "analog_units", "", ""}},
            {"ANALOG_VALUE",
             {"api_dens_analog_value", "api_vol_flow_analog_value", "", "", "api_avg_dens_analog_value",
              "api_avg_temp_value", "", ""}},
            {"ANALOG_DAMPING",
             {"dens_additional_analog_damping", "vol_flow_additional_analog_damping", "", "",
              "dens_additional_analog_damping", "temp_additional_analog_damping", "", ""}},
            {"UPPER_ENDPOINT_VALUE",
             {"dens_analog_upper_limit", "vol_flow_analog_upper_limit", "", "", "dens_analog_upper_limit",
              "temp_analog_upper_limit", "", ""}},
            {"LOWER_ENDPOINT_VALUE",
             {"dens_analog_lower_limit", "vol_flow_analog_lower_limit", "", "", "dens_analog_lower_limit",
              "temp_analog_lower_limit", "", ""}},
            {"UPPER_RANGE_VALUE",
             {"dens_upper_range_value", "vol_flow_upper_range_value", "", "", "dens_upper_range_value",
              "temp_upper_range_value", "", ""}},
            {"LOWER_RANGE_VALUE",
             {"dens_lower_range_value", "vol_flow_lower_range_value", "", "", "dens_lower_range_value",
              "temp_lower_range_value", "", ""}},
            {"RANGE_UNITS",
             {"dens_digital_units", "vol_flow_digital_units", "", "", "dens_digital_units", "temp_digital_units", "",
              ""}},
            {"PERCENT_RANGE",
             {"dens_percent_range", "vol_flow_percent_range", "", "", "dens_percent_range", "temp_percent_range", "",
              ""}},
            {"ALARM_CODE", {"alarm_select", "alarm_select", "", "", "alarm_select", "alarm_select", "", ""}},
            {"TRANSFER_FUNCTION",
             {"zdv_transfer_function", "zdv_transfer_function", "", "", "zdv_transfer_function",
              "zdv_transfer_function", "", ""}},
            {"AO1_CUTOFF", {"unknown_float", "ma_1_cutoff", "", "", "unknown_float", "unknown_float", "", ""}},
            {"AO2_CUTOFF", {"unknown_float", "ma_2_cutoff", "", "", "unknown_float", "unknown_float", "", ""}},
            {"HZFREQ", {"", "vol_flow_hzfreq", "", "", "", "", "", ""}},
            {"HZRATE", {"", "vol_flow_hzrate", "", "", "", "", "", ""}},
            {"PULSES_UNIT", {"", "vol_flow_p_u", "", "", "", "", "", ""}},
            {"UNITS_PULSE", {"", "vol_flow_u_p", "", "", "", "", "", ""}},
        });
    // The standard descriptions, but for the first output's cutoff.
    auto descriptions = kStandardDescriptions;
    // Index 20 is the AO1_CUTOFF member, the twenty-first row of the member table. at() throws if
    // the standard list has fewer entries.
    descriptions.at(20) = "AO1 cutoff";
    for (const char* name : kCollections) {
        // The count comes from the collection's own member list, so each collection is compared
        // over exactly as many descriptions as it holds.
        const std::size_t count =
            impl<MemberList>(host->find<refhost::Collection>(from_utf8(name))->members)->entries.size();
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(description(name, i), descriptions[i]) << name << i;
    }
    const std::map<std::string, std::string> labels = {
        {"api_density", kDensity},
        {"api_volume_flow", kVolumeFlow},
        {"api_volume_total", "TC Vol totl|fr|Tot part vol CT|de|TC Volumen Zähler."},
        {"api_volume_inventory", "TC Vol inv|fr|Tot gén vol CT|de|TC Volumen Zähler nicht rückstellbarer"},
        {"api_avg_density", kAverageDensity},
        {"api_avg_temperature", kAverageTemperature},
        {"api_ctl_collection", "CTL"},
        {"ext_temperature", "External Temperature|fr|Température externe|de|Externe Temperatur"},
    };
    // Because the shared constants are reused here, each collection label must equal the label of
    // its matching variable.
    for (const auto& [name, text] : labels) EXPECT_EQ(label(name.c_str()), text) << name;
}

// Each second analog output's collection: its base's members but for its own label, its
// digital units' description and the five members that name the second output's twins.
TEST_F(ApiCorrected, SecondOutputCollectionsAreTheirBasesWithTheirTwins) {
    // A second-output collection, the base collection it copies, its own label, and the members
    // whose items it replaces.
    struct Case {
        const char* sv;
        const char* base;
        const char* label;
        std::map<std::string, std::string> items;
    };
    const Case cases[] = {
        {"api_density_sv",
         "api_density",
         "Dens|fr|Masse volumique|de|Dichte|kt|mitudo",
         {{"ANALOG_VALUE", "api_dens_analog_value_1"},
          {"ANALOG_DAMPING", "dens_additional_analog_damping_1"},
          {"UPPER_RANGE_VALUE", "dens_upper_range_value_1"},
          {"LOWER_RANGE_VALUE", "dens_lower_range_value_1"},
          {"PERCENT_RANGE", "dens_percent_range_1"}}},
        {"api_volume_flow_sv",
         "api_volume_flow",
         kVolumeFlow,
         {{"ANALOG_VALUE", "api_vol_flow_analog_value_1"},
          {"ANALOG_DAMPING", "vol_flow_additional_analog_damping_1"},
          {"UPPER_RANGE_VALUE", "vol_flow_upper_range_value_1"},
          {"LOWER_RANGE_VALUE", "vol_flow_lower_range_value_1"},
          {"PERCENT_RANGE", "vol_flow_percent_range_1"}}},
        {"api_avg_density_sv",
         "api_avg_density",
         "Dens|fr|Masse volumique|de|Dichte|kt|mitudo",
         {{"ANALOG_VALUE", "api_avg_dens_analog_value_1"},
          {"ANALOG_DAMPING", "dens_additional_analog_damping_1"},
          {"UPPER_RANGE_VALUE", "dens_upper_range_value_1"},
          {"LOWER_RANGE_VALUE", "dens_lower_range_value_1"},
          {"PERCENT_RANGE", "dens_percent_range_1"}}},
        {"api_avg_temperature_sv",
         "api_avg_temperature",
         "Temp|fr|Temp|de|Temperatur|kt|onndo",
         {{"ANALOG_VALUE", "api_avg_temp_value_1"},
          {"ANALOG_DAMPING", "temp_additional_analog_damping_1"},
          {"UPPER_RANGE_VALUE", "temp_upper_range_value_1"},
          {"LOWER_RANGE_VALUE", "temp_lower_range_value_1"},
          {"PERCENT_RANGE", "temp_percent_range_1"}}},
    };
    for (const Case& c : cases) {
        // The expectation starts as the base's members and then takes the changes the case lists.
        auto expected = membersOf(c.base);
        // The first member, the digital units in every base, always gets a new description,
        // whatever the case.
        expected.at(0).description = "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";
        // Counting replacements makes a name in c.items that matches no member of the base fail
        // the test, instead of silently leaving the expectation unchanged.
        std::size_t changed = 0;
        for (auto& m : expected) {
            if (!c.items.contains(m.name)) continue;
            m.item = c.items.at(m.name);
            ++changed;
        }
        EXPECT_EQ(changed, c.items.size()) << c.sv;
        EXPECT_EQ(membersOf(c.sv), expected) << c.sv;
        // Only the volume flow keeps its base's label. The other three take different ones, and
        // the two density collections share the same text.
        EXPECT_EQ(label(c.sv), c.label);
    }
}

// The device variable arrays reach these collections at their codes, and through them the
// family's own variables.
TEST_F(ApiCorrected, TransmitterVariablesReachTheCollectionsAtTheirCodes) {
    // A device variable code and the items it must reach through each array. The analog fields
    // stay null for codes whose collection has no analog value.
    struct Case {
        SHORT code;
        const char* value;     // DIGITAL_VALUE in both arrays
        const char* analog;    // ANALOG_VALUE in transmitter_variables, where there is one
        const char* analogSv;  // and in transmitter_variables_1
    };
    // Codes 17 and 18 reach the volume total and inventory, and 33 and 55 reach CTL and external
    // temperature. These four also have empty analog columns in the collections test.
    const Case cases[] = {
        {15, "api_dens_digital_value", "api_dens_analog_value", "api_dens_analog_value_1"},
        {16, "api_vol_flow_digital_value", "api_vol_flow_analog_value", "api_vol_flow_analog_value_1"},
        {17, "api_vtot_digital_value", nullptr, nullptr},
        {18, "api_vinv_digital_value", nullptr, nullptr},
        {19, "api_avg_dens_digital_value", "api_avg_dens_analog_value", "api_avg_dens_analog_value_1"},
        {20, "api_avg_temp_digital_value", "api_avg_temp_value", "api_avg_temp_value_1"},
        {33, "api_ctl", nullptr, nullptr},
        {55, "ext_temp_digital_value", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Both arrays reach the same digital value; only the analog value differs between them.
        EXPECT_EQ(throughArray(u"transmitter_variables", c.code, u"DIGITAL_VALUE"), c.value) << c.code;
        EXPECT_EQ(throughArray(u"transmitter_variables_1", c.code, u"DIGITAL_VALUE"), c.value) << c.code;
        if (!c.analog) continue;
        EXPECT_EQ(throughArray(u"transmitter_variables", c.code, u"ANALOG_VALUE"), c.analog) << c.code;
        // The second array reaches the second output's twin, the _1 variable.
        EXPECT_EQ(throughArray(u"transmitter_variables_1", c.code, u"ANALOG_VALUE"), c.analogSv) << c.code;
    }
    // Following both arrays to every listed code logs no message.
    EXPECT_EQ(loggedMessages(*host), std::vector<std::string>{});
}

}  // namespace
