// ddhost run as a user runs it: a subprocess on the built module, judged by its output and exit code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/names.h"
#include "tests/support/module_cuts.h"

namespace {

namespace fs = std::filesystem;

// The exit status (-1 when the shell did not exit normally) and the whole of standard output and
// standard error, as text.
struct Result {
    int code;
    std::string out, err;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string, since the
// stream simply fails.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Splits on line feeds. A final line feed adds no empty line, and a carriage return stays part of
// its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::string utf8(std::u16string_view s) { return {s.begin(), s.end()}; }  // catalogue names are ASCII

// The word ddhost uses for each kind, with the catalogue's names of that kind.
struct KindNames {
    const char* word;
    std::span<const std::u16string_view> names;
};
const KindNames kKinds[] = {
    {"variable", catalogue::kVariableNames},
    {"command", catalogue::kCommandNames},
    {"menu", catalogue::kMenuNames},
    {"edit-display", catalogue::kEditDisplayNames},
    {"method", catalogue::kMethodNames},
    {"refresh-relation", catalogue::kRefreshRelationNames},
    {"unit-relation", catalogue::kUnitRelationNames},
    {"write-as-one-relation", catalogue::kWriteAsOneRelationNames},
    {"array", catalogue::kArrayNames},
    {"collection", catalogue::kCollectionNames},
};
// Lets gtest show a parameter by its kind word in test output.
void PrintTo(const KindNames& k, std::ostream* os) { *os << k.word; }

// Each test gets its own folder in the temporary directory, named by the process id, and removes
// it with all its contents afterwards. Tests in one process run one after another, so they share
// the name but never use it at the same time.
class Ddhost : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ddhost-test-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs ddhost in the test's folder with the arguments (shell words), the module given unless
    // `module` is false; stopped after a minute.
    Result run(const std::string& args, bool module = true) const {
        const fs::path out = dir_ / "out", err = dir_ / "err";
        // Output goes to files, not pipes, so a large output cannot stall the run. timeout ends a
        // run that hangs after 60 seconds, with timeout's own exit status instead of ddhost's.
        std::string cmd = "cd " + dir_.string() + " && timeout 60 " + DDHOST +
                          (module ? " --module " QUORVANE_MODULE : "") + " " + args + " >" + out.string() + " 2>" +
                          err.string();
        int status = std::system(cmd.c_str());
        // The two files are read even when the run failed, so that every check can quote what
        // ddhost wrote.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
    }
    // For commands that must succeed: exit 0 and nothing on standard error. The result is returned
    // for further checks.
    Result ok(const std::string& args, bool module = true) const {
        Result r = run(args, module);
        EXPECT_EQ(r.code, 0) << args << ": " << r.err;
        EXPECT_EQ(r.err, "") << args;
        return r;
    }

    // Shows each item, all at once, each ddhost in its own process; what each printed, in
    // order, every one expected to succeed.
    std::vector<std::string> showAll(const std::vector<std::string>& names) const {
        // One shell line per item, each sent to the background. The .ok marker is written only
        // when that ddhost exits with 0, because `wait` without operands returns 0 whatever the
        // runs did.
        std::string cmd;
        for (const std::string& name : names)
            cmd += std::string(DDHOST) + " --module " QUORVANE_MODULE " show " + name + " >" + (dir_ / name).string() +
                   " 2>&1 && echo ok >" + (dir_ / name).string() + ".ok &\n";
        // Returns once every background run has ended, so all the files are complete before they
        // are read.
        EXPECT_EQ(std::system((cmd + "wait").c_str()), 0);
        std::vector<std::string> shown;
        for (const std::string& name : names) {
            shown.push_back(read_file(dir_ / name));
            // A missing marker means that ddhost failed, and its combined output is shown.
            EXPECT_TRUE(fs::exists(dir_ / (name + ".ok"))) << name << ": " << shown.back();
        }
        return shown;
    }

