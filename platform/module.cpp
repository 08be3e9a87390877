/*
 * Loads modules with dlopen and keeps a process-wide resource registry, both keyed by the module's
 * base address as dladdr reports it, so a handle from LoadModule equals one from
 * ModuleFromAddress. LoadModule checks a path's file and ELF header, opens the module and records
 * its dlopen handle with a load count; GetModuleSymbol and FreeModule look that record up under
 * its mutex. Resource tables live in a second map under their own mutex, and FindModuleResource
 * chooses the entry that the typed getters read. Loader failures go through fail, which keeps a
 * per-thread message and sets the error info; FreeModule sets only the message, and the path and
 * resource functions only the error info.
 */
#include "platform/module.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/errorinfo.h"

namespace {

constexpr std::u16string_view kSource = u"Platform";

// Thread-local, so LastModuleError reports only the calling thread's last loader call.
std::string& last_error() {
    thread_local std::string e;
    return e;
}

// Returns hr through raise_error so that a caller can write return fail(...) and set both the
// message and the error info in one step.
HRESULT fail(HRESULT hr, const std::string& message) {
    last_error() = message;
    return raise_error(hr, kSource, from_utf8(message));
}

// ---------------------------------------------------------------------------
// Loaded modules: base address -> dlopen handle and the number of LoadModule calls.
struct Loaded {
    // The handle from the latest LoadModule of this base; FreeModule closes it once per recorded
    // load.
    void* handle;
    // Loads not yet matched by FreeModule; the record is erased when this reaches 0.
    int count;
};
std::mutex& loaded_mutex() {
    // Allocated and never deleted, so it is never destroyed and stays usable from other static
    // destructors at exit; the maps below follow the same rule.
    static std::mutex* m = new std::mutex;
    return *m;
}
std::map<HMODULE, Loaded>& loaded() {
    static auto* m = new std::map<HMODULE, Loaded>;
    return *m;
}

HMODULE base_of_handle(void* handle) {
    link_map* lm = nullptr;
    // The link map's l_ld is the module's dynamic section, an address inside the module, so dladdr
    // on it gives the module's base.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &lm) != 0 || !lm) return nullptr;
    Dl_info info{};
    if (!dladdr(lm->l_ld, &info)) return nullptr;  // the dynamic section lies inside the module
    return static_cast<HMODULE>(info.dli_fbase);
}

link_map* link_map_of(HMODULE module) {
    Dl_info info{};
    link_map* lm = nullptr;
    // dladdr1 accepts any address inside a module; the base check below then limits this to the
    // exact start address.
    if (!module || !dladdr1(module, &info, reinterpret_cast<void**>(&lm), RTLD_DL_LINKMAP)) return nullptr;
    if (info.dli_fbase != static_cast<void*>(module)) return nullptr;  // not a module's base address
    return lm;
}

// The path of the mapped file that holds addr, from /proc/self/maps.
std::string mapped_file(const void* addr) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    const auto a = reinterpret_cast<std::uintptr_t>(addr);
    while (std::getline(maps, line)) {
        std::uintptr_t lo = 0, hi = 0;
        int consumed = 0;
        // %n records where the "lo-hi" range ends, so the path is searched for only after it; a
        // line without a range is skipped.
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR "%n", &lo, &hi, &consumed) < 2) continue;
        if (a < lo || a >= hi) continue;
        // The path runs from the first '/' after the range; an anonymous mapping has none and
        // gives an empty result.
        auto slash = line.find('/', static_cast<std::size_t>(consumed));
        if (slash == std::string::npos) return {};
        std::string path = line.substr(slash);
        constexpr std::string_view deleted = " (deleted)";
        // The system adds " (deleted)" when the mapped file was removed or replaced; it is cut, so
        // "/x/m.so (deleted)" becomes "/x/m.so".
        if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
            path.resize(path.size() - deleted.size());
        return path;
    }
    return {};
}

