#include "platform/registry.h"

#include <mutex>
#include <vector>

namespace {

struct Registration {
    DWORD cookie;
    CLSID clsid;
    IUnknown* factory;  // one reference held
};

struct Registry {
    std::mutex mutex;
    std::vector<Registration> entries;  // in registration order
    DWORD next_cookie = 1;
};

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: usable from any static destructor
    return *r;
}

}  // namespace

extern "C" {

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!factory) return E_INVALIDARG;
    Registry& r = registry();
    factory->AddRef();
    std::lock_guard<std::mutex> lock(r.mutex);
    DWORD c = r.next_cookie++;
    if (r.next_cookie == 0) r.next_cookie = 1;
    r.entries.push_back({c, clsid, factory});
    *cookie = c;
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
    Registry& r = registry();
    IUnknown* factory = nullptr;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto it = r.entries.begin(); it != r.entries.end(); ++it) {
            if (it->cookie == cookie) {
                factory = it->factory;
                r.entries.erase(it);
                break;
            }
        }
    }
    if (!factory) return E_INVALIDARG;
    factory->Release();  // outside the lock: the factory's destructor may call in again
    return S_OK;
}

HRESULT CoGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    Registry& r = registry();
    ComPtr<IUnknown> factory;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto it = r.entries.rbegin(); it != r.entries.rend(); ++it) {
            if (it->clsid == clsid) {
                factory = ComPtr<IUnknown>(it->factory);
                break;
            }
        }
    }
    if (!factory) return REGDB_E_CLASSNOTREG;
    return factory->QueryInterface(riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<IClassFactory> factory;
    HRESULT hr = CoGetClassObject(clsid, IClassFactory::iid, factory.put_void());
    if (FAILED(hr)) return hr;
    hr = factory->CreateInstance(nullptr, riid, ppv);
    return hr;
}

}  // extern "C"
