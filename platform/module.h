// Module services: loading modules (for hosts), a module's own identity and path, and
// the resources a module compiles in (icons, strings, version information, type library).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/bstr.h"
#include "platform/picture.h"

// A loaded module, identified by its load (base) address: the same value whether it came
// from LoadModule in a host or from ModuleFromAddress inside the module itself.
struct HMODULE__;
using HMODULE = HMODULE__*;
using LANGID = WORD;
constexpr LANGID LANGID_NEUTRAL = 0x0000;
constexpr LANGID LANGID_EN_US = 0x0409;  // 1033

// ---------------------------------------------------------------------------
// Loader, for hosts. Failures set LastModuleError() (this thread) and the error info.

// Loads (dlopen) the module file. A path with a '/' is made absolute first, so that the
// module can later report the full path it was loaded from. Each successful load needs
// one FreeModule. Missing file or missing dependency: HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);
// a file that is no loadable module: HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT). A path with a '/'
// must lead to a regular file: a folder, FIFO, socket or device is refused at once, unopened.
// Its ELF header is checked before the file is mapped: a 64-bit shared object of this machine
// and byte order, whose program headers, loadable segments and section headers lie inside the
// file (a truncated copy is refused, not mapped). Paths in messages are escaped().
PLATFORM_EXPORT HRESULT LoadModule(const char* path, HMODULE* out);
// The address of an exported symbol defined by the module itself; null (and
// LastModuleError() says why) when the module does not define it.
PLATFORM_EXPORT void* GetModuleSymbol(HMODULE module, const char* name);
// Drops one load of LoadModule; the module unloads with the last.
PLATFORM_EXPORT void FreeModule(HMODULE module);
// Text of the last loader failure on this thread (with the dlerror text where there is
// one); empty after a loader call that succeeded.
PLATFORM_EXPORT std::string LastModuleError();

template <class Fn>
Fn* GetModuleFunction(HMODULE module, const char* name) {
    return reinterpret_cast<Fn*>(GetModuleSymbol(module, name));
}

// ---------------------------------------------------------------------------
// For the module itself.

// The module (shared library or program) that contains the address; null if none.
PLATFORM_EXPORT HMODULE ModuleFromAddress(const void* addr);
// The absolute path of the file the module was loaded from: the path it was loaded by
// when that was absolute, else the mapped file's path as the system reports it. A path that
// is not valid UTF-8 cannot be given as a BSTR: HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION).
PLATFORM_EXPORT HRESULT GetModulePath(HMODULE module, BSTR* fullPath);
// The folder of GetModulePath, without a trailing separator; refused as GetModulePath is.
PLATFORM_EXPORT HRESULT GetModuleFolder(HMODULE module, BSTR* folder);

// ---------------------------------------------------------------------------
// Compiled-in resources.

enum class ResourceType : int {
    Icon = 1,     // data: a whole .ico file image
    String = 2,   // data: UTF-16 text (char16_t), size: its byte count, no terminator
    Version = 3,  // data: a VersionInfo, size: sizeof(VersionInfo); id 1
    TypeLib = 4,  // data: a TypeLibDesc, size: sizeof(TypeLibDesc)
};

struct ResourceEntry {
    ResourceType type;
    int id;
    LANGID lang;
    const void* data;
    std::size_t size;
};

// Version information: the fixed part and one string block.
struct VersionString {
    const char16_t* name;
    const char16_t* value;
};
constexpr DWORD VS_FFI_FILEFLAGSMASK = 0x3F;
constexpr DWORD VOS__WINDOWS32 = 0x4;
constexpr DWORD VOS_NT_WINDOWS32 = 0x40004;
constexpr DWORD VFT_APP = 1;
constexpr DWORD VFT_DLL = 2;
struct VersionInfo {
    WORD fileVersion[4] = {};  // e.g. {1, 4, 162, 1}
    WORD productVersion[4] = {};
    DWORD fileFlagsMask = VS_FFI_FILEFLAGSMASK;
    DWORD fileFlags = 0;
    DWORD fileOS = VOS__WINDOWS32;
    DWORD fileType = VFT_DLL;
    DWORD fileSubtype = 0;
    LANGID lang = LANGID_EN_US;  // of the string block
    WORD codePage = 0x04B0;      // of the string block (Unicode)
    const VersionString* strings = nullptr;
    std::size_t stringCount = 0;

    // The value of the named string (exact name), or null when the block lacks it.
    const char16_t* find(std::u16string_view name) const {
        for (std::size_t i = 0; i < stringCount; ++i)
            if (strings[i].name && name == strings[i].name) return strings[i].value;
        return nullptr;
    }
};
// "1.4.162.1"
PLATFORM_EXPORT std::u16string version_text(const WORD (&v)[4]);

