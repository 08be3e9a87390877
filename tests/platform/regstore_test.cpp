/*
 * Tests a file-backed store of values under backslash-separated key paths, through its free
 * functions (set, get, create, enumerate, delete, update, load, export), the RegTree text form,
 * and type-library registration built on top of it. Before each test the fixture points the store
 * at a file that does not yet exist, inside a fresh temporary folder, and it clears the path
 * afterwards. Tests compare exact file bytes to pin the text format. They run a separate probe
 * program through popen to see what another process reads or writes, and what it leaves behind
 * when killed. They stat the file to show that a refused write neither replaced nor touched it.
 * Two parameterised tables cover corrupt files and the neighbouring files a writer must leave
 * alone.
 */
#include "platform/regstore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include "platform/errorinfo.h"
#include "test_util.h"

namespace {

// Path of the helper executable, fixed at build time; probe() appends the store path and a command
// to it.
const std::string kProbe = PLATFORM_REGSTORE_PROBE_PATH;

std::string read_file(const std::string& path) {
    // A missing file leaves the stream failed, so nothing is copied and the result is an empty
    // string.
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::u16string get(std::u16string_view key, std::u16string_view name) {
    Bstr v;
    // S_FALSE counts as success here, so an absent value is not flagged; it returns the marker
    // "<missing>" so that comparisons show it plainly.
    HRESULT hr = RegStoreGetValue(key, name, v.put());
    EXPECT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
    return hr == S_OK ? v.str() : u"<missing>";
}

std::string description() {
    Bstr d;
    // Fetches the description that the last failing store call left, converted to UTF-8 for
    // substring checks.
    GetErrorInfoText(nullptr, d.put());
    return to_utf8(d.get());
}

// Runs the probe in a new process; its output and exit code.
std::pair<int, std::string> probe(const std::string& args) {
    std::string out;
    // Appending 2>&1 folds the probe's error output into what is read, so a failing probe shows
    // its message in the assertion text.
    FILE* p = ::popen((kProbe + " " + args + " 2>&1").c_str(), "r");
    if (!p) return {-1, ""};
    std::array<char, 256> buf;
    while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
    int status = ::pclose(p);
    // A probe that ends by a signal reports -1, which the tests treat as a non-zero exit.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Each test gets its own folder and a store path inside it; TearDown clears the path so the
// setting does not carry over into the next test.
class RegStore : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = dir_.file("store.reg");
        RegStoreSetPath(path_.c_str());
    }
    void TearDown() override { RegStoreSetPath(nullptr); }

    testutil::TempDir dir_;
    std::string path_;
};

// kInproc is a subkey of kClsidKey, so deleting the tree of kClsidKey removes both.
constexpr std::u16string_view kClsidKey = u"CLSID\\{321E64AF-B7E8-48B3-8911-689556F65EA1}";
constexpr std::u16string_view kInproc = u"CLSID\\{321E64AF-B7E8-48B3-8911-689556F65EA1}\\InprocServer32";

// A missing file reads as an empty store. Queries for absent things return S_FALSE. Enumeration
// succeeds and clears the output vector, which starts with one element to prove this. A delete
// that removes nothing writes no file.
TEST_F(RegStore, MissingFileIsAnEmptyStore) {
    EXPECT_EQ(RegStoreKeyExists(u"CLSID"), S_FALSE);
    Bstr v;
    EXPECT_EQ(RegStoreGetValue(kInproc, u"", v.put()), S_FALSE);
    EXPECT_TRUE(v.is_null());
    std::vector<std::u16string> keys{u"x"};
    EXPECT_EQ(RegStoreEnumKeys(u"", &keys), S_OK);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(RegStoreDeleteTree(u"CLSID"), S_FALSE);
    EXPECT_FALSE(std::filesystem::exists(path_));  // nothing changed, nothing written
}

// With no path set, a write fails with E_UNEXPECTED and the error text mentions the path.
TEST_F(RegStore, NoPathIsReported) {
    RegStoreSetPath(nullptr);
    EXPECT_EQ(RegStoreGetPath(), "");
    EXPECT_EQ(RegStoreSetValue(u"A", u"", u"x"), E_UNEXPECTED);
    EXPECT_NE(description().find("path"), std::string::npos);
}

TEST_F(RegStore, SetGetEnumerate) {
    ASSERT_EQ(RegStoreSetValue(kClsidKey, u"", u"KernelInformation"), S_OK);
    ASSERT_EQ(RegStoreSetValue(kInproc, u"", u"/opt/dd/Quorvane.dll"), S_OK);
    ASSERT_EQ(RegStoreSetValue(kInproc, u"ThreadingModel", u"Apartment"), S_OK);
    ASSERT_EQ(RegStoreSetValue(u"Quorvane.KernelInformation\\CLSID", u"", u"{321E64AF-B7E8-48B3-8911-689556F65EA1}"),
              S_OK);
    EXPECT_EQ(get(kInproc, u""), u"/opt/dd/Quorvane.dll");
    EXPECT_EQ(get(kInproc, u"ThreadingModel"), u"Apartment");
    EXPECT_EQ(RegStoreKeyExists(kClsidKey), S_OK);

    std::vector<std::u16string> keys;
    ASSERT_EQ(RegStoreEnumKeys(u"", &keys), S_OK);
    EXPECT_EQ(keys, (std::vector<std::u16string>{u"CLSID", u"Quorvane.KernelInformation"}));
    std::vector<RegValue> values;
    ASSERT_EQ(RegStoreEnumValues(kInproc, &values), S_OK);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].name, u"");
    EXPECT_EQ(values[1].name, u"ThreadingModel");
    EXPECT_EQ(values[1].value, u"Apartment");

    // Pins the format. There is one header line. Each key that holds values then gets a blank
    // line, its bracketed path, @ for the unnamed value and "name" for named ones. The bare
    // parents CLSID and the second top-level key get no section of their own.
    EXPECT_EQ(read_file(path_),
              "QUORVANE REGSTORE 1\n"
              "\n[CLSID\\{321E64AF-B7E8-48B3-8911-689556F65EA1}]\n@=\"KernelInformation\"\n"
              "\n[CLSID\\{321E64AF-B7E8-48B3-8911-689556F65EA1}\\InprocServer32]\n@=\"/opt/dd/Quorvane.dll\"\n"
              "\"ThreadingModel\"=\"Apartment\"\n"
              "\n[Quorvane.KernelInformation\\CLSID]\n@=\"{321E64AF-B7E8-48B3-8911-689556F65EA1}\"\n");
}

