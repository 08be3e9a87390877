// ddhost run as a user runs it: a subprocess on the built module, judged by its output and exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/names.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int code;
    std::string out, err;
};

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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
void PrintTo(const KindNames& k, std::ostream* os) { *os << k.word; }

class Ddhost : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("ddhost-test-" + std::to_string(getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs ddhost with the arguments (shell words), the module given unless `module` is false.
    Result run(const std::string& args, bool module = true) const {
        const fs::path out = dir_ / "out", err = dir_ / "err";
        std::string cmd = std::string(DDHOST) + (module ? " --module " QUORVANE_MODULE : "") + " " + args + " >" +
                          out.string() + " 2>" + err.string();
        int status = std::system(cmd.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read_file(out), read_file(err)};
    }
    Result ok(const std::string& args, bool module = true) const {
        Result r = run(args, module);
        EXPECT_EQ(r.code, 0) << args << ": " << r.err;
        EXPECT_EQ(r.err, "") << args;
        return r;
    }

    fs::path dir_;
};

TEST_F(Ddhost, InfoShowsKernelInformationWithNullDistinctFromEmpty) {
    // No --module: the module beside ddhost.
    Result r = ok("info", false);
    const std::string folder = fs::path(QUORVANE_MODULE).parent_path().string();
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
    for (const auto& e : entries) EXPECT_NE(text.find(e), std::string::npos) << e << "\n" << text;

    ok("unregister" + store);
    text = ok("registry" + store).out;
    for (const auto& e : entries) EXPECT_EQ(text.find(e), std::string::npos) << e << "\n" << text;
    EXPECT_EQ(text.find("Quorvane"), std::string::npos) << text;
}

TEST_F(Ddhost, ItemsListsEveryItemInRegistrationOrder) {
    // The host's Init order: variables, commands, collections, menus, edit displays, methods,
    // relations (unit, refresh, write-as-one), arrays.
    std::vector<std::string> expected;
    for (int k : {0, 1, 9, 2, 3, 4, 6, 5, 7, 8})
        for (auto name : kKinds[k].names) expected.push_back(std::string(kKinds[k].word) + " " + utf8(name));
    std::vector<std::string> got;
    for (const auto& line : lines(ok("items").out)) {
        auto space = line.find(' ');
        got.push_back(line.substr(0, space) + " " + line.substr(line.find_first_not_of(' ', space)));
    }
    EXPECT_EQ(got, expected);
}

class ItemsOfKind : public Ddhost, public ::testing::WithParamInterface<KindNames> {};

// Singular and plural: only that kind, its names in catalogue order.
TEST_P(ItemsOfKind, ListsOnlyThatKindInCatalogueOrder) {
    const KindNames& kind = GetParam();
    for (const std::string& word : {std::string(kind.word), std::string(kind.word) + "s"}) {
        std::vector<std::string> names;
        for (const auto& line : lines(ok("items " + word).out)) {
            ASSERT_EQ(line.rfind(std::string(kind.word) + " ", 0), 0u) << line;
            names.push_back(line.substr(line.find_last_of(' ') + 1));
        }
        ASSERT_EQ(names.size(), kind.names.size()) << word;
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], utf8(kind.names[i])) << word;
    }
}

// Every kind computes through the host; what its builder sets may still grow, the reference is there.
TEST_P(ItemsOfKind, ShowPrintsTheItemReferenceOfAnyKind) {
    const KindNames& kind = GetParam();
    const std::string name = utf8(kind.names.front());
    Result r = ok("show " + name);
    EXPECT_EQ(r.out.rfind("item_ref: {kind: " + std::string(kind.word) + ", name: " + name + "}\n", 0), 0u) << r.out;
    auto json = nlohmann::json::parse(ok("show --json " + name).out);
    EXPECT_EQ(json["item_ref"]["kind"], kind.word);
    EXPECT_EQ(json["item_ref"]["name"], name);
}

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
    auto json = nlohmann::json::parse(ok("show --json --trace read_pv").out);
    ASSERT_TRUE(json["trace"].is_array());
    EXPECT_EQ(json["trace"][0], "IDDVeduCommand.Number(1)");
    EXPECT_EQ(json["trace"].back(), text.substr(text.rfind("  - ") + 4, text.size() - text.rfind("  - ") - 5));
}