// Type library description: enough to register it and to describe its types.
enum SYSKIND : int { SYS_WIN16 = 0, SYS_WIN32 = 1, SYS_MAC = 2, SYS_WIN64 = 3 };
enum TYPEKIND : int {
    TKIND_ENUM = 0,
    TKIND_RECORD = 1,
    TKIND_MODULE = 2,
    TKIND_INTERFACE = 3,
    TKIND_DISPATCH = 4,
    TKIND_COCLASS = 5,
    TKIND_ALIAS = 6,
    TKIND_UNION = 7,
};
constexpr WORD TYPEFLAG_FAPPOBJECT = 0x1;
constexpr WORD TYPEFLAG_FCANCREATE = 0x2;
constexpr WORD TYPEFLAG_FHIDDEN = 0x10;
constexpr WORD TYPEFLAG_FCONTROL = 0x20;
constexpr WORD TYPEFLAG_FDUAL = 0x40;
constexpr WORD TYPEFLAG_FNONEXTENSIBLE = 0x80;
constexpr WORD TYPEFLAG_FOLEAUTOMATION = 0x100;
constexpr WORD TYPEFLAG_FRESTRICTED = 0x200;
constexpr WORD TYPEFLAG_FDISPATCHABLE = 0x1000;
constexpr int IMPLTYPEFLAG_FDEFAULT = 0x1;
constexpr int IMPLTYPEFLAG_FSOURCE = 0x2;
constexpr WORD LIBFLAG_FRESTRICTED = 0x1;
constexpr WORD LIBFLAG_FCONTROL = 0x2;
constexpr WORD LIBFLAG_FHIDDEN = 0x4;
constexpr WORD LIBFLAG_FHASDISKIMAGE = 0x8;
constexpr LCID LOCALE_NEUTRAL_LCID = 0;

struct TypeLibRef {  // an imported library
    GUID guid;
    WORD major, minor;
    const char16_t* name;
};
struct TypeImpl {  // an interface that a coclass lists
    const char16_t* name;
    IID iid;
    int flags;  // IMPLTYPEFLAG_*
};
struct TypeDesc {
    TYPEKIND kind = TKIND_INTERFACE;  // TKIND_INTERFACE (with TYPEFLAG_FDUAL for a dual interface), TKIND_COCLASS, ...
    const char16_t* name = nullptr;
    GUID guid{};
    WORD major = 0, minor = 0;
    WORD flags = 0;                      // TYPEFLAG_*
    const char16_t* baseName = nullptr;  // interfaces: the base interface (u"IDispatch"); else null
    IID baseIid{};
    const TypeImpl* impls = nullptr;  // coclasses: the listed interfaces, in order
    std::size_t implCount = 0;
};
struct TypeLibDesc {
    GUID guid{};
    WORD major = 0, minor = 0;
    LCID lcid = LOCALE_NEUTRAL_LCID;
    SYSKIND syskind = SYS_WIN32;
    const char16_t* name = nullptr;
    const char16_t* helpString = nullptr;  // null for none
    const char16_t* helpFile = nullptr;    // null for none
    WORD flags = 0;                        // LIBFLAG_*
    const TypeLibRef* imports = nullptr;
    std::size_t importCount = 0;
    const TypeDesc* types = nullptr;  // in order
    std::size_t typeCount = 0;
};

// Helpers for resource tables.
template <std::size_t N>
constexpr ResourceEntry icon_resource(int id, LANGID lang, const BYTE (&ico)[N]) {
    return {ResourceType::Icon, id, lang, ico, N};
}
constexpr ResourceEntry string_resource(int id, LANGID lang, std::u16string_view text) {
    return {ResourceType::String, id, lang, text.data(), text.size() * sizeof(char16_t)};
}
constexpr ResourceEntry version_resource(LANGID lang, const VersionInfo& v) {
    return {ResourceType::Version, 1, lang, &v, sizeof(VersionInfo)};
}
constexpr ResourceEntry typelib_resource(int id, LANGID lang, const TypeLibDesc& t) {
    return {ResourceType::TypeLib, id, lang, &t, sizeof(TypeLibDesc)};
}

// A module registers its table (from a static initializer) and unregisters it when it
// unloads. The entries are copied; the data they point at must stay (static data).
// E_INVALIDARG for a null module, a malformed entry or a (type, id, lang) given twice.
PLATFORM_EXPORT HRESULT RegisterModuleResources(HMODULE module, const ResourceEntry* entries, std::size_t count);
PLATFORM_EXPORT void UnregisterModuleResources(HMODULE module);

// Finds a resource: the entry of that language, else the language-neutral one, else any.
// Not found: HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND) for a module without
// resources, ..._TYPE_NOT_FOUND, ..._NAME_NOT_FOUND; each with error info.
PLATFORM_EXPORT HRESULT FindModuleResource(HMODULE module, ResourceType type, int id, LANGID lang, const void** data,
                                           std::size_t* size);
// Icon resource `id` as a picture showing its image of `preferredSize` pixels (else its first).
PLATFORM_EXPORT HRESULT LoadIconPicture(HMODULE module, int id, IPictureDisp** out, int preferredSize = 32);
PLATFORM_EXPORT HRESULT LoadModuleString(HMODULE module, int id, LANGID lang, BSTR* out);
PLATFORM_EXPORT HRESULT GetModuleVersionInfo(HMODULE module, const VersionInfo** out);
PLATFORM_EXPORT HRESULT GetModuleTypeLib(HMODULE module, int id, const TypeLibDesc** out);

// Registers a resource table for the module that holds this object, for the object's
// lifetime. Define one at namespace scope in the module:
//   static const ModuleResources resources(kResources);
class ModuleResources {
public:
    ModuleResources(const ResourceEntry* entries, std::size_t count) noexcept
        : module_(ModuleFromAddress(this)), hr_(RegisterModuleResources(module_, entries, count)) {}
    template <std::size_t N>
    explicit ModuleResources(const ResourceEntry (&entries)[N]) noexcept : ModuleResources(entries, N) {}
    ~ModuleResources() {
        if (SUCCEEDED(hr_)) UnregisterModuleResources(module_);
    }
    ModuleResources(const ModuleResources&) = delete;
    ModuleResources& operator=(const ModuleResources&) = delete;

    HMODULE module() const noexcept { return module_; }
    HRESULT status() const noexcept { return hr_; }

private:
    HMODULE module_;
    HRESULT hr_;
};