std::string module_path(HMODULE module) {
    link_map* lm = link_map_of(module);
    if (!lm) return {};
    // l_name holds the name the module was opened by. Only an absolute name is used directly,
    // normalized so that "/a/./b" becomes "/a/b"; the main program's l_name is empty.
    if (lm->l_name && lm->l_name[0] == '/') return std::filesystem::path(lm->l_name).lexically_normal().string();
    return mapped_file(module);  // the program itself, or a module loaded by a relative path
}

std::string describe(HMODULE module) {
    std::string p = module_path(module);
    // The path when one is known, else the address, so a message always names the module somehow.
    if (!p.empty()) return escaped(p);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%p", static_cast<void*>(module));
    return std::string("module at ") + buf;
}

// ---------------------------------------------------------------------------
// Resource tables.
std::mutex& resources_mutex() {
    static std::mutex* m = new std::mutex;
    return *m;
}
std::map<HMODULE, std::vector<ResourceEntry>>& resources() {
    static auto* m = new std::map<HMODULE, std::vector<ResourceEntry>>;
    return *m;
}

const char* type_name(ResourceType t) {
    switch (t) {
        case ResourceType::Icon:
            return "icon";
        case ResourceType::String:
            return "string";
        case ResourceType::Version:
            return "version";
        case ResourceType::TypeLib:
            return "type library";
    }
    // Reached for an int outside the enumerators, which the int-based enum can hold.
    return "unknown";
}

bool valid_entry(const ResourceEntry& e) {
    switch (e.type) {
        case ResourceType::Icon:
            // Icons need bytes, and strings may be empty with null data but must be whole char16_t
            // units: a 5-byte string fails because 5 % 2 is 1. Version and type-library entries
            // must be exactly their struct's size, because their getters cast the data pointer to
            // that struct.
            return e.data && e.size > 0;
        case ResourceType::String:
            return (e.data || e.size == 0) && e.size % sizeof(char16_t) == 0;
        case ResourceType::Version:
            return e.data && e.size == sizeof(VersionInfo);
        case ResourceType::TypeLib:
            return e.data && e.size == sizeof(TypeLibDesc);
    }
    return false;
}

// ---------------------------------------------------------------------------
// The image check before mapping.
#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "the ELF machine of this processor is not known"
#endif
constexpr unsigned char kByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

const char* byte_order(unsigned char data) {
    return data == ELFDATA2LSB ? "little-endian" : data == ELFDATA2MSB ? "big-endian" : "of no known byte order";
}

