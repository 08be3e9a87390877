// In-process server support: registers, unregisters and serves the classes of one module
// from its descriptor, and counts live instances and server locks for the unload question.
#pragma once

#include <new>
#include <span>
#include <string_view>

#include "platform/module.h"

namespace shell {

struct ClassDescriptor {
    std::u16string_view name;  // the coclass name; the ProgID is <library>.<name>
    CLSID clsid;
    IClassFactory* (*class_object)();  // the one class object of the class
};

struct ModuleDescriptor {
    std::u16string_view library;  // the type library's name, first part of every ProgID
    std::u16string_view threading_model;
    int type_lib_resource;  // the module's TypeLib resource that describes its types
    std::span<const ClassDescriptor> classes;
};

// Writes, for each class, its CLSID with the module's path as in-process server and the
// threading model, its ProgID mapped to the CLSID and back, and the type library from the
// module's own resource. Registering again writes the same entries.
HRESULT RegisterServer(const ModuleDescriptor& module, HMODULE handle);
// Removes what RegisterServer wrote.
HRESULT UnregisterServer(const ModuleDescriptor& module, HMODULE handle);
// The class object of the class, asked for riid; CLASS_E_CLASSNOTAVAILABLE for another CLSID.
HRESULT GetClassObject(const ModuleDescriptor& module, REFCLSID clsid, REFIID riid, void** ppv);
// S_OK when no instance lives and no class object is locked, S_FALSE otherwise.
HRESULT CanUnloadNow();

// Counts the live instances of the server's classes: a base of every creatable class.
class ServerInstance {
public:
    ServerInstance() noexcept;
    ServerInstance(const ServerInstance&) = delete;
    ServerInstance& operator=(const ServerInstance&) = delete;
    ~ServerInstance();
};

// Counts LockServer(TRUE) less LockServer(FALSE) over every class object.
void lock_server(bool lock) noexcept;

// The class object of T: one per class, as long-lived as the module; each creation makes a new T.
template <class T>
class ClassObject final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = riid == IUnknown::iid || riid == IClassFactory::iid ? static_cast<IClassFactory*>(this) : nullptr;
        return *ppv ? S_OK : E_NOINTERFACE;
    }
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        T* object = new (std::nothrow) T;
        if (!object) return E_OUTOFMEMORY;
        const ComPtr<T> hold(object);
        return object->QueryInterface(riid, ppv);
    }
    HRESULT LockServer(int lock) override {
        lock_server(lock != 0);
        return S_OK;
    }
};

template <class T>
IClassFactory* class_object() {
    static ClassObject<T> object;
    return &object;
}

}  // namespace shell