    // The folders below the test's folder.
    std::vector<fs::path> folders() const {
        // Only folders are listed, and the list is sorted so that two listings compare equal
        // whatever order the directory gives. Files made in the folder do not count.
        std::vector<fs::path> out;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            if (e.is_directory()) out.push_back(e.path());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A failure: a non-zero code, nothing on standard output, one line on standard error.
    static void expect_failure(const Result& r, int code, const std::string& message) {
        EXPECT_EQ(r.code, code) << r.err;
        EXPECT_EQ(r.out, "");
        // rfind starting at position 0 checks only whether the line begins with "ddhost: ".
        EXPECT_EQ(r.err.rfind("ddhost: ", 0), 0u) << r.err;
        // The only line feed must be the last character, so the error is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }

    fs::path dir_;
};

TEST_F(Ddhost, InfoShowsKernelInformationWithNullDistinctFromEmpty) {
    // No --module: the module beside ddhost.
    Result r = ok("info", false);
    // With no --module, the module beside ddhost is used, so server_path must be the folder of the
    // built module.
    const std::string folder = fs::path(QUORVANE_MODULE).parent_path().string();
    // Each line is matched with its line feed, so a value that only begins with the expected text
    // does not pass. Null entries print (null) and empty ones print "".
    for (const std::string& line : {
             std::string("manufacturer_name: \"VELMORA\""),
             std::string("device_name: \"Orvik V07.02\""),
             std::string("device_description: \"Flow()\""),
             std::string("help_file: \"\""),
             "server_path: \"" + folder + "\"",
             std::string("server_name: \"Quorvane.dll\""),
             std::string("local_version: \" 1.4.162.1\""),
             std::string("manufacturer_icon: {width: 32, height: 32, bits_per_pixel: 4}"),
             std::string("ext_menu_entry: {0: (null)}"),
             std::string("  0: (null)"),
             std::string("  1: \"upload_variables\""),
             std::string("  3: \"root_menu\""),
             std::string("  6: \"__QARN__status_display\""),
             std::string("  7: \"\""),
             std::string("  12: (null)"),
         })
        EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\n" << r.out;
}

TEST_F(Ddhost, RegisterThenUnregisterRoundTripsTheStore) {
    // A store file in the test's folder keeps these runs away from any shared store.
    const std::string store = " --store " + (dir_ / "registry.txt").string();
    const std::string entries[] = {
        "[CLSID\\{321E64AF-B7E8-48B3-8911-689556F65EA1}\\InprocServer32]\n@=\"" QUORVANE_MODULE "\"",
        "[CLSID\\{699AA50A-D691-4E0E-9D5E-DD79D502825C}\\InprocServer32]\n@=\"" QUORVANE_MODULE "\"",
        "[Quorvane.KernelInformation\\CLSID]",
        "[Quorvane.DDDataModel\\CLSID]",
        "[TypeLib\\{0311DF2C-FFB3-4C60-A254-958E04008E1E}",
    };
    EXPECT_NE(ok("register" + store).out.find("registered"), std::string::npos);
    std::string text = ok("registry" + store).out;
    // Every entry must be in the store after register.
    for (const auto& e : entries) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;

    ok("unregister" + store);
    text = ok("registry" + store).out;
    for (const auto& e : entries) EXPECT_EQ(text.find(e), std::string::npos) << e << "\n" << text;
    // After unregister no entry remains, and neither does any line naming the package at all.
    EXPECT_EQ(text.find("Quorvane"), std::string::npos) << text;
}

TEST_F(Ddhost, ItemsListsEveryItemInRegistrationOrder) {
    // The host's Init order: variables, commands, collections, menus, edit displays, methods,
    // relations (unit, refresh, write-as-one), arrays.
    std::vector<std::string> expected;
    // Indices into kKinds in the host's Init order: 9 is collection, and unit-relation (6) comes
    // before refresh-relation (5).
    for (int k : {0, 1, 9, 2, 3, 4, 6, 5, 7, 8})
        for (auto name : kKinds[k].names) expected.push_back(std::string(kKinds[k].word) + " " + utf8(name));
    std::vector<std::string> got;
    for (const auto& line : lines(ok("items").out)) {
        auto space = line.find(' ');
        // ddhost pads between the kind word and the name. The padding is squeezed to one space
        // before comparing.
        got.push_back(line.substr(0, space) + " " + line.substr(line.find_first_not_of(' ', space)));
    }
    EXPECT_EQ(got, expected);
}

// Runs each test once for every row of kKinds.
class ItemsOfKind : public Ddhost, public ::testing::WithParamInterface<KindNames> {};

// Singular and plural: only that kind, its names in catalogue order.
TEST_P(ItemsOfKind, ListsOnlyThatKindInCatalogueOrder) {
    const KindNames& kind = GetParam();
    // Both the singular and the plural word must give the same list.
    for (const std::string& word : {std::string(kind.word), std::string(kind.word) + "s"}) {
        std::vector<std::string> names;
        for (const auto& line : lines(ok("items " + word).out)) {
            ASSERT_EQ(line.rfind(std::string(kind.word) + " ", 0), 0u) << line;
            // The name is what follows the line's last space.
            names.push_back(line.substr(line.find_last_of(' ') + 1));
        }
        ASSERT_EQ(names.size(), kind.names.size()) << word;
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], utf8(kind.names[i])) << word;
    }
}

// Every kind computes through the host; what its builder sets may still grow, the reference is there.
TEST_P(ItemsOfKind, ShowPrintsTheItemReferenceOfAnyKind) {
    const KindNames& kind = GetParam();
    // The first catalogue name of each kind stands for that kind.
    const std::string name = utf8(kind.names.front());
    Result r = ok("show " + name);
    // The reference must be the very first line of the text output.
    EXPECT_EQ(r.out.rfind("item_ref: {kind: " + std::string(kind.word) + ", name: " + name + "}\n", 0), 0u) << r.out;
    auto json = nlohmann::json::parse(ok("show --json " + name).out);
    EXPECT_EQ(json["item_ref"]["kind"], kind.word);
    EXPECT_EQ(json["item_ref"]["name"], name);
}

// Test names use the kind word with its hyphens turned into underscores, since gtest takes only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemsOfKind, ::testing::ValuesIn(kKinds), [](const auto& info) {
    std::string n = info.param.word;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

TEST_F(Ddhost, ShowPrintsACommandsAttributesAsTextAndJson) {
    std::string text = ok("show read_pv").out;
    for (const char* line :
         {"item_ref: {kind: command, name: read_pv}\n", "number: 1\n", "operation: read\n",
          "transactions:\n  - number: 0\n", "        reference: {kind: variable, name: response_code}\n",
          "response_codes:\n  - code: 0\n    type: success\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Without --trace, no trace appears, neither in the text nor in the JSON.
    EXPECT_EQ(text.find("trace"), std::string::npos);

    auto json = nlohmann::json::parse(ok("show read_pv --json").out);
    EXPECT_EQ(json["number"], 1);
    EXPECT_EQ(json["operation"], "read");
    ASSERT_TRUE(json["transactions"].is_array());
    ASSERT_TRUE(json["response_codes"].is_array());
    EXPECT_EQ(json["response_codes"][0]["code"], 0);
    EXPECT_EQ(json["response_codes"][0]["type"], "success");
    EXPECT_FALSE(json.contains("trace"));
}

TEST_F(Ddhost, ShowTraceAddsTheHostCallsOfTheComputation) {
    std::string text = ok("show read_pv --trace").out;
    EXPECT_NE(text.find("trace:\n  - IDDVeduCommand.Number(1)\n  - IDDVeduCommand.Operation(0)\n"), std::string::npos)
        << text;
    // The error log block is cut off, so that the last "  - " line left is the last call of the
    // trace.
    text.erase(text.find("error log:\n"));
    auto json = nlohmann::json::parse(ok("show --json --trace read_pv").out);
    ASSERT_TRUE(json["trace"].is_array());
    EXPECT_EQ(json["trace"][0], "IDDVeduCommand.Number(1)");
    // The JSON trace's last element must equal the last text line without its "  - " prefix and
    // its final line feed. substr starts 4 past the prefix and stops one character short of the
    // end.
    EXPECT_EQ(json["trace"].back(), text.substr(text.rfind("  - ") + 4, text.size() - text.rfind("  - ") - 5));
}

// The dynamic variable codes decide what read_pv reads: without values no element of
// `dynamic_variables` is found; with them every element is.
TEST_F(Ddhost, SetGivesTheIndexVariablesTheirValuesBeforeTheComputation) {
    // This error log line stands for an element of dynamic_variables that was not found. It
    // appears when no code is set.
    const std::string missing = "orvikvar_r7.dd:5285, 32: reference evaluates to Nothing";
    EXPECT_NE(ok("show read_pv --trace").out.find(missing), std::string::npos);
    std::string text = ok("show read_pv --trace --set primary_variable_code=0 --set secondary_variable_code=0 "
                          "--set tertiary_variable_code=0 --set fourth_variable_code=0")
                           .out;
    // The trace shows a 32-bit integer zero passed, so the values set reached the computation, and
    // the missing reference is gone.
    EXPECT_NE(text.find(", VT_I4 0)"), std::string::npos) << text;
    EXPECT_EQ(text.find("orvikvar_r7.dd"), std::string::npos) << text;
}

// The items of the mass flow and temperature family: every one shows through the host.
TEST_F(Ddhost, ShowWorksForEveryMassFlowAndTemperatureItem) {
    // Four fixed names, then every catalogue variable that matches one of the prefixes or names
    // below.
    std::vector<std::string> names = {"mass_flow", "mass_flow_sv", "temperature", "temperature_sv"};
    for (std::u16string_view n : catalogue::kVariableNames) {
        const std::string name = utf8(n);
        if (((name.starts_with("mass_flow_") || name.starts_with("temp_")) && name != "temp_for_cal") ||
            name == "serial_number" || name == "met_direct" || name == "output_opt_brd" || name == "totctl" ||
            name == "feature_key" || name == "current_ed_curve" || name == "alarm_select" ||
            name == "zdv_transfer_function" || name == "analog_units")
            names.push_back(name);
    }
    // 54 in all: a change in the catalogue shows up as a changed count before anything runs.
    ASSERT_EQ(names.size(), 54u);
    // All 54 run at once, each in its own process.
    const auto shown = showAll(names);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_NE(shown[i].find("name: " + names[i] + "}\n"), std::string::npos) << names[i];
}

// The commands of the batcher to the display precision and of the Modbus data value to the
// meter verification: each shows with its number.
TEST_F(Ddhost, ShowPrintsEachOfTheLaterDeviceCommands) {
    const std::pair<const char*, int> commands[] = {
        {"zdv_batcher_control", 224},
        {"read_batch_data", 225},
        {"read_batch_preset_number", 226},
        {"write_batch_preset_number", 227},
        {"read_batch_preset_data", 228},
        {"write_batch_preset_data", 229},
        {"read_feature_key", 230},
        {"read_batch_setup_data", 231},
        {"write_batch_setup_data", 232},
        {"read_process_monitor_setup", 233},
        {"write_process_monitor_setup", 234},
        {"read_current_ed_curve", 235},
        {"write_current_ed_curve", 236},
        {"write_process_comparator_variable_assignment", 237},
        {"read_process_comparator_variable_assignment", 238},
        {"write_process_comparator_parameters", 239},
        {"read_process_comparator_parameters", 240},
        {"read_display_precision", 142},
        {"write_display_precision", 143},
        {"read_MODBUS_DATA_VALUE", 162},
        {"write_MODBUS_DATA_VALUE", 163},
        {"acknowledge_alarm", 177},
        {"perf_varDiagnostic_Action_Code", 194},
        {"read_real_time_clock", 200},
        {"write_real_time_clock", 201},
        {"read_GAS_STANDARD_VOLUME_PARAMETERS", 212},
        {"write_GAS_STANDARD_VOLUME_PARAMETERS", 213},
        {"write_SIMULATION_MODE_PARAMETERS", 243},
        {"read_SIMULATION_MODE_PARAMETERS", 244},
        {"write_meter_verification_data", 245},
        {"read_meter_verification_data", 246},
        {"read_meter_verification_indexed_data", 166},
    };
    std::vector<std::string> names;
    for (const auto& [name, number] : commands) names.push_back(name);
    const auto shown = showAll(names);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_NE(shown[i].find("name: " + names[i] + "}\nnumber: " + std::to_string(commands[i].second) + "\n"),
                  std::string::npos)
            << shown[i];
}

// --set puts values into the value store before the command runs; the ladder of the digital
// value shows which type each value took.
TEST_F(Ddhost, SetPutsTypedValuesIntoTheValueStore) {
    struct Case {
        std::string value;
        std::string format;
    };
    const Case cases[] = {
        {"50", ".3f"},                      // 32-bit integer
        {"1000", ".2f"},                    // not greater than 1000
        {"1000.5", ".1f"},                  // double
        {"1e3", ".2f"},                     // exponent: double 1000
        {"-7", ".5f"},     {"abc", ".5f"},  // text that is no number
        {"", ".5f"},                        // empty text
    };
    // Each value goes to the upper sensor limit, and the display format that the digital value
    // shows reveals how the value was stored. -7, abc and the empty text all end in .5f.
    for (const Case& c : cases) {
        auto json = nlohmann::json::parse(
            ok("show mass_flow_digital_value --json --set mass_flow_upper_sensor_limit=" + c.value).out);
        EXPECT_EQ(json["type"]["display_format"], c.format) << c.value << "\n" << json.dump();
    }
    // Repeatable, later settings win, and the option may stand before the command.
    auto json = nlohmann::json::parse(ok("--set mass_flow_upper_sensor_limit=5 --set fo_scaling_method=1 show "
                                         "mass_flow_hzrate --json --set mass_flow_upper_sensor_limit=500")
                                          .out);
    EXPECT_EQ(json["type"]["display_format"], ".2f") << json.dump();
    EXPECT_EQ(json["validity"], false) << json.dump();
}

TEST_F(Ddhost, MalformedSetIsAUsageErrorOfOneLine) {
    // Rejected in turn: no "=", an empty name, an integer one past 2^31 - 1, a value past the
    // largest double, and one below the smallest subnormal.
    for (const std::string arg : {"novalue", "=5", "big=2147483648", "big=1e309", "small=-1e-400"}) {
        Result r = run("show mass_flow_digital_value --set " + arg);
        EXPECT_EQ(r.code, 2) << arg;
        EXPECT_EQ(r.out, "");
        // The message quotes the argument exactly as it was given.
        EXPECT_EQ(r.err.rfind("ddhost: --set '" + arg + "'", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// The menu tree: each entry's label in the chosen language, its kind and name, a variable's
// stored value as a host shows it; the same tree as JSON, with the value as stored.
TEST_F(Ddhost, MenuPrintsTheTreeFromTheRootMenuDown) {
    const auto text = lines(ok("menu").out);
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text[0], "Online  [menu root_menu]");
    EXPECT_EQ(text[1], "  Process variables  [menu zdv_process_variables]");
    EXPECT_EQ(lines(ok("menu --lang fr").out)[0], "Exploitation  [menu root_menu]");
    auto record = lines(ok("menu alarm_log_7 --set history_7=3").out);
    // Only the lines before the error log count: the menu's own line and the four below it.
    record.resize(std::find(record.begin(), record.end(), "error log:") - record.begin());
    ASSERT_EQ(record.size(), 5u);
    EXPECT_EQ(record[0], "Alarm Log 7  [menu alarm_log_7]");
    EXPECT_NE(record[1].find("[variable history_7] = 3 [display-value]"), std::string::npos) << record[1];
    // A bit-enumerated value by the labels of its set bits, in the language; a number in its
    // display format.
    const auto words = lines(ok("menu status_word_menu --set Word_419=10 --lang de").out);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[1], "  Status Wort 419  [variable Word_419] = Core RAM Test Fehler; Sensor Fehler");
    // 152.5 is shown in the variable's display format, followed by its unit and its attributes.
    const auto tube = lines(ok("menu tube_diag --set tube_freq=152.5").out);
    EXPECT_NE(
        std::find(tube.begin(), tube.end(), "  Tube  [variable tube_freq] =  152.500 Hz [display-value, read-only]"),
        tube.end());
    // In JSON, value is the raw 1 and shown is its label.
    const auto log = nlohmann::json::parse(ok("menu alarm_log_7 --set Status_Change_7=1 --json").out);
    EXPECT_EQ(log["entries"][1]["value"], 1);
    EXPECT_EQ(log["entries"][1]["shown"], "Posted");
    const auto json = nlohmann::json::parse(ok("menu zdv_basic_setup --json").out);
    EXPECT_EQ(json["name"], "zdv_basic_setup");
    ASSERT_EQ(json["entries"].size(), 6u);
    EXPECT_EQ(json["entries"][0]["name"], "tag");
    EXPECT_EQ(json["entries"][2]["kind"], "edit-display");
    // An unknown menu name fails with exit 1, not as a usage error.
    expect_failure(run("menu no_such_menu"), 1, "no menu named 'no_such_menu'");
}

// show --lang: each text in that language; a help's parts tagged "|049" and "|033" are its German
// and French parts; without --lang every text whole.
TEST_F(Ddhost, ShowPrintsTheTextsInOneLanguage) {
    const std::string help =
        "Pressure at which flow calibration was performed.|049Druck bei dem die Durchflußkalibration durchgeführt "
        "wurde.|033Pression à laquelle l'étalonnage en débit a été réalisé.";
    // Without --lang the help comes out whole, with its language tags.
    const auto whole = nlohmann::json::parse(ok("show zero_pres_factor --json").out);
    EXPECT_EQ(whole["help"], help);
    const auto de = nlohmann::json::parse(ok("show zero_pres_factor --lang de --json").out);
    EXPECT_EQ(de["help"], "Druck bei dem die Durchflußkalibration durchgeführt wurde.");
    EXPECT_EQ(de["label"], "Kalibrationsdruck");
    const auto fr = nlohmann::json::parse(ok("show zero_pres_factor --lang fr --json").out);
    EXPECT_EQ(fr["help"], "Pression à laquelle l'étalonnage en débit a été réalisé.");
    EXPECT_EQ(fr["label"], "Press d'étal débit");
    // en gives the part before the first tag.
    EXPECT_EQ(nlohmann::json::parse(ok("show zero_pres_factor --lang en --json").out)["help"],
              "Pressure at which flow calibration was performed.");
    // A language the text lacks: the English part; in text form as in JSON.
    const auto unit = nlohmann::json::parse(ok("show flow_pres_factor --lang de --json").out);
    EXPECT_EQ(unit["constant_unit"], "% per psi");
    EXPECT_EQ(unit["help"], "Faktor zur Druckkompensation bei der Durchflußmessung (%Änderung pro PSI).");
    // The text form prints the French help quoted.
    const std::string text = ok("show flow_pres_factor --lang fr").out;
    EXPECT_NE(text.find("\"Coefficient de correction des effets de la pression sur le débit (% de variation du débit "
                        "par PSI).\""),
              std::string::npos)
        << text;
    // A language outside the set is a usage error, exit 2.
    expect_failure(run("show flow_pres_factor --lang xx"), 2, "--lang: xx not in {en,fr,de,kt}");
}

// What the package logged comes with what it computed: an "error log:" block, "error_log" in JSON.
TEST_F(Ddhost, ShowAndMenuPrintTheErrorLog) {
    const std::string missing = "C:/dd/orvik/orvikvar_r7.dd:5285, 32: reference evaluates to Nothing";
    // A code of 99 leaves the element unfound, and its log line appears under "error log:".
    const std::string text = ok("show read_pv --set primary_variable_code=99").out;
    EXPECT_NE(text.find("error log:\n  - " + missing + "\n"), std::string::npos) << text;
    const auto json = nlohmann::json::parse(ok("show read_pv --json --set primary_variable_code=99").out);
    ASSERT_TRUE(json["error_log"].is_array());
    EXPECT_EQ(json["error_log"][0], missing);
    // With all four codes set, error_log is an empty array, not missing.
    EXPECT_EQ(nlohmann::json::parse(ok("show read_pv --json --set primary_variable_code=0 --set "
                                       "secondary_variable_code=0 --set tertiary_variable_code=0 --set "
                                       "fourth_variable_code=0")
                                        .out)["error_log"],
              nlohmann::json::array());
    EXPECT_NE(ok("menu zdv_basic_setup").out.find("error log:\n  - "), std::string::npos);
    EXPECT_TRUE(nlohmann::json::parse(ok("menu zdv_basic_setup --json").out)["error_log"].is_array());
}

// A name that is no variable is stored with a warning; a control character in a value stays
// escaped on its entry's line.
TEST_F(Ddhost, SetWarnsOfUnknownNamesAndMenuEscapesControlCharacters) {
    // An unknown name only warns: exit 0 and one warning line.
    Result r = run("show read_pv --set primary_varable_code=0");
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err,
              "ddhost: warning: --set primary_varable_code: no variable of that name; the value is stored all the "
              "same\n");
    // A text's backslash stays as it is there: only what the user typed, quoted, and paths escape it.
    const auto record = lines(ok("menu alarm_log_7 --set \"history_7=$(printf 'a\\nb\\tc\\\\d')\"").out);
    ASSERT_GE(record.size(), 2u);
    EXPECT_EQ(record[1], "  Alarm Log History Index  [variable history_7] = a\\nb\\tc\\d [display-value]");
}

// A failed write to standard output fails the command with one line.
TEST_F(Ddhost, FailedWritesToStandardOutputExit1) {
    // /dev/full makes every write fail with ENOSPC. Each command, including --version and a run
    // with empty answers, must exit 1 with one line.
    for (const std::string& command : {std::string("items"), std::string("show read_pv"), std::string("menu"),
                                       std::string("--version"), std::string("run warning_message < /dev/null")}) {
        const std::string cmd = std::string(DDHOST) + " --module " QUORVANE_MODULE " " + command + " >/dev/full 2>" +
                                (dir_ / "err").string();
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
        // The message includes the system's text for ENOSPC.
        EXPECT_EQ(read_file(dir_ / "err"), "ddhost: cannot write to standard output: No space left on device\n")
            << command;
    }
}

TEST_F(Ddhost, VersionNamesTheToolAndThePackage) {
    // The tool's version and the package's, one line each, exactly.
    EXPECT_EQ(ok("--version").out, "ddhost 1.4.162\nQuorvane 1.4.162.1 (file version 1.04.0162)\n");
}

// One failing invocation. Its module maker, where given, writes a file in the test's folder and
// returns the path that replaces MODULE.
struct ErrorCase {
    const char* name;
    std::string args;
    std::string message;  // a part of the one line on standard error
    int code = 0;         // the exit status, where the case names it (2: a usage error)
    // Where given, makes the module file that MODULE names, in the test's folder.
    std::string (*module)(const fs::path& dir) = nullptr;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << "ddhost " << c.args; }

// A copy of the built module as t.so, edited.
std::string module_copy(const fs::path& dir, void (*edit)(std::string& image)) {
    // The built module is read whole and edited in memory, and the copy is written as t.so. The
    // original stays untouched for the other tests.
    std::string image = read_file(QUORVANE_MODULE);
    edit(image);
    std::ofstream(dir / "t.so", std::ios::binary) << image;
    return (dir / "t.so").string();
}
// Cut short where the case means to cut it.
template <Cut Where>
std::string cut_copy(const fs::path& dir) {
    return module_copy(dir, [](std::string& image) { cut(image, Where); });
}
// Its header says another machine (EM_SPARCV9, little-endian 16 bits at offset 18).
std::string for_another_machine(const fs::path& dir) {
    return module_copy(dir, [](std::string& image) { image.replace(18, 2, std::string("\x2B\x00", 2)); });
}
// The module file made, named by its bare name: a file in the folder ddhost runs in.
template <std::string (*Make)(const fs::path&)>
std::string by_its_bare_name(const fs::path& dir) {
    // A bare file name makes ddhost look for the module relative to the folder it runs in. That is
    // the test's folder, where Make wrote it.
    return fs::path(Make(dir)).filename().string();
}
// The built module reached through a folder whose name is not valid UTF-8.
std::string in_a_folder_not_utf8(const fs::path& dir) {
    // The link's name holds a byte that is not UTF-8, but it points at the built module's folder,
    // so only the path's text is odd.
    fs::create_directory_symlink(fs::path(QUORVANE_MODULE).parent_path(), dir / "mod-\xFF");
    return (dir / "mod-\xFF" / "Quorvane.so").string();
}

class Errors : public Ddhost, public ::testing::WithParamInterface<ErrorCase> {};

// Each fails with a non-zero code, one line on standard error, nothing on standard output, leaves
// a corrupt store file as it was and makes no folder (NEW: a store in a folder not there; FIFO: a
// named pipe nobody writes; MODULE: the case's module file; SIZE in the message: its size).
TEST_P(Errors, FailWithOneLineAndNonZeroExit) {
    // A corrupt store is made for every case, used or not, so that each case can be checked to
    // leave it untouched.
    const fs::path corrupt = dir_ / "corrupt.txt";
    const std::string garbage = "not a store\n[unclosed\n";
    std::ofstream(corrupt) << garbage;
    std::string args = GetParam().args;
    if (auto at = args.find("CORRUPT"); at != std::string::npos) args.replace(at, 7, corrupt.string());
    if (auto at = args.find("NEW"); at != std::string::npos) args.replace(at, 3, (dir_ / "new").string());
    // The pipe is made only when the case uses it. A reader that opened it would wait for a writer
    // that never comes, until the 60-second timeout.
    if (auto at = args.find("FIFO"); at != std::string::npos) {
        ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0644), 0);
        args.replace(at, 4, (dir_ / "fifo").string());
    }
    std::string message = GetParam().message;
    if (GetParam().module) {
        const std::string module = GetParam().module(dir_);
        // The module path is quoted, so the shell passes it as one word, odd bytes and all.
        args.replace(args.find("MODULE"), 6, "'" + module + "'");
        // SIZE becomes the module file's size in bytes. For a bare name dir_ / module is inside
        // the test's folder; for an absolute path, operator/ takes the absolute path as it is.
        if (auto at = message.find("SIZE"); at != std::string::npos)
            message.replace(at, 4, std::to_string(fs::file_size(dir_ / module)));
    }
    // Taken after the case's own folders are made, so that only folders made by ddhost count.
    const auto folders_before = folders();

    // Run without the default --module: each case names its own module or uses the one beside
    // ddhost.
    Result r = run(args, false);
    EXPECT_NE(r.code, 0);
    // Where a case gives no code, the code ddhost returned is accepted, as long as it is not 0.
    expect_failure(r, GetParam().code ? GetParam().code : r.code, message);
    EXPECT_EQ(read_file(corrupt), garbage);
    EXPECT_EQ(folders(), folders_before);
}

// In these strings "\\n" reaches the shell as a backslash and an n, while "\n" is a real line
// break, and the expected messages show the two escaped differently. \xFF is a byte that is never
// valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Errors,
    ::testing::Values(
        ErrorCase{"unknown_command", "frobnicate", "unknown command 'frobnicate'", 2},
        ErrorCase{"no_command", "", "required"},
        ErrorCase{"unknown_option", "items --bogus", "unknown option '--bogus'", 2},
        ErrorCase{"unknown_option_before_the_command", "--bogus items", "unknown option '--bogus'", 2},
        ErrorCase{"unknown_item", "show no_such_item", "no item named 'no_such_item'"},
        ErrorCase{"bad_kind", "items gizmo",
                  "unknown kind 'gizmo'; valid kinds: variable, command, menu, edit-display, method, "
                  "refresh-relation, unit-relation, write-as-one-relation, array, collection",
                  2},
        ErrorCase{"missing_module", "--module /nonexistent/Quorvane.so info", "/nonexistent/Quorvane.so"},
        ErrorCase{"module_a_fifo", "--module FIFO info", "/fifo': not a regular file but a named pipe", 1},
        ErrorCase{"module_a_device", "--module /dev/null info",
                  "cannot load module '/dev/null': not a regular file but a character device", 1},
        ErrorCase{"module_a_folder", "--module /tmp info", "cannot load module '/tmp': not a regular file but a folder",
                  1},
        // A half-copied module, or one for another machine, is refused before it is mapped.
        ErrorCase{"module_cut_after_its_program_headers", "--module MODULE info",
                  "/t.so': truncated: a segment ends at byte ", 1, cut_copy<Cut::AfterProgramHeaders>},
        ErrorCase{"module_cut_names_its_size", "--module MODULE info", " of a SIZE-byte file", 1,
                  cut_copy<Cut::InSegments>},
        ErrorCase{"module_half_copied", "--module MODULE info", "/t.so': truncated: a segment ends at byte ", 1,
                  cut_copy<Cut::InSegments>},
        ErrorCase{"module_cut_in_its_section_headers", "--module MODULE info",
                  "/t.so': truncated: the section header table ends at byte ", 1, cut_copy<Cut::InSectionHeaders>},
        ErrorCase{"module_by_a_bare_name", "--module MODULE info", "/t.so': truncated: a segment ends at byte ", 1,
                  by_its_bare_name<cut_copy<Cut::AfterProgramHeaders>>},
        ErrorCase{"module_for_another_machine", "--module MODULE info",
                  "/t.so': built for another machine (ELF machine 43; this one is ", 1, for_another_machine},
        // A module path that is not valid UTF-8 cannot be recorded: nothing is written.
        ErrorCase{"register_from_a_folder_not_utf8", "--module MODULE register --store NEW/r.txt",
                  "/mod-\\xFF/Quorvane.so' is not valid UTF-8)", 1, in_a_folder_not_utf8},
        ErrorCase{"info_from_a_folder_not_utf8", "--module MODULE info",
                  "ServerPath failed with 0x80070459 (Platform: the module's folder '", 1, in_a_folder_not_utf8},
        // Paths in error lines are escaped as in the others.
        ErrorCase{"module_path_escaped", "--module 'NEW/a\\nb\xFF.so' info", "/new/a\\\\nb\\xFF.so': no such file", 1},
        ErrorCase{"answers_path_escaped", "run warning_message --answers 'NEW/a\\tb\xFF'",
                  "/new/a\\\\tb\\xFF: No such file or directory", 2},
        ErrorCase{"module_without_exports", "--module " PLATFORM_LIBRARY " items",
                  PLATFORM_LIBRARY " lacks the export DllGetClassObject"},
        ErrorCase{"register_on_corrupt_store", "register --store CORRUPT", "DllRegisterServer failed with 0x80040150"},
        ErrorCase{"registry_of_corrupt_store", "registry --store CORRUPT", "0x80040150"},
        ErrorCase{"register_without_the_export", "--module " PLATFORM_LIBRARY " register --store NEW/r.txt",
                  PLATFORM_LIBRARY " lacks the export DllRegisterServer"},
        ErrorCase{"null_factory_info", "--module " NULL_FACTORY_MODULE " info",
                  "DllGetClassObject succeeded but gave no class object"},
        ErrorCase{"null_factory_items", "--module " NULL_FACTORY_MODULE " items",
                  "DllGetClassObject succeeded but gave no class object"},
        ErrorCase{"null_factory_show", "--module " NULL_FACTORY_MODULE " show read_pv",
                  "DllGetClassObject succeeded but gave no class object"},
        ErrorCase{"newline_in_an_item_name", "show 'no\nitem'", "no item named 'no\\nitem'"},
        ErrorCase{"newline_in_a_command", "'frob\nnicate'", "unknown command 'frob\\nnicate'"},
        ErrorCase{"backslash_in_an_item_name", "show 'no\\nitem'", "no item named 'no\\\\nitem'"},
        ErrorCase{"backslash_in_a_command", "'frob\\nnicate'", "unknown command 'frob\\\\nnicate'"},
        ErrorCase{"run_of_a_name_not_utf8", "run 'x\xFFy'", "no method named 'x\\xFFy'", 1},
        ErrorCase{"menu_of_a_name_not_utf8", "menu 'x\xFFy'", "no menu named 'x\\xFFy'", 1},
        ErrorCase{"set_of_no_value_escaped", "show read_pv --set 'a\\b\xFF'",
                  "--set 'a\\\\b\\xFF': expected NAME=VALUE", 2},
        ErrorCase{"busy_below_zero", "run dencal_a --busy -1", "--busy: Value -1 not in range 0 to 100000", 2},
        // Usage errors of runs and menus, all exit 2.
        ErrorCase{"items_of_a_bogus_kind", "items bogus", "unknown kind 'bogus'", 2},
        ErrorCase{"run_in_an_unknown_language", "run warning_message --lang xx", "--lang: xx not in {en,fr,de,kt}", 2},
        ErrorCase{"menu_in_an_unknown_language", "menu --lang xx", "--lang: xx not in {en,fr,de,kt}", 2},
        ErrorCase{"respond_without_a_code", "run warning_message --respond 185", "--respond: takes CMD=CODE", 2},
        ErrorCase{"respond_without_numbers", "run warning_message --respond abc", "not 'abc'", 2},
        ErrorCase{"respond_code_above_255", "run warning_message --respond 185=300", "not '185=300'", 2},
        ErrorCase{"respond_code_below_0", "run warning_message --respond 185=-1", "not '185=-1'", 2},
        ErrorCase{"respond_code_in_hex", "run warning_message --respond 185=0x10", "not '185=0x10'", 2},
        ErrorCase{"respond_code_with_a_tail", "run warning_message --respond 185=1x", "not '185=1x'", 2},
        ErrorCase{"respond_sequence_with_a_gap", "run warning_message --respond 40=16,,0", "not '40=16,,0'", 2},
        ErrorCase{"reply_value_not_a_number", "run write_modbus_register --reply 163:varCoil_Value=on",
                  "not '163:varCoil_Value=on'", 2},
        ErrorCase{"reply_without_a_variable", "run write_modbus_register --reply 163:=1", "not '163:=1'", 2},
        ErrorCase{"reply_past_the_additional_status", "run zdv_auto_zero --reply 48:25=1", "not '48:25=1'", 2},
        ErrorCase{"reply_value_above_255", "run zdv_auto_zero --reply 48:5=0x100", "not '48:5=0x100'", 2},
        ErrorCase{"reply_without_a_colon", "run zdv_auto_zero --reply 48=5", "--reply: takes CMD:ITEM=VALUE", 2},
        ErrorCase{"reply_with_an_empty_value", "run zdv_auto_zero --reply 48:5=1,", "not '48:5=1,'", 2},
        ErrorCase{"timeout_below_zero", "run warning_message --timeout -1", "--timeout: takes a number of seconds", 2},
        ErrorCase{"timeout_past_its_limit", "run warning_message --timeout 86400000",
                  "--timeout: takes a number of seconds from 0 to 10000000 (0 for none), not '86400000'", 2},
        ErrorCase{"answers_in_a_folder", "run warning_message --answers /tmp",
                  "the answers file /tmp is not a regular file or a pipe", 2},
        ErrorCase{"answers_from_a_device", "run warning_message --answers /dev/zero",
                  "the answers file /dev/zero is not a regular file or a pipe", 2},
        ErrorCase{"menu_of_a_command", "menu read_pv", "'read_pv' is a command, not a menu", 1},
        ErrorCase{"run_of_a_command", "run read_pv", "'read_pv' is a command, not a method", 1},
        ErrorCase{"run_of_a_menu", "run root_menu", "'root_menu' is a menu, not a method", 1},
        ErrorCase{"answers_empty", "run warning_message --answers ''", "--answers: needs a file path, not an empty one",
                  2},
        ErrorCase{"answers_not_there", "run warning_message --answers /nonexistent",
                  "cannot read the answers file /nonexistent: No such file or directory", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Store names of 244 and 255 bytes: from the first the writer's temporary is cut short.
const std::string kName244(244, 'n'), kName255(255, 'n');

// A --store form, run in the test's folder.
struct StoreFormCase {
    const char* name;
    std::string args;
    int code;
    std::string message;  // on failure, a part of the one line on standard error
    const char* made;     // on success, the store file made (relative), else null
    std::string said{};   // on success, where given, all that standard output says
};
void PrintTo(const StoreFormCase& c, std::ostream* os) { *os << "ddhost " << c.args; }

class StoreForms : public Ddhost, public ::testing::WithParamInterface<StoreFormCase> {};

TEST_P(StoreForms, AnswerClearlyAndMakeNoFolderInVain) {
    const StoreFormCase& c = GetParam();
    // run passes --module, so only the form of the store path varies.
    Result r = run(c.args);
    if (c.code == 0) {
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(r.err, "");
        // An empty `said` means standard output is not checked.
        if (!c.said.empty()) {
            EXPECT_EQ(r.out, c.said);
        }
    } else {
        expect_failure(r, c.code, c.message);
    }
    // A store that was made is recognised by an InprocServer32 key in it.
    if (c.made) {
        EXPECT_NE(read_file(dir_ / c.made).find("InprocServer32"), std::string::npos) << c.made;
    }
    // No case may leave a folder, not the failing ones, nor the unregister from a folder that is
    // not there.
    EXPECT_EQ(folders(), std::vector<fs::path>{});
}

// 255 bytes is the longest file name that common Linux file systems take, so a store name of that
// length is valid. Any temporary name longer than it must be shortened.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreForms,
    ::testing::Values(StoreFormCase{"bare_name", "register --store r.txt", 0, "", "r.txt"},
                      StoreFormCase{"dot_slash_name", "register --store ./r.txt", 0, "", "r.txt"},
                      StoreFormCase{"folder", "register --store sub/", 2, "--store: 'sub/' names a folder", nullptr},
                      StoreFormCase{"missing_folder_unregister", "unregister --store missing/r.txt", 0, "", nullptr},
                      StoreFormCase{"empty", "register --store ''", 2, "--store: needs a file path", nullptr},
                      StoreFormCase{"line_break_in_the_name_register", "register --store 'r\n.txt'", 0, "", "r\n.txt",
                                    "registered " QUORVANE_MODULE " in r\\n.txt\n"},
                      StoreFormCase{"line_break_in_the_name_unregister", "unregister --store 'r\n.txt'", 0, "", nullptr,
                                    "unregistered " QUORVANE_MODULE " from r\\n.txt\n"},
                      // A backslash and an n, told apart from a line break; bytes not UTF-8 escaped.
                      StoreFormCase{"backslash_in_the_name", "register --store 'r\\n.txt'", 0, "", "r\\n.txt",
                                    "registered " QUORVANE_MODULE " in r\\\\n.txt\n"},
                      StoreFormCase{"name_not_utf8", "register --store 'r\xFF.txt'", 0, "", "r\xFF.txt",
                                    "registered " QUORVANE_MODULE " in r\\xFF.txt\n"},
                      StoreFormCase{"folder_with_a_backslash_and_a_byte_not_utf8", "register --store 'a\\b\xFF/'", 2,
                                    "--store: 'a\\\\b\\xFF/' names a folder", nullptr},
                      StoreFormCase{"name_of_244_bytes", "register --store " + kName244, 0, "", kName244.c_str()},
                      StoreFormCase{"name_of_255_bytes", "register --store " + kName255, 0, "", kName255.c_str()}),
    [](const auto& info) { return std::string(info.param.name); });

// A hostile store file or path, made in the test's folder; the path to pass as --store.
struct HostileCase {
    const char* name;
    std::string (*make)(const fs::path& dir);
    std::string command;
    int code;
    // On failure, a part of the one line on standard error; on success, of all it says there
    // (where empty, it says nothing).
    std::string message;
    // On success, a check of the folder afterwards; on failure the store is left unchanged.
    void (*check)(const fs::path& dir, const Result& r);
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// "a" followed by 29999 more "\a" levels: 30000 levels, 59999 bytes.
const std::string kDeepKey = [] {
    std::string key = "a";
    for (int i = 1; i < 30000; ++i) key += "\\a";
    return key;
}();

std::string deep_store(const fs::path& dir) {
    // A store with its header line, that one deep key and a default value.
    std::ofstream(dir / "deep.txt") << "QUORVANE REGSTORE 1\n[" << kDeepKey << "]\n@=\"deep\"\n";
    return (dir / "deep.txt").string();
}
// register must keep the deep key and its value, and add its own entries beside them.
void keeps_the_deep_key(const fs::path& dir, const Result&) {
    const std::string text = read_file(dir / "deep.txt");
    EXPECT_NE(text.find("[" + kDeepKey + "]\n@=\"deep\"\n"), std::string::npos);
    EXPECT_NE(text.find("InprocServer32"), std::string::npos);
}
// Made but never opened by a writer.
std::string fifo(const fs::path& dir) {
    ::mkfifo((dir / "fifo").c_str(), 0644);
    return (dir / "fifo").string();
}
// The pipe's name holds a backslash, an n and a byte that is not UTF-8, to check how the name is
// escaped in the message.
std::string fifo_with_an_odd_name(const fs::path& dir) {
    ::mkfifo((dir / "a\\n\xFF").c_str(), 0644);
    return (dir / "a\\n\xFF").string();
}
// The link is relative and points at target.txt beside it, which does not exist yet.
std::string dangling_link(const fs::path& dir) {
    fs::create_symlink("target.txt", dir / "link.txt");
    return (dir / "link.txt").string();
}
// register must create the target through the link and leave the link itself a link.
void writes_the_target_keeps_the_link(const fs::path& dir, const Result&) {
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_NE(read_file(dir / "target.txt").find("InprocServer32"), std::string::npos);
}
// A valid store with one foreign key, so a write can be seen to keep what was there.
constexpr const char* kStoreText = "QUORVANE REGSTORE 1\n\n[Other]\n@=\"kept\"\n";
// Permissions hold back root too: the store goes by the mode bits as well as by access(2).
std::string unreadable_folder(const fs::path& dir) {
    fs::create_directory(dir / "locked");
    std::ofstream(dir / "locked" / "r.txt") << kStoreText;
    // Write and search but no read on the folder. It cannot be opened for reading, as the lock
    // holder below opens a folder to lock it, so the store cannot be locked.
    fs::permissions(dir / "locked", fs::perms::owner_write | fs::perms::owner_exec);
    return (dir / "locked" / "r.txt").string();
}
// Read-only for everyone: register fails, while an unregister that has nothing to remove leaves it
// as it is.
std::string read_only_file(const fs::path& dir) {
    std::ofstream(dir / "r.txt") << kStoreText;
    fs::permissions(dir / "r.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    return (dir / "r.txt").string();
}

// The store reached through a link, beside the user's copies of it, some named as the writer's
// temporaries are, and the temporary of a writer killed before its rename: all are left in place.
const std::string kUserCopies[] = {"registry.txt.backup", "registry.txt.261217", "registry.txt.AbCdEf",
                                   ".registry.txt.tmp-backup", ".registry.txt.tmp-123456"};
// A store cut off in the middle of a key, as a writer killed before its rename leaves its
// temporary.
constexpr const char* kStaleText = "QUORVANE REGSTORE 1\n\n[Half";
std::string store_among_users_files(const fs::path& dir) {
    std::ofstream(dir / "registry.txt") << kStoreText;
    for (const auto& name : kUserCopies) std::ofstream(dir / name) << kStoreText;
    std::ofstream(dir / ".registry.txt.tmp-Xq7Zp2") << kStaleText;
    // The store is reached only through this link.
    fs::create_symlink("registry.txt", dir / "link.txt");
    return (dir / "link.txt").string();
}
// Every copy, the stale temporary and the link must stay unchanged. Only registry.txt, written
// through the link, gains the entries.
void keeps_the_users_files(const fs::path& dir, const Result&) {
    for (const auto& name : kUserCopies) EXPECT_EQ(read_file(dir / name), kStoreText) << name;
    EXPECT_EQ(read_file(dir / ".registry.txt.tmp-Xq7Zp2"), kStaleText);
    EXPECT_EQ(fs::read_symlink(dir / "link.txt"), "registry.txt");
    EXPECT_NE(read_file(dir / "registry.txt").find("InprocServer32"), std::string::npos);
}

// A file where the store's folder would be.
std::string a_file_as_its_folder(const fs::path& dir) {
    // The path asks for afile, which is a regular file, to act as a folder.
    std::ofstream(dir / "afile") << kStoreText;
    return (dir / "afile" / "r.txt").string();
}
// A link to a folder's name: nothing there to write, and no folder left made.
std::string link_to_a_folder_name(const fs::path& dir) {
    // The trailing slash makes the link name a folder that does not exist. register must neither
    // write there nor leave the folder made.
    fs::create_symlink("made/", dir / "s.txt");
    return (dir / "s.txt").string();
}
// A name the file system refuses, in folders not there: none is left made.
std::string too_long_a_name_in_new_folders(const fs::path& dir) {
    // 256 bytes is one more than the longest name allowed. The two new folders must not be left
    // behind after the refusal.
    return (dir / "new" / "sub" / std::string(256, 'n')).string();
}

// A new store in new folders, under the umask of the row: the store has the mode the umask leaves,
// the folders 0700.
template <mode_t kUmask>
std::string new_store_under_umask(const fs::path& dir) {
    ::umask(kUmask);
    // The umask set here stays in force for the ddhost run. The test body puts back the previous
    // one afterwards.
    return (dir / "conf" / "quorvane" / "r.txt").string();
}
template <mode_t kMode>
void made_with_mode(const fs::path& dir, const Result&) {
    const auto mode = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
        // 07777 keeps the permission bits together with the setuid, setgid and sticky bits, and
        // drops the file type.
        return st.st_mode & 07777;
    };
    EXPECT_NE(read_file(dir / "conf" / "quorvane" / "r.txt").find("InprocServer32"), std::string::npos);
    // A new file starts from 0666: umask 077 leaves 0600, and 027 leaves 0640.
    EXPECT_EQ(mode(dir / "conf" / "quorvane" / "r.txt"), kMode);
    // The folders that ddhost makes are 0700 whatever the umask.
    EXPECT_EQ(mode(dir / "conf"), 0700u);
    EXPECT_EQ(mode(dir / "conf" / "quorvane"), 0700u);
}

// Another writer holds the store's folder locked, as one stopped meanwhile would, until ddhost
// says that it waits (ten seconds at most); where the row says so, it then removes the folder, as a
// writer that made it and failed does.
pid_t g_lockHolder = -1;
template <bool kRemoved>
fs::path held_folder(const fs::path& dir) {
    // The locked folder: either a new "made" folder that the holder later removes, or the test's
    // folder itself with a store in it.
    return kRemoved ? dir / "made" : dir;
}
template <bool kRemoved>
std::string locked_by_another_writer(const fs::path& dir) {
    const fs::path folder = held_folder<kRemoved>(dir);
    if (kRemoved)
        fs::create_directory(folder);
    else
        std::ofstream(folder / "r.txt") << kStoreText;
    // The pipe tells the parent that the lock is held before the store path is returned and ddhost
    // starts.
    int ready[2];
    if (::pipe(ready) != 0) return {};
    // The child holds the lock. Exiting releases it, because the descriptor closes with the
    // process.
    g_lockHolder = ::fork();
    if (g_lockHolder == 0) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        // If opening or locking fails, the child exits with 1 without writing its byte.
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "", 1) != 1) ::_exit(1);
        // Reads ddhost's standard error file every 10 ms, at most 1000 times (10 seconds), until
        // ddhost says it is waiting.
        for (int i = 0; i < 1000 && read_file(dir / "err").find("waiting") == std::string::npos; ++i) ::usleep(10000);
        // The folder is removed while the lock is still held, as a writer that made the folder and
        // failed would remove it.
        if (kRemoved) ::rmdir(folder.c_str());
        ::_exit(0);
    }
    char c;
    // held is true only once the child has sent its byte after taking the lock.
    const bool held = g_lockHolder > 0 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    ::close(ready[1]);
    return held ? (folder / "r.txt").string() : "";
}
template <bool kRemoved>
void waited_once_then_wrote(const fs::path& dir, const Result& r) {
    ::waitpid(g_lockHolder, nullptr, 0);
    const fs::path store = held_folder<kRemoved>(dir) / "r.txt";
    // Exactly one waiting line with the normalised path: ddhost waited once and wrote nothing else
    // on standard error.
    EXPECT_EQ(r.err, "ddhost: waiting for another writer of " + store.lexically_normal().string() + "\n");
    EXPECT_NE(read_file(store).find("InprocServer32"), std::string::npos);
    // [Other] from the held store survives only where the folder stayed. Where the holder removed
    // it, the store is written anew.
    EXPECT_EQ(read_file(store).find("[Other]") != std::string::npos, !kRemoved);
}

class HostileStores : public Ddhost, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileStores, AreAnsweredAtOnceAndLeftAsTheyAre) {
    const HostileCase& c = GetParam();
    // The umask cannot be read without setting it. The old value is read here and put back at
    // once, and again after the run, since some rows change it.
    const mode_t umask = ::umask(022);
    ::umask(umask);
    const std::string store = c.make(dir_);
    // Only a regular file's contents are compared afterwards. Pipes, links to folders and missing
    // stores have none to read.
    const bool file = fs::is_regular_file(store);
    const std::string before = file ? read_file(store) : "";
    const auto folders_before = folders();
    Result r = run(c.command + " --store '" + store + "'");
    ::umask(umask);
    if (c.code == 0) {
        EXPECT_EQ(r.code, 0) << r.err;
        // An empty message means standard error must be empty. Otherwise it must contain the
        // message, as the waiting rows' does.
        EXPECT_EQ(r.err.empty(), c.message.empty()) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        c.check(dir_, r);
    } else {
        expect_failure(r, c.code, c.message);
        if (file) {
            EXPECT_EQ(read_file(store), before);
        }
        EXPECT_EQ(folders(), folders_before);
    }
    std::error_code ignored;
    // The locked folder, in the one row that makes it, gets its permissions back so that
    // TearDown's remove_all can enter it. The error is ignored where there is no such folder.
    fs::permissions(dir_ / "locked", fs::perms::owner_all, ignored);  // so that it can be removed
}

