/*
 * Tests the module loader: loading and freeing by path with a reference count, symbol lookup that
 * answers only for a module's own exports, the module's path and folder as BSTRs, and resources
 * registered per module handle. Failures are checked through the HRESULT, the text of
 * LastModuleError and the thread's error info, which description() reads. The NoModule table
 * copies the test module's bytes, spoils them, writes them to a temporary folder and expects
 * ERROR_BAD_EXE_FORMAT with a message about the file. Loaded holds one load of a module and frees
 * it at the end of its scope.
 */
#include "platform/module.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errorinfo.h"
#include "test_util.h"
#include "tests/support/module_cuts.h"

namespace {

// Path of the test module, fixed at build time; the loading tests open it and the NoModule cases
// read its bytes as their starting image.
const std::string kTestMod = PLATFORM_TESTMOD_PATH;

// Reads the error info the last failing call left and converts it to UTF-8, so tests can search it
// with std::string::find or compare it with LastModuleError.
std::string description() {
    Bstr d;
    GetErrorInfoText(nullptr, d.put());
    return to_utf8(d.get());
}

// A failing GetModulePath is recorded as a non-fatal test failure, and the Bstr is converted
// anyway, so callers still compare a string.
std::string path_of(HMODULE m) {
    Bstr p;
    EXPECT_EQ(GetModulePath(m, p.put()), S_OK);
    return to_utf8(p.get());
}

struct Loaded {
    HMODULE m = nullptr;
    // On failure the loader's message is streamed into the test output; m is then left as
    // LoadModule wrote it, and the destructor frees only a non-null handle.
    explicit Loaded(const std::string& path) { EXPECT_EQ(LoadModule(path.c_str(), &m), S_OK) << LastModuleError(); }
    ~Loaded() {
        if (m) FreeModule(m);
    }
};

TEST(ModuleLoader, MissingFileIsReported) {
    testutil::TempDir dir;
    const std::string path = dir.file("Nothing.so");
    // Preset to a non-null value so that the check below proves LoadModule writes nullptr on
    // failure instead of leaving the out parameter alone.
    HMODULE m = reinterpret_cast<HMODULE>(1);
    EXPECT_EQ(LoadModule(path.c_str(), &m), HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(m, nullptr);
    EXPECT_NE(LastModuleError().find(path), std::string::npos) << LastModuleError();
    EXPECT_NE(LastModuleError().find("no such file"), std::string::npos) << LastModuleError();
    // The same failure is also reported through the thread's error info, not only through
    // LastModuleError.
    EXPECT_NE(description().find("Nothing.so"), std::string::npos);
    // A bare file name with no folder gives the same code as a missing path, and the message names
    // what was asked for.
    EXPECT_EQ(LoadModule("libquorvane-nowhere.so", &m), HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
    EXPECT_NE(LastModuleError().find("libquorvane-nowhere.so"), std::string::npos);
    EXPECT_EQ(LoadModule(nullptr, &m), E_INVALIDARG);
    EXPECT_EQ(LoadModule(path.c_str(), nullptr), E_POINTER);
}

// A file that is no module this process can map, made from the test module's image: refused
// before it is mapped, with what is wrong.
struct NoModuleCase {
    // Shown by PrintTo and used as the generated test name, so it may hold only letters, digits
    // and underscores.
    const char* name;
    // Changes the bytes of the test module in place before they are written out; a plain function
    // pointer, so only captureless lambdas fit.
    void (*edit)(std::string& image);
    std::string message;  // a part of the loader's message, from the path on
    // The file name under the temporary folder; one case overrides it to check how an odd name is
    // escaped in the message.
    const char* file = "Broken.so";
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const NoModuleCase& c, std::ostream* os) { *os << c.name; }

// Writes the value's bytes at that offset in this machine's byte order, which matches the test
// module's own headers; memcpy avoids any alignment need. Nothing checks that at plus sizeof value
// lies inside the image.
template <class T>
void put(std::string& image, std::size_t at, T value) {
    std::memcpy(image.data() + at, &value, sizeof value);
}

class NoModule : public ::testing::TestWithParam<NoModuleCase> {};

// Every case goes the same way: the whole test module is read, edited, written under the temporary
// folder and loaded. The error must name the folder, contain the case's text, and the error info
// must carry exactly the same text as LastModuleError.
TEST_P(NoModule, IsRefusedBeforeItIsMapped) {
    testutil::TempDir dir;
    const std::string path = dir.file(GetParam().file);
    std::ifstream in(kTestMod, std::ios::binary);
    std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    GetParam().edit(image);
    std::ofstream(path, std::ios::binary) << image;
    HMODULE m = nullptr;
    EXPECT_EQ(LoadModule(path.c_str(), &m), HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT));
    EXPECT_EQ(m, nullptr);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the quoted folder.
    EXPECT_EQ(LastModuleError().rfind("cannot load module '" + dir.path().string(), 0), 0u) << LastModuleError();
    EXPECT_NE(LastModuleError().find(GetParam().message), std::string::npos) << LastModuleError();
    EXPECT_EQ(description(), LastModuleError());
}

// Case notes: "header_cut" leaves 40 bytes, fewer than the 64 of an Elf64_Ehdr;
// "program_header_size" sets e_phentsize to 32 where an Elf64_Phdr is 56;
// "program_headers_past_any_file" sets e_phoff to all ones. The backslash case expects the name's
// backslash doubled and its non-UTF-8 byte written as \xFF. Instances are named by each case's
// name field.
INSTANTIATE_TEST_SUITE_P(
    Table, NoModule,
    ::testing::Values(
        NoModuleCase{"text", [](std::string& f) { f = "not an ELF file"; }, "/Broken.so': not an ELF file"},
        NoModuleCase{"empty", [](std::string& f) { f.clear(); }, "/Broken.so': not an ELF file"},
        NoModuleCase{"path_with_a_backslash_and_a_byte_not_utf8", [](std::string& f) { f.clear(); },
                     "/a\\\\nb\\xFF.so': not an ELF file", "a\\nb\xFF.so"},
        NoModuleCase{"header_cut", [](std::string& f) { f.resize(40); },
                     "truncated: the ELF header ends at byte 64 of a 40-byte file"},
        NoModuleCase{"32_bit", [](std::string& f) { f[EI_CLASS] = ELFCLASS32; }, "not a 64-bit module (ELF class 1)"},
        NoModuleCase{
            "other_byte_order",
            [](std::string& f) { f[EI_DATA] = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2MSB : ELFDATA2LSB; },
            " byte order; this machine is "},
        NoModuleCase{"other_machine", [](std::string& f) { put<Elf64_Half>(f, offsetof(Elf64_Ehdr, e_machine), 2); },
                     "built for another machine (ELF machine 2; this one is "},
        NoModuleCase{"executable", [](std::string& f) { put<Elf64_Half>(f, offsetof(Elf64_Ehdr, e_type), ET_EXEC); },
                     "not a shared object (ELF type 2)"},
        NoModuleCase{"program_header_size",
                     [](std::string& f) { put<Elf64_Half>(f, offsetof(Elf64_Ehdr, e_phentsize), 32); },
                     "malformed: program headers of 32 bytes, not 56"},
        NoModuleCase{"program_headers_cut", [](std::string& f) { cut(f, Cut::InProgramHeaders); },
                     "truncated: the program header table ends at byte "},
        NoModuleCase{"program_headers_past_any_file",
                     [](std::string& f) { put<Elf64_Off>(f, offsetof(Elf64_Ehdr, e_phoff), ~Elf64_Off{0}); },
                     "malformed: the program header table lies past any file"},
        NoModuleCase{"segments_cut", [](std::string& f) { cut(f, Cut::InSegments); },
                     "truncated: a segment ends at byte "},
        NoModuleCase{"section_headers_cut", [](std::string& f) { cut(f, Cut::InSectionHeaders); },
                     "truncated: the section header table ends at byte "}),
    [](const auto& info) { return std::string(info.param.name); });

// Only exports of the module itself are found. A failed lookup returns nullptr and leaves a
// message that names both the symbol and the module. A lookup that a successful load leaves no
// message behind.
TEST(ModuleLoader, SymbolsOfTheModule) {
    Loaded mod(kTestMod);
    ASSERT_NE(mod.m, nullptr);
    EXPECT_EQ(LastModuleError(), "");
    auto answer = GetModuleFunction<int()>(mod.m, "TestModuleAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);

    EXPECT_EQ(GetModuleSymbol(mod.m, "DllGetClassObject"), nullptr);
    EXPECT_NE(LastModuleError().find("DllGetClassObject"), std::string::npos) << LastModuleError();
    EXPECT_NE(LastModuleError().find("platform_testmod"), std::string::npos) << LastModuleError();

    // A symbol of a library that the module links is not the module's own.
    EXPECT_EQ(GetModuleSymbol(mod.m, "SysAllocString"), nullptr);
    // The symbol exists in the process through a linked library, yet the loader refuses it because
    // this module does not define it.
    EXPECT_NE(LastModuleError().find("not by this module"), std::string::npos) << LastModuleError();

    // Hidden symbols are not exported.
    EXPECT_EQ(GetModuleSymbol(mod.m, "kRegistration"), nullptr);

    auto bstrLen = GetModuleFunction<UINT(const OLECHAR*)>(mod.m, "TestModuleBstrLength");
    ASSERT_NE(bstrLen, nullptr);
    // OLECHAR strings are char16_t here, so u"four" is four code units and the result counts
    // units, not bytes.
    EXPECT_EQ(bstrLen(u"four"), 4u);
}

// The module's own idea of its handle, and the handle found from a code address inside it, both
// equal what LoadModule returned.
TEST(ModuleLoader, TheModuleSeesTheSameHandle) {
    Loaded mod(kTestMod);
    auto self = GetModuleFunction<HMODULE()>(mod.m, "TestModuleSelf");
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self(), mod.m);
    EXPECT_EQ(ModuleFromAddress(reinterpret_cast<const void*>(self)), mod.m);
}

// Two loads of one path share one handle and a count of two. After the first FreeModule a symbol
// lookup still works. The third FreeModule goes past the count and only leaves a message.
TEST(ModuleLoader, LoadsCountUntilTheLastFree) {
    HMODULE a = nullptr, b = nullptr;
    ASSERT_EQ(LoadModule(kTestMod.c_str(), &a), S_OK);
    ASSERT_EQ(LoadModule(kTestMod.c_str(), &b), S_OK);
    EXPECT_EQ(a, b);
    FreeModule(a);
    EXPECT_NE(GetModuleSymbol(b, "TestModuleAnswer"), nullptr);  // still loaded
    FreeModule(b);
    FreeModule(b);  // one too many: reported, harmless
    EXPECT_FALSE(LastModuleError().empty());
}

// The stored path is the lexically normalized form of the path given, and the folder is that
// path's parent.
TEST(ModulePath, IsTheAbsolutePathItWasLoadedFrom) {
    Loaded mod(kTestMod);
    EXPECT_EQ(path_of(mod.m), std::filesystem::path(kTestMod).lexically_normal().string());
    Bstr folder;
    ASSERT_EQ(GetModuleFolder(mod.m, folder.put()), S_OK);
    EXPECT_EQ(to_utf8(folder.get()), std::filesystem::path(kTestMod).parent_path().lexically_normal().string());
}

// A copy under another name in a subfolder is loaded by a relative path containing "..". The path
// reported must be the copy's absolute, normalized path, and the copy must get a handle of its own
// apart from the original.
TEST(ModulePath, FollowsACopyUnderAnotherName) {
    testutil::TempDir dir;
    const auto copy = dir.path() / "sub" / "Renamed.dll";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(kTestMod, copy);
    // Loaded by a relative path: made absolute.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    HMODULE m = nullptr;
    HRESULT hr = LoadModule("sub/../sub/Renamed.dll", &m);
    // The working folder is restored before the ASSERT, because a failing ASSERT returns from the
    // test and would leave the process in the temporary folder.
    std::filesystem::current_path(cwd);
    ASSERT_EQ(hr, S_OK) << LastModuleError();
    EXPECT_EQ(path_of(m), copy.string());
    Bstr folder;
    ASSERT_EQ(GetModuleFolder(m, folder.put()), S_OK);
    EXPECT_EQ(to_utf8(folder.get()), copy.parent_path().string());
    Loaded original(kTestMod);
    EXPECT_NE(original.m, m);  // two distinct modules
    // m was loaded without a Loaded holder, so it is freed by hand.
    FreeModule(m);
}

// A BSTR holds UTF-16: a path of other bytes is refused, named with its bytes escaped.
TEST(ModulePath, ThatIsNotValidUtf8IsRefusedNotReplaced) {
    // The folder name holds the byte 0xFF, which is not valid UTF-8. Loading by bytes works, but
    // turning the path into UTF-16 fails with ERROR_NO_UNICODE_TRANSLATION. The out BSTR is left
    // null, and the message shows the bad byte escaped as \xFF.
    testutil::TempDir dir;
    const auto copy = dir.path() / "mod-\xFF" / "Copy.so";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(kTestMod, copy);
    Loaded mod(copy.string());
    ASSERT_NE(mod.m, nullptr);
    const std::string folder = dir.path().string() + "/mod-\\xFF";
    // Starts with a real string so that is_null proves a failing call clears its output rather
    // than keeping the old value.
    Bstr p = Bstr(u"old");
    EXPECT_EQ(GetModulePath(mod.m, p.put()), HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_TRUE(p.is_null());
    EXPECT_EQ(description(), "the module's path '" + folder + "/Copy.so' is not valid UTF-8");
    EXPECT_EQ(GetModuleFolder(mod.m, p.put()), HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
    EXPECT_TRUE(p.is_null());
    EXPECT_EQ(description(), "the module's folder '" + folder + "' is not valid UTF-8");
}

TEST(ModulePath, OfTheProgramItself) {
    // A function in the test program maps to the program's own module, whose path must match the
    // canonical target of /proc/self/exe.
    HMODULE self = ModuleFromAddress(reinterpret_cast<const void*>(&description));
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(std::filesystem::path(path_of(self)), std::filesystem::canonical("/proc/self/exe"));
    EXPECT_EQ(ModuleFromAddress(nullptr), nullptr);
    BSTR p = reinterpret_cast<BSTR>(1);
    // A handle that no load returned is refused with E_INVALIDARG, and the out BSTR preset to 1 is
    // cleared to null.
    EXPECT_EQ(GetModulePath(reinterpret_cast<HMODULE>(8), &p), E_INVALIDARG);
    EXPECT_EQ(p, nullptr);
}

// ---------------------------------------------------------------------------
TEST(ModuleResources, RegisteredAtLoad) {
    // Loading the module registers its resources, and its own status function reports whether that
    // worked. Icon 101 gives 32 pixels by default or 16 when asked. A string missing in one
    // language falls back to the neutral string, or else to the only one there is. Version info,
    // string values and type libraries are also checked.
    Loaded mod(kTestMod);
    auto status = GetModuleFunction<HRESULT()>(mod.m, "TestModuleRegistrationStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status(), S_OK);

    ComPtr<IPictureDisp> icon;
    ASSERT_EQ(LoadIconPicture(mod.m, 101, icon.put()), S_OK);
    LONG w = 0;
    icon->get_Width(&w);
    EXPECT_EQ(w, 32);
    // The fourth argument is the preferred width, so the same icon now yields its 16-pixel image.
    ASSERT_EQ(LoadIconPicture(mod.m, 101, icon.put(), 16), S_OK);
    icon->get_Width(&w);
    EXPECT_EQ(w, 16);

    Bstr s;
    ASSERT_EQ(LoadModuleString(mod.m, 1000, LANGID_EN_US, s.put()), S_OK);
    EXPECT_EQ(s.view(), u"VOREZIRA");
    ASSERT_EQ(LoadModuleString(mod.m, 1000, 0x040C, s.put()), S_OK);  // French: the neutral one
    EXPECT_EQ(s.view(), u"neutral");
    ASSERT_EQ(LoadModuleString(mod.m, 1001, LANGID_EN_US, s.put()), S_OK);  // the only one there is
    EXPECT_EQ(s.view(), u"nur deutsch");

    const VersionInfo* v = nullptr;
    ASSERT_EQ(GetModuleVersionInfo(mod.m, &v), S_OK);
    EXPECT_EQ(version_text(v->fileVersion), u"1.4.162.1");
    EXPECT_EQ(version_text(v->productVersion), u"1.4.0.162");
    EXPECT_EQ(v->fileType, VFT_DLL);
    ASSERT_NE(v->find(u"ProductName"), nullptr);
    EXPECT_EQ(std::u16string_view(v->find(u"ProductName")), u"Orvik V07.02");
    ASSERT_NE(v->find(u"OLESelfRegister"), nullptr);
    // A value that is present but empty comes back as an empty string, whereas an absent key gives
    // nullptr, so callers can tell the two apart.
    EXPECT_EQ(std::u16string_view(v->find(u"OLESelfRegister")), u"");
    EXPECT_EQ(v->find(u"LegalTrademarks"), nullptr);

    const TypeLibDesc* lib = nullptr;
    ASSERT_EQ(GetModuleTypeLib(mod.m, 1, &lib), S_OK);
    EXPECT_EQ(std::u16string_view(lib->name), u"TestLib");
    EXPECT_EQ(lib->typeCount, 2u);
    EXPECT_EQ(lib->types[1].impls[0].flags, IMPLTYPEFLAG_FDEFAULT);
}

// ClearErrorInfo runs first so that the text read afterwards comes from this call. Each kind of
// failure has its own code: an id the module lacks, icon data that is malformed, and a module
// (here the program) that has no registered resources at all.
TEST(ModuleResources, MissingOnesAreReported) {
    Loaded mod(kTestMod);
    ComPtr<IPictureDisp> icon;
    ClearErrorInfo();
    EXPECT_EQ(LoadIconPicture(mod.m, 100, icon.put()), HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(icon, nullptr);
    EXPECT_NE(description().find("icon resource 100"), std::string::npos) << description();
    EXPECT_NE(description().find("platform_testmod"), std::string::npos) << description();

    EXPECT_EQ(LoadIconPicture(mod.m, 102, icon.put()), E_INVALIDARG);  // malformed icon data
    EXPECT_EQ(icon, nullptr);

    HMODULE self = ModuleFromAddress(reinterpret_cast<const void*>(&description));
    EXPECT_EQ(LoadIconPicture(self, 100, icon.put()), HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND));
    EXPECT_NE(description().find("has no resources"), std::string::npos) << description();
}

// Registration is keyed by the handle value, so a made-up handle is accepted. A null handle, a
// second registration for the same handle, and malformed entries are refused. Lookups then fail in
// steps: an unknown id under a known type, an unknown type, and after unregistering, the handle
// itself.
TEST(ModuleResources, RegistrationRules) {
    static const char16_t text[] = u"x";
    const ResourceEntry good[] = {string_resource(1, 0, text)};
    HMODULE fake = reinterpret_cast<HMODULE>(0x1000);
    EXPECT_EQ(RegisterModuleResources(nullptr, good, 1), E_INVALIDARG);
    ASSERT_EQ(RegisterModuleResources(fake, good, 1), S_OK);
    EXPECT_EQ(RegisterModuleResources(fake, good, 1), E_INVALIDARG);  // given twice
    const ResourceEntry badVersion[] = {{ResourceType::Version, 1, 0, text, 2}};
    EXPECT_EQ(RegisterModuleResources(fake, badVersion, 1), E_INVALIDARG);
    const ResourceEntry oddString[] = {{ResourceType::String, 2, 0, text, 3}};
    // Three bytes cannot hold whole char16_t units.
    EXPECT_EQ(RegisterModuleResources(fake, oddString, 1), E_INVALIDARG);
    const void* data = nullptr;
    std::size_t size = 0;
    EXPECT_EQ(FindModuleResource(fake, ResourceType::String, 1, 0, &data, &size), S_OK);
    // Two bytes: the single char16_t of "x", with no terminator counted.
    EXPECT_EQ(size, 2u);
    EXPECT_EQ(FindModuleResource(fake, ResourceType::String, 2, 0, &data, &size),
              HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND));
    EXPECT_EQ(FindModuleResource(fake, ResourceType::Icon, 1, 0, &data, &size),
              HRESULT_FROM_WIN32(ERROR_RESOURCE_TYPE_NOT_FOUND));
    UnregisterModuleResources(fake);
    EXPECT_EQ(FindModuleResource(fake, ResourceType::String, 1, 0, &data, &size),
              HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND));
}

// Freeing the last load also drops the module's registered resources. The dlopen with RTLD_NOLOAD
// only tests whether the system still holds the module. If it does, that dlopen adds a reference,
// so it is closed again before the test is skipped.
TEST(ModuleResources, UnregisteredWhenTheModuleUnloads) {
    HMODULE m = nullptr;
    ASSERT_EQ(LoadModule(kTestMod.c_str(), &m), S_OK);
    const void* data = nullptr;
    EXPECT_EQ(FindModuleResource(m, ResourceType::String, 1000, LANGID_EN_US, &data, nullptr), S_OK);
    FreeModule(m);
    if (void* still = dlopen(kTestMod.c_str(), RTLD_NOLOAD | RTLD_LAZY)) {
        dlclose(still);
        GTEST_SKIP() << "the system kept the module loaded";
    }
    // m is stale by now and serves only as a lookup key.
    EXPECT_EQ(FindModuleResource(m, ResourceType::String, 1000, LANGID_EN_US, &data, nullptr),
              HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND));
}

}  // namespace