// What makes the open file no module that this process can map: empty when nothing does. The
// loader maps each loadable segment's range of the file, and touching a page past the end of
// the file faults; a half-copied module is refused here instead.
std::string image_problem(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::string("cannot be read: ") + std::strerror(errno);
    const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
    // Empty when [offset, offset + length) lies inside the file.
    const auto outside = [size](const char* what, std::uint64_t offset, std::uint64_t length) {
        // An offset plus length that overflows 64 bits is called malformed. With offset 4096 and
        // length 8192 in a 10000-byte file, end is 12288 and the message says truncated.
        std::uint64_t end = 0;
        if (__builtin_add_overflow(offset, length, &end))
            return std::string("malformed: ") + what + " lies past any file";
        if (end <= size) return std::string();
        return std::string("truncated: ") + what + " ends at byte " + std::to_string(end) + " of a " +
               std::to_string(size) + "-byte file";
    };
    const auto read_at = [fd](void* to, std::size_t length, std::uint64_t offset) {
        const ssize_t got = ::pread(fd, to, length, static_cast<off_t>(offset));
        // A read error counts as zero bytes read, so callers treat it as a short read.
        return got < 0 ? 0 : static_cast<std::size_t>(got);
    };
    Elf64_Ehdr h{};
    const std::size_t got = read_at(&h, sizeof h, 0);
    // The magic is tested on however many bytes arrived, so a short file that is not ELF is
    // reported as not ELF rather than truncated.
    if (got < SELFMAG || std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
    if (std::string why = outside("the ELF header", 0, sizeof h); !why.empty()) return why;
    if (h.e_ident[EI_CLASS] != ELFCLASS64)
        return "not a 64-bit module (ELF class " + std::to_string(h.e_ident[EI_CLASS]) + ")";
    if (h.e_ident[EI_DATA] != kByteOrder)
        return std::string("in ") + byte_order(h.e_ident[EI_DATA]) + " byte order; this machine is " +
               byte_order(kByteOrder);
    if (h.e_machine != kMachine)
        return "built for another machine (ELF machine " + std::to_string(h.e_machine) + "; this one is " +
               std::to_string(kMachine) + ")";
    if (h.e_type != ET_DYN) return "not a shared object (ELF type " + std::to_string(h.e_type) + ")";
    // Checked only when there are program headers; an exact entry size lets the table be read
    // straight into Elf64_Phdr records.
    if (h.e_phnum && h.e_phentsize != sizeof(Elf64_Phdr))
        return "malformed: program headers of " + std::to_string(h.e_phentsize) + " bytes, not " +
               std::to_string(sizeof(Elf64_Phdr));
    // A 16-bit count times the 56-byte entry cannot overflow 64 bits.
    const std::uint64_t table = std::uint64_t{h.e_phnum} * sizeof(Elf64_Phdr);
    if (std::string why = outside("the program header table", h.e_phoff, table); !why.empty()) return why;
    std::vector<Elf64_Phdr> segments(h.e_phnum);
    // The range was checked against fstat's size, so a short read here means the file shrank in
    // between.
    if (read_at(segments.data(), table, h.e_phoff) != table) return "cannot be read: it changed while being read";
    // Only PT_LOAD segments are mapped, and only p_filesz bytes come from the file; the rest of
    // p_memsz is zero-filled.
    for (const Elf64_Phdr& s : segments)
        if (s.p_type == PT_LOAD)
            if (std::string why = outside("a segment", s.p_offset, s.p_filesz); !why.empty()) return why;
    // Not mapped, but where a copy ends early: a section count of 0 keeps the real count in entry 0.
    if (h.e_shoff) {
        // Only entry 0 has to be present when the count is 0, and both factors are 16-bit, so the
        // product cannot overflow.
        const std::uint64_t sections = h.e_shnum ? h.e_shnum : 1;
        if (std::string why = outside("the section header table", h.e_shoff, sections * h.e_shentsize); !why.empty())
            return why;
    }
    return {};
}

// What a file that is not a regular file is.
const char* file_kind(mode_t mode) {
    return S_ISDIR(mode)    ? "a folder"
           : S_ISFIFO(mode) ? "a named pipe"
           : S_ISSOCK(mode) ? "a socket"
           : S_ISCHR(mode)  ? "a character device"
           : S_ISBLK(mode)  ? "a block device"
                            : "a special file";
}

}  // namespace