// Lookup folds case, but the spelling kept is the one first written. A second write in other case
// updates the value under the existing key and value names.
TEST_F(RegStore, NamesCompareWithoutCaseAndKeepTheirCase) {
    ASSERT_EQ(RegStoreSetValue(u"CLSID\\{abc}\\InprocServer32", u"ThreadingModel", u"Apartment"), S_OK);
    EXPECT_EQ(get(u"clsid\\{ABC}\\inprocserver32", u"threadingmodel"), u"Apartment");
    ASSERT_EQ(RegStoreSetValue(u"clsid\\{ABC}\\INPROCSERVER32", u"THREADINGMODEL", u"Both"), S_OK);
    std::vector<std::u16string> keys;
    ASSERT_EQ(RegStoreEnumKeys(u"CLSID", &keys), S_OK);
    EXPECT_EQ(keys, std::vector<std::u16string>{u"{abc}"});  // as first written
    std::vector<RegValue> values;
    ASSERT_EQ(RegStoreEnumValues(u"CLSID\\{ABC}\\InprocServer32", &values), S_OK);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].name, u"ThreadingModel");
    EXPECT_EQ(values[0].value, u"Both");
}

// Works in both directions across processes. The probe reads what this process wrote. Then the
// probe writes a key, which this process's next get sees alongside what was already there. A
// missing value makes the probe exit with 1.
TEST_F(RegStore, SurvivesAProcessRestart) {
    ASSERT_EQ(RegStoreSetValue(kInproc, u"", u"/opt/dd/Quorvane.dll"), S_OK);
    ASSERT_EQ(RegStoreSetValue(kInproc, u"ThreadingModel", u"Apartment"), S_OK);
    auto [code, out] =
        probe(path_ + " get 'CLSID\\{321E64AF-B7E8-48B3-8911-689556F65EA1}\\InprocServer32' ThreadingModel");
    EXPECT_EQ(code, 0) << out;
    // The probe prints the bare value, with no trailing newline.
    EXPECT_EQ(out, "Apartment");
    auto [code2, out2] =
        probe(path_ + " set 'Quorvane.DDDataModel\\CLSID' '' '{699AA50A-D691-4E0E-9D5E-DD79D502825C}'");
    EXPECT_EQ(code2, 0) << out2;
    EXPECT_EQ(get(u"Quorvane.DDDataModel\\CLSID", u""), u"{699AA50A-D691-4E0E-9D5E-DD79D502825C}");
    EXPECT_EQ(get(kInproc, u""), u"/opt/dd/Quorvane.dll");  // the other process kept what was there
    auto [code3, out3] = probe(path_ + " get Missing ''");
    EXPECT_EQ(code3, 1);
}

