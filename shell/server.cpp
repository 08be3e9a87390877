/*
 * Registers, unregisters and serves the classes that a ModuleDescriptor lists, writing registry
 * entries through RegStoreUpdate and answering class-object and unload queries. Both registering
 * and unregistering first read the module's type library from its resource, before the registry
 * store is touched. Two process-wide atomic counters decide CanUnloadNow: ServerInstance raises
 * and lowers one, and lock_server raises and lowers the other.
 */
#include "shell/server.h"

#include <atomic>
#include <string>

#include "platform/regstore.h"
#include "shell/com_util.h"

namespace shell {
namespace {

// Raised in every ServerInstance constructor and lowered in its destructor; atomic so that
// increments from several threads are not lost.
std::atomic<long> live_instances{0};
std::atomic<long> server_locks{0};

// Widens guid_to_string's narrow text one char to one char16_t, which leaves ASCII text unchanged.
std::u16string guid_text(const GUID& guid) {
    const std::string text = guid_to_string(guid);
    return std::u16string(text.begin(), text.end());
}

std::u16string clsid_key(const ClassDescriptor& cls) { return u"CLSID\\" + guid_text(cls.clsid); }

const TypeLibDesc& type_library(const ModuleDescriptor& module, HMODULE handle) {
    const TypeLibDesc* lib = nullptr;
    check(GetModuleTypeLib(handle, module.type_lib_resource, &lib));
    return *not_null(lib);
}

// For a library u"Lib" and a class u"DDDataModel" this gives u"Lib.DDDataModel", which serves as
// both a key and a value below.
std::u16string prog_id(const ModuleDescriptor& module, const ClassDescriptor& cls) {
    return std::u16string(module.library) + u"." + std::u16string(cls.name);
}

}  // namespace

HRESULT RegisterServer(const ModuleDescriptor& module, HMODULE handle) {
    // The module path, its folder and the type library are all read before RegStoreUpdate, so a
    // failure there ends registration without opening the store.
    return boundary([&] {
        Bstr path, folder;
        check(GetModulePath(handle, path.put()));
        check(GetModuleFolder(handle, folder.put()));
        const TypeLibDesc& lib = type_library(module, handle);
        check(RegStoreUpdate([&](RegTree& tree) {
            return boundary([&] {
                const auto set = [&tree](std::u16string_view key, std::u16string_view name, std::u16string_view value) {
                    check(tree.set_value(key, name, value));
                };
                // Each class gets eight values: the CLSID key names its ProgID, server path,
                // threading model and type library, and the ProgID key points back at the CLSID.
                for (const ClassDescriptor& cls : module.classes) {
                    const std::u16string key = clsid_key(cls), progid = prog_id(module, cls);
                    set(key, u"", progid);
                    set(key + u"\\InprocServer32", u"", path.view());
                    set(key + u"\\InprocServer32", u"ThreadingModel", module.threading_model);
                    set(key + u"\\ProgID", u"", progid);
                    set(key + u"\\TypeLib", u"", guid_text(lib.guid));
                    set(progid, u"", progid);
                    set(progid + u"\\CLSID", u"", guid_text(cls.clsid));
                }
                // The type library entries are written once, after every class, inside the same
                // update.
                check(WriteTypeLibEntries(tree, lib, path.view(), folder.view()));
            });
        }));
    });
}

HRESULT UnregisterServer(const ModuleDescriptor& module, HMODULE handle) {
    return boundary([&] {
        const TypeLibDesc& lib = type_library(module, handle);
        check(RegStoreUpdate([&](RegTree& tree) {
            return boundary([&] {
                for (const ClassDescriptor& cls : module.classes) {
                    // The results of delete_tree are not checked, so a key that is already gone
                    // does not stop the rest of the removal.
                    tree.delete_tree(clsid_key(cls));
                    tree.delete_tree(prog_id(module, cls));
                }
                check(RemoveTypeLibEntries(tree, lib));
            });
        }));
    });
}

HRESULT GetClassObject(const ModuleDescriptor& module, REFCLSID clsid, REFIID riid, void** ppv) {
    // *ppv is cleared before the search, so a caller sees null alongside
    // CLASS_E_CLASSNOTAVAILABLE.
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    for (const ClassDescriptor& cls : module.classes)
        if (cls.clsid == clsid) return cls.class_object()->QueryInterface(riid, ppv);
    return CLASS_E_CLASSNOTAVAILABLE;
}

// Both counters must be zero; a live instance or a held lock alone is enough to answer S_FALSE.
HRESULT CanUnloadNow() { return live_instances == 0 && server_locks == 0 ? S_OK : S_FALSE; }

ServerInstance::ServerInstance() noexcept { ++live_instances; }
ServerInstance::~ServerInstance() { --live_instances; }

// LockServer(FALSE) lowers the same counter that LockServer(TRUE) raised.
void lock_server(bool lock) noexcept {
    if (lock)
        ++server_locks;
    else
        --server_locks;
}

}  // namespace shell
