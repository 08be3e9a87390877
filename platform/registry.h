// The class registry: class factories registered by CLSID in this process, and object
// creation through them. One registry per process, shared by every module that links
// the platform. Safe to call from any thread.
#pragma once

#include <atomic>
#include <functional>
#include <utility>

#include "platform/com.h"

extern "C" {
// Registers `factory` (an object that answers IClassFactory) for `clsid` and hands back
// a cookie (never 0) for CoRevokeClassObject. The registry holds a reference until then.
// A CLSID registered again is served by the latest registration until that one is revoked.
PLATFORM_EXPORT HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD* cookie);
// E_INVALIDARG for a cookie that is not registered.
PLATFORM_EXPORT HRESULT CoRevokeClassObject(DWORD cookie);
// The registered factory, asked for `riid`. REGDB_E_CLASSNOTREG when none is registered.
PLATFORM_EXPORT HRESULT CoGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
// A new object through the registered factory. `outer` must be null (CLASS_E_NOAGGREGATION);
// REGDB_E_CLASSNOTREG when no factory is registered for the CLSID.
PLATFORM_EXPORT HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv);
}

// A class factory over a creation function `HRESULT create(REFIID, void**)`.
// Refuses aggregation; counts LockServer calls.
class FunctionClassFactory : public ComObject<IClassFactory> {
public:
    using Create = std::function<HRESULT(REFIID, void**)>;
    explicit FunctionClassFactory(Create create) : create_(std::move(create)) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        try {
            return create_(riid, ppv);
        } catch (const ComError& e) {
            return e.hr;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }
    HRESULT LockServer(int lock) override {
        if (lock)
            ++locks_;
        else
            --locks_;
        return S_OK;
    }
    long locks() const { return locks_; }

private:
    Create create_;
    std::atomic<long> locks_{0};
};

// A class factory that makes `new T(args...)` (a ComObject-derived class) per creation.
template <class T, class... Args>
ComPtr<IClassFactory> make_class_factory(Args... args) {
    auto f = make_com<FunctionClassFactory>([args...](REFIID riid, void** ppv) -> HRESULT {
        ComPtr<T> obj = make_com<T>(args...);
        return obj->QueryInterface(riid, ppv);
    });
    return ComPtr<IClassFactory>(f.get());
}
