#include "platform/registry.h"

#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

struct Registration {
    DWORD cookie;
    CLSID clsid;
    IUnknown* factory;       // one reference held
    IClassFactory* creator;  // the factory's IClassFactory, learned at registration; null when it has none
};

// What readers look a class up in: the latest registration of each CLSID, hashed by open
// addressing. Never changed once published; a writer publishes a new one.
class Table {
public:
    struct Slot {
        CLSID clsid;
        IUnknown* factory = nullptr;  // null: an empty slot
        IClassFactory* creator = nullptr;
    };

    // From the registrations in registration order: a later one of a CLSID replaces an earlier.
    explicit Table(const std::vector<Registration>& entries) {
        std::size_t size = 8;
        while (size < 2 * entries.size()) size *= 2;
        slots_.resize(size);
        mask_ = size - 1;
        for (const Registration& r : entries) slots_[probe(r.clsid)] = {r.clsid, r.factory, r.creator};
    }

    // The slot of the CLSID, or null.
    const Slot* find(REFCLSID clsid) const {
        const Slot& slot = slots_[probe(clsid)];
        return slot.factory ? &slot : nullptr;
    }

private:
    // Where the CLSID's slot is, or the empty slot where it would go.
    std::size_t probe(REFCLSID clsid) const {
        for (std::size_t at = GuidHash{}(clsid)&mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (!slot.factory || slot.clsid == clsid) return at;
        }
    }

    std::vector<Slot> slots_;  // at most half full
    std::size_t mask_ = 0;
};

// Readers take no lock: they count themselves in `readers` and read the table that `table`
// points at. Writers change `entries` under the mutex, publish a new table and retire the old
// one once the readers have drained, so that no reader still holds a pointer into it.
struct Registry {
    std::atomic<long> readers{0};
    std::atomic<const Table*> table{nullptr};
    std::mutex mutex;                   // writers only
    std::vector<Registration> entries;  // in registration order
    DWORD next_cookie = 1;

    // Makes `next` the registrations and publishes their table; returns when no reader can still
    // reach the previous one. Under the mutex.
    void publish(std::vector<Registration> next) {
        auto fresh = std::make_unique<const Table>(next);
        entries = std::move(next);
        const Table* old = table.exchange(fresh.release());
        while (readers.load() != 0) std::this_thread::yield();
        delete old;
    }
};

Registry& registry() {
    static Registry* r = new Registry;  // never destroyed: usable from any static destructor
    return *r;
}

// The registered factory of the CLSID with a new reference, through `pick`, or null.
template <class Pick>
auto* registered(REFCLSID clsid, Pick pick) {
    Registry& r = registry();
    r.readers.fetch_add(1);
    const Table* t = r.table.load();
    const Table::Slot* slot = t ? t->find(clsid) : nullptr;
    auto* found = slot ? pick(*slot) : nullptr;
    if (found) found->AddRef();
    r.readers.fetch_sub(1);
    return found;
}

}  // namespace

extern "C" {

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* factory, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!factory) return E_INVALIDARG;
    Registry& r = registry();
    factory->AddRef();
    IClassFactory* creator = nullptr;
    // Kept without a reference of its own: the factory's reference keeps it valid.
    if (SUCCEEDED(factory->QueryInterface(IClassFactory::iid, reinterpret_cast<void**>(&creator))) && creator)
        creator->Release();
    std::unique_lock<std::mutex> lock(r.mutex);
    const DWORD c = r.next_cookie;
    try {
        auto next = r.entries;
        next.push_back({c, clsid, factory, creator});
        r.publish(std::move(next));
    } catch (const std::bad_alloc&) {
        lock.unlock();
        factory->Release();
        return E_OUTOFMEMORY;
    }
    r.next_cookie = c + 1 == 0 ? 1 : c + 1;
    *cookie = c;
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie) {
    Registry& r = registry();
    IUnknown* factory = nullptr;
    try {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto it = r.entries.begin(); it != r.entries.end(); ++it) {
            if (it->cookie == cookie) {
                IUnknown* revoked = it->factory;
                auto next = r.entries;
                next.erase(next.begin() + (it - r.entries.begin()));
                r.publish(std::move(next));
                factory = revoked;
                break;
            }
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    if (!factory) return E_INVALIDARG;
    factory->Release();  // outside the lock: the factory's destructor may call in again
    return S_OK;
}

HRESULT CoGetClassObject(REFCLSID clsid, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    auto factory = ComPtr<IUnknown>::attach(registered(clsid, [](const Table::Slot& s) { return s.factory; }));
    if (!factory) return REGDB_E_CLASSNOTREG;
    return factory->QueryInterface(riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    bool known = false;
    auto factory = ComPtr<IClassFactory>::attach(registered(clsid, [&](const Table::Slot& s) {
        known = true;
        return s.creator;
    }));
    if (!factory) return known ? E_NOINTERFACE : REGDB_E_CLASSNOTREG;
    return factory->CreateInstance(nullptr, riid, ppv);
}

}  // extern "C"