// A row's check runs only when its code is 0, so the failing rows give none.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileStores,
    ::testing::Values(
        HostileCase{"deep_nesting_register", deep_store, "register", 0, "", keeps_the_deep_key},
        HostileCase{"deep_nesting_registry", deep_store, "registry", 0, "",
                    [](const fs::path&, const Result& r) {
                        EXPECT_NE(r.out.find("[" + kDeepKey + "]\n@=\"deep\"\n"), std::string::npos);
                    }},
        HostileCase{"fifo_register", fifo, "register", 1, "0x80040150 (Platform: Registration store", nullptr},
        HostileCase{"fifo_registry", fifo, "registry", 1, "not a regular file", nullptr},
        HostileCase{"fifo_with_an_odd_name_registry", fifo_with_an_odd_name, "registry", 1,
                    "/a\\\\n\\xFF\" cannot be read: not a regular file", nullptr},
        HostileCase{"dangling_link", dangling_link, "register", 0, "", writes_the_target_keeps_the_link},
        HostileCase{"unreadable_folder", unreadable_folder, "register", 1, "cannot be locked", nullptr},
        HostileCase{"read_only_file", read_only_file, "register", 1, "0x80040151", nullptr},
        HostileCase{"users_files_beside_the_store", store_among_users_files, "register", 0, "", keeps_the_users_files},
        HostileCase{"read_only_file_unregister_of_nothing", read_only_file, "unregister", 0, "",
                    [](const fs::path& dir, const Result&) { EXPECT_EQ(read_file(dir / "r.txt"), kStoreText); }},
        HostileCase{"link_to_a_folder_name", link_to_a_folder_name, "register", 1, "not a regular file", nullptr},
        HostileCase{"a_file_as_its_folder", a_file_as_its_folder, "register", 1, "/afile\" is not a folder", nullptr},
        HostileCase{"too_long_a_name_in_new_folders", too_long_a_name_in_new_folders, "register", 1,
                    "File name too long", nullptr},
        HostileCase{"new_store_under_umask_077", new_store_under_umask<077>, "register", 0, "", made_with_mode<0600>},
        HostileCase{"new_store_under_umask_027", new_store_under_umask<027>, "register", 0, "", made_with_mode<0640>},
        HostileCase{"locked_by_another_writer", locked_by_another_writer<false>, "register", 0,
                    "waiting for another writer", waited_once_then_wrote<false>},
        HostileCase{"locked_by_a_writer_that_removes_the_folder", locked_by_another_writer<true>, "register", 0,
                    "waiting for another writer", waited_once_then_wrote<true>}),
    [](const auto& info) { return std::string(info.param.name); });