struct ErrorCase {
    const char* name;
    std::string args;
    std::string message;  // a part of the one line on standard error
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << "ddhost " << c.args; }

class Errors : public Ddhost, public ::testing::WithParamInterface<ErrorCase> {};

// Each fails with a non-zero code, one line on standard error, nothing on standard output, and
// leaves a corrupt store file as it was.
TEST_P(Errors, FailWithOneLineAndNonZeroExit) {
    const fs::path corrupt = dir_ / "corrupt.txt";
    const std::string garbage = "not a store\n[unclosed\n";
    std::ofstream(corrupt) << garbage;
    std::string args = GetParam().args;
    if (auto at = args.find("CORRUPT"); at != std::string::npos) args.replace(at, 7, corrupt.string());

    Result r = run(args, false);
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("ddhost: ", 0), 0u) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(read_file(corrupt), garbage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Errors,
    ::testing::Values(ErrorCase{"unknown_command", "frobnicate", "unknown command 'frobnicate'"},
                      ErrorCase{"no_command", "", "required"}, ErrorCase{"unknown_option", "items --bogus", "--bogus"},
                      ErrorCase{"unknown_item", "show no_such_item", "no item named 'no_such_item'"},
                      ErrorCase{"bad_kind", "items gizmo",
                                "unknown kind 'gizmo'; valid kinds: variable, command, menu, edit-display, method, "
                                "refresh-relation, unit-relation, write-as-one-relation, array, collection"},
                      ErrorCase{"missing_module", "--module /nonexistent/Quorvane.so info", "/nonexistent/Quorvane.so"},
                      ErrorCase{"module_without_exports", "--module " PLATFORM_LIBRARY " items",
                                PLATFORM_LIBRARY " lacks the export DllGetClassObject"},
                      ErrorCase{"register_on_corrupt_store", "register --store CORRUPT",
                                "DllRegisterServer failed with 0x80040150"},
                      ErrorCase{"registry_of_corrupt_store", "registry --store CORRUPT", "0x80040150"}),
    [](const auto& info) { return std::string(info.param.name); });

// ddhost run: the prompts in the chosen language, what is sent, and one closing line whose
// meaning the exit status repeats.
class DdhostRun : public Ddhost {
protected:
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
    const Result r = run_with("ok\n1\n0\n100\n0\nok\nok\n50\n0\nok\n100\n0\nok\n",
                              "scaled_dac_trim --lang de --respond 40=0 --respond 45=0 --respond 46=0");
    EXPECT_EQ(r.code, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front(), "WARNUNG-Automat. Steuerg. sollte abgeschaltet werd");
    EXPECT_NE(std::find(out.begin(), out.end(), "Abgleich skaliert von 0 bis 100"), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), "  1: Aendern"), out.end());
    EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.starts_with("sent 4"); }), 5);
    EXPECT_EQ(out[out.size() - 2], "HINWEIS- Autom. Steuerg ev. wieder einschalten");
    EXPECT_EQ(out.back(), "completed");
}

TEST_F(DdhostRun, ClosingLinesAndExitStatuses) {
    struct Case {
        const char* what;
        std::string answers, args;
        int code;
        std::string last;
    };
    const Case cases[] = {
        {"aborted by the user", "abort\n", "warning_message", 3, "aborted"},
        {"answers run out", "", "warning_message", 4, "failed 0x8004DD02 The script has no answer left for Acknowledge"},
        {"refused fix", "ok\n0\nok\nok\nok\n", "scaled_dac_trim --respond 40=16", 0, "completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run_with(c.answers, c.args);
        EXPECT_EQ(r.code, c.code) << r.err;
        ASSERT_FALSE(lines(r.out).empty());
        EXPECT_EQ(lines(r.out).back(), c.last);
    }
}

TEST_F(DdhostRun, TraceAddsTheHostCalls) {
    const Result r = run_with("ok\n", "return_to_normal --trace");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("trace: IDDBuiltins.Acknowledge(\"NOTE-Loop may be returned to automatic control\", VT_I2 0)"),
              std::string::npos);
}

}  // namespace