// ---------------------------------------------------------------------------
HRESULT LoadModule(const char* path, HMODULE* out) {
    last_error().clear();
    if (!out) return fail(E_POINTER, "LoadModule: no place for the module handle");
    *out = nullptr;
    if (!path || !*path) return fail(E_INVALIDARG, "LoadModule: no module path given");
    std::string p = path;
    // Only a path with '/' is checked: a bare name is searched for by dlopen, so until then there
    // is no file to stat.
    if (p.find('/') != std::string::npos) {
        std::error_code ec;
        auto abs = std::filesystem::absolute(p, ec);
        // If absolute fails, the path is kept as it was given.
        if (!ec) p = abs.lexically_normal().string();
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0)
            return fail(HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND),
                        "cannot load module '" + escaped(p) + "': no such file");
        if (!S_ISREG(st.st_mode))  // never opened: a FIFO would wait for a writer, a device may never end
            return fail(HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT),
                        "cannot load module '" + escaped(p) + "': not a regular file but " + file_kind(st.st_mode));
        // Unreadable: left to dlopen, which says why. Non-blocking in case a FIFO took the file's place.
        if (const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd >= 0) {
            const std::string why = image_problem(fd);
            ::close(fd);
            if (!why.empty())
                return fail(HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT),
                            "cannot load module '" + escaped(p) + "': " + why);
        }
    }
    // Clears any older dlerror text so that the text read after a failed dlopen belongs to this
    // call.
    dlerror();
    // RTLD_NOW binds every symbol now, so an unresolved symbol fails here and not at its first
    // call; RTLD_LOCAL keeps the module's symbols out of the global scope.
    void* h = dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* e = dlerror();
        std::string why = e ? e : "unknown error";
        // A bare name gets ERROR_MOD_NOT_FOUND whatever dlerror says; a path gets it only when the
        // module or a dependency could not be opened.
        bool missing =
            why.find("cannot open shared object file") != std::string::npos || p.find('/') == std::string::npos;
        // For example, "p: invalid ELF header" becomes "invalid ELF header".
        if (why.starts_with(p + ": ")) why.erase(0, p.size() + 2);  // the path, said once before
        return fail(HRESULT_FROM_WIN32(missing ? ERROR_MOD_NOT_FOUND : ERROR_BAD_EXE_FORMAT),
                    "cannot load module '" + escaped(p) + "': " + escaped(why));
    }
    HMODULE base = base_of_handle(h);
    if (!base) {
        dlclose(h);
        return fail(E_FAIL, "cannot load module '" + escaped(p) + "': its load address is unknown");
    }
    {
        std::lock_guard<std::mutex> lock(loaded_mutex());
        // operator[] value-initializes a new record, so the first load starts from count 0.
        auto& l = loaded()[base];
        l.handle = h;
        ++l.count;
    }
    *out = base;
    return S_OK;
}

void* GetModuleSymbol(HMODULE module, const char* name) {
    last_error().clear();
    if (!module || !name) {
        fail(E_INVALIDARG, "GetModuleSymbol: no module or no symbol name given");
        return nullptr;
    }
    void* handle = nullptr;
    // Set when the handle is opened here; that extra reference is closed before returning.
    bool own = false;
    {
        std::lock_guard<std::mutex> lock(loaded_mutex());
        auto it = loaded().find(module);
        if (it != loaded().end()) handle = it->second.handle;
    }
    if (!handle) {  // a module that the loader did not load: the program, or a linked library
        link_map* lm = link_map_of(module);
        if (!lm) {
            fail(E_INVALIDARG, "GetModuleSymbol: not a loaded module");
            return nullptr;
        }
        handle =
            (lm->l_name && lm->l_name[0]) ? dlopen(lm->l_name, RTLD_LAZY | RTLD_NOLOAD) : dlopen(nullptr, RTLD_LAZY);
        if (!handle) {
            const char* e = dlerror();
            fail(E_FAIL, "GetModuleSymbol: cannot open " + describe(module) + ": " + escaped(e ? e : "unknown error"));
            return nullptr;
        }
        own = true;
    }
    dlerror();
    void* sym = dlsym(handle, name);
    // Read before dlclose, which could replace the error text.
    const char* e = dlerror();
    std::string why = e ? escaped(e) : "";
    if (own) dlclose(handle);
    if (sym) {
        Dl_info info{};
        // dlsym also searches the module's dependencies, so a symbol found in another object is
        // refused: asking a module for "malloc" fails and names libc as its definer.
        if (dladdr(sym, &info) && info.dli_fbase != static_cast<void*>(module)) {
            sym = nullptr;  // found only in another module (a dependency)
            why = "defined by " + describe(static_cast<HMODULE>(info.dli_fbase)) + ", not by this module";
        }
    }
    if (!sym) {
        fail(HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND),
             "module '" + describe(module) + "' has no symbol '" + name + "'" + (why.empty() ? "" : ": " + why));
        return nullptr;
    }
    return sym;
}