// ddhost run: the prompts in the chosen language, what is sent, and one closing line whose
// meaning the exit status repeats.
class DdhostRun : public Ddhost {
protected:
    // The answers are written to answers.txt in the test's folder, one per line, and passed with
    // --answers.
    Result run_with(const std::string& answers, const std::string& args) const {
        const fs::path file = dir_ / "answers.txt";
        std::ofstream(file) << answers;
        return run("run " + args + " --answers " + file.string());
    }
};

TEST_F(DdhostRun, WarningMessageShowsTheWarningAndCompletes) {
    const Result r = run_with("ok\n", "warning_message");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lines(r.out), (std::vector<std::string>{"WARN-Remove loop from automatic control before sending. You "
                                                      "may return loop to automatic control after sending.",
                                                      "completed"}));
}

TEST_F(DdhostRun, ScaledDacTrimRunsToItsEnd) {
    // Each answer line meets the next prompt in order. --respond sets the response code that the
    // simulated device gives to commands 40, 45 and 46.
    const Result r = run_with("ok\n1\n0\n100\n0\nok\nok\n50\n0\nok\n100\n0\nok\n",
                              "scaled_dac_trim --lang de --respond 40=0 --respond 45=0 --respond 46=0");
    EXPECT_EQ(r.code, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), "WARNUNG-Automat. Steuerg. sollte abgeschaltet werd");
    EXPECT_NE(std::find(out.begin(), out.end(), "Abgleich skaliert von 0 bis 100"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "  1: Aendern"), out.end());
    // Five sends whose command number begins with 4.
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.starts_with("sent 4"); }), 5);
    // The body ends itself through ProcessAbort: the host runs its abort list, and says so.
    EXPECT_EQ(std::vector<std::string>(out.end() - 3, out.end()),
              (std::vector<std::string>{"HINWEIS- Autom. Steuerg ev. wieder einschalten",
                                        "ended through ProcessAbort; abort methods run: leave_fixed_current_mode",
                                        "completed"}));
}

