/*
 * Turns the host's package objects and COM variants into a Tree of words, numbers, reals, text,
 * flags, lists and named fields, for describe(Item) and describe(VARIANT). full() picks a
 * describer by the object's class, and each describer builds its fields through Attrs, which keeps
 * a scalar property only when the package wrote it and a list or field set only when it holds
 * something. Nested values pass through value() and any(): a part is described in full, while an
 * item met inside another object appears only as its reference. Codes become words from the tables
 * below where the table has one, and stay numbers otherwise.
 */
#include "refhost/describe.h"

#include <charconv>
#include <span>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "refhost/objects.h"

namespace refhost {

// A list or field set counts as empty when it has no entries, and an absent value (monostate)
// always does; any other alternative, such as a zero number, a false flag or an empty text, never
// does.
bool Tree::empty() const {
    if (const auto* l = std::get_if<List>(&value)) return l->empty();
    if (const auto* f = std::get_if<Fields>(&value)) return f->empty();
    return std::holds_alternative<std::monostate>(value);
}

namespace {

using Words = std::span<const std::string_view>;
// Indexed by the code; an empty string marks a code with no word, so code() shows it as its
// number: kind 4 becomes "enumerated" but kind 1 stays 1.
constexpr std::string_view kVarTypes[] = {
    "float", "", "", "unsigned", "enumerated", "bit-enumerated", "index", "ascii", "packed-ascii", "", "", "date"};
constexpr std::string_view kOperations[] = {"read", "write", "command"};
constexpr std::string_view kResponseTypes[] = {"success",    "data-entry-warning", "misc-warning", "data-entry-error",
                                               "mode-error", "process-error",      "misc-error"};
constexpr std::string_view kDataItemTypes[] = {"constant", "reference"};
constexpr std::string_view kHandling[] = {"write", "read"};
constexpr std::string_view kQualifiers[] = {"display-value", "read-only"};

// Declared ahead because value() of a pointer and scalar() call it, while it reaches the
// describers below through full().
Tree any(IUnknown* p);

Tree word(std::string_view w) { return {Word{std::string(w)}}; }
Tree number(std::int64_t v) { return {v}; }

// The word of a code, or its number when the code has none.
Tree code(LONG v, Words words) {
    // Negative codes, codes past the end of the table and codes whose slot is empty all fall back
    // to the number; code(7, kResponseTypes) gives 7 because that table ends at index 6.
    if (v >= 0 && std::size_t(v) < words.size() && !words[v].empty()) return word(words[v]);
    return number(v);
}

// A float as the shortest decimal that reads back as the same float.
Tree real(float f) {
    // std::to_chars on a float writes the shortest digits that read back as that float, and
    // parsing them as a double keeps those digits: 0.1f becomes 0.1 instead of
    // 0.10000000149011612, which widening the float directly would give.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return {d};
}

// A null HostText becomes an absent value, so a written but null property is still listed, with no
// value, while an empty non-null text is kept as "".
Tree value(const HostText& s) { return s.is_null() ? Tree{} : Tree{to_utf8(s.view())}; }
Tree value(LONG v) { return number(v); }
Tree value(SHORT v) { return number(v); }  // VARIANT_BOOL is a SHORT too: Booleans go through flag()
Tree flag(VARIANT_BOOL v) { return {v != VARIANT_FALSE}; }
template <class T>
Tree value(const ComPtr<T>& p) {
    return any(p.get());
}

// Describes one non-array VARIANT: VT_ERROR by its SCODE number, VT_DATE by its raw double,
// objects through any(), and any type not listed as a word made of VT_ and its type number, so
// type 6 gives "VT_6".
Tree scalar(const VARIANT& v) {
    switch (v.vt) {
        case VT_EMPTY:
        case VT_NULL:
            return {};
        case VT_I2:
            return number(v.iVal);
        case VT_I4:
            return number(v.lVal);
        case VT_UI1:
            return number(v.bVal);
        case VT_ERROR:
            return number(v.scode);
        case VT_R4:
            return real(v.fltVal);
        case VT_R8:
        case VT_DATE:
            return {v.dblVal};
        case VT_BOOL:
            return flag(v.boolVal);
        case VT_BSTR:
            return {to_utf8(v.bstrVal)};
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return any(v.punkVal);
        default:
            return word("VT_" + std::to_string(v.vt));
    }
}

Tree value(const VARIANT& v) {
    Variant val;
    // VariantCopyInd follows a by-reference VARIANT to the value it points at, so a reference to a
    // VT_I4 is described like a VT_I4; a copy that fails is shown as the word "?".
    if (FAILED(VariantCopyInd(&val, &v))) return word("?");
    if (!(val.vt & VT_ARRAY)) return scalar(val);
    Tree::List out;
    // Only the first dimension is read; lo 0 and hi -1 make the loop run no times if the bound
    // calls fail.
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(val.parray, 1, &lo);
    SafeArrayGetUBound(val.parray, 1, &hi);
    for (LONG i = lo; i <= hi; ++i) {
        Variant e;
        // Each element is fetched into a Variant tagged with the array's element type, and dblVal
        // is zeroed first so that the bytes an element narrower than a double leaves unwritten are
        // zero.
        e.vt = val.vt & VT_TYPEMASK;
        e.dblVal = 0;
        SafeArrayGetElement(val.parray, &i, &e.dblVal);  // every scalar member starts the union
        out.push_back(scalar(e));
    }
    return {std::move(out)};
}

// The flags that are on, each by its word where it has one.
template <std::size_t N>
Tree flags(const FlagSet<N>& m, Words words = {}) {
    Tree::List out;
    for (const auto& [i, on] : m)
        if (on != VARIANT_FALSE) out.push_back(code(i, words));
    return {std::move(out)};
}

// Values by index.
Tree indexed(const FlatMap<LONG, Variant>& m) {
    Tree::Fields out;
    for (const auto& [i, v] : m) out.push_back({std::to_string(i), value(v)});
    return {std::move(out)};
}

// The entries of a map, in its order, as a list.
template <class V>
Tree entries(const FlatMap<LONG, V>& m) {
    Tree::List out;
    for (const auto& e : m) out.push_back(value(e.second));
    return {std::move(out)};
}

// "ConstantUnit" -> "constant_unit"
std::string snake(std::string_view member) {
    std::string s;
    for (char c : member) {
        if (c >= 'A' && c <= 'Z') {
            if (!s.empty()) s += '_';
            c = char(c - 'A' + 'a');
        }
        s += c;
    }
    return s;
}

// The fields of one object: each property the package wrote, and each part that holds something.
class Attrs {
public:
    explicit Attrs(const Object& o) : o_(o) {}
    // A scalar property goes in only when was_set reports the package wrote it, and a list or
    // field set goes in whenever it holds something, written or not. The key is the snake-case
    // member name unless a key is given, so "EnumEntry" is keyed "enum_entries".
    Attrs& add(std::string_view member, Tree v, std::string key = {}) {
        bool part = std::holds_alternative<Tree::List>(v.value) || std::holds_alternative<Tree::Fields>(v.value);
        if (o_.was_set(member) || (part && !v.empty()))
            fields_.push_back({key.empty() ? snake(member) : std::move(key), std::move(v)});
        return *this;
    }
    // The conversion moves the fields out, so each Attrs yields its fields once; every describer
    // converts its chain only at its return.
    operator Tree() { return {std::move(fields_)}; }

private:
    const Object& o_;
    Tree::Fields fields_;
};

// Every item starts with its reference.
Attrs item(const Item& i) { return std::move(Attrs(i).add("ItemRef", value(i.ref))); }

// Both list templates describe each entry through value(), in stored order, so an entry that is an
// item shows as its reference and an entry that is a part shows in full.
template <class I, class A>
Tree of(const AppendList<I, A>& l) {
    Tree::List out;
    for (const auto& e : l.entries) out.push_back(value(e));
    return {std::move(out)};
}
template <class I, class E>
Tree of(const PositionList<I, E>& l) {
    Tree::List out;
    for (const auto& e : l.entries) out.push_back(value(e));
    return {std::move(out)};
}

Tree of(const ItemRef& r) {
    // A negative kind gives an absent value instead of the kind and name fields.
    if (r.kind < 0) return {};
    return {Tree::Fields{{"kind", code(r.kind, kKindWords)}, {"name", word(to_utf8(r.name.view()))}}};
}

Tree of(const VarClassSet& c) { return flags(c.flags); }

// MinValue and MaxValue become field sets keyed by the decimal index, such as "0", and the two
// entry maps are listed in map order under plural keys.
Tree of(const VarType& t) {
    return Attrs(t)
        .add("Kind", code(t.kind, kVarTypes))
        .add("Size", value(t.size))
        .add("ScalingFactor", value(t.scaling_factor))
        .add("DisplayFormat", value(t.display_format))
        .add("EditFormat", value(t.edit_format))
        .add("MaxRangeIndex", value(t.max_range_index))
        .add("MinValue", indexed(t.min_value))
        .add("MaxValue", indexed(t.max_value))
        .add("MaxEnumValue", value(t.max_enum_value))
        .add("MaxBitValue", value(t.max_bit_value))
        .add("EnumEntry", entries(t.enum_entries), "enum_entries")
        .add("BitEnumEntry", entries(t.bit_entries), "bit_enum_entries")
        .add("IndexedArray", value(t.indexed_array))
        .add("ValidIndexes", value(t.valid_indexes));
}

Tree of(const EnumEntry& e) {
    return Attrs(e).add("Value", value(e.value)).add("Description", value(e.description)).add("Help", value(e.help));
}

Tree of(const BitEnumEntry& e) {
    return Attrs(e)
        .add("Value", value(e.value))
        .add("Description", value(e.description))
        .add("Help", value(e.help))
        .add("Action", value(e.action))
        .add("Class", value(e.class_set))
        .add("StatusClass", value(e.status_class));
}

Tree of(const StatusClassSet& s) {
    return Attrs(s).add("Flag", flags(s.flags), "flags").add("OutputClasses", value(s.output_classes));
}

Tree of(const OutputClass& c) { return Attrs(c).add("Kind", value(c.kind)).add("Flag", flags(c.flags), "flags"); }

// Handling shows each set flag as its kHandling word (0 as write, 1 as read) and any other set
// flag as its number; Validity is true for any non-zero VARIANT_BOOL.
Tree of(const Variable& v) {
    return item(v)
        .add("Label", value(v.label))
        .add("Help", value(v.help))
        .add("ConstantUnit", value(v.constant_unit))
        .add("Validity", flag(v.validity))
        .add("Handling", flags(v.handling, kHandling))
        .add("Class", value(v.class_set))
        .add("Type", value(v.type))
        .add("EditActions", value(v.edit_actions));
}

Tree of(const DataItem& d) {
    return Attrs(d)
        .add("Type", code(d.type, kDataItemTypes))
        .add("Reference", value(d.reference))
        .add("Mask", value(d.mask))
        .add("IsInfo", flag(d.is_info))
        .add("IsIndex", flag(d.is_index))
        .add("Value", value(d.value));
}

Tree of(const Transaction& t) {
    return Attrs(t).add("Number", value(t.number)).add("Request", value(t.request)).add("Reply", value(t.reply));
}

Tree of(const ResponseCode& r) {
    return Attrs(r)
        .add("Code", value(r.code))
        .add("Type", code(r.type, kResponseTypes))
        .add("Description", value(r.description))
        .add("Help", value(r.help));
}

Tree of(const Command& c) {
    return item(c)
        .add("Number", value(c.number))
        .add("Operation", code(c.operation, kOperations))
        .add("Transactions", value(c.transactions))
        .add("ResponseCodes", value(c.response_codes));
}

Tree of(const MenuItem& m) {
    return Attrs(m)
        .add("Reference", value(m.reference))
        .add("Qualifier", flags(m.qualifiers, kQualifiers), "qualifiers");
}

Tree of(const Menu& m) { return item(m).add("Label", value(m.label)).add("Items", value(m.items)); }

Tree of(const EditDisplayItem& e) { return Attrs(e).add("Reference", value(e.reference)); }

Tree of(const EditDisplay& e) {
    return item(e)
        .add("Label", value(e.label))
        .add("EditItems", value(e.edit_items))
        .add("DisplayItems", value(e.display_items));
}

Tree of(const RefreshRelation& r) {
    return item(r).add("RefreshItems", value(r.refresh_items)).add("TriggerItems", value(r.trigger_items));
}

Tree of(const UnitRelation& u) { return item(u).add("Unit", value(u.unit)).add("Items", value(u.items)); }

Tree of(const WriteAsOneItem& w) { return Attrs(w).add("Reference", value(w.reference)); }

Tree of(const WriteAsOneRelation& w) { return item(w).add("Items", value(w.items)); }

Tree of(const ArrayElement& e) {
    return Attrs(e)
        .add("Index", value(e.index))
        .add("Reference", value(e.reference))
        .add("Description", value(e.description))
        .add("Help", value(e.help));
}

Tree of(const Array& a) { return item(a).add("Label", value(a.label)).add("Elements", value(a.elements)); }

Tree of(const Member& m) {
    return Attrs(m)
        .add("Name", value(m.name))
        .add("Reference", value(m.reference))
        .add("Description", value(m.description))
        .add("Help", value(m.help));
}

Tree of(const Collection& c) { return item(c).add("Label", value(c.label)).add("Members", value(c.members)); }

Tree of(const Method& m) { return item(m).add("Label", value(m.label)).add("Help", value(m.help)); }

// The cast is to the class the table matched, so the overload of() for that class is chosen at
// compile time.
template <class T>
Tree as(const Object& o) {
    return of(static_cast<const T&>(o));
}

// The description of each class, found by the object's exact class; a class derived from a
// described one (the float type) is described as its base.
template <class... T>
Tree first_of(const Object& o) {
    using Describer = Tree (*)(const Object&);
    // Built once, on the first call; FloatType is added after the listed classes so that it shares
    // the VarType describer.
    static const std::unordered_map<std::type_index, Describer> kDescribers{{typeid(T), &as<T>}...,
                                                                            {typeid(FloatType), &as<VarType>}};
    auto it = kDescribers.find(typeid(o));
    return it == kDescribers.end() ? word(o.class_name()) : it->second(o);  // no description: its name
}

Tree full(const Object& o) {
    return first_of<Variable, Command, Menu, EditDisplay, Method, RefreshRelation, UnitRelation, WriteAsOneRelation,
                    Array, Collection, ItemRef, RefList, VarClassSet, VarType, EnumEntry, BitEnumEntry, StatusClassSet,
                    OutputClassList, OutputClass, ValueList, DataItem, DataItemList, Transaction, TransactionList,
                    ResponseCode, ResponseCodeList, MenuItem, MenuItemList, EditDisplayItem, EditDisplayItemList,
                    RelationItemList, WriteAsOneItem, WriteAsOneItemList, ArrayElement, ArrayElementList, Member,
                    MemberList>(o);
}

// Any object the package handed over: a part in full, another item by its reference.
Tree any(IUnknown* p) {
    // A null pointer gives an absent value, and a pointer that host_object does not resolve is
    // shown only as the word "object".
    if (!p) return {};
    auto* o = host_object(p);
    if (!o) return word("object");
    // Cutting an item down to its reference keeps one item from pulling in the full description of
    // every item it names.
    if (auto* i = o->as_item()) return value(i->ref);
    return full(*o);
}

}  // namespace

// The top-level item goes straight to full(), not through any(), so it is described in full rather
// than by its reference.
Tree describe(const Item& item) { return full(item); }

// A VARIANT is described like any nested value: an array as the list of its first dimension, and
// an object through any().
Tree describe(const VARIANT& v) { return value(v); }

}  // namespace refhost
