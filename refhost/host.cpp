/*
 * Implements the reference host. It registers COM class factories so that objects the package
 * creates come from this host, and it computes items through the package's data model. A
 * computation that succeeds stays kept while the value store's generation is unchanged, and every
 * set_value moves the generation on. Each package call passes through enter(), and each creation
 * through create(); both count the call, may trace it as a line and may answer an armed injected
 * fault. Trace lines name host objects by per-trace numbers keyed by object serial. Objects count
 * themselves in a process-wide live counter and take their memory from a pool.
 */
#include "refhost/host.h"

#include <array>
#include <atomic>
#include <charconv>

#include "platform/errorinfo.h"
#include "platform/registry.h"
#include "refhost/builtins.h"
#include "refhost/objects.h"

namespace refhost {

namespace {
// Atomic, so hosts on several threads share one count; Object's constructor raises it and its
// destructor lowers it.
std::atomic<std::size_t> g_live{0};

template <class T>
HRESULT make_object(Host& host, REFIID riid, void** ppv, std::uint64_t& serial) {
    auto obj = make_com<T>(host);
    serial = obj->serial();
    using I = typename T::Interface;
    if (same_iid(riid, I::iid) && ppv) {  // the interface the class is made for, as packages ask
        *ppv = static_cast<I*>(obj.detach());
        return S_OK;
    }
    return obj->QueryInterface(riid, ppv);
}

// Answers null for any other type, so arg() prints "VT_" followed by the number.
const char* vt_name(VARTYPE t) {
    switch (t) {
        case VT_EMPTY:
            return "VT_EMPTY";
        case VT_NULL:
            return "VT_NULL";
        case VT_I2:
            return "VT_I2";
        case VT_I4:
            return "VT_I4";
        case VT_R4:
            return "VT_R4";
        case VT_R8:
            return "VT_R8";
        case VT_DATE:
            return "VT_DATE";
        case VT_BSTR:
            return "VT_BSTR";
        case VT_DISPATCH:
            return "VT_DISPATCH";
        case VT_ERROR:
            return "VT_ERROR";
        case VT_BOOL:
            return "VT_BOOL";
        case VT_VARIANT:
            return "VT_VARIANT";
        case VT_UNKNOWN:
            return "VT_UNKNOWN";
        case VT_UI1:
            return "VT_UI1";
        default:
            return nullptr;
    }
}

// Writes integers in decimal and reals in shortest round-trip form; 32 characters hold any of
// these.
template <class T>
void number(std::string& s, T v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}
}  // namespace

std::size_t live_objects() { return g_live; }

// Indexed by item kind in the same order as kKindWords, and used to name the Compute member on the
// trace line of a nested computation.
const char* const kComputeMember[kItemKindCount] = {
    "ComputeVarAttrs",    "ComputeCmdAttrs",         "ComputeMenuAttrs",     "ComputeEditDisplayAttrs",
    "ComputeMethodAttrs", "ComputeRefreshSpecifier", "ComputeUnitSpecifier", "ComputeWriteAsOneSpecifier",
    "ComputeArrayAttrs",  "ComputeCollectionAttrs",
};

// The serial comes from this host's counter, so it is unique within the host and starts at 1;
// trace numbers are keyed by it.
Object::Object(Host& host, std::string_view class_name)
    : host_(&host), class_(class_name), serial_(host.next_serial()) {
    ++g_live;
}

Object::~Object() { --g_live; }

void* Object::operator new(std::size_t size) { return pooled_alloc(size); }

void Object::operator delete(void* p, std::size_t size) noexcept { pooled_free(p, size); }

std::u16string Item::name() const { return std::u16string(name_view()); }

std::u16string_view Item::name_view() const {
    auto* r = impl<ItemRef>(ref);
    return r ? r->name.view() : std::u16string_view();
}

// ---------------------------------------------------------------------------------------

Host::Host()
    : kernel_(make_com<Kernel>(*this)),
      cm_(make_com<ComponentModel>(*this)),
      items_(make_com<ItemList>(*this)),
      log_(make_com<ErrorLog>(*this)),
      commands_(make_com<RefList>(*this)),
      relations_(make_com<RefList>(*this)) {}

Host::~Host() { revoke_classes(); }

template <class T>
HRESULT Host::register_class(const CLSID& clsid) {
    // The factory creates through create(), so each CoCreateInstance is counted, traced and open
    // to fault injection. The lambda captures this, and the destructor's revoke_classes keeps the
    // factories from outliving the host.
    auto factory = make_com<FunctionClassFactory>(
        [this](REFIID riid, void** ppv) { return create(T::kClass, &make_object<T>, riid, ppv); });
    DWORD cookie = 0;
    HRESULT hr = CoRegisterClassObject(clsid, static_cast<IClassFactory*>(factory.get()), &cookie);
    // Only successful registrations keep a cookie, so revoke_classes revokes exactly those.
    if (SUCCEEDED(hr)) cookies_.push_back(cookie);
    return hr;
}

HRESULT Host::register_classes() {
    // Revoking first means that a second call does not leave the earlier factories registered as
    // well.
    revoke_classes();
    const HRESULT results[] = {
        register_class<Variable>(CLSID_DDVariable),
        register_class<Command>(CLSID_DDVeduCommand),
        register_class<Menu>(CLSID_DDMenu),
        register_class<EditDisplay>(CLSID_DDEditDisplay),
        register_class<Method>(CLSID_DDMethod),
        register_class<ItemRef>(CLSID_DDItemRef),
        register_class<RefreshRelation>(CLSID_DDRefreshRelation),
        register_class<UnitRelation>(CLSID_DDUnitRelation),
        register_class<WriteAsOneRelation>(CLSID_DDWriteAsOneRelation),
        register_class<Array>(CLSID_DDArray),
        register_class<Collection>(CLSID_DDItemCollection),
        register_class<FloatType>(CLSID_DDFloatType),
        register_class<EnumEntry>(CLSID_DDEnumEntry),
        register_class<BitEnumEntry>(CLSID_DDBitEnumEntry),
        register_class<StatusClassSet>(CLSID_DDStatusClassSet),
        register_class<OutputClassList>(CLSID_DDOutputClassList),
        register_class<OutputClass>(CLSID_DDOutputClass),
        register_class<ValueList>(CLSID_DDValueList),
        register_class<RefList>(CLSID_DDRefList),
        register_class<MemberList>(CLSID_DDMemberList),
        register_class<Member>(CLSID_DDMember),
        register_class<ArrayElementList>(CLSID_DDArrayElementList),
        register_class<ArrayElement>(CLSID_DDArrayElement),
        register_class<Transaction>(CLSID_DDTransaction),
        register_class<DataItemList>(CLSID_DDDataItemList),
        register_class<DataItem>(CLSID_DDDataItem),
        register_class<ResponseCodeList>(CLSID_DDResponseCodeList),
        register_class<ResponseCode>(CLSID_DDResponseCode),
        register_class<MenuItemList>(CLSID_DDMenuItemList),
        register_class<MenuItem>(CLSID_DDMenuItem),
        register_class<EditDisplayItemList>(CLSID_DDEditDisplayItemList),
        register_class<EditDisplayItem>(CLSID_DDEditDisplayItem),
        register_class<RelationItemList>(CLSID_DDRelationItemList),
        register_class<WriteAsOneItemList>(CLSID_DDWriteAsOneItemList),
        register_class<WriteAsOneItem>(CLSID_DDWriteAsOneItem),
        register_class<StringBuffer>(CLSID_DDStringBuffer),
    };
    // Every class is registered before any result is checked. At the first failure, all of them
    // are revoked, later successes included, and that failure's code is returned.
    for (HRESULT hr : results)
        if (FAILED(hr)) {
            revoke_classes();
            return hr;
        }
    return S_OK;
}

void Host::revoke_classes() {
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
    cookies_.clear();
}

HRESULT Host::create(std::string_view cls, Maker make, REFIID riid, void** ppv) {
    // The number is taken before the call is counted, and numbers_ ties it to the serial
    // afterwards, so later lines show the same "#n". A failing record or an armed "Create" fault
    // returns before anything is made.
    int n = 0;
    if (tracing_) {
        n = ++next_number_;
        std::string s = line();
        s.append("Create(").append(cls).append(")#");
        number(s, n);
        if (HRESULT hr = record(std::move(s), true); FAILED(hr)) return hr;
    }
    // An empty interface name means only a fault armed for "Create" alone can match this call.
    if (HRESULT hr = count({}, "Create"); FAILED(hr)) return hr;
    std::uint64_t serial = 0;
    HRESULT hr = make(*this, riid, ppv, serial);
    if (tracing_) numbers_[serial] = n;
    return hr;
}

// ---------------------------------------------------------------------------------------

void Host::load(IDDDataModel* model) { model_ = ComPtr<IDDDataModel>(model); }

IKernel* Host::kernel() const { return kernel_.get(); }
IComponentModel* Host::component_model() const { return cm_.get(); }
IDDRefList* Host::command_list() const { return commands_.get(); }
IDDRefList* Host::relation_list() const { return relations_.get(); }

Builtins& Host::builtins() {
    // Made on first use. run_method drops it after every run, so each run starts with a fresh
    // builtins object.
    if (!builtins_) builtins_ = make_com<Builtins>(*this);
    return *builtins_;
}

Script& Host::script() {
    if (!script_) script_ = std::make_unique<Script>();
    return *script_;
}

HRESULT Host::init_all() {
    if (!model_) return E_UNEXPECTED;
    // Calls the Init members in kInitMembers order and stops at the first failure, so the members
    // after it are never called.
    for (const InitMember& init : kInitMembers)
        if (HRESULT hr = (model_.get()->*init.member)(cm_.get(), commands_.get(), relations_.get()); FAILED(hr))
            return hr;
    return S_OK;
}

HRESULT Host::compute(LONG kind, std::u16string_view name) {
    Item* item = find(kind, name);
    // A top-level computation is not nested, so a kept computation is ignored and the package
    // always computes the item again.
    return item ? compute(*item, false) : E_INVALIDARG;
}

HRESULT Host::compute(Item& item, bool nested) {
    // The hook runs before any other check, so it also sees lookups that end up answered from a
    // kept computation.
    if (nested && before_lookup) [[unlikely]]
        before_lookup();
    // Answers S_OK without calling the package in three cases: no model is loaded, the item is
    // already being computed (a lookup of itself), or a nested lookup finds the item kept at the
    // current generation.
    if (!model_ || item.computing_ || (nested && kept(item))) return S_OK;
    // The generation is captured before the package runs. If the computation itself sets a value,
    // the item is marked kept at the older generation, and so it is not kept afterwards.
    const std::uint64_t generation = generation_;
    // Clearing it first means a failed computation leaves the item not kept.
    item.kept_ = 0;
    ComPtr<IDDItem> hold(item.entry());
    // The name BSTR is cached on the item and remade only when it no longer matches the item's
    // current name.
    if (item.name_arg_.is_null() || item.name_arg_.view() != item.name_view()) item.name_arg_ = Bstr(item.name_view());
    Bstr& name = item.name_arg_;
    // Set before the package call so that a lookup of this same item during its own computation
    // returns at once instead of recursing.
    item.computing_ = true;
    if (nested) {
        // depth_ sets how many "> " prefixes the trace lines of this computation get. A failing
        // record here is ignored.
        ++depth_;
        if (tracing_) {
            std::string s = line();
            s.append(kComputeMember[item.kind()]).append("(");
            text(s, name.get());
            s += ")";
            (void)record(std::move(s), false);  // a failing sink fails the calls that follow
        }
    }
    item.before_compute();
    HRESULT hr = item.compute_with(*model_, kernel_.get(), cm_.get(), name.ref());
    if (nested) --depth_;
    item.computing_ = false;
    if (SUCCEEDED(hr)) {
        item.kept_ = generation;
        // Inside an as-of window, each item that succeeds is collected so that end_as_of can move
        // it back.
        if (as_of_) as_of_items_.push_back(&item);
    }
    return hr;
}

void Host::begin_as_of(std::uint64_t generation) {
    as_of_ = generation;
    as_of_items_.clear();
}

void Host::end_as_of() {
    // Only items still kept now are moved back. For example, begin_as_of(5) is called at
    // generation 5, a value changes to make it 6, and an item is then computed, so kept_ is 6;
    // end_as_of sets it to 5, and kept() turns false.
    for (Item* item : as_of_items_)
        if (item->kept_ == generation_) item->kept_ = as_of_;
    as_of_ = 0;
    as_of_items_.clear();
}

// kept_ is compared against the current generation, so a single set_value lets go of every kept
// computation at once.
bool Host::kept(const Item& item) const { return item.kept_ == generation_; }

HRESULT Host::run_method(std::u16string_view name, bool in_abort) {
    if (!model_) return E_UNEXPECTED;
    Item* method = find(KindMethod, name);
    ComPtr<IDDItem> obj(method ? method->entry() : nullptr);
    Bstr n(name);
    VARIANT_BOOL abort = in_abort ? VARIANT_TRUE : VARIANT_FALSE;
    // The builtins are made before the body runs and the script's run_end is reset. Afterwards the
    // builtins are dropped whatever the result, and a method that is not registered is passed as a
    // null item.
    builtins();
    script().run_end = {};
    HRESULT hr = model_->ExecuteMethodBody(kernel_.get(), cm_.get(), n.ref(), obj.ref(), &abort);
    builtins_ = nullptr;
    return hr;
}

Item* Host::find(LONG kind, std::u16string_view name) const { return items_->find(kind, name); }

Item* Host::resolve(IDDItemRef* ref) const {
    auto* r = impl<ItemRef>(ref);
    return r ? find(r->kind, r->name.view()) : nullptr;
}

void Host::set_value(std::u16string_view name, const VARIANT& value) {
    Variant v;
    // The referenced value is stored rather than the reference. The generation moves on at every
    // set, even when the same value is set again.
    check(VariantCopyInd(&v, &value));
    values_.insert_or_assign(std::u16string(name), std::move(v));
    ++generation_;
}

Variant Host::value(std::u16string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Variant() : it->second;
}

// ---------------------------------------------------------------------------------------
// Trace and faults.

std::string Host::trace_text() const {
    std::string s;
    for (const auto& line : lines_) s.append(line).append("\n");
    return s;
}

void Host::clear_trace() {
    // Clearing numbers_ and next_number_ means objects are numbered from 1 again in later trace
    // lines.
    lines_.clear();
    call_lines_.clear();
    numbers_.clear();
    next_number_ = 0;
}

void Host::fail_call(std::size_t n, HRESULT code, std::string member) {
    fault_ = Fault{n, code, std::move(member), false};
}

// When a member is given, only calls matching it count down. For example, after fail_call(2,
// E_FAIL, "IDDItemList.Add"), the first Add succeeds and the second fails, while other calls pass.
// Once countdown reaches 0, count() stops calling this, so the fault fires only once.
HRESULT Host::armed(std::string_view iface, const char* member) {
    if (!fault_.member.empty()) {
        // "Interface.Member", or "Create" alone
        std::string_view want = fault_.member;
        if (!iface.empty()) {
            if (!want.starts_with(iface) || want.substr(iface.size(), 1) != ".") return S_OK;
            want.remove_prefix(iface.size() + 1);
        }
        if (want != member) return S_OK;
    }
    if (--fault_.countdown) return S_OK;
    fault_.fired = true;
    // Sets error info so that the caller's IErrorInfo describes the injected failure.
    SetErrorInfoText(u"RefHost", u"Injected failure");
    return fault_.code;
}

std::string Host::line() const {
    std::string s;
    for (int i = 0; i < depth_; ++i) s += "> ";
    return s;
}

HRESULT Host::record(std::string line, bool call) {
    // With a sink, the line goes only to the sink, and neither lines_ nor call_lines_ grows.
    if (sink_) return guarded([&] { sink_(line); });
    // The index is taken before the push, so it equals the position of the new line.
    if (call) call_lines_.push_back(lines_.size());
    lines_.push_back(std::move(line));
    return S_OK;
}

void Host::arg(std::string& s, LONG v) { number(s, v); }
void Host::arg(std::string& s, SHORT v) { number(s, v); }
void Host::arg(std::string& s, BYTE v) { number(s, v); }
void Host::arg(std::string& s, FLOAT v) { number(s, v); }
void Host::arg(std::string& s, DOUBLE v) { number(s, v); }
void Host::arg(std::string& s, Bool v) { s += v.v ? "true" : "false"; }

void Host::text(std::string& s, const OLECHAR* v) {
    if (!v) {
        s += "null";
        return;
    }
    s += '"';
    // The length comes from SysStringLen, so embedded NULs are kept. Escaping works on the UTF-8
    // bytes, which changes only quote, backslash, CR and LF; a"b prints as "a\"b".
    for (char c : to_utf8(std::u16string_view(v, SysStringLen(const_cast<BSTR>(v))))) {
        switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\n':
                s += "\\n";
                break;
            default:
                s += c;
        }
    }
    s += '"';
}