// A fixing method ends itself through ProcessAbort once the user is done, and the leave method
// it registered releases the output.
TEST_F(DdhostRun, OutputTestsEndThroughTheirLeaveMethods) {
    struct Case {
        const char* args;
        std::string answers;
        std::vector<std::string> sent;
        std::string shown;  // a line the run shows
        std::string leave;
    };
    // The shared middle of the command 66 lines. The analog value after it differs from send to
    // send.
    const std::string ao2 = " analog_output_code=2 analog_units=(empty) mass_flow_analog_value_1=";
    // The command 174 line for one state of the discrete output. The last two sends carry 255.
    const auto fixDo = [](const char* state) {
        return "sent 174 enter_fixed_do_mode do_index=0 do1_state=" + std::string(state) + ": 0 No specific error";
    };
    const std::string readBack = "sent 197 read_present_freq: 0 No specific error";
    const Case cases[] = {
        // The device reports output 2 fixed (byte 14, bit 0x40): the leave method releases it.
        {"scaled_dac_trim_ao2 --set secondary_variable_code=0 --reply 48:14=0x40",
         "ok\n1\n0\n100\n0\nok\nok\n50\n0\nok\n100\n0\nok\n",
         {"sent 66 enter_exit_fixed_analog_output_mode" + ao2 + "4: 0 No specific error",
          "sent 67 trim_analog_output_zero" + ao2 + "12: 0 No specific error",
          "sent 66 enter_exit_fixed_analog_output_mode" + ao2 + "20: 0 No specific error",
          "sent 68 trim_analog_output_gain" + ao2 + "20: 0 No specific error",
          "sent 48 read_additional_transmitter_status: 0 No specific error",
          "sent 66 enter_exit_fixed_analog_output_mode" + ao2 + "nan: 0 No specific error"},
         "Trim will be scaled from 0 to 100",
         "zdv_leave_analog_fixed_current_mode2"},
        // On, Off, End (255), and the leave method's release.
        {"fix_do_1",
         "ok\n1\n0\n2\nok\n",
         {fixDo("1"), fixDo("0"), fixDo("255"), fixDo("255")},
         "  1: On",
         "leave_fixed_do1_mode"},
        {"fix_frequency --set rt_freq=9999.5",
         "ok\n0\nok\n1\n2500\nok\n2\nok\n",
         {"sent 145 enter_fixed_freq_mode fixfreq=10000: 0 No specific error", readBack,
          "sent 145 enter_fixed_freq_mode fixfreq=2500: 0 No specific error", readBack,
          "sent 145 enter_fixed_freq_mode fixfreq=0: 0 No specific error"},
         "Frequency output is fixed at 9999.5 Hz",
         "leave_fixed_freq_mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Result r = run_with(c.answers, c.args);
        EXPECT_EQ(r.code, 0) << r.err;
        const auto out = lines(r.out);
        std::vector<std::string> sent;
        // Only the sent lines are compared in full. The other output is checked by one shown line
        // and the closing three.
        for (const std::string& line : out)
            if (line.starts_with("sent ")) sent.push_back(line);
        EXPECT_EQ(sent, c.sent);
        EXPECT_NE(std::find(out.begin(), out.end(), c.shown), out.end());
        // At least the three closing lines must be there before the last three are taken.
        ASSERT_GE(out.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(out.end() - 3, out.end()),
                  (std::vector<std::string>{"NOTE-Loop may be returned to automatic control",
                                            "ended through ProcessAbort; abort methods run: " + c.leave, "completed"}));
    }
}

TEST_F(DdhostRun, DensityCalibrationRunsToItsCompletion) {
    const Result r = run_with("ok\n0.85\nok\nok\nok\n", "dencal_a --respond 185=0 --busy 2");
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> shown, sent;
    // Each line goes either to what was sent or to what was shown, each list keeping output order.
    for (const std::string& line : lines(r.out)) (line.starts_with("sent ") ? sent : shown).push_back(line);
    EXPECT_EQ(shown, (std::vector<std::string>{"WARN-Loop should be removed from automatic control", "Enter Density",
                                               "Perform calibration?", "Calibration in Progress...",
                                               "Density Calibration Complete",
                                               "NOTE-Loop may be returned to automatic control", "completed"}));
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_TRUE(sent[0].starts_with("sent 185"));
    // Three status reads: the two in-progress replies that --busy 2 gives, then one with the bit
    // clear.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(sent[i].starts_with("sent 48 read_additional_transmitter_status: 0"));
    EXPECT_TRUE(sent[4].starts_with("sent 198"));
}

// Command 48's replies read by read: --busy N stands for N replies with the calibration in
// progress in front of the scripted ones, then zeros; the last reply repeats.
TEST_F(DdhostRun, AdditionalStatusScriptedReplyByReply) {
    const std::string answers = "ok\nok\nok\nok\n";
    // Two scripted replies set 0x10 (which is 16) in byte 5, and a last one sets nothing. That is
    // the same three reads as --busy 2, so the two outputs must match exactly.
    const Result scripted = run_with(answers, "zdv_auto_zero --reply 48:5=0x10 --reply 48:5=16 --reply 48:");
    EXPECT_EQ(scripted.code, 0) << scripted.err;
    const auto out = lines(scripted.out);
    EXPECT_EQ(std::count(out.begin(), out.end(), "Calibration in Progress"), 3);
    EXPECT_EQ(run_with(answers, "zdv_auto_zero --busy 2").out, scripted.out);
    // A failed zero: the bit clear at once, then byte 1 with the failure and one cause.
    const Result failed = run_with(answers, "zdv_auto_zero --busy 1 --reply 48:1=0x0C");
    const auto failure = lines(failed.out);
    EXPECT_EQ(std::count(failure.begin(), failure.end(), "Calibration in Progress"), 2);
    EXPECT_EQ(
        std::vector<std::string>(failure.end() - 3, failure.end()),
        (std::vector<std::string>{"Auto Zero Failed", "NOTE-Loop may be returned to automatic control", "completed"}));
}

// Left to itself the device accepts the package's own commands; a refusal shows that command's text.
TEST_F(DdhostRun, DensityCalibrationSendsThePackagesCommands) {
    const Result r = run_with("ok\n0.85\nok\nok\nok\n", "dencal_a --busy 1");
    EXPECT_EQ(r.code, 0) << r.err;
    std::vector<std::string> sent;
    for (const std::string& line : lines(r.out))
        if (line.starts_with("sent ") && !line.starts_with("sent 48 ")) sent.push_back(line);
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "sent 185 density_calibration density_for_cal=0.85 point_code=1: 0 No specific error",
                        "sent 198 read_density_parameters: 0 No specific error"}));
    // Response code 9 refuses command 185, and the sent line carries that code's text.
    const Result refused = run_with("ok\n0.85\nok\n", "dencal_a --respond 185=9");
    const auto out = lines(refused.out);
    EXPECT_NE(std::find(out.begin(), out.end(),
                        "sent 185 density_calibration density_for_cal=0.85 point_code=1: 9 Density for calibration out "
                        "of range"),
              out.end());
}