// Adding two trees and deleting them again restores the file byte for byte. This includes the
// valueless key made by CreateKey, which must survive even though its parent loses a sibling.
TEST_F(RegStore, DeletingWhatWasWrittenLeavesTheRestIntact) {
    ASSERT_EQ(RegStoreSetValue(u"CLSID\\{OTHER}\\InprocServer32", u"", u"/other.so"), S_OK);
    ASSERT_EQ(RegStoreSetValue(u"Other.ProgID\\CLSID", u"", u"{OTHER}"), S_OK);
    ASSERT_EQ(RegStoreCreateKey(u"CLSID\\{OTHER}\\Programmable"), S_OK);  // an empty key
    const std::string before = read_file(path_);

    ASSERT_EQ(RegStoreSetValue(kClsidKey, u"", u"KernelInformation"), S_OK);
    ASSERT_EQ(RegStoreSetValue(kInproc, u"", u"/opt/dd/Quorvane.dll"), S_OK);
    ASSERT_EQ(RegStoreSetValue(kInproc, u"ThreadingModel", u"Apartment"), S_OK);
    ASSERT_EQ(RegStoreSetValue(u"Quorvane.KernelInformation\\CLSID", u"", u"{321E64AF-B7E8-48B3-8911-689556F65EA1}"),
              S_OK);
    ASSERT_NE(read_file(path_), before);

    EXPECT_EQ(RegStoreDeleteTree(kClsidKey), S_OK);
    EXPECT_EQ(RegStoreDeleteTree(u"Quorvane.KernelInformation"), S_OK);
    EXPECT_EQ(read_file(path_), before);
    EXPECT_EQ(RegStoreKeyExists(u"CLSID\\{OTHER}\\Programmable"), S_OK);
    // A second delete of a tree that is gone reports S_FALSE.
    EXPECT_EQ(RegStoreDeleteTree(kClsidKey), S_FALSE);

    // On its own, deleting empties the store completely (no empty parents left).
    EXPECT_EQ(RegStoreDeleteTree(u"CLSID"), S_OK);
    EXPECT_EQ(RegStoreDeleteTree(u"Other.ProgID\\CLSID"), S_OK);
    RegTree t;
    ASSERT_EQ(RegStoreLoad(&t), S_OK);
    EXPECT_TRUE(t.empty());
    // An empty store is written as the header line alone; the file remains.
    EXPECT_EQ(read_file(path_), "QUORVANE REGSTORE 1\n");
}

TEST_F(RegStore, DeleteValueKeepsTheKey) {
    ASSERT_EQ(RegStoreSetValue(kInproc, u"ThreadingModel", u"Apartment"), S_OK);
    // Value names match without case. Removing the only value keeps the key, and a second delete
    // returns S_FALSE.
    EXPECT_EQ(RegStoreDeleteValue(kInproc, u"threadingMODEL"), S_OK);
    EXPECT_EQ(RegStoreDeleteValue(kInproc, u"ThreadingModel"), S_FALSE);
    EXPECT_EQ(RegStoreKeyExists(kInproc), S_OK);
}

TEST_F(RegStore, TextRoundTripsEveryCharacter) {
    // Key names, value names and values may carry any UTF-16 unit: quotes, backslashes, control
    // characters, brackets, combining marks, a surrogate pair and an unpaired surrogate. Case
    // folding covers ASCII only, so a capital accented letter and its lower-case form are
    // different names. Parsing the written text and printing it again must give identical bytes.
    std::u16string odd = u"quote \" backslash \\ tab \t cr \r lf \n bell \a del \x7F e\u0301 \u00E9 \U0001F600 ";
    odd += char16_t(0xD800);  // an unpaired surrogate
    odd += u"] end";
    ASSERT_EQ(RegStoreSetValue(u"Key with spaces\\[brackets]\\\u00C9t\u00E9", u"Name \"quoted\" \\", odd), S_OK);
    EXPECT_EQ(get(u"Key with spaces\\[brackets]\\\u00E9t\u00E9", u"name \"QUOTED\" \\"),
              u"<missing>");  // É vs é: only ASCII folds
    EXPECT_EQ(get(u"key WITH spaces\\[BRACKETS]\\\u00C9t\u00E9", u"NAME \"quoted\" \\"), odd);
    const std::string text = read_file(path_);
    EXPECT_EQ(text.find('\t'), std::string::npos);  // control characters are escaped
    EXPECT_NE(text.find("\\uD800"), std::string::npos);
    RegTree t;
    std::string why;
    ASSERT_TRUE(RegTree::from_text(text, t, why)) << why;
    EXPECT_EQ(t.to_text(), text);
}

