// The reference host: the world of host objects a device package works on, the kernel
// that resolves and computes items by calling the package, a value store, the builtins
// of method runs, and the call trace, fault injection and live-object accounting.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/all.h"

namespace refhost {

// The eight Init members of the package, in the order a host calls them.
struct InitMember {
    const char* name;
    HRESULT (IDDDataModel::*member)(IComponentModel*, IDDRefList*, IDDRefList*);
};
inline constexpr InitMember kInitMembers[] = {
    {"InitVariables", &IDDDataModel::InitVariables},       {"InitCommands", &IDDDataModel::InitCommands},
    {"InitCollections", &IDDDataModel::InitCollections},   {"InitMenus", &IDDDataModel::InitMenus},
    {"InitEditDisplays", &IDDDataModel::InitEditDisplays}, {"InitMethods", &IDDDataModel::InitMethods},
    {"InitRelations", &IDDDataModel::InitRelations},       {"InitArrays", &IDDDataModel::InitArrays},
};

class Builtins;
class ComponentModel;
class ErrorLog;
class Item;
class ItemList;
class Kernel;
class Object;
class RefList;
class Script;
template <class T>
T* item_as(Item* item);

// A VARIANT_BOOL argument, so that the trace shows it as true or false.
struct Bool {
    VARIANT_BOOL v;
};

// Host objects alive in this process, over all hosts.
std::size_t live_objects();

class Host {
public:
    Host();
    ~Host();  // releases the host's world; the objects the caller still holds stay alive
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Class factories for every host class, so that CoCreateInstance(CLSID_DD..., nullptr, IID, ...)
    // makes objects of this host. Revoked by revoke_classes() or the destructor.
    HRESULT register_classes();
    void revoke_classes();

    // The package's data model, which the host drives and the kernel computes items with.
    void load(IDDDataModel* model);
    IDDDataModel* model() const { return model_.get(); }
    // The eight Init members in interface order, with the component model and the two lists.
    HRESULT init_all();
    // Computes the registered item of that kind and name afresh, as a real host does: a command
    // gets an empty transaction list first. E_INVALIDARG for an item that is not registered.
    HRESULT compute(LONG kind, std::u16string_view name);
    // Computes an item. `nested` marks a lookup inside a package call (the kernel's lookups,
    // IDDItem's getters): it answers the kept computation of the item, if any, without computing.
    // A computation that succeeds is kept until a value in the value store changes. An item that
    // is being computed already is left as it is.
    HRESULT compute(Item& item, bool nested);
    // Whether a lookup of the item now answers its kept computation.
    bool kept(const Item& item) const;
    // Called before each lookup (a nested computation) while set; it may clear itself.
    std::function<void()> before_lookup;
    // The value store's generation: it moves on whenever a value changes.
    std::uint64_t generation() const { return generation_; }
    // Between these two, items are computed and kept as usual; at the end, what was computed
    // between them and is still kept counts as computed at `generation`: kept only while no
    // value has changed since then.
    void begin_as_of(std::uint64_t generation);
    void end_as_of();
    // Runs a method body with the current builtins object, which is let go afterwards.
    HRESULT run_method(std::u16string_view name, bool in_abort = false);

    // The host's world.
    IKernel* kernel() const;
    IComponentModel* component_model() const;
    IDDRefList* command_list() const;
    IDDRefList* relation_list() const;
    ItemList& items() const { return *items_; }
    ErrorLog& error_log() const { return *log_; }
    RefList& commands() const { return *commands_; }
    RefList& relations() const { return *relations_; }
    // The builtins object of the current method run, made on first use.
    Builtins& builtins();
    // What the user answers and the device replies in method runs, and what the runs showed.
    Script& script();

    // The registered item of that kind and name, or null.
    Item* find(LONG kind, std::u16string_view name) const;
    template <class T>
    T* find(std::u16string_view name) const {
        return item_as<T>(find(T::kKind, name));
    }
    // The registered item a reference names, or null.
    Item* resolve(IDDItemRef* ref) const;

    // Values of variables by name; a variable with no stored value reads as VT_EMPTY. Setting a
    // value lets go of every kept computation.
    void set_value(std::u16string_view name, const VARIANT& value);
    Variant value(std::u16string_view name) const;

    // Trace: one line per package call on a host object, "Interface.Member(arguments)", and
    // "Create(Class)#n" per creation; lines of a computation that a package call started are
    // prefixed with "> " per level, after a line naming the Compute member and the item.
    void set_tracing(bool on) { tracing_ = on; }
    // With a sink, each line goes to it as it is made and the host keeps none: trace() stays
    // empty. A sink that throws fails the call it traces.
    void set_trace_sink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    const std::vector<std::string>& trace() const { return lines_; }
    std::string trace_text() const;  // the lines, each ended by '\n'
    // Positions in trace() of the lines of calls, in call order (the other lines name nested
    // computations).
    const std::vector<std::size_t>& trace_call_lines() const { return call_lines_; }
    // Forgets the lines and the objects' numbers.
    void clear_trace();

