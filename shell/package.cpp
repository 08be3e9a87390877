/*
 * Describes the module with compile-time tables: the two creatable classes and their class-object
 * factories, a type library naming each class's default and host interfaces, a version block, and
 * icon and string resources. The tables are linked by pointer: kPackage points at kClasses, and
 * each coclass entry in kTypes points at its list of implemented interfaces. The resource table
 * embeds the type library and the version block. resources is built from that table, and
 * package_module hands out its module handle.
 */
#include "shell/package.h"

#include "shell/data_model.h"
#include "shell/icons.h"
#include "shell/kernel_information.h"

namespace shell {
namespace {

// The same id goes both to kPackage and to the type library resource, so the two refer to the same
// resource.
constexpr int kTypeLibId = 1;
constexpr GUID kLibId = make_guid("0311DF2C-FFB3-4C60-A254-958E04008E1E");

// Each entry holds the registered class name, the class id and the factory that makes its class
// object.
constexpr ClassDescriptor kClasses[] = {
    {u"DDDataModel", DDDataModel::clsid, &class_object<DDDataModel>},
    {u"KernelInformation", KernelInformation::clsid, &class_object<KernelInformation>},
};

// Gives the module name, the threading model registered for its classes, the type library id and
// the class list.
constexpr ModuleDescriptor kPackage{u"Quorvane", u"Apartment", kTypeLibId, kClasses};

// Type library.
constexpr TypeLibRef kImports[] = {
    {make_guid("00020430-0000-0000-C000-000000000046"), 2, 0, u"stdole"},
    {make_guid("5E86A626-92F9-11D4-80F3-00E0291221F9"), 0, 23, u"QarnVeduComps"},
};
// A class's default interface: dual, hidden, no members of its own.
constexpr TypeDesc default_interface(const char16_t* name, const IID& iid) {
    constexpr WORD flags =
        TYPEFLAG_FHIDDEN | TYPEFLAG_FDUAL | TYPEFLAG_FNONEXTENSIBLE | TYPEFLAG_FOLEAUTOMATION | TYPEFLAG_FDISPATCHABLE;
    // Declared as version 1.0, derived from IDispatch, and with no implemented-interface list.
    return {TKIND_INTERFACE, name, iid, 1, 0, flags, u"IDispatch", IDispatch::iid, nullptr, 0};
}
// A creatable class with its interfaces, the default one first.
template <std::size_t N>
constexpr TypeDesc coclass(const char16_t* name, const CLSID& clsid, const TypeImpl (&impls)[N]) {
    return {TKIND_COCLASS, name, clsid, 1, 0, TYPEFLAG_FCANCREATE, nullptr, GUID_NULL, impls, N};
}
// The interface marked IMPLTYPEFLAG_FDEFAULT comes first, as coclass expects.
constexpr TypeImpl kKernelInformationImpls[] = {
    {u"_KernelInformation", _KernelInformation::iid, IMPLTYPEFLAG_FDEFAULT},
    {u"IKernelInformation", IKernelInformation::iid, 0},
};
constexpr TypeImpl kDDDataModelImpls[] = {
    {u"_DDDataModel", _DDDataModel::iid, IMPLTYPEFLAG_FDEFAULT},
    {u"IDDDataModel", IDDDataModel::iid, 0},
};
// Each default interface comes before the coclass that names it.
constexpr TypeDesc kTypes[] = {
    default_interface(u"_KernelInformation", _KernelInformation::iid),
    coclass(u"KernelInformation", KernelInformation::clsid, kKernelInformationImpls),
    default_interface(u"_DDDataModel", _DDDataModel::iid),
    coclass(u"DDDataModel", DDDataModel::clsid, kDDDataModelImpls),
};
constexpr TypeLibDesc kTypeLib{
    .guid = kLibId,
    .major = 1,
    .minor = 0,
    .lcid = LOCALE_NEUTRAL_LCID,
    .syskind = SYS_WIN32,
    .name = u"Quorvane",
    .helpString = nullptr,
    .helpFile = nullptr,
    .flags = 0,
    .imports = kImports,
    .importCount = std::size(kImports),
    .types = kTypes,
    .typeCount = std::size(kTypes),
};

// Version information.
constexpr VersionString kVersionStrings[] = {
    {u"CompanyName", u"Halvorne"},
    {u"ProductName", kProductName.data()},
    {u"FileVersion", u"1.04.0162"},
    {u"ProductVersion", u"1.4.162.1"},
    {u"InternalName", u"Quorvane"},
    {u"OriginalFilename", kModuleFileName.data()},
    {u"LegalCopyright", u"Copyright \u00A9 Halvorne. All rights reserved."},
    {u"OLESelfRegister", u""},
};
// Code page 0x04B0 is UTF-16, matching the char16_t strings above.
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

// The icon ids are the same constants that KernelInformation's icon getters load.
constexpr ResourceEntry kResources[] = {
    icon_resource(kManufacturerIconId, LANGID_EN_US, kManufacturerIconImage),
    icon_resource(kDeviceIconId, LANGID_EN_US, kDeviceIconImage),
    string_resource(1000, LANGID_EN_US, u"VOREZIRA"),
    version_resource(LANGID_EN_US, kVersion),
    typelib_resource(kTypeLibId, LANGID_NEUTRAL, kTypeLib),
};

// Built at namespace scope from the resource table during static initialization.
const ModuleResources resources(kResources);

}  // namespace

const ModuleDescriptor& package() { return kPackage; }

HMODULE package_module() { return resources.module(); }

}  // namespace shell