// One run: its answers (a file, or standard input), its last lines, exit status and standard
// error. ANSWERS in `err` stands for the answers file's path.
struct RunCase {
    const char* name;
    std::string answers, args;
    int code;
    std::vector<std::string> last;  // the closing lines of standard output
    std::string err;                // the whole of standard error
    bool stdin = false;             // the answers on standard input, not as --answers
    std::size_t most = 0;           // where given, the most bytes standard output holds
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << "ddhost run " << c.args; }

class RunEndings : public DdhostRun, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunEndings, SayHowTheRunEndedInItsLastLines) {
    const RunCase& c = GetParam();
    const fs::path file = dir_ / "answers.txt";
    std::ofstream(file) << c.answers;
    // With stdin set, the same file is redirected to standard input instead of being passed with
    // --answers.
    const Result r = c.stdin ? run("run " + c.args + " < " + file.string()) : run_with(c.answers, c.args);
    EXPECT_EQ(r.code, c.code) << r.err;
    std::string err = c.err;
    // ANSWERS becomes the file's path, which is known only at run time.
    if (auto at = err.find("ANSWERS"); at != std::string::npos) err.replace(at, 7, file.string());
    EXPECT_EQ(r.err, err);
    const auto out = lines(r.out);
    // most bounds the whole output, for runs that keep looping until their timeout.
    if (c.most) {
        EXPECT_LE(r.out.size(), c.most);
    }
    ASSERT_GE(out.size(), c.last.size()) << r.out;
    // Only the closing lines are compared, as many as the case lists. An empty list compares
    // nothing.
    EXPECT_EQ(std::vector<std::string>(out.end() - std::ptrdiff_t(c.last.size()), out.end()), c.last) << r.out;
}