    // Fault injection: the n-th package call from now (of `member` only, as "IDDItemList.Add" or
    // "Create", when given) fails with `code` and does nothing else; a success code (S_FALSE)
    // lets a property write do its work and is what the write answers.
    void fail_call(std::size_t n, HRESULT code, std::string member = {});
    bool fault_fired() const { return fault_.fired; }
    // Package calls on host objects so far, creations included.
    std::size_t calls() const { return calls_; }

    // For host objects: one package call. Records it and answers the injected failure, if any.
    template <class... A>
    HRESULT enter(std::string_view iface, const char* member, const A&... args);

private:
    std::uint64_t next_serial() { return ++serials_; }
    // One creation by class identifier: a package call like the others.
    using Maker = HRESULT (*)(Host&, REFIID, void**, std::uint64_t& serial);
    HRESULT create(std::string_view cls, Maker make, REFIID riid, void** ppv);
    template <class T>
    HRESULT register_class(const CLSID& clsid);
    // Counts one package call; the armed fault, if any, decides its answer.
    HRESULT count(std::string_view iface, const char* member) {
        ++calls_;
        return fault_.countdown ? armed(iface, member) : S_OK;
    }
    HRESULT armed(std::string_view iface, const char* member);
    // A new trace line: "> " per level of nesting.
    std::string line() const;
    HRESULT record(std::string line, bool call);
    template <class... A>
    HRESULT trace_call(std::string_view iface, const char* member, const A&... args);
    // enter() when the call is traced or a fault is armed.
    template <class... A>
    HRESULT traced_enter(std::string_view iface, const char* member, const A&... args);

    void arg(std::string& s, LONG v);
    void arg(std::string& s, SHORT v);
    void arg(std::string& s, BYTE v);
    void arg(std::string& s, FLOAT v);
    void arg(std::string& s, DOUBLE v);
    void arg(std::string& s, Bool v);
    void arg(std::string& s, const VARIANT& v);
    void scalar(std::string& s, const VARIANT& v);  // the value of a VARIANT that is no array
    void text(std::string& s, const OLECHAR* v);
    void object(std::string& s, IUnknown* p);
    template <class T>
    void arg(std::string& s, T* p) {
        if constexpr (std::is_same_v<T, OLECHAR>)
            text(s, p);
        else if constexpr (std::is_base_of_v<IUnknown, T>)
            object(s, p);
        else if (!p)
            s += "null";
        else
            arg(s, *p);  // by reference: the value
    }

    ComPtr<Kernel> kernel_;
    ComPtr<ComponentModel> cm_;
    ComPtr<ItemList> items_;
    ComPtr<ErrorLog> log_;
    ComPtr<RefList> commands_;
    ComPtr<RefList> relations_;
    ComPtr<Builtins> builtins_;
    std::unique_ptr<Script> script_;
    ComPtr<IDDDataModel> model_;
    std::vector<DWORD> cookies_;
    std::map<std::u16string, Variant, std::less<>> values_;
    std::uint64_t generation_ = 1;    // moves on whenever a value changes
    std::uint64_t as_of_ = 0;         // begin_as_of's generation until end_as_of
    std::vector<Item*> as_of_items_;  // computed since begin_as_of
    int depth_ = 0;
    std::uint64_t serials_ = 0;

    bool tracing_ = true;
    std::function<void(const std::string&)> sink_;
    std::vector<std::string> lines_;
    std::vector<std::size_t> call_lines_;
    std::unordered_map<std::uint64_t, int> numbers_;  // object serial -> number in the trace
    int next_number_ = 0;

    struct Fault {
        std::size_t countdown = 0;  // 0: none armed
        HRESULT code = S_OK;
        std::string member;
        bool fired = false;
    } fault_;
    std::size_t calls_ = 0;

    friend class Object;
};

template <class... A>
inline HRESULT Host::enter(std::string_view iface, const char* member, const A&... args) {
    if (tracing_ || fault_.countdown) [[unlikely]]
        return traced_enter(iface, member, args...);
    ++calls_;
    return S_OK;
}

template <class... A>
[[gnu::noinline]] HRESULT Host::traced_enter(std::string_view iface, const char* member, const A&... args) {
    if (tracing_)
        if (HRESULT hr = trace_call(iface, member, args...); FAILED(hr)) return hr;
    return count(iface, member);
}

template <class... A>
HRESULT Host::trace_call(std::string_view iface, const char* member, const A&... args) {
    std::string s = line();
    s.append(iface).append(".").append(member).append("(");
    [[maybe_unused]] const char* sep = "";
    ((s += sep, arg(s, args), sep = ", "), ...);
    s += ")";
    return record(std::move(s), true);
}

}  // namespace refhost