TEST_F(RegStore, InvalidNamesAreRefused) {
    // Refused key paths: empty, a leading or trailing backslash, an empty segment between two
    // backslashes, and control characters. A value name with a newline is refused too, and none of
    // these calls creates the file.
    const std::u16string_view badKeys[] = {u"", u"\\A", u"A\\", u"A\\\\B", u"A\nB", u"A\x01"};
    for (auto k : badKeys) EXPECT_EQ(RegStoreSetValue(k, u"", u"v"), E_INVALIDARG) << to_utf8(k);
    EXPECT_EQ(RegStoreSetValue(u"A", u"bad\nname", u"v"), E_INVALIDARG);
    EXPECT_EQ(RegStoreDeleteTree(u""), E_INVALIDARG);
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(RegStore, HandEditedFileIsRead) {
    std::ofstream(path_) << "QUORVANE REGSTORE 1\r\n; a comment\r\n\r\n  [A\\B]  \r\n@ = "
                            "\"x\"\r\n\"n\"=\"\\u0041\\\\\"\r\n[a\\b]\n\"m\"=\"y\"\n[Empty]\n";
    EXPECT_EQ(get(u"A\\B", u""), u"x");
    EXPECT_EQ(get(u"A\\B", u"n"), u"A\\");
    EXPECT_EQ(get(u"A\\B", u"m"), u"y");  // sections of one key merge
    EXPECT_EQ(RegStoreKeyExists(u"Empty"), S_OK);
    const std::string before = read_file(path_);
    ASSERT_EQ(RegStoreSetValue(u"A\\B", u"", u"x"), S_OK);  // no change: the file stays as written
    EXPECT_EQ(read_file(path_), before);
}

TEST_F(RegStore, CommentLinesAreKeptOnWrite) {
    // A comment before a section moves with that section, and one inside it stays inside. A
    // trailing comment stays at the end, after newly added sections. Sections are reprinted with
    // one blank line before each.
    std::ofstream(path_) << "QUORVANE REGSTORE 1\n; about A\n[A]\n; within A\n@=\"x\"\n\n; about B\n[B]\n"
                            "\"n\"=\"y\"\n; the end\n";
    ASSERT_EQ(RegStoreSetValue(u"C", u"", u"z"), S_OK);
    EXPECT_EQ(read_file(path_),
              "QUORVANE REGSTORE 1\n"
              "\n; about A\n[A]\n; within A\n@=\"x\"\n"
              "\n; about B\n[B]\n\"n\"=\"y\"\n"
              "\n[C]\n@=\"z\"\n"
              "\n; the end\n");
    ASSERT_EQ(RegStoreDeleteTree(u"A"), S_OK);  // a key's comments go with it
    EXPECT_EQ(read_file(path_).find("about A"), std::string::npos);
    EXPECT_NE(read_file(path_).find("; about B\n[B]"), std::string::npos);
}

// A chain of keys as deep as the file is long: read, copied, written and freed without recursing.
TEST(RegTreeDepth, IsHandledInLinearTimeAndStack) {
    std::string key = "k";
    // Each added backslash adds one level, so the key is 200000 levels deep.
    for (int i = 1; i < 200000; ++i) key += "\\k";
    const std::string text = "QUORVANE REGSTORE 1\n\n[" + key + "]\n@=\"deep\"\n";
    RegTree tree;
    std::string why;
    ASSERT_TRUE(RegTree::from_text(text, tree, why)) << why;
    // The copy is written, read and emptied, so copying is checked at full depth, and the original
    // is still freed at scope end.
    RegTree copy = tree;
    EXPECT_EQ(copy.to_text(), text);
    EXPECT_EQ(*copy.get_value(from_utf8(key), u""), u"deep");
    EXPECT_TRUE(copy.delete_tree(from_utf8(key)));
    EXPECT_TRUE(copy.empty());
}

TEST_F(RegStore, ANoOpLeavesNoFolderNorAFailedEditOrWrite) {
    namespace fs = std::filesystem;
    // The path's folders a and b do not exist yet. A delete that finds nothing, and an update
    // whose callback changes the tree but returns E_FAIL, must both leave them uncreated.
    RegStoreSetPath(dir_.file("a/b/store.reg").c_str());
    EXPECT_EQ(RegStoreDeleteTree(u"CLSID"), S_FALSE);
    EXPECT_EQ(RegStoreUpdate([](RegTree& t) {
                  t.set_value(u"A", u"", u"x");
                  return E_FAIL;
              }),
              E_FAIL);
    EXPECT_FALSE(fs::exists(dir_.file("a")));
    // A failed write removes the folders it made, and only those.
    fs::create_directory(dir_.file("a"));
    // A single name of 256 characters exceeds the usual 255-byte limit of Linux file systems, so
    // the write fails. The folders b and c made for it are removed, while a, which existed before,
    // stays.
    RegStoreSetPath(dir_.file("a/b/c/" + std::string(256, 'n')).c_str());
    EXPECT_EQ(RegStoreSetValue(u"A", u"", u"x"), REGDB_E_READREGDB);
    EXPECT_TRUE(fs::is_directory(dir_.file("a")));
    EXPECT_FALSE(fs::exists(dir_.file("a/b")));
    // A path ending in a slash names a folder and is refused with a message saying so.
    RegStoreSetPath((dir_.path().string() + "/").c_str());
    EXPECT_EQ(RegStoreSetValue(u"A", u"", u"x"), REGDB_E_READREGDB);
    EXPECT_NE(description().find("names a folder"), std::string::npos) << description();
}

// One corrupt-file case: name labels the test, content is written byte for byte, and reason must
// appear in the error description.
struct CorruptCase {
    const char* name;
    std::string content;
    const char* reason;  // part of the description
};
// Lets gtest print a case by its name instead of dumping its bytes.
inline void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class RegStoreCorrupt : public RegStore, public ::testing::WithParamInterface<CorruptCase> {};

// Every entry point refuses a store it cannot parse with REGDB_E_READREGDB, reads and type-library
// registration included. The description names the file and the problem. The file must come out
// with the same bytes, the same inode (so it was not replaced by a rename), the same modification
// time to the nanosecond, and no other file beside it.
TEST_P(RegStoreCorrupt, IsReportedAndLeftUntouched) {
    const auto& c = GetParam();
    {
        std::ofstream f(path_, std::ios::binary);
        f << c.content;
    }
    struct stat st0 {};
    ::stat(path_.c_str(), &st0);
    // Clears error info from earlier calls, so the description checked below comes from this
    // failure.
    ClearErrorInfo();
    EXPECT_EQ(RegStoreSetValue(u"CLSID\\{X}", u"", u"y"), REGDB_E_READREGDB);
    const std::string d = description();
    EXPECT_NE(d.find(path_), std::string::npos) << d;
    EXPECT_NE(d.find(c.reason), std::string::npos) << d;
    EXPECT_EQ(RegStoreDeleteTree(u"CLSID"), REGDB_E_READREGDB);
    EXPECT_EQ(RegStoreCreateKey(u"X"), REGDB_E_READREGDB);
    EXPECT_EQ(RegStoreKeyExists(u"X"), REGDB_E_READREGDB);
    Bstr v;
    EXPECT_EQ(RegStoreGetValue(u"X", u"", v.put()), REGDB_E_READREGDB);
    std::string text;
    EXPECT_EQ(RegStoreExport(&text), REGDB_E_READREGDB);
    EXPECT_EQ(RegisterTypeLib(TypeLibDesc{.syskind = SYS_WIN32, .name = u"L"}, u"/m.so", u"/"), REGDB_E_READREGDB);

    EXPECT_EQ(read_file(path_), c.content);
    struct stat st1 {};
    ::stat(path_.c_str(), &st1);
    EXPECT_EQ(st0.st_ino, st1.st_ino);  // not replaced
    EXPECT_EQ(st0.st_mtim.tv_sec, st1.st_mtim.tv_sec);
    EXPECT_EQ(st0.st_mtim.tv_nsec, st1.st_mtim.tv_nsec);
    auto files = std::distance(std::filesystem::directory_iterator(dir_.path()), {});
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegStoreCorrupt,
    ::testing::Values(CorruptCase{"no_header", "[A]\n@=\"x\"\n", "line 1: expected the header"},
                      CorruptCase{"other_format", "Windows Registry Editor Version 5.00\n", "expected the header"},
                      CorruptCase{"garbage", "QUORVANE REGSTORE 1\nthis is not a line\n", "line 2"},
                      CorruptCase{"unterminated_value", "QUORVANE REGSTORE 1\n[A]\n@=\"x\n", "unterminated string"},
                      CorruptCase{"bad_escape", "QUORVANE REGSTORE 1\n[A]\n@=\"\\q\"\n", "unknown escape"},
                      CorruptCase{"value_before_key", "QUORVANE REGSTORE 1\n@=\"x\"\n", "outside any [key]"},
                      CorruptCase{"empty_segment", "QUORVANE REGSTORE 1\n[A\\\\B]\n", "invalid key path"},
                      CorruptCase{"unclosed_section", "QUORVANE REGSTORE 1\n[A\n", "closing"},
                      CorruptCase{"trailing_text", "QUORVANE REGSTORE 1\n[A]\n@=\"x\" y\n", "after the value"},
                      CorruptCase{"invalid_utf8", "QUORVANE REGSTORE 1\n[A]\n@=\"\xFF\"\n", "line 3: not valid UTF-8"},
                      CorruptCase{"binary", std::string("\0\1\2\3", 4), "expected the header"}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the store file should be is reported as unreadable. The folder and its contents
// are neither removed nor changed.
TEST_F(RegStore, UnreadableStoreIsReportedAndLeftAlone) {
    std::filesystem::create_directory(path_);  // a folder where the file should be
    std::ofstream(path_ + "/inside") << "keep";
    EXPECT_EQ(RegStoreSetValue(u"A", u"", u"x"), REGDB_E_READREGDB);
    const std::string d = description();
    EXPECT_NE(d.find(path_), std::string::npos) << d;
    EXPECT_NE(d.find("cannot be read"), std::string::npos) << d;
    EXPECT_TRUE(std::filesystem::is_directory(path_));
    EXPECT_EQ(read_file(path_ + "/inside"), "keep");
}

// Missing parent folders of the path are created on the first write.
TEST_F(RegStore, FolderIsMadeWhenMissing) {
    const std::string nested = dir_.file("a/b/store.reg");
    RegStoreSetPath(nested.c_str());
    ASSERT_EQ(RegStoreSetValue(u"A", u"", u"x"), S_OK);
    EXPECT_TRUE(std::filesystem::exists(nested));
}

// An update whose callback fails discards its changes, so the value it set never reaches the file.
TEST_F(RegStore, UpdateIsAllOrNothing) {
    ASSERT_EQ(RegStoreSetValue(u"Keep", u"", u"1"), S_OK);
    const std::string before = read_file(path_);
    HRESULT hr = RegStoreUpdate([](RegTree& t) -> HRESULT {
        t.set_value(u"Half", u"", u"written");
        return E_FAIL;
    });
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(read_file(path_), before);
}

// Four threads and two probe processes write distinct keys at the same time: ten per thread and
// five per process. If any writer rebuilt the file from a stale read, some keys would be missing
// from the final load. A failed thread write aborts the program.
TEST_F(RegStore, ConcurrentWritersLoseNothing) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 10; ++i) {
                std::string key = "Thread" + std::to_string(t) + "\\" + std::to_string(i);
                if (FAILED(RegStoreSetValue(from_utf8(key), u"", u"v"))) std::abort();
            }
        });
    std::vector<std::thread> procs;  // one writes the unnamed way, one the named way
    for (int p = 0; p < 2; ++p)
        procs.emplace_back([this, p] {
            for (int i = 0; i < 5; ++i)
                probe(path_ + (p ? " set-named" : " set") + " 'Process" + std::to_string(p) + "\\" + std::to_string(i) +
                      "' '' v");
        });
    for (auto& th : threads) th.join();
    for (auto& th : procs) th.join();
    RegTree tree;
    ASSERT_EQ(RegStoreLoad(&tree), S_OK);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(tree.subkeys(from_utf8("Thread" + std::to_string(t))).size(), 10u);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(tree.subkeys(from_utf8("Process" + std::to_string(p))).size(), 5u);
}