void FreeModule(HMODULE module) {
    last_error().clear();
    void* handle = nullptr;
    {
        std::lock_guard<std::mutex> lock(loaded_mutex());
        auto it = loaded().find(module);
        if (it == loaded().end()) {
            last_error() = "FreeModule: module not loaded by LoadModule";
            return;
        }
        handle = it->second.handle;
        // Each call closes one dlopen reference, matching one LoadModule; once the record is gone,
        // a further FreeModule reports the module as not loaded.
        if (--it->second.count == 0) loaded().erase(it);
    }
    if (dlclose(handle) != 0) {  // outside the lock: the module's static destructors run here
        const char* e = dlerror();
        last_error() = std::string("FreeModule: ") + (e ? e : "unknown error");
    }
}

std::string LastModuleError() { return last_error(); }

HMODULE ModuleFromAddress(const void* addr) {
    Dl_info info{};
    // dli_fbase is the base of the object containing addr, so any address inside a module gives
    // the same handle as LoadModule.
    if (!addr || !dladdr(addr, &info)) return nullptr;
    return static_cast<HMODULE>(info.dli_fbase);
}

namespace {

// The module's path (or its folder, where asked) as a BSTR, which holds UTF-16: a path that is
// not valid UTF-8 has no such form and is refused, never given with its bytes replaced.
HRESULT path_string(HMODULE module, bool folder, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    std::string p = module_path(module);
    if (p.empty())
        return raise_error(E_INVALIDARG, kSource,
                           folder ? u"GetModuleFolder: not a loaded module" : u"GetModulePath: not a loaded module");
    if (folder) {
        auto slash = p.rfind('/');
        // module_path gives an absolute path, so a '/' is always found; "/usr/lib/m.so" gives
        // "/usr/lib", and a file at the root (slash 0) gives "/".
        p = slash == 0 ? std::string("/") : p.substr(0, slash);
    }
    if (!valid_utf8(p))
        return raise_error(HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION), kSource,
                           from_utf8(std::string("the module's ") + (folder ? "folder" : "path") + " '" + escaped(p) +
                                     "' is not valid UTF-8"));
    try {
        *out = Bstr(from_utf8(p)).detach();
        return S_OK;
    } catch (const ComError& e) {
        return e.hr;
    }
}

}  // namespace

HRESULT GetModulePath(HMODULE module, BSTR* fullPath) { return path_string(module, false, fullPath); }

HRESULT GetModuleFolder(HMODULE module, BSTR* folder) { return path_string(module, true, folder); }

// ---------------------------------------------------------------------------
std::u16string version_text(const WORD (&v)[4]) {
    std::u16string s;
    for (int i = 0; i < 4; ++i) {
        if (i) s += u'.';
        // to_string yields ASCII digits only, so widening each char to char16_t is exact.
        for (char c : std::to_string(v[i])) s += static_cast<char16_t>(c);
    }
    return s;
}