void Host::object(std::string& s, IUnknown* p) {
    if (!p) {
        s += "null";
        return;
    }
    if (auto* o = host_object(p)) {
        // An object gets its number the first time the trace sees it; one already numbered, for
        // example by its Create line, keeps its number.
        auto [it, fresh] = numbers_.try_emplace(o->serial(), next_number_ + 1);
        if (fresh) ++next_number_;
        s.append(o->class_name()).append("#");
        number(s, it->second);
        return;
    }
    ComPtr<ICollection> c;
    // An object that is not a host object prints as "Collection" if it answers ICollection, and as
    // "Object" otherwise.
    s += SUCCEEDED(p->QueryInterface(ICollection::iid, c.put_void())) ? "Collection" : "Object";
}

void Host::arg(std::string& s, const VARIANT& v) {
    // The flags print before the type name, as in "VT_BYREF|VT_I4 5" or "VT_ARRAY|VT_R8 [1, 2.5]".
    VARTYPE base = v.vt & VT_TYPEMASK;
    if (v.vt & VT_BYREF) s += "VT_BYREF|";
    if (v.vt & VT_ARRAY) s += "VT_ARRAY|";
    if (const char* name = vt_name(base))
        s += name;
    else
        s.append("VT_").append(std::to_string(base));
    Variant val;
    // An empty or null value, or one whose copy fails, prints its type only.
    if (base == VT_EMPTY || base == VT_NULL || FAILED(VariantCopyInd(&val, &v))) return;
    s += " ";
    if (!(val.vt & VT_ARRAY)) return scalar(s, val);
    // With hi starting at -1, an unreadable upper bound prints []. Only the first dimension is
    // listed.
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(val.parray, 1, &lo);
    SafeArrayGetUBound(val.parray, 1, &hi);
    s += "[";
    for (LONG i = lo; i <= hi; ++i) {
        if (i > lo) s += ", ";
        Variant e;
        e.vt = base;
        // The union is zeroed first, so an element narrower than a double leaves the rest of it
        // zero.
        e.dblVal = 0;
        SafeArrayGetElement(val.parray, &i, &e.dblVal);  // every scalar member starts the union
        scalar(s, e);
    }
    s += "]";
}

void Host::scalar(std::string& s, const VARIANT& v) {
    switch (v.vt) {
        case VT_I2:
            return arg(s, v.iVal);
        case VT_I4:
            return arg(s, v.lVal);
        case VT_UI1:
            return arg(s, v.bVal);
        case VT_R4:
            return arg(s, v.fltVal);
        case VT_R8:
        // A VT_DATE prints as its underlying double.
        case VT_DATE:
            return arg(s, v.dblVal);
        case VT_BOOL:
            return arg(s, Bool{v.boolVal});
        case VT_ERROR:
            // A VT_ERROR prints its SCODE as a signed number.
            return arg(s, LONG{v.scode});
        case VT_BSTR:
            return text(s, v.bstrVal);
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return object(s, v.punkVal);
        default:
            s += "?";
    }
}

}  // namespace refhost