// ---------------------------------------------------------------------------
constexpr TypeImpl kImpls[] = {
    {u"_KernelInformation", make_guid("3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1"), IMPLTYPEFLAG_FDEFAULT},
    {u"IKernelInformation", make_guid("4D50156D-83C6-443F-9E64-EA9E2CF0CB36"), 0}};
// The coclass lists two interfaces, but the library describes only the first. Only that one is
// expected to gain an Interface key.
constexpr TypeDesc kTypes[] = {
    {TKIND_INTERFACE, u"_KernelInformation", make_guid("3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1"), 1, 0,
     TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"IDispatch", IDispatch::iid, nullptr, 0},
    {TKIND_COCLASS, u"KernelInformation", make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1"), 1, 0, TYPEFLAG_FCANCREATE,
     nullptr, GUID_NULL, kImpls, 2},
};
// GUID, version 1.0, locale 0 and SYS_WIN32 determine the TypeLib\{guid}\1.0\0\win32 path checked
// below.
constexpr TypeLibDesc kLib{.guid = make_guid("0311DF2C-FFB3-4C60-A254-958E04008E1E"),
                           .major = 1,
                           .minor = 0,
                           .lcid = 0,
                           .syskind = SYS_WIN32,
                           .name = u"Quorvane",
                           .types = kTypes,
                           .typeCount = 2};