HRESULT RegisterModuleResources(HMODULE module, const ResourceEntry* entries, std::size_t count) {
    if (!module) return raise_error(E_INVALIDARG, kSource, u"RegisterModuleResources: no module");
    if (count && !entries) return raise_error(E_INVALIDARG, kSource, u"RegisterModuleResources: no entries");
    try {
        std::lock_guard<std::mutex> lock(resources_mutex());
        // The new entries are checked against a copy that already holds the module's earlier
        // entries, and the copy is stored only after every entry passes, so one bad entry leaves
        // the table unchanged.
        std::vector<ResourceEntry> merged = resources()[module];
        for (std::size_t i = 0; i < count; ++i) {
            const ResourceEntry& e = entries[i];
            if (!valid_entry(e))
                return raise_error(E_INVALIDARG, kSource,
                                   from_utf8("RegisterModuleResources: malformed " + std::string(type_name(e.type)) +
                                             " resource " + std::to_string(e.id)));
            // merged grows as entries pass, so this also catches a (type, id, lang) repeated
            // within the same call.
            for (const ResourceEntry& o : merged)
                if (o.type == e.type && o.id == e.id && o.lang == e.lang)
                    return raise_error(E_INVALIDARG, kSource,
                                       from_utf8("RegisterModuleResources: " + std::string(type_name(e.type)) +
                                                 " resource " + std::to_string(e.id) + " given twice"));
            merged.push_back(e);
        }
        resources()[module] = std::move(merged);
        return S_OK;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}

void UnregisterModuleResources(HMODULE module) {
    std::lock_guard<std::mutex> lock(resources_mutex());
    resources().erase(module);
}

HRESULT FindModuleResource(HMODULE module, ResourceType type, int id, LANGID lang, const void** data,
                           std::size_t* size) {
    if (data) *data = nullptr;
    if (size) *size = 0;
    const ResourceEntry* exact = nullptr;
    const ResourceEntry* neutral = nullptr;
    const ResourceEntry* any = nullptr;
    bool hasModule = false, hasType = false;
    {
        std::lock_guard<std::mutex> lock(resources_mutex());
        auto it = resources().find(module);
        if (it != resources().end()) {
            hasModule = true;
            // One pass keeps the first entry of each rank. Asked for lang 0x0409 with entries of
            // 0x0407 and 0x0000, exact stays null and the neutral one wins. hasType separates a
            // missing id from a missing type for the error code.
            for (const ResourceEntry& e : it->second) {
                if (e.type != type) continue;
                hasType = true;
                if (e.id != id) continue;
                if (e.lang == lang && !exact) exact = &e;
                if (e.lang == LANGID_NEUTRAL && !neutral) neutral = &e;
                if (!any) any = &e;
            }
        }
        // The vector is read only under the lock; the returned data points at the module's own
        // data, not into the vector.
        const ResourceEntry* found = exact ? exact : neutral ? neutral : any;
        if (found) {
            if (data) *data = found->data;
            if (size) *size = found->size;
            return S_OK;
        }
    }
    std::string what = std::string(type_name(type)) + " resource " + std::to_string(id);
    if (!hasModule)
        return raise_error(HRESULT_FROM_WIN32(ERROR_RESOURCE_DATA_NOT_FOUND), kSource,
                           from_utf8("No " + what + ": " + describe(module) + " has no resources"));
    return raise_error(HRESULT_FROM_WIN32(hasType ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND),
                       kSource, from_utf8("No " + what + " in " + describe(module)));
}

HRESULT LoadIconPicture(HMODULE module, int id, IPictureDisp** out, int preferredSize) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const void* data;
    std::size_t size;
    // Asked in the neutral language, so the neutral entry is taken first and any language after
    // it.
    HRESULT hr = FindModuleResource(module, ResourceType::Icon, id, LANGID_NEUTRAL, &data, &size);
    if (FAILED(hr)) return hr;
    return CreatePictureFromIcon(static_cast<const BYTE*>(data), size, preferredSize, out);
}

HRESULT LoadModuleString(HMODULE module, int id, LANGID lang, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const void* data;
    std::size_t size;
    HRESULT hr = FindModuleResource(module, ResourceType::String, id, lang, &data, &size);
    if (FAILED(hr)) return hr;
    *out = SysAllocStringByteLen(static_cast<const char*>(data), static_cast<UINT>(size));
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT GetModuleVersionInfo(HMODULE module, const VersionInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const void* data;
    // Always id 1, the id that version_resource gives.
    HRESULT hr = FindModuleResource(module, ResourceType::Version, 1, LANGID_NEUTRAL, &data, nullptr);
    if (SUCCEEDED(hr)) *out = static_cast<const VersionInfo*>(data);
    return hr;
}

HRESULT GetModuleTypeLib(HMODULE module, int id, const TypeLibDesc** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const void* data;
    HRESULT hr = FindModuleResource(module, ResourceType::TypeLib, id, LANGID_NEUTRAL, &data, nullptr);
    if (SUCCEEDED(hr)) *out = static_cast<const TypeLibDesc*>(data);
    return hr;
}