// What a line that is no answer is told: the prompt and what it takes.
const std::string kAtAcknowledge = "' at Acknowledge: empty or ok, or abort\n";
const std::string kAtTheList = "' at a list of 2 options: 0 to 1 (empty or ok: 0), or abort\n";  // scaled_dac_trim's
// The line that a value prompt gives after an answer that is not one.
const std::string kAtAValue = "' at a value entry: a number, empty or ok to keep the value, or abort\n";
// The text n times over.
std::string times(const std::string& text, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += text;
    return s;
}
// An answers file of n oks.
std::string oks(int n) { return times("ok\n", n); }
// A primary variable code is set, so only the --respond of command 40 decides how long the
// method's retry loop runs.
const std::string kFixedCurrentLoop = "leave_fixed_current_mode --set primary_variable_code=0 ";
// Its retry loop refused n times (--respond 40=16,...,16,0); the lines of n refusals in a row,
// each a block of three (the first refusal's block begins after the error log), then others.
std::string refused(int n) { return kFixedCurrentLoop + "--respond 40=" + times("16,", n) + "0"; }
// The sent line of one refusal of command 40, with code 16 and its text.
const std::string kRefusal = "sent 40 enter_exit_fixed_pv_current_mode mass_flow_analog_value=0: 16 Access restricted";
// Each refusal is three lines, the sent line, the code's text and the method's message, and `then`
// follows the n blocks. With refused(10), nine blocks print and the tenth is counted; with
// refused(1010), 1010 - 9 = 1,001 are counted.
std::vector<std::string> refusals(int n, std::vector<std::string> then) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.insert(out.end(), {kRefusal, "Access restricted", "Returning fld dev to original output"});
    out.insert(out.end(), then.begin(), then.end());
    return out;
}
// The closing lines once command 40 is accepted: its sent line, the note, and "completed".
const std::vector<std::string> kLoopLeft = {
    "sent 40 enter_exit_fixed_pv_current_mode mass_flow_analog_value=0: 0 No specific error",
    "NOTE-Loop may be returned to automatic control", "completed"};