// Registration writes the library's name, file, flags and help folder under its version key. For
// each described interface it writes a name, a proxy-stub class, and a reference back to the
// library with its version. Registering twice changes no byte. Unregistering restores the earlier
// file, keeping the IDispatch entry written before.
TEST_F(RegStore, TypeLibRegistrationRoundTrip) {
    ASSERT_EQ(RegStoreSetValue(u"Interface\\{00020400-0000-0000-C000-000000000046}", u"", u"IDispatch"), S_OK);
    const std::string before = read_file(path_);
    ASSERT_EQ(RegisterTypeLib(kLib, u"/opt/dd/Quorvane.dll", u"/opt/dd"), S_OK);
    const std::u16string base = u"TypeLib\\{0311DF2C-FFB3-4C60-A254-958E04008E1E}\\1.0";
    EXPECT_EQ(get(base, u""), u"Quorvane");
    EXPECT_EQ(get(base + u"\\0\\win32", u""), u"/opt/dd/Quorvane.dll");
    EXPECT_EQ(get(base + u"\\FLAGS", u""), u"0");
    EXPECT_EQ(get(base + u"\\HELPDIR", u""), u"/opt/dd");
    const std::u16string itf = u"Interface\\{3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1}";
    EXPECT_EQ(get(itf, u""), u"_KernelInformation");
    EXPECT_EQ(get(itf + u"\\ProxyStubClsid32", u""), u"{00020424-0000-0000-C000-000000000046}");
    EXPECT_EQ(get(itf + u"\\TypeLib", u""), u"{0311DF2C-FFB3-4C60-A254-958E04008E1E}");
    EXPECT_EQ(get(itf + u"\\TypeLib", u"Version"), u"1.0");
    EXPECT_EQ(RegStoreKeyExists(u"Interface\\{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}"), S_FALSE);  // not ours

    const std::string once = read_file(path_);
    ASSERT_EQ(RegisterTypeLib(kLib, u"/opt/dd/Quorvane.dll", u"/opt/dd"), S_OK);
    EXPECT_EQ(read_file(path_), once);  // registering twice: the same entries

    ASSERT_EQ(UnRegisterTypeLib(kLib), S_OK);
    EXPECT_EQ(read_file(path_), before);
}

