// A small module for the module-services tests: built with hidden visibility like the
// package, it exports a few C functions and registers a resource table at load.
#include <vector>

#include "platform/module.h"
#include "test_util.h"

#define TESTMOD_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const std::vector<BYTE> kIcon101 = testutil::make_icon({{32, 32, 4}, {16, 16, 4}});
constexpr BYTE kBrokenIcon[] = {0, 0, 1, 0, 1, 0};  // a directory without its entry

constexpr VersionString kVersionStrings[] = {
    {u"CompanyName", u"Halvorne"},
    {u"ProductName", u"Orvik V07.02"},
    {u"FileVersion", u"1.04.0162"},
    {u"OLESelfRegister", u""},
};
constexpr VersionInfo kVersion{
    .fileVersion = {1, 4, 162, 1},
    .productVersion = {1, 4, 0, 162},
    .fileFlagsMask = VS_FFI_FILEFLAGSMASK,
    .fileFlags = 0,
    .fileOS = VOS__WINDOWS32,
    .fileType = VFT_DLL,
    .fileSubtype = 0,
    .lang = LANGID_EN_US,
    .codePage = 0x04B0,
    .strings = kVersionStrings,
    .stringCount = std::size(kVersionStrings),
};

constexpr TypeImpl kCoclassImpls[] = {
    {u"_Thing", make_guid("3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1"), IMPLTYPEFLAG_FDEFAULT},
};
constexpr TypeDesc kTypes[] = {
    {TKIND_INTERFACE, u"_Thing", make_guid("3573CB9C-5FEC-495A-AE9F-9E13DDBED3E1"), 1, 0,
     TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE,
     u"IDispatch", IDispatch::iid, nullptr, 0},
    {TKIND_COCLASS, u"Thing", make_guid("321E64AF-B7E8-48B3-8911-689556F65EA1"), 1, 0, TYPEFLAG_FCANCREATE, nullptr,
     GUID_NULL, kCoclassImpls, std::size(kCoclassImpls)},
};
constexpr TypeLibRef kImports[] = {{make_guid("00020430-0000-0000-C000-000000000046"), 2, 0, u"stdole"}};
constexpr TypeLibDesc kTypeLib{
    .guid = make_guid("0311DF2C-FFB3-4C60-A254-958E04008E1E"),
    .major = 1,
    .minor = 0,
    .lcid = LOCALE_NEUTRAL_LCID,
    .syskind = SYS_WIN32,
    .name = u"TestLib",
    .helpString = nullptr,
    .helpFile = nullptr,
    .flags = 0,
    .imports = kImports,
    .importCount = std::size(kImports),
    .types = kTypes,
    .typeCount = std::size(kTypes),
};

const ResourceEntry kResources[] = {
    {ResourceType::Icon, 101, LANGID_EN_US, kIcon101.data(), kIcon101.size()},
    icon_resource(102, LANGID_EN_US, kBrokenIcon),
    string_resource(1000, LANGID_EN_US, u"VOREZIRA"),
    string_resource(1000, LANGID_NEUTRAL, u"neutral"),
    string_resource(1001, 0x0407, u"nur deutsch"),
    version_resource(LANGID_EN_US, kVersion),
    typelib_resource(1, LANGID_NEUTRAL, kTypeLib),
};

const ModuleResources kRegistration(kResources);

}  // namespace

TESTMOD_EXPORT int TestModuleAnswer() { return 42; }

// The module as it sees itself.
TESTMOD_EXPORT HMODULE TestModuleSelf() { return ModuleFromAddress(reinterpret_cast<const void*>(&TestModuleAnswer)); }

TESTMOD_EXPORT HRESULT TestModuleRegistrationStatus() { return kRegistration.status(); }

// Uses the platform's BSTR class from a hidden-visibility module.
TESTMOD_EXPORT UINT TestModuleBstrLength(const OLECHAR* s) {
    Bstr b(s);
    Bstr copy = b;
    return copy.length();
}