// Exit codes in these rows: 0 completed, 3 aborted, 2 unreadable answers, and 4 for a timeout or a
// failed body. é is two bytes in UTF-8, so 32768 of them make the 65,536-byte line.
INSTANTIATE_TEST_SUITE_P(
    Table, RunEndings,
    ::testing::Values(
        // The closing line says how the body ended, the abort methods that ran before it.
        RunCase{"aborted_by_the_user", "abort\n", "warning_message", 3, {"abort methods run: none", "aborted"}, ""},
        RunCase{"aborted_through_a_refused_command",
                "ok\n",
                "read_di_2_state --respond 149=9",
                3,
                {"Aborting due to field device error", "abort methods run: none", "aborted"},
                ""},
        RunCase{"refused_fix_runs_the_abort_method",
                "ok\n0\nok\nok\nok\n",
                "scaled_dac_trim --respond 40=7",
                3,
                {"NOTE-Loop may be returned to automatic control", "abort methods run: return_to_normal", "aborted"},
                ""},
        RunCase{"list_choice_outside_the_options",
                "ok\n5\nok\n",
                "scaled_dac_trim",
                3,
                {"NOTE-Loop may be returned to automatic control", "abort methods run: return_to_normal", "aborted"},
                ""},
        RunCase{"totalizer_started", "", "start_total", 0, {"completed"}, ""},
        // The status and alarm methods run to their ends on the package's commands.
        RunCase{"self_test_after_a_refused_status_read",
                "ok\n",
                "self_test --respond 48=8,0 --busy 2",
                0,
                {"Update In progress", "sent 48 read_additional_transmitter_status: 0 No specific error",
                 "Selftest complete", "completed"},
                ""},
        RunCase{"review_of_every_alarm_severity",
                oks(58),
                "review_alarm_severity_meth --respond 183=0,8,0",
                0,
                {"sent 183 read_alarm_severity alarm_integer=70: 0 No specific error", "A130 is ", "completed"},
                ""},
        RunCase{"alarm_history_to_its_last_position",
                "ok\n",
                "refresh_alarm_history",
                0,
                {"sent 186 reset_log history_index=49: 0 No specific error", "completed"},
                ""},
        RunCase{"alarm_history_stopped_by_a_refusal",
                "ok\n",
                "refresh_alarm_history --respond 186=0,0,2",
                0,
                {"sent 186 reset_log history_index=2: 2 Invalid selection", "Invalid selection",
                 "Due to some error all alarm status are not refreshed.", "completed"},
                ""},
        RunCase{"batch_ticket_its_command_not_yet_defined", "7\n", "batch_ctl_meth", 0, {"completed"}, ""},
        RunCase{"batch_action_aborted", "abort\n", "batch_ctl_meth", 3, {"aborted"}, ""},
        RunCase{"calibration_not_implemented_then_the_body_s_own_abort_choice",
                "ok\nok\nok\n0\nok\n",
                "temp_slope_cal",
                0,
                {"completed"},
                ""},
        // Nothing hangs: an abort standing next at a Delay is taken there; answers that end
        // abort at the next prompt or abort test; a run past its time ends.
        RunCase{"abort_taken_at_a_delay",
                "abort\n",
                kFixedCurrentLoop + "--respond 40=16",
                3,
                {"Returning fld dev to original output", "abort methods run: none", "aborted"},
                ""},
        RunCase{"answers_end_at_a_delay",
                "",
                kFixedCurrentLoop + "--respond 40=16",
                3,
                {"abort methods run: none", "aborted"},
                "ddhost: the answers ended at Delay\n"},
        RunCase{"answers_end_at_a_prompt",
                "",
                "warning_message",
                3,
                {"abort methods run: none", "aborted"},
                "ddhost: the answers ended at Acknowledge\n"},
        RunCase{"stopped_by_its_timeout",
                "ok\n",
                kFixedCurrentLoop + "--respond 40=16 --timeout 0.2",
                4,
                {"timed out after 0.2 s"},
                ""},
        // A block of lines repeating in a row prints 9 times, then one line counts the copies
        // not printed; a run that never leaves its loop writes a few lines.
        RunCase{"a_loop_of_nine_prints_whole", "ok\n", refused(9), 0, refusals(9, kLoopLeft), ""},
        RunCase{"a_loop_of_ten_prints_nine_and_a_count", "ok\n", refused(10), 0,
                refusals(9, {"(the 3 lines above, 1 time more)", kLoopLeft[0], kLoopLeft[1], kLoopLeft[2]}), ""},
        RunCase{"a_long_loop_counted_with_thousands_separated", "ok\n", refused(1010), 0,
                refusals(1, {"(the 3 lines above, 1,001 times more)", kLoopLeft[0], kLoopLeft[1], kLoopLeft[2]}), ""},
        RunCase{"an_endless_loop_writes_a_few_lines",
                "ok\n",
                kFixedCurrentLoop + "--respond 40=16 --timeout 1",
                4,
                {"timed out after 1 s"},
                "",
                false,
                4096},
        // Scripted answers run these methods to their end: command 48's replies read by read.
        RunCase{"api_setup_to_its_end",
                "ok\n0\n0\n0\nok\n",
                "api_setup",
                0,
                {"sent 217 write_api_configuration api_ctl_table_type=17 api_thermal_exp_coeff=0.00056 api_ref_temp=60 "
                 "temp_digital_units=33 enable_api=1: 0 No specific error",
                 "NOTE-Loop may be returned to automatic control", "completed"},
                ""},
        RunCase{"auto_zero_in_progress_until_the_third_read",
                "ok\nok\nok\nok\n",
                "zdv_auto_zero --reply 48:5=0x10 --reply 48:5=0x10 --reply 48:",
                0,
                {"sent 48 read_additional_transmitter_status: 0 No specific error",
                 "sent 179 read_zeroing_info: 0 No "
                 "specific error",
                 "Calibration in Progress", "Zero: ", "Std dev: ", "Zero Offset: ",
                 "sent 48 read_additional_transmitter_status: 0 No specific error", "Auto Zero Complete",
                 "Zero: ", "Std dev: ", "Zero Offset: ", "NOTE-Loop may be returned to automatic control", "completed"},
                ""},
        RunCase{"fix_ao_1_ends_through_its_leave_method",
                "ok\n0\nok\n3\nok\n",
                "fix_ao_1 --set primary_variable_code=0 --reply 48:5=0x02",
                0,
                {"sent 66 enter_exit_fixed_analog_output_mode analog_output_code=1 analog_units=(empty) "
                 "mass_flow_analog_value=nan: 0 No specific error",
                 "Returning fld dev to original output", "NOTE-Loop may be returned to automatic control",
                 "ended through ProcessAbort; abort methods run: zdv_leave_analog_fixed_current_mode1", "completed"},
                ""},
        RunCase{"write_modbus_register_shows_the_scripted_reply",
                "0\n12\n1\nok\n4\n",
                "write_modbus_register --reply 163:varCoil_Value=1,varException_Code=0",
                0,
                {"sent 163 write_MODBUS_DATA_VALUE varMODBUS_Data_Type_Code=1 varCoil_Number=12 varCoil_Value=1 "
                 "U16_Value=(empty) U32_Value=(empty) varFloat_Value=(empty): 0 No specific error",
                 "Coil Value is On and Exception Code is 0", "Selection for data type", "  0: Coil", "  1: Unsigned 16",
                 "  2: Unsigned 32", "  3: Floating Point", "  4: Exit", "completed"},
                ""},
        RunCase{"write_simulation_params_massflow_to_its_end",
                "1\n10\n90\n5\nok\n",
                "write_simulation_params_massflow --set varEnable_Simulation_Mode=0 --reply "
                "243:varEnable_Simulation_Mode=1",
                0,
                {"Enter Mass Flow period of waveform in second.",
                 "sent 243 write_SIMULATION_MODE_PARAMETERS varEnable_Simulation_Mode=0 varMass_Flow_Simulation_Mode=2 "
                 "varMass_Flow_Fixed_Value=(empty) varMass_Flow_Minimum_Amplitude_of_waveform=10 "
                 "varMass_Flow_Maximum_Amplitude_of_waveform=90 varMass_Flow_period_of_waveform=5 "
                 "varTemperature__Simulation_Mode=(empty) varTemperature_Fixed_Value=(empty) "
                 "varTemperature_Minimum_Amplitude_of_waveform=(empty) "
                 "varTemperature_Maximum_Amplitude_of_waveform=(empty) varTemperature_period_of_waveform=(empty) "
                 "vDensity__Simulation_Mode=(empty) vDensity_Fixed_Value=(empty) "
                 "vDensity_Minimum_Amplitude_of_waveform=(empty) vDensity_Maximum_Amplitude_of_waveform=(empty) "
                 "vDensity_period_of_waveform=(empty): 0 No specific error",
                 "Simulation Mode is Enabled", "completed"},
                ""},
        // Values in prompts as a host shows them: an enumerated one by its label in the run's
        // language, a number in its display format; DisplayXmtrStatus by the label of its bit.
        RunCase{"entry_prompt_shows_the_unit_by_its_label",
                "ok\nabort\nok\n",
                "temp_offset_cal --set temp_digital_units=32",
                3,
                {"Offset Calibration", "Enter Temp in degC", "NOTE-Loop may be returned to automatic control",
                 "abort methods run: abort_send", "aborted"},
                ""},
        RunCase{"entry_prompt_shows_the_unit_in_the_run_s_language",
                "ok\nabort\nok\n",
                "temp_offset_cal --set temp_digital_units=32 --lang de",
                3,
                {"Kalibration Offset", "Eingabe Temp. in °C", "HINWEIS-Regelkreis evtl. auf Automatik zurckschalten",
                 "abort methods run: abort_send", "aborted"},
                ""},
        RunCase{"zero_values_in_their_display_formats",
                oks(4),
                "zdv_auto_zero --set rt_zero=1.5 --set rt_sigma=0.25 --set factory_zero_offset=3",
                0,
                {"Auto Zero Complete", "Zero:  1.50", "Std dev:   0.25", "Zero Offset:  3.00",
                 "NOTE-Loop may be returned to automatic control", "completed"},
                ""},
        RunCase{"failed_auto_zero_shows_the_alarm_of_its_cause",
                oks(4),
                "zdv_auto_zero --reply 48:1=0x0C",
                0,
                {"sent 48 read_additional_transmitter_status: 0 No specific error",
                 "A011: Excess Calibration Correction, Zero too Low ", "Auto Zero Failed",
                 "NOTE-Loop may be returned to automatic control", "completed"},
                ""},
        RunCase{"meter_verification_two_polls_then_pass",
                "0\n0\nok\n",
                "meth_meter_verification --reply 166:algorithm_state_at_abort=1,abort_code=0,algorithm_progress=30 "
                "--reply 166:algorithm_state_at_abort=1,algorithm_progress=60 --reply "
                "166:algorithm_state_at_abort=16,algorithm_progress=100,LPO_stiffness_out_of_limits=0,"
                "RPO_stiffness_out_of_limits=0",
                0,
                {"Starting meter verification, please wait.",
                 "sent 166 read_meter_verification_indexed_data mv_dataset_index=0: 0 No specific error",
                 "Meter verification completed: 30%",
                 "sent 166 read_meter_verification_indexed_data mv_dataset_index=0: 0 No specific error",
                 "Meter verification completed: 60%",
                 "sent 166 read_meter_verification_indexed_data mv_dataset_index=0: 0 No specific error",
                 "Meter verification completed: 100%", "Meter verification PASS.", "completed"},
                ""},
        RunCase{"response_codes_in_sequence_end_a_retry_loop",
                "ok\n",
                kFixedCurrentLoop + "--respond 40=16,16,0",
                0,
                {"Returning fld dev to original output",
                 "sent 40 enter_exit_fixed_pv_current_mode mass_flow_analog_value=0: 0 No specific error",
                 "NOTE-Loop may be returned to automatic control", "completed"},
                ""},
        // Unreadable answers stop a scripted run with the file's line; a value prompt passes
        // the number as typed (a NaN reaches the body, whose arithmetic fails).
        RunCase{"not_an_answer_in_a_file",
                "ok\nabc\n",
                "dencal_a",
                2,
                {"Enter Density"},
                "ddhost: ANSWERS:2: not an answer: 'abc" + kAtAValue},
        RunCase{"not_an_answer_on_standard_input",
                "ok\nabc\n",
                "dencal_a",
                2,
                {"Enter Density"},
                "ddhost: standard input:2: not an answer: 'abc" + kAtAValue,
                true},
        RunCase{"option_number_nan",
                "ok\nNaN\n",
                "scaled_dac_trim",
                2,
                {"  1: Change"},
                "ddhost: ANSWERS:2: not an answer: 'NaN" + kAtTheList},
        RunCase{"option_number_infinite",
                "ok\ninf\n",
                "scaled_dac_trim",
                2,
                {"  1: Change"},
                "ddhost: ANSWERS:2: not an answer: 'inf" + kAtTheList},
        RunCase{"option_number_above_32_bits",
                "ok\n2147483648\n",
                "scaled_dac_trim",
                2,
                {"  1: Change"},
                "ddhost: ANSWERS:2: not an answer: '2147483648" + kAtTheList},
        RunCase{"option_number_below_32_bits",
                "ok\n-2147483649\n",
                "scaled_dac_trim",
                2,
                {"  1: Change"},
                "ddhost: ANSWERS:2: not an answer: '-2147483649" + kAtTheList},
        RunCase{"option_number_1e39",
                "ok\n1e39\n",
                "scaled_dac_trim",
                2,
                {"  1: Change"},
                "ddhost: ANSWERS:2: not an answer: '1e39" + kAtTheList},
        RunCase{"fraction_at_a_list",
                "ok\n1.5\n",
                "scaled_dac_trim",
                2,
                {"  1: Change"},
                "ddhost: ANSWERS:2: not an answer: '1.5" + kAtTheList},
        RunCase{"ok_in_any_case", "OK\n", "warning_message", 0, {"completed"}, ""},
        RunCase{"abort_in_any_case", "Abort\n", "warning_message", 3, {"abort methods run: none", "aborted"}, ""},
        RunCase{"abort_in_any_case_at_a_delay",
                "ABORT\n",
                kFixedCurrentLoop + "--respond 40=16",
                3,
                {"Returning fld dev to original output", "abort methods run: none", "aborted"},
                ""},
        RunCase{"answers_from_dev_null",
                "",
                "warning_message --answers /dev/null",
                3,
                {"abort methods run: none", "aborted"},
                "ddhost: the answers ended at Acknowledge\n",
                true},
        // Names that the device does not know are warned of, and the run goes on.
        RunCase{"reply_of_a_variable_its_command_does_not_carry",
                "0\n12\n1\nok\n4\n",
                "write_modbus_register --reply 163:varCoilValue=1,varException_Code=0",
                0,
                {"completed"},
                "ddhost: warning: --reply 163:varCoilValue: no variable of that name in a reply of command 163\n"},
        RunCase{"set_of_a_name_not_utf8",
                "ok\n",
                "warning_message --set 'v\xFF=1'",
                0,
                {"completed"},
                "ddhost: warning: --set v\\xFF: no variable of that name; the value is stored all the same\n"},
        RunCase{"respond_to_a_command_the_device_does_not_have",
                "ok\n",
                "warning_message --respond 999=0",
                0,
                {"completed"},
                "ddhost: warning: --respond 999: the device has no command of that number\n"},
        RunCase{"value_at_an_acknowledge",
                "7\n",
                "warning_message",
                2,
                {},
                "ddhost: ANSWERS:1: not an answer: '7" + kAtAcknowledge},
        RunCase{
            "nan_reaches_the_body", "ok\n0\nok\nok\nnan\n", "scaled_dac_trim", 4, {"failed 0x800A0006 Overflow"}, ""},
        RunCase{"value_beyond_a_float_reaches_the_body_as_infinity",
                "ok\n1\n0\n1e39\n",
                "scaled_dac_trim",
                4,
                {"failed 0x800A0006 Overflow"},
                ""},
        // The answers are read with limits.
        // A line of 64 KiB is no answer, quoted by its first 60 characters and its length.
        RunCase{"answers_line_of_64_KiB",
                times("\u00e9", 32768) + "\n",
                "warning_message",
                2,
                {},
                "ddhost: ANSWERS:1: not an answer: '" + times("\u00e9", 60) + "'... (a line of 65,536 bytes)" +
                    kAtAcknowledge.substr(1)},
        RunCase{"answers_line_longer_than_64_KiB",
                std::string(70000, 'x') + "\n",
                "warning_message",
                2,
                {},
                "ddhost: ANSWERS:1: a line longer than 64 KiB\n"},
        RunCase{"endless_line_on_standard_input",
                std::string(70000, '\0'),
                "warning_message",
                2,
                {},
                "ddhost: standard input:1: a line longer than 64 KiB\n",
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// ddhost at a terminal: a pseudo-terminal is its standard input and output. Each line is typed
// once the output shows its cue; the run is given a few seconds at most.
struct Typed {
    std::string cue, line;
};
Result at_terminal(const std::string& args, const std::vector<Typed>& typed) {
    int master = -1;
    // forkpty gives the child a new pseudo-terminal as its controlling terminal and its standard
    // streams; master is the parent's end.
    const pid_t child = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        const std::string cmd = std::string(DDHOST) + " --module " QUORVANE_MODULE " " + args;
        ::execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string out;
    std::size_t next = 0, seen = 0;
    // At most 20 seconds of reading. A child still running at the end of it is killed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        // Each cue is looked for only past where the previous one ended, so the same text
        // appearing again later cues the next line, not one already typed.
        if (next < typed.size())
            if (auto at = out.find(typed[next].cue, seen); at != std::string::npos) {
                seen = at + typed[next].cue.size();
                const std::string line = typed[next++].line + "\n";
                EXPECT_EQ(::write(master, line.data(), line.size()), ssize_t(line.size()));
            }
        pollfd p{master, POLLIN, 0};
        // Waits at most 100 ms for output, so the cue check comes round again even while ddhost is
        // silent.
        if (::poll(&p, 1, 100) <= 0) continue;
        char buf[4096];
        const ssize_t got = ::read(master, buf, sizeof buf);
        if (got <= 0) break;  // the terminal closed: ddhost ended
        out.append(buf, std::size_t(got));
    }
    int status = 0;
    // WNOHANG: a child still running past the deadline is killed and then reaped, and its status
    // gives -1.
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ::close(master);
    // Standard error shares the terminal with standard output, so err stays empty. All text is in
    // out, with the terminal's \r\n line ends.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ""};
}

TEST(DdhostAtATerminal, AbortTypedDuringADelayAbortsTheRun) {
    const Result r = at_terminal("run leave_fixed_current_mode --set primary_variable_code=0 --respond 40=16",
                                 {{"Returning fld dev to original output", "abort"}});
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find("abort methods run: none\r\naborted\r\n"), std::string::npos) << r.out;
}

// The prompt says what to type, and again after a line that is no answer.
TEST(DdhostAtATerminal, NotAnAnswerAsksAgain) {
    const std::string cue = "after sending.\r\n[empty or ok, or abort] ";
    // The second cue is the bare hint, looked for past the first cue, so it matches the hint shown
    // again after the refused line.
    const Result r = at_terminal("run warning_message", {{cue, "abc"}, {"[empty or ok, or abort] ", "ok"}});
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("not an answer: 'abc' at Acknowledge: empty or ok, or abort"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("completed\r\n"), std::string::npos) << r.out;
}

TEST_F(DdhostRun, TraceAddsTheHostCalls) {
    const Result r = run_with("ok\n", "return_to_normal --trace");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("trace: IDDBuiltins.Acknowledge(\"NOTE-Loop may be returned to automatic control\", VT_I2 0)"),
              std::string::npos);
    // The trace keeps the raw value that the label shown stands for.
    const Result alarm = run_with("ok\nok\nok\nok\n", "zdv_auto_zero --reply 48:1=0x0C --trace");
    EXPECT_EQ(alarm.code, 0) << alarm.err;
    // The trace keeps the raw 8, while the line after it shows the alarm's label.
    const auto call = alarm.out.find("trace: IDDBuiltins.DisplayXmtrStatus(\"xmtr_specific_status_1\", 8)\n");
    ASSERT_NE(call, std::string::npos);
    EXPECT_NE(alarm.out.find("\nA011: Excess Calibration Correction, Zero too Low \n", call), std::string::npos);
    // With the trace every line prints, a loop's too.
    const auto loop = lines(run_with("ok\n", refused(10) + " --trace").out);
    // With --trace, all ten refusals print, with no folding into nine and a count.
    EXPECT_EQ(std::count(loop.begin(), loop.end(), kRefusal), 10);
}

}  // namespace