// Unregistering keeps an Interface key whose TypeLib value now names another library. It still
// removes the library's own keys and the TypeLib parent they leave empty.
TEST_F(RegStore, InterfaceOfAnotherLibraryIsNotRemoved) {
    const std::u16string itf = u"Interface\\{3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1}";
    ASSERT_EQ(RegisterTypeLib(kLib, u"/m.so", u"/"), S_OK);
    ASSERT_EQ(RegStoreSetValue(itf + u"\\TypeLib", u"", u"{11111111-1111-1111-1111-111111111111}"), S_OK);
    ASSERT_EQ(UnRegisterTypeLib(kLib), S_OK);
    EXPECT_EQ(RegStoreKeyExists(itf), S_OK);
    EXPECT_EQ(RegStoreKeyExists(u"TypeLib"), S_FALSE);
}

// ---------------------------------------------------------------------------
// A folder as a user keeps it: the store, copies of it and other files whose names only look like
// the writer's temporaries, a stale temporary of the writer's own form, and a link to the store.
// A killed writer writes the unnamed way, or the named way as on a file system without unnamed files.
enum class Step { Register, Unregister, KilledWriter, KilledNamedWriter };

// steps run in order; the last one decides whether the store should end up holding the
// registration.
struct NeighbourCase {
    const char* name;
    const char* store;  // the path the host sets, in the folder: the store or the link to it
    std::vector<Step> steps;
};
inline void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

// Store content for the user's files; an unregister must bring the store back to exactly this
// text.
constexpr const char* kUserText = "QUORVANE REGSTORE 1\n\n[Other]\n@=\"kept\"\n";
// Kept whatever the writer does: none is the writer's own.
const std::string kUserFiles[] = {"registry.txt.backup",       "registry.txt.261217",       "registry.txt.AbCdEf",
                                  "registry.txt.bak",          "registry.txt.tmp-Ab12Z9",   ".registry.txt.tmp-Ab12Z!",
                                  ".registry.txt.tmp-Ab12Z99", ".registry.txt.tmp-Ab12Z9~", ".other.txt.tmp-Ab12Z9",
                                  ".registry.txt.tmp-backup",  ".registry.txt.tmp-123456"};
// Of the writer's own form, as a writer killed before its rename leaves it; its name proves nothing.
constexpr const char* kOwnStale = ".registry.txt.tmp-Xq7Zp2";

// Whether files in the folder can be made with no name (O_TMPFILE).
bool unnamed_files(const std::string& folder) {
    // O_TMPFILE opens a file with no name in the folder, and open fails where the file system
    // lacks support. The descriptor is closed at once, since only the answer is needed.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

class RegStoreNeighbours : public RegStore, public ::testing::WithParamInterface<NeighbourCase> {
protected:
    // The folder's entries but the store and its link, with their contents ("<folder>" for one).
    std::map<std::string, std::string> others() const {
        // A symlink entry is read through its target, and a folder is recorded as "<folder>".
        std::map<std::string, std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) {
            const std::string name = e.path().filename().string();
            if (name != "registry.txt" && name != "link.txt")
                out[name] = e.is_directory() ? "<folder>" : read_file(e.path().string());
        }
        return out;
    }
};

// The folder is filled with the store, eleven user files, a half-written stale temporary, a folder
// and a symlink named like temporaries, and a link to the store. Each step then registers,
// unregisters, or runs a probe killed in the middle of a write. At the end every recorded entry
// must be byte-identical, link.txt must still point to registry.txt, and the store must hold the
// registration only if the last step registered.
TEST_P(RegStoreNeighbours, KeepEveryFileTheWriterDidNotMake) {
    namespace fs = std::filesystem;
    const NeighbourCase& c = GetParam();
    const std::string store = dir_.file("registry.txt");
    std::ofstream(store) << kUserText;
    for (const auto& n : kUserFiles) std::ofstream(dir_.file(n)) << kUserText;
    std::ofstream(dir_.file(kOwnStale)) << "QUORVANE REGSTORE 1\n\n[Half";
    fs::create_directory(dir_.file(".registry.txt.tmp-Folder"));
    fs::create_symlink("registry.txt.backup", dir_.file(".registry.txt.tmp-Linked"));
    fs::create_symlink("registry.txt", dir_.file("link.txt"));
    std::map<std::string, std::string> kept = others();
    RegStoreSetPath(dir_.file(c.store).c_str());

    for (Step step : c.steps) {
        if (step == Step::Register) {
            ASSERT_EQ(RegisterTypeLib(kLib, u"/opt/dd/Quorvane.dll", u"/opt/dd"), S_OK);
        } else if (step == Step::Unregister) {
            ASSERT_EQ(UnRegisterTypeLib(kLib), S_OK);
        } else {
            // The unnamed way works only where O_TMPFILE is supported, so on other folders a named
            // temporary is expected instead.
            const bool named = step == Step::KilledNamedWriter || !unnamed_files(dir_.path());
            const std::string before = read_file(store);
            EXPECT_NE(
                probe(dir_.file(c.store) + (named ? " set-named-killed" : " set-killed") + " Killed '' half").first, 0);
            // The store keeps its bytes when its writer dies before finishing.
            EXPECT_EQ(read_file(store), before);
            auto left = others();
            for (const auto& k : kept) left.erase(k.first);
            if (!named) {
                // An unnamed temporary vanishes with the killed process, so nothing new may
                // remain.
                EXPECT_EQ(left, (std::map<std::string, std::string>{})) << "its file never had a name";
                continue;
            }
            // A killed named writer leaves exactly one new file: its temporary, with the writer's
            // prefix and the half-written key inside.
            ASSERT_EQ(left.size(), 1u) << "the temporary of the killed writer, and nothing else";
            EXPECT_TRUE(left.begin()->first.starts_with(".registry.txt.tmp-")) << left.begin()->first;
            EXPECT_NE(left.begin()->second.find("[Killed]"), std::string::npos);
            kept.insert(*left.begin());  // left in place from then on
        }
    }
    EXPECT_EQ(others(), kept);  // byte for byte
    EXPECT_TRUE(fs::is_symlink(dir_.file("link.txt")));
    EXPECT_EQ(fs::read_symlink(dir_.file("link.txt")), "registry.txt");
    // When the last step is an unregister, the store returns to kUserText byte for byte, whatever
    // steps came before.
    const bool registered = c.steps.back() == Step::Register;
    EXPECT_EQ(read_file(store).find("[TypeLib\\{0311DF2C") != std::string::npos, registered) << read_file(store);
    if (!registered) {
        EXPECT_EQ(read_file(store), kUserText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RegStoreNeighbours,
    ::testing::Values(
        NeighbourCase{"register", "registry.txt", {Step::Register}},
        NeighbourCase{"register_through_a_link", "link.txt", {Step::Register}},
        NeighbourCase{"unregister", "link.txt", {Step::Register, Step::Unregister}},
        NeighbourCase{"killed_writer_then_register",
                      "link.txt",
                      {Step::Register, Step::Unregister, Step::KilledWriter, Step::Register}},
        NeighbourCase{
            "killed_writer_then_unregister", "registry.txt", {Step::Register, Step::KilledWriter, Step::Unregister}},
        NeighbourCase{"killed_named_writer_then_register", "link.txt", {Step::KilledNamedWriter, Step::Register}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A relative path is resolved against the working folder when it is set, so changing folders
// afterwards does not move the store. Writing through a symlink updates the file it points to and
// keeps the link a link.
TEST_F(RegStore, PathIsFixedWhenSetAndLinksAreKept) {
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
    RegStoreSetPath("relative.reg");
    std::filesystem::current_path(cwd);
    EXPECT_EQ(RegStoreGetPath(), dir_.file("relative.reg"));
    ASSERT_EQ(RegStoreSetValue(u"A", u"", u"x"), S_OK);
    EXPECT_TRUE(std::filesystem::exists(dir_.file("relative.reg")));

    std::filesystem::create_symlink(dir_.file("relative.reg"), dir_.file("link.reg"));
    RegStoreSetPath(dir_.file("link.reg").c_str());
    ASSERT_EQ(RegStoreSetValue(u"B", u"", u"y"), S_OK);
    EXPECT_TRUE(std::filesystem::is_symlink(dir_.file("link.reg")));
    EXPECT_NE(read_file(dir_.file("relative.reg")).find("[B]"), std::string::npos);
}

// Replacing the store keeps its mode, and its owner and group where the writer may give them: a
// user's store written by root stays the user's.
TEST_F(RegStore, AReplacedStoreKeepsItsModeOwnerAndGroup) {
    ASSERT_EQ(RegStoreSetValue(u"A", u"", u"x"), S_OK);
    // Only root may give the file to another owner, so the owner and group are set and checked
    // only when the test runs as root.
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
        ASSERT_EQ(::chown(path_.c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);
    ASSERT_EQ(RegStoreSetValue(u"B", u"", u"y"), S_OK);
    EXPECT_NE(read_file(path_).find("[B]"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    // All permission bits, setuid, setgid and sticky included, must still equal 0640 after the
    // store is replaced.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, kNobody);
        EXPECT_EQ(st.st_gid, kNobody);
    }
}

}  // namespace
