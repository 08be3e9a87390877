/*
 * Tests a reference host for a package of item objects. Items are created by class id, bound to
 * name-and-kind references and added to the component model's item list, where the kernel looks
 * them up. A FakeDataModel's compute or execute callback runs inside those lookups or method runs,
 * and results are checked against the host's call trace, which computed items it keeps, its
 * injected faults and the builtins object a run uses. The sweep tests rerun a builder, making each
 * of its calls fail in turn, and gather the reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errorinfo.h"
#include "platform/registry.h"
#include "refhost/builtins.h"
#include "refhost/objects.h"
#include "refhost/sweep.h"
#include "tests/support/fake_model.h"
#include "tests/support/host_test.h"

using namespace refhost;

namespace {

// Asks for I's iid; a failure goes through check, whose failures the builders below catch as
// ComError.
template <class I>
ComPtr<I> create(const CLSID& clsid) {
    ComPtr<I> p;
    check(CoCreateInstance(clsid, nullptr, I::iid, p.put_void()));
    return p;
}

// Init takes the name as a BSTR pointer and the kind by pointer, so both are held in locals for
// the call.
ComPtr<IDDItemRef> make_ref(std::u16string_view name, LONG kind) {
    auto ref = create<IDDItemRef>(CLSID_DDItemRef);
    Bstr n(name);
    check(ref->Init(n.ref(), &kind));
    return ref;
}

// Creates an item under a new reference and registers it, as the catalogue does.
template <class I>
ComPtr<I> register_item(Host& host, const CLSID& clsid, std::u16string_view name, LONG kind) {
    // get_Item yields the item's generic entry, and that entry, not the item itself, is what goes
    // into the component model's list.
    auto item = create<I>(clsid);
    auto ref = make_ref(name, kind);
    check(item->putref_ItemRef(ref.ref()));
    ComPtr<IDDItem> entry;
    check(item->get_Item(entry.put()));
    ComPtr<IDDItemList> list;
    check(host.component_model()->get_Items(list.put()));
    check(list->Add(entry.ref()));
    return item;
}

// The name of the item an entry stands for, "" for none.
std::u16string name_of(IDDItem* entry) {
    // dynamic_cast gives null for a null entry or one that is not an Item, so "no item" compares
    // equal to "".
    auto* item = dynamic_cast<Item*>(entry);
    return item ? item->name() : u"";
}

// An object kept beyond its host's life, as a leaking builder would.
ComPtr<IDDMenuItem> g_kept;

// Ends every line with a newline, for failure messages.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// A few host calls as a builder makes them, ended at the first failure.
HRESULT tiny_builder(Host& host) {
    try {
        auto ref = make_ref(u"mass_flow", KindVariable);
        auto var = create<IDDVariable>(CLSID_DDVariable);
        check(var->putref_ItemRef(ref.ref()));
        auto actions = create<IDDRefList>(CLSID_DDRefList);
        // The pair (1, 0) inserts at the front of the list.
        LONG front = 1, zero = 0;
        check(actions->Add(ref.ref(), &front, &zero));
        check(var->putref_EditActions(actions.get()));
        ComPtr<IDDItem> entry;
        check(var->get_Item(entry.put()));
        ComPtr<IDDItemList> items;
        check(host.component_model()->get_Items(items.put()));
        check(items->Add(entry.ref()));
        // The label carries quotes, a |de| part and a non-ASCII letter, which the trace has to
        // escape and keep.
        check(var->put_Label(Bstr(u"Mass \"flow\"|de|Maße").get()));
        LONG read = HandlingRead;
        check(var->put_Handling(&read, VARIANT_TRUE));
        ComPtr<IDDVarType> type;
        check(var->get_Type(type.put()));
        // An I2, rendered in the trace as "VT_I2 1".
        Variant one = Variant::i2(1);
        check(type->put_ScalingFactor(&one));
        return S_OK;
    } catch (const ComError& e) {
        return e.hr;
    }
}

// One line per host call in order; objects carry #n by creation order, so the suffixes hold only
// while the builder creates exactly these three objects in this order.
const std::vector<std::string> kTinyBuilderTrace = {
    "Create(DDItemRef)#1",
    "IDDItemRef.Init(\"mass_flow\", 0)",
    "Create(DDVariable)#2",
    "IDDVariable.ItemRef(DDItemRef#1)",
    "Create(DDRefList)#3",
    "IDDRefList.Add(DDItemRef#1, 1, 0)",
    "IDDVariable.EditActions(DDRefList#3)",
    "IDDVariable.Item()",
    "IComponentModel.Items()",
    "IDDItemList.Add(DDVariable#2)",
    "IDDVariable.Label(\"Mass \\\"flow\\\"|de|Maße\")",
    "IDDVariable.Handling(1, true)",
    "IDDVariable.Type()",
    "IDDVarType.ScalingFactor(VT_I2 1)",
};

class RefHost : public HostTest {
protected:
    // Every test in this fixture creates objects by class id, which needs the classes registered
    // first.
    void SetUp() override { ASSERT_EQ(host->register_classes(), S_OK); }
    // Loads a fake data model with the given Compute behaviour.
    void load(decltype(FakeDataModel::compute) compute) {
        auto model = make_com<FakeDataModel>();
        model->compute = std::move(compute);
        host->load(model.get());
    }
};

// (0, 0) appends, (1, 0) inserts in front, and other pairs are refused with E_INVALIDARG and
// insert nothing. Traced: a, ab, cab, d and e refused, fcab, fcabg. The relation list takes every
// reference, refused ones included, in arrival order.
TEST_F(RefHost, ListsKeepOrderAndInsertInFrontForOneZero) {
    struct Step {
        const char16_t* name;
        LONG before, after;
        HRESULT hr;
    };
    const Step steps[] = {
        {u"a", 0, 0, S_OK},         {u"b", 0, 0, S_OK}, {u"c", 1, 0, S_OK}, {u"d", 2, 0, E_INVALIDARG},
        {u"e", 0, 1, E_INVALIDARG}, {u"f", 1, 0, S_OK}, {u"g", 0, 0, S_OK},
    };
    auto list = create<IDDRefList>(CLSID_DDRefList);
    auto single = create<IDDRelationItemList>(CLSID_DDRelationItemList);
    for (const auto& s : steps) {
        auto ref = make_ref(s.name, KindVariable);
        LONG before = s.before, after = s.after;
        EXPECT_EQ(list->Add(ref.ref(), &before, &after), s.hr) << to_utf8(s.name);
        EXPECT_EQ(single->Add(ref.ref()), S_OK);
    }
    // Concatenates the names of the entries' references.
    auto names = [](const auto& entries) {
        std::u16string s;
        for (const auto& e : entries) s += impl<ItemRef>(e)->name.view();
        return s;
    };
    EXPECT_EQ(names(impl<RefList>(list)->entries), u"fcabg");
    EXPECT_EQ(names(impl<RelationItemList>(single)->entries), u"abcdefg");
}

// The same name can be registered under two kinds and each lookup finds only its own kind.
TEST_F(RefHost, KernelResolvesByNameAndKind) {
    auto var = register_item<IDDVariable>(*host, CLSID_DDVariable, u"flow", KindVariable);
    auto arr = register_item<IDDArray>(*host, CLSID_DDArray, u"flow", KindArray);
    auto col = register_item<IDDItemCollection>(*host, CLSID_DDItemCollection, u"flow_set", KindCollection);
    auto method = register_item<IDDMethod>(*host, CLSID_DDMethod, u"zero", KindMethod);
    IKernel* k = host->kernel();
    struct Case {
        const char16_t* name;
        LONG kind;
        HRESULT (*lookup)(IKernel*, IDDItemRef**, IUnknown**);
        IUnknown* expected;
    };
    auto get_var = [](IKernel* k, IDDItemRef** r, IUnknown** out) {
        return k->GetVariable(r, reinterpret_cast<IDDVariable**>(out));
    };
    auto get_array = [](IKernel* k, IDDItemRef** r, IUnknown** out) {
        return k->GetArray(r, reinterpret_cast<IDDArray**>(out));
    };
    auto get_collection = [](IKernel* k, IDDItemRef** r, IUnknown** out) {
        return k->GetCollection(r, reinterpret_cast<IDDItemCollection**>(out));
    };
    auto get_method = [](IKernel* k, IDDItemRef** r, IUnknown** out) {
        return k->GetMethod(r, reinterpret_cast<IDDMethod**>(out));
    };
    const Case cases[] = {
        {u"flow", KindVariable, get_var, var.get()},
        {u"flow", KindArray, get_array, arr.get()},
        {u"flow_set", KindCollection, get_collection, col.get()},
        {u"zero", KindMethod, get_method, method.get()},
        {u"flow", KindArray, get_var, nullptr},         // an array is no variable
        {u"flow", KindVariable, get_array, nullptr},    // a variable is no array
        {u"flow_set", KindVariable, get_var, nullptr},  // registered under another kind
        {u"Flow", KindVariable, get_var, nullptr},      // names are case-sensitive
        {u"nothing", KindVariable, get_var, nullptr},
        {u"nothing", KindMethod, get_method, nullptr},
    };
    for (const auto& c : cases) {
        auto ref = make_ref(c.name, c.kind);
        // Preset to a non-null value so a miss must still write nullptr; the lookup answers S_OK
        // whether or not it finds anything.
        IUnknown* out = reinterpret_cast<IUnknown*>(1);
        EXPECT_EQ(c.lookup(k, ref.ref(), &out), S_OK);
        // Compared through Object so identities match across the different interfaces.
        EXPECT_EQ(out ? dynamic_cast<Object*>(out) : nullptr, c.expected ? dynamic_cast<Object*>(c.expected) : nullptr)
            << to_utf8(c.name) << " kind " << c.kind;
        // Releases the reference the lookup handed out.
        if (out) out->Release();
    }
}

TEST_F(RefHost, ItemListAndGenericEntry) {
    auto var = register_item<IDDVariable>(*host, CLSID_DDVariable, u"flow", KindVariable);
    ComPtr<IDDItemList> list;
    ASSERT_EQ(host->component_model()->get_Items(list.put()), S_OK);
    ComPtr<IDDItem> entry;
    auto ref = make_ref(u"flow", KindVariable);
    // A lookup in the item list answers the generic entry, which leads back to the variable;
    // asking it for an array gives S_OK and null.
    ASSERT_EQ(list->Item(ref.ref(), entry.put()), S_OK);
    ComPtr<IDDVariable> self;
    EXPECT_EQ(entry->get_Variable(self.put()), S_OK);
    EXPECT_EQ(self, var);
    ComPtr<IDDArray> none;
    EXPECT_EQ(entry->get_Array(none.put()), S_OK);
    EXPECT_FALSE(none);
    ComPtr<IDDItemRef> own;
    ASSERT_EQ(entry->get_ItemRef(own.put()), S_OK);
    EXPECT_EQ(impl<ItemRef>(own)->name.view(), u"flow");

    auto missing = make_ref(u"flow", KindMethod);
    // Unlike the kernel's S_OK with null, the list answers a miss with DISP_E_BADINDEX.
    EXPECT_EQ(list->Item(missing.ref(), entry.put()), DISP_E_BADINDEX);
}

TEST_F(RefHost, KernelComputesNowWithNestingMarkedAndCyclesStopped) {
    // a's computation looks up b, and b's looks up a again while a is still being computed; that
    // inner lookup answers without a further computation, which ends the cycle.
    load([](IKernel* k, IComponentModel*, LONG, std::u16string_view name, IUnknown* obj) -> HRESULT {
        ComPtr<IDDVariable> var;
        check(obj->QueryInterface(IDDVariable::iid, var.put_void()));
        check(var->put_Label(Bstr(std::u16string(name) + u" computed").get()));
        auto other = make_ref(name == u"a" ? u"b" : u"a", KindVariable);  // a needs b, b needs a
        ComPtr<IDDVariable> found;
        return k->GetVariable(other.ref(), found.put());
    });
    auto a = register_item<IDDVariable>(*host, CLSID_DDVariable, u"a", KindVariable);
    auto b = register_item<IDDVariable>(*host, CLSID_DDVariable, u"b", KindVariable);
    auto ref = make_ref(u"a", KindVariable);
    // So the trace checked below starts at the lookup.
    host->clear_trace();

    ComPtr<IDDVariable> got;
    ASSERT_EQ(host->kernel()->GetVariable(ref.ref(), got.put()), S_OK);
    EXPECT_EQ(got, a);
    EXPECT_EQ(impl<Variable>(a)->label.view(), u"a computed");
    EXPECT_EQ(impl<Variable>(b)->label.view(), u"b computed");
    // Each "> " marks one level of nesting inside a computation.
    const std::vector<std::string> expected = {
        "IKernel.GetVariable(DDItemRef#1)",
        "> ComputeVarAttrs(\"a\")",
        "> IDDVariable.Label(\"a computed\")",
        "> Create(DDItemRef)#2",
        "> IDDItemRef.Init(\"b\", 0)",
        "> IKernel.GetVariable(DDItemRef#2)",
        "> > ComputeVarAttrs(\"b\")",
        "> > IDDVariable.Label(\"b computed\")",
        "> > Create(DDItemRef)#3",
        "> > IDDItemRef.Init(\"a\", 0)",
        "> > IKernel.GetVariable(DDItemRef#3)",
    };
    EXPECT_EQ(host->trace(), expected) << host->trace_text();
    // Two fewer than the trace: the two ComputeVarAttrs lines are not counted as call lines.
    EXPECT_EQ(host->trace_call_lines().size(), expected.size() - 2);
}

// A host that keeps what it computed. "top" reads "table" through the kernel and then through
// the table's generic entry, as a variable that copies rows of a table does; "table" looks
// itself up while it is computed and fails while `fail_table` holds.
class KeptItems : public RefHost {
protected:
    // The callback counts computations by name. "table" looks itself up and records whether it
    // counts as kept at that moment; any other item looks "table" up and reads it again through
    // its generic entry.
    void SetUp() override {
        RefHost::SetUp();
        load([this](IKernel* k, IComponentModel*, LONG, std::u16string_view name, IUnknown*) -> HRESULT {
            ++computed[std::u16string(name)];
            ComPtr<IDDVariable> found;
            if (name == u"table") {
                if (HRESULT hr = k->GetVariable(make_ref(u"table", KindVariable).ref(), found.put()); FAILED(hr))
                    return hr;
                EXPECT_EQ(found, table) << "a lookup of the item being computed answers it as it stands";
                kept_while_computed = host->kept(*impl<Variable>(table));
                return fail_table ? E_FAIL : S_OK;
            }
            if (HRESULT hr = k->GetVariable(make_ref(u"table", KindVariable).ref(), found.put()); FAILED(hr)) return hr;
            ComPtr<IDDItem> entry;
            check(found->get_Item(entry.put()));
            return entry->get_Variable(found.put());
        });
        top = register_item<IDDVariable>(*host, CLSID_DDVariable, u"top", KindVariable);
        table = register_item<IDDVariable>(*host, CLSID_DDVariable, u"table", KindVariable);
        host->clear_trace();
    }
    void TearDown() override {
        // The items are released before the base teardown.
        top = table = nullptr;
        RefHost::TearDown();
    }
    bool kept(const ComPtr<IDDVariable>& v) const { return host->kept(*impl<Variable>(v)); }
    // Counts trace lines equal to line.
    std::size_t traced(const std::string& line) const { return std::ranges::count(host->trace(), line); }

    // Computations made so far, by item name.
    std::map<std::u16string, int> computed;
    bool fail_table = false;
    // Starts true, so the test can see the callback set it to false.
    bool kept_while_computed = true;
    ComPtr<IDDVariable> top, table;
};

// Computing "top" computes "table" once; reading it again through the entry is answered from what
// was kept, so only one ComputeVarAttrs for it is traced.
TEST_F(KeptItems, AKeptItemIsAnsweredWithoutAComputation) {
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    EXPECT_EQ(computed[u"table"], 1);
    EXPECT_EQ(traced("> ComputeVarAttrs(\"table\")"), 1u) << host->trace_text();
    EXPECT_EQ(traced("IDDItem.Variable()"), 1u);
    EXPECT_FALSE(kept_while_computed);
    EXPECT_TRUE(kept(table));
    EXPECT_TRUE(kept(top));

    // The host's own computation is always made afresh; the table stays kept.
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    // "top" is computed again but "table" is still at 1.
    EXPECT_EQ(computed[u"top"], 2);
    EXPECT_EQ(computed[u"table"], 1);
    EXPECT_EQ(traced("> ComputeVarAttrs(\"table\")"), 1u);
}

TEST_F(KeptItems, AValueChangeMakesTheNextLookupComputeAfresh) {
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    // Any value change, even under a name no item uses, drops every kept item.
    host->set_value(u"unrelated", Variant::i4(1));
    EXPECT_FALSE(kept(table));
    EXPECT_FALSE(kept(top));
    host->clear_trace();
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    EXPECT_EQ(computed[u"table"], 2);
    EXPECT_EQ(traced("> ComputeVarAttrs(\"table\")"), 1u) << host->trace_text();
    // After the fresh computation both are kept again, so a third run leaves "table" at 2.
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    EXPECT_EQ(computed[u"table"], 2);
}

// The first run computes "table" once and fails; the second succeeds and brings its count to 2.
TEST_F(KeptItems, AFailedComputationIsNotKept) {
    fail_table = true;
    EXPECT_EQ(host->compute(KindVariable, u"top"), E_FAIL);
    EXPECT_FALSE(kept(table));
    EXPECT_FALSE(kept(top));
    fail_table = false;
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    EXPECT_EQ(computed[u"table"], 2);
    EXPECT_TRUE(kept(table));

    // A failed host call inside a kept item's fresh computation takes it out of the kept ones.
    host->fail_call(1, E_ACCESSDENIED, "IKernel.GetVariable");
    EXPECT_EQ(host->compute(KindVariable, u"table"), E_ACCESSDENIED);
    EXPECT_FALSE(kept(table));
    ASSERT_EQ(host->compute(KindVariable, u"top"), S_OK);
    EXPECT_EQ(computed[u"table"], 4);
}

// The lookup is the first counted call and the callback's put_Label the second, which fails;
// ComputeVarAttrs is not counted, so the difference is exactly 2 and the label stays null.
TEST_F(RefHost, NestedFailureEndsTheLookupAndCountsOnlyPackageCalls) {
    load([](IKernel*, IComponentModel*, LONG, std::u16string_view, IUnknown* obj) -> HRESULT {
        ComPtr<IDDVariable> var;
        check(obj->QueryInterface(IDDVariable::iid, var.put_void()));
        return var->put_Label(Bstr(u"x").get());
    });
    auto a = register_item<IDDVariable>(*host, CLSID_DDVariable, u"a", KindVariable);
    auto ref = make_ref(u"a", KindVariable);
    const std::size_t before = host->calls();
    host->fail_call(2, E_ACCESSDENIED);
    ComPtr<IDDVariable> got;
    EXPECT_EQ(host->kernel()->GetVariable(ref.ref(), got.put()), E_ACCESSDENIED);
    EXPECT_FALSE(got);
    EXPECT_TRUE(host->fault_fired());
    EXPECT_EQ(host->calls() - before, 2u);
    EXPECT_TRUE(impl<Variable>(a)->label.is_null());
    Bstr source;
    GetErrorInfoText(source.put(), nullptr);
    // The failure leaves error info whose source is the host.
    EXPECT_EQ(source.view(), u"RefHost");
}

// The callback adds one transaction on each computation, so one entry after each run means the
// list was empty before it; an unregistered name is refused with E_INVALIDARG.
TEST_F(RefHost, CommandsGetAnEmptyTransactionListBeforeEachCompute) {
    load([](IKernel*, IComponentModel*, LONG kind, std::u16string_view, IUnknown* obj) -> HRESULT {
        if (kind != KindCommand) return S_OK;
        ComPtr<IDDVeduCommand> cmd;
        check(obj->QueryInterface(IDDVeduCommand::iid, cmd.put_void()));
        ComPtr<IDDTransactionList> list;
        check(cmd->get_Transactions(list.put()));
        auto t = create<IDDTransaction>(CLSID_DDTransaction);
        return list->Add(t.ref());
    });
    auto cmd = register_item<IDDVeduCommand>(*host, CLSID_DDVeduCommand, u"read_pv", KindCommand);
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(host->compute(KindCommand, u"read_pv"), S_OK);
        EXPECT_EQ(impl<TransactionList>(impl<Command>(cmd)->transactions)->entries.size(), 1u);
    }
    EXPECT_EQ(host->compute(KindCommand, u"read_sv"), E_INVALIDARG);
}

TEST_F(RefHost, ArrayElementsByAnyIntegerIndexAndEitherArrayForm) {
    auto arr = register_item<IDDArray>(*host, CLSID_DDArray, u"pv_array", KindArray);
    register_item<IDDVariable>(*host, CLSID_DDVariable, u"a", KindVariable);
    register_item<IDDVariable>(*host, CLSID_DDVariable, u"b", KindVariable);
    auto elements = create<IDDArrayElementList>(CLSID_DDArrayElementList);
    // Index 3 has no reference and index 4 names a variable that is never registered.
    const std::pair<SHORT, const char16_t*> rows[] = {{1, u"a"}, {2, u"b"}, {3, nullptr}, {4, u"gone"}};
    for (auto [index, name] : rows) {
        auto e = create<IDDArrayElement>(CLSID_DDArrayElement);
        check(e->put_Index(index));
        if (name) check(e->putref_Reference(make_ref(name, KindVariable).get()));
        LONG zero = 0;
        // (0, 0) appends.
        check(elements->Add(e.ref(), &zero, &zero));
    }
    check(arr->putref_Elements(elements.get()));

    ComPtr<IDDArray> looked_up, computed;
    auto ref = make_ref(u"pv_array", KindArray);
    check(host->kernel()->GetArray(ref.ref(), looked_up.put()));
    ComPtr<IDDItem> entry;
    check(looked_up->get_Item(entry.put()));
    // Elements are looked up both on the kernel's answer and on the array reached through its
    // generic entry.
    check(entry->get_Array(computed.put()));

    LONG two = 2;
    Variant by_ref;
    by_ref.vt = VT_BYREF | VT_I4;
    by_ref.plVal = &two;
    // An I2, I4, UI1 or by-reference I4 index selects an element; 3 (no reference), 4
    // (unregistered) and 9 (absent) give no item, as do a string and an empty value. Each call
    // answers S_OK.
    const std::pair<Variant, const char16_t*> cases[] = {
        {Variant::i2(1), u"a"}, {Variant::i4(2), u"b"},    {Variant::ui1(1), u"a"},
        {by_ref, u"b"},         {Variant::i2(3), u""},     {Variant::i2(4), u""},
        {Variant::i2(9), u""},  {Variant::str(u"1"), u""}, {Variant(), u""},
    };
    for (const auto& array : {looked_up, computed})
        for (const auto& [index, name] : cases) {
            Variant i = index;
            ComPtr<IDDItem> item;
            // A copy, since GetArrayElement takes a pointer to the interface pointer through
            // ref().
            ComPtr<IDDArray> a = array;
            EXPECT_EQ(host->kernel()->GetArrayElement(a.ref(), &i, item.put()), S_OK);
            EXPECT_EQ(name_of(item.get()), name) << "index vt " << index.vt;
        }
}

TEST_F(RefHost, CollectionMembersByExactName) {
    auto col = register_item<IDDItemCollection>(*host, CLSID_DDItemCollection, u"pv", KindCollection);
    register_item<IDDVariable>(*host, CLSID_DDVariable, u"units", KindVariable);
    auto members = create<IDDMemberList>(CLSID_DDMemberList);
    auto m = create<IDDMember>(CLSID_DDMember);
    check(m->put_Name(Bstr(u"DIGITAL_UNITS").get()));
    check(m->putref_Reference(make_ref(u"units", KindVariable).get()));
    check(members->Add(m.ref()));
    check(col->putref_Members(members.get()));

    Bstr held(u"DIGITAL_UNITS");
    Variant by_ref;
    by_ref.vt = VT_BYREF | VT_BSTR;
    by_ref.pbstrVal = held.ref();
    // Names match exactly, case included, whether passed as a BSTR or a BSTR by reference; an
    // integer finds nothing.
    const std::pair<Variant, const char16_t*> cases[] = {
        {Variant::str(u"DIGITAL_UNITS"), u"units"}, {by_ref, u"units"},    {Variant::str(u"digital_units"), u""},
        {Variant::str(u"DIGITAL_VALUE"), u""},      {Variant::i2(1), u""},
    };
    for (const auto& [name, expected] : cases) {
        Variant n = name;
        ComPtr<IDDItem> item;
        ComPtr<IDDItemCollection> c = col;
        EXPECT_EQ(host->kernel()->GetCollectionMember(c.ref(), &n, item.put()), S_OK);
        EXPECT_EQ(name_of(item.get()), expected);
    }
    ComPtr<IDDItemCollection> none;
    Variant n = Variant::str(u"DIGITAL_UNITS");
    ComPtr<IDDItem> item;
    // A null collection answers S_OK with no item.
    EXPECT_EQ(host->kernel()->GetCollectionMember(none.ref(), &n, item.put()), S_OK);
    EXPECT_FALSE(item);
}

TEST_F(RefHost, VariableValuesComeFromTheValueStore) {
    auto var = register_item<IDDVariable>(*host, CLSID_DDVariable, u"units", KindVariable);
    Variant v;
    // Empty until the value store holds a value for this name.
    ASSERT_EQ(var->get_Value(v.put()), S_OK);
    EXPECT_EQ(v.vt, VT_EMPTY);
    host->set_value(u"units", Variant::i4(1318));
    ASSERT_EQ(var->get_Value(v.put()), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 1318);
}

TEST_F(RefHost, BuiltinsCarryTheAbortChainOfOneRun) {
    register_item<IDDMethod>(*host, CLSID_DDMethod, u"abort_send", KindMethod);
    auto model = make_com<FakeDataModel>();
    // Removing return_to_normal drops only that entry and leaves both abort_send entries in the
    // order they were added.
    model->execute = [&](IKernel*, IComponentModel* cm, std::u16string_view, IDDItem** obj, VARIANT_BOOL) -> HRESULT {
        Bstr name(u"warning_message");
        ComPtr<IDDBuiltins> b;
        check(cm->GetBuiltins(obj, name.ref(), b.put()));
        ComPtr<IDDBuiltinsEx> ex;
        check(b->QueryInterface(IDDBuiltinsEx::iid, ex.put_void()));
        VARIANT_BOOL result = 0, aborted = 0;
        for (const char16_t* m : {u"abort_send", u"return_to_normal", u"abort_send", u"leave_fixed_current_mode"})
            check(b->AddAbortMethod(Bstr(m).get(), &result));
        check(b->RemoveAbortMethod(Bstr(u"return_to_normal").get(), &result));
        EXPECT_EQ(result, VARIANT_TRUE);
        check(b->get_Aborted(&aborted));
        EXPECT_EQ(aborted, VARIANT_FALSE);  // five steps so far; the sixth aborts
        EXPECT_EQ(b->SetAllResponseCodesAction(0), S_OK);
        check(b->get_Aborted(&aborted));
        EXPECT_EQ(aborted, VARIANT_TRUE);

        ComPtr<ICollection> list;
        check(b->get_AbortMethods(list.put()));
        LONG count = 0;
        check(list->Count(&count));
        std::u16string names;
        // Collection positions start at 1.
        for (LONG i = 1; i <= count; ++i) {
            Variant pos = Variant::i4(i), entry;
            check(list->Item(&pos, entry.put()));
            ComPtr<IDDItemRef> ref;
            check(entry.pdispVal->QueryInterface(IDDItemRef::iid, ref.put_void()));
            names += impl<ItemRef>(ref)->name.str() + u";";
            EXPECT_EQ(impl<ItemRef>(ref)->kind, KindMethod);
        }
        EXPECT_EQ(names, u"abort_send;abort_send;leave_fixed_current_mode;");
        ComPtr<IDDItemList> items;
        check(cm->get_Items(items.put()));
        Variant first = Variant::i4(1), entry;
        check(list->Item(&first, entry.put()));
        ComPtr<IDDItemRef> ref;
        check(entry.pdispVal->QueryInterface(IDDItemRef::iid, ref.put_void()));
        ComPtr<IDDItem> found;
        // abort_send is registered, so the first abort method's reference resolves in the item
        // list and the run answers S_OK.
        return items->Item(ref.ref(), found.put());
    };
    host->load(model.get());
    // Set before the run, so the sixth builtin step aborts.
    host->builtins().abort_after = 6;
    EXPECT_EQ(host->run_method(u"warning_message"), S_OK);

    // The next run has a fresh builtins object, which can withhold its second interface.
    EXPECT_TRUE(host->builtins().abort_methods.empty());
    // The next builtins object then refuses IDDBuiltinsEx.
    host->builtins().offer_ex = false;
    ComPtr<IDDBuiltins> b;
    ComPtr<IDDItem> none;
    Bstr name(u"x");
    ASSERT_EQ(host->component_model()->GetBuiltins(none.ref(), name.ref(), b.put()), S_OK);
    ComPtr<IDDBuiltinsEx> ex;
    EXPECT_EQ(b->QueryInterface(IDDBuiltinsEx::iid, ex.put_void()), E_NOINTERFACE);
    // ProcessAbort sets Aborted even on an object without the second interface.
    ASSERT_EQ(b->ProcessAbort(), S_OK);
    VARIANT_BOOL aborted = 0;
    ASSERT_EQ(b->get_Aborted(&aborted), S_OK);
    EXPECT_EQ(aborted, VARIANT_TRUE);
}

// Text before the first marker is the default; |xx| opens a part in language xx and parts of one
// language are joined in order. Example: "A;B|fr|Un;|de|Ein;|fr|Deux|de|Zwei" in fr gives "Un;"
// then "Deux". A language with no part gets the default, and "A|048B|de|C" in de drops B because
// |048 opens no German part.
TEST_F(RefHost, LocalizedTextsPickTheScriptsLanguage) {
    struct Case {
        const char* language;
        const char16_t* text;
        const char16_t* expected;
    };
    const Case cases[] = {
        {"en", u"A|fr|B|de|C|kt|D", u"A"},
        {"fr", u"A|fr|B|de|C|kt|D", u"B"},
        {"de", u"A|fr|B|de|C|kt|D", u"C"},
        {"kt", u"A|fr|B|de|C|kt|D", u"D"},
        {"kt", u"A|fr|B", u"A"},
        {"fr", u"Lab|de|De|fr|Fr", u"Fr"},
        {"de", u"", u""},
        {"fr", u"Yes;No|fr|Oui;Non", u"Oui;Non"},
        // A language split over several parts: read in turn.
        {"fr", u"A;B|fr|Un;|de|Ein;|fr|Deux|de|Zwei", u"Un;Deux"},
        {"de", u"A;B|fr|Un;|de|Ein;|fr|Deux|de|Zwei", u"Ein;Zwei"},
        {"en", u"A;B|fr|Un;|fr|Deux", u"A;B"},
        // "|049" opens a German part and "|033" a French one, the text at once after the digits.
        {"de", u"Factor (% per PSI).|049Faktor (%Änderung).|033Coefficient (%).", u"Faktor (%Änderung)."},
        {"fr", u"Factor (% per PSI).|049Faktor (%Änderung).|033Coefficient (%).", u"Coefficient (%)."},
        {"en", u"Factor (% per PSI).|049Faktor (%Änderung).|033Coefficient (%).", u"Factor (% per PSI)."},
        {"kt", u"A|049B|033C", u"A"},
        {"de", u"A|049B|de|C", u"BC"},
        {"de", u"A|048B|de|C", u"C"},
        {"fr", u"A|033", u""},
    };
    for (const Case& c : cases) {
        host->script().language = c.language;
        EXPECT_EQ(host->script().localized(c.text), c.expected) << c.language << " " << to_utf8(c.text);
    }
}

TEST_F(RefHost, BuiltinsValuesDeviceAndPlaceholders) {
    register_item<IDDVariable>(*host, CLSID_DDVariable, u"x", KindVariable);
    // Built directly over the host instead of through a run.
    auto b = make_com<Builtins>(*host);
    VARIANT_BOOL done = VARIANT_TRUE;
    // An unknown name assigns nothing (done false), has id 0 and reads as 0; x, the first
    // registered variable, has id 1.
    ASSERT_EQ(b->AssignFloat(Bstr(u"!Nothing!").get(), 1.0f, &done), S_OK);
    EXPECT_EQ(done, VARIANT_FALSE);
    ASSERT_EQ(b->AssignFloat(Bstr(u"x").get(), 1.5f, &done), S_OK);
    EXPECT_EQ(done, VARIANT_TRUE);
    DOUBLE f = 0;
    ASSERT_EQ(b->FVarValue(Bstr(u"x").get(), &f), S_OK);
    EXPECT_EQ(f, 1.5);
    SHORT id = -1, unknown = -1, i = -1;
    ASSERT_EQ(b->VarId(Bstr(u"x").get(), &id), S_OK);
    ASSERT_EQ(b->VarId(Bstr(u"!Nothing!").get(), &unknown), S_OK);
    ASSERT_EQ(b->IVarValue(Bstr(u"!Nothing!").get(), &i), S_OK);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(unknown, 0);
    EXPECT_EQ(i, 0);

    // The device: a command the package does not define answers 64 unless the script says.
    auto status = create<IDDStringBuffer>(CLSID_DDStringBuffer);
    auto more = create<IDDStringBuffer>(CLSID_DDStringBuffer);
    check(status->put_Size(3));
    check(more->put_Size(25));
    LONG result = 0;
    const auto bytes = [](const ComPtr<IDDStringBuffer>& buffer) { return impl<StringBuffer>(buffer)->value.str(); };
    // Command 7 has no definition, so the status comes back as 0x40 in its first byte and zeros
    // after.
    ASSERT_EQ(b->Send(7, status.ref(), &result), S_OK);
    EXPECT_EQ(bytes(status), std::u16string(u"\x40\0\0", 3));
    // A standing response for command 7 fills the first two status bytes.
    host->script().standing[7] = Response{5, 0x40};
    ASSERT_EQ(b->Send(7, status.ref(), &result), S_OK);
    EXPECT_EQ(bytes(status), std::u16string(u"\x05\x40\0", 3));
    // GetMoreStatus fills the 25-byte buffer from more_status, here byte 5, zeroes the status and
    // records 48 as the last command sent.
    host->script().every = Response{};
    host->script().more_status[5] = 0x11;
    ASSERT_EQ(b->GetMoreStatus(status.ref(), more.ref(), &result), S_OK);
    EXPECT_EQ(bytes(status), std::u16string(u"\0\0\0", 3));
    EXPECT_EQ(bytes(more).size(), 25u);
    EXPECT_EQ(bytes(more)[5], u'\x11');
    EXPECT_EQ(host->script().sent.back().number, 48);

    // A prompt fills %{name} from the locals and %n from the variables whose identifiers it gets.
    FLOAT low = 2.5f;
    ComPtr<ICollection> locals;
    check(CreateCollection(locals.put()));
    Variant item, key = Variant::str(u"low");
    item.vt = VT_BYREF | VT_R4;
    item.pfltVal = &low;
    check(locals->Add(&item, &key, nullptr, nullptr));
    check(b->SetLocals(locals.ref()));
    SAFEARRAY* ids = SafeArrayCreateVector(VT_I4, 0, 1);
    LONG zero = 0, first = id;
    check(SafeArrayPutElement(ids, &zero, &first));
    Variant vars;
    vars.vt = VT_BYREF | VT_ARRAY | VT_I4;
    // A by-reference array: vars points at ids, which the test still owns.
    vars.pparray = &ids;
    host->script().answers = {Answer::ok()};
    ASSERT_EQ(b->Acknowledge(Bstr(u"low %{low}, x %0, kt %{.b.low}").get(), &vars, &result), S_OK);
    EXPECT_EQ(host->script().shown.back().text, u"low 2.5, x 1.5, kt 2.5");
    EXPECT_EQ(host->script().shown.back().locals, std::vector<std::string>{"low=VT_BYREF|VT_R4 2.5"});
    // Only one answer was queued, so the second prompt runs out with kScriptExhausted.
    ASSERT_EQ(b->Acknowledge(Bstr(u"again").get(), &vars, &result), kScriptExhausted);
    EXPECT_TRUE(host->script().exhausted);
    // Drops the builtins' hold on the locals before ids, which vars pointed at, is destroyed.
    b->locals = nullptr;
    SafeArrayDestroy(ids);
}

// A value as a host shows it: by the label of its entry or of its set bits, in the language; a
// number in the display format; the number itself where neither serves; a text as it is.
TEST_F(RefHost, ShownValuesFollowTheVariablesType) {
    // Sets the entry's description and hands the entry back.
    const auto described = [](auto entry, std::u16string_view description) {
        entry->description = HostText(description);
        return entry;
    };
    // Enum entry 32 and bit entries 4 and 8, so the value 12 shows both bit labels joined by "; ".
    auto number = make_com<Variable>(*host), enumerated = make_com<Variable>(*host), bits = make_com<Variable>(*host);
    impl<VarType>(enumerated->type)->enum_entries[32] =
        ComPtr<IDDEnumEntry>(described(make_com<EnumEntry>(*host), u"degC|de|°C").get());
    auto& bit_entries = impl<VarType>(bits->type)->bit_entries;
    bit_entries[4] = ComPtr<IDDBitEnumEntry>(described(make_com<BitEnumEntry>(*host), u"A010: Failure").get());
    bit_entries[8] =
        ComPtr<IDDBitEnumEntry>(described(make_com<BitEnumEntry>(*host), u"A011: Low|de|A011: Niedrig").get());
    struct Case {
        const Variable* variable;
        const char16_t* format;
        Variant value;
        const char* language;
        const char16_t* expected;
    };
    // 33 and 16 have no entry and show as numbers; formats work with or without a leading %; a
    // format that cannot serve the value falls back to the number; a string shows as it is and an
    // empty value as "".
    const Case cases[] = {
        {enumerated.get(), u"", Variant::i4(32), "en", u"degC"},
        {enumerated.get(), u"", Variant::i4(32), "de", u"°C"},
        {enumerated.get(), u"", Variant::i4(33), "en", u"33"},
        {bits.get(), u"", Variant::i4(12), "en", u"A010: Failure; A011: Low"},
        {bits.get(), u"", Variant::i2(8), "de", u"A011: Niedrig"},
        {bits.get(), u"", Variant::i4(16), "en", u"16"},
        {number.get(), u"8.3f", Variant::r8(152.5), "en", u" 152.500"},
        {number.get(), u".2f", Variant::r4(0.5f), "en", u"0.50"},
        {number.get(), u"5d", Variant::i4(42), "en", u"   42"},
        {number.get(), u"x", Variant::i4(255), "en", u"ff"},
        {number.get(), u"%G", Variant::r4(0.85f), "en", u"0.85"},
        {number.get(), u"%G", Variant::r8(1234567.5), "en", u"1.23457E+06"},
        {number.get(), u"%G", Variant::i4(16777215), "en", u"16777215"},
        // No usable format: the number itself.
        {number.get(), u"d", Variant::r8(1.5), "en", u"1.5"},
        {number.get(), u"%s", Variant::i4(7), "en", u"7"},
        {number.get(), u"%n", Variant::i4(7), "en", u"7"},
        {number.get(), u"%999f", Variant::r8(1.5), "en", u"1.5"},
        {number.get(), u"#d", Variant::i4(3), "en", u"3"},
        {number.get(), u"8.3f", Variant::str(u"abc"), "en", u"abc"},
        {number.get(), u"8.3f", Variant(), "en", u""},
    };
    for (const Case& c : cases) {
        // The display format is set on the variable's type before each case.
        impl<VarType>(c.variable->type)->display_format = HostText(std::u16string_view(c.format));
        EXPECT_EQ(shown_value(*c.variable, c.value, c.language), c.expected) << to_utf8(c.format) << " " << c.language;
    }
}

// What the host's own callbacks throw fails the builtin (or the traced call) with the host's
// error info and never unwinds into the package.
TEST_F(RefHost, CallbacksThatThrowFailTheirBuiltin) {
    auto b = make_com<Builtins>(*host);
    Script& s = host->script();
    Variant vars = Variant::i2(0);
    LONG result = 0;
    // Expects kCallbackFailed and error info carrying the host as source and the given text.
    const auto failed_with = [](HRESULT hr, const char16_t* description) {
        Bstr source, text;
        GetErrorInfoText(source.put(), text.put());
        EXPECT_EQ(hr, kCallbackFailed);
        EXPECT_EQ(source.view(), u"RefHost");
        EXPECT_EQ(text.view(), description);
    };
    s.ask = [](const Shown&) -> std::optional<Answer> { throw std::runtime_error("not an answer: 'abc'"); };
    failed_with(b->Acknowledge(Bstr(u"a").get(), &vars, &result), u"not an answer: 'abc'");
    s.on_show = [](const Shown&) { throw std::runtime_error("cannot show"); };
    failed_with(b->PutMessage(Bstr(u"m").get(), &vars), u"cannot show");
    // A throw that is not a std::exception gets the generic text.
    s.on_send = [](const Sent&) { throw 7; };
    failed_with(b->SendCommand(3, &result), u"A callback of the host failed");
    host->error_log().on_log = [](std::u16string_view) { throw std::runtime_error("log full"); };
    Bstr message(u"m");
    failed_with(host->error_log().LogError(message.ref()), u"log full");
    // With tracing on, a sink that throws fails the traced call; tracing is then turned off again.
    host->set_trace_sink([](const std::string&) { throw std::runtime_error("trace closed"); });
    host->set_tracing(true);
    failed_with(b->SetLocals(nullptr), u"trace closed");
    host->set_tracing(false);
}

// A long run keeps only its last prompt and command; past its deadline every builtin fails.
TEST_F(RefHost, ARunKeepsNoRecordWhenAskedAndEndsAtItsDeadline) {
    auto b = make_com<Builtins>(*host);
    Script& s = host->script();
    // With keep_record off, three rounds of Delay and SendCommand leave one shown and one sent
    // entry.
    s.keep_record = false;
    s.default_answers = true;
    Variant vars = Variant::i2(0);
    LONG result = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(b->Delay(1, Bstr(u"wait").get(), &vars), S_OK);
        ASSERT_EQ(b->SendCommand(3, &result), S_OK);
    }
    EXPECT_EQ(s.shown.size(), 1u);
    EXPECT_EQ(s.shown.back().seconds, 1);
    EXPECT_EQ(s.sent.size(), 1u);
    // A deadline of now has passed by the next call, so every later builtin answers kRunTimedOut.
    s.deadline = std::chrono::steady_clock::now();
    EXPECT_EQ(b->SendCommand(3, &result), kRunTimedOut);
    EXPECT_EQ(b->Delay(1, Bstr(u"wait").get(), &vars), kRunTimedOut);
}

// Numbers from the user or the value store reach no undefined conversion: an index or an
// integer that does not fit fails with an overflow; a float takes a NaN or an infinity as it is.
TEST_F(RefHost, AnswersAndValuesConvertWithoutUndefinedCasts) {
    register_item<IDDVariable>(*host, CLSID_DDVariable, u"x", KindVariable);
    auto b = make_com<Builtins>(*host);
    Script& s = host->script();
    Variant vars = Variant::i2(0);
    LONG index = 0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN and 1e39 do not fit an index and fail with DISP_E_OVERFLOW; the third answer chooses
    // 1.
    s.answers = {Answer::enter(Variant::r8(nan)), Answer::enter(Variant::r8(1e39)), Answer::choose(1)};
    EXPECT_EQ(b->SelectFromList(Bstr(u"p").get(), &vars, Bstr(u"a;b").get(), &index), DISP_E_OVERFLOW);
    EXPECT_EQ(b->SelectFromList(Bstr(u"p").get(), &vars, Bstr(u"a;b").get(), &index), DISP_E_OVERFLOW);
    ASSERT_EQ(b->SelectFromList(Bstr(u"p").get(), &vars, Bstr(u"a;b").get(), &index), S_OK);
    EXPECT_EQ(index, 1);

    FLOAT f = 0;
    LONG l = 0;
    Variant single, whole;
    single.vt = VT_BYREF | VT_R4;
    single.pfltVal = &f;
    whole.vt = VT_BYREF | VT_I4;
    whole.plVal = &l;
    LONG result = 0;
    // A float local takes NaN as NaN and -1e39, beyond float range, as minus infinity; an integer
    // local takes 2.5 as 2, while 2147483648, one past the largest LONG, overflows.
    s.answers = {Answer::enter(Variant::r8(nan)), Answer::enter(Variant::r8(-1e39)), Answer::enter(Variant::r8(2.5)),
                 Answer::enter(Variant::r8(2147483648.0))};
    ASSERT_EQ(b->GetLocalVarValue(Bstr(u"v").get(), &vars, &single, &result), S_OK);
    EXPECT_TRUE(std::isnan(f));
    ASSERT_EQ(b->GetLocalVarValue(Bstr(u"v").get(), &vars, &single, &result), S_OK);
    EXPECT_EQ(f, -std::numeric_limits<FLOAT>::infinity());
    ASSERT_EQ(b->GetLocalVarValue(Bstr(u"v").get(), &vars, &whole, &result), S_OK);
    EXPECT_EQ(l, 2);
    EXPECT_EQ(b->GetLocalVarValue(Bstr(u"v").get(), &vars, &whole, &result), DISP_E_OVERFLOW);

    SHORT i = 0;
    host->set_value(u"x", Variant::r8(-3.7));
    // -3.7 becomes -3, truncated toward zero; 1e10, NaN and 40000, above the largest SHORT, fail
    // IntValue with DISP_E_OVERFLOW.
    ASSERT_EQ(b->IVarValue(Bstr(u"x").get(), &i), S_OK);
    EXPECT_EQ(i, -3);
    for (const Variant& v : {Variant::r8(1e10), Variant::r8(nan), Variant::i4(40000)}) {
        host->set_value(u"x", v);
        EXPECT_EQ(b->IntValue(Bstr(u"x").get(), &i), DISP_E_OVERFLOW);
    }
}

// What ended a run, as its builtins saw it: ProcessAbort after a refused command, or after a
// command the device took (the body's own end); an abort exit with no abort (a choice outside
// the list); the abort methods the exit read, once.
TEST_F(RefHost, BuiltinsTellWhatCausedTheAbortExit) {
    struct Case {
        const char* what;
        BYTE code;     // the device's answer to the command sent first
        bool process;  // ProcessAbort after it
        AbortCause cause;
    };
    // The device refuses code 16 and accepts 0; without ProcessAbort the exit counts as a choice
    // outside the list.
    const Case cases[] = {
        {"refused command", 16, true, AbortCause::Refusal},
        {"body's own end", 0, true, AbortCause::Body},
        {"choice outside the list", 0, false, AbortCause::Choice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh script for each case, so no state carries over between cases.
        host->script() = Script{};
        host->script().standing[3] = Response{c.code, 0};
        auto b = make_com<Builtins>(*host);
        LONG result = 0;
        VARIANT_BOOL done = 0;
        ASSERT_EQ(b->AddAbortMethod(Bstr(u"return_to_normal").get(), &done), S_OK);
        ASSERT_EQ(b->SendCommand(3, &result), S_OK);
        if (c.process) {
            ASSERT_EQ(b->ProcessAbort(), S_OK);
        }
        ComPtr<ICollection> list;
        // The abort methods are read twice with a removal between, yet the exit records
        // return_to_normal once, as the first reading saw it.
        ASSERT_EQ(b->get_AbortMethods(list.put()), S_OK);
        ASSERT_EQ(b->RemoveAbortMethod(Bstr(u"return_to_normal").get(), &done), S_OK);
        ASSERT_EQ(b->get_AbortMethods(list.put()), S_OK);
        EXPECT_EQ(host->script().run_end.cause, c.cause);
        EXPECT_EQ(host->script().run_end.abort_exit, std::vector<std::u16string>{u"return_to_normal"});
    }
}

TEST_F(RefHost, StringBufferBytes) {
    auto buf = create<IDDStringBuffer>(CLSID_DDStringBuffer);
    check(buf->put_Size(3));
    // Four characters are stored though the size is 3.
    check(buf->put_Value(Bstr(u"\x05"
                              u"AB"
                              u"C")
                             .get()));  // kept whole, whatever the Size
    // Index 4 reads the terminating 0; -1 is refused and leaves b at 0xEE.
    const std::pair<LONG, HRESULT> cases[] = {{0, S_OK}, {1, S_OK}, {2, S_OK},
                                              {3, S_OK}, {4, S_OK}, {-1, DISP_E_BADINDEX}};
    const BYTE bytes[] = {5, 'A', 'B', 'C', 0};
    for (auto [index, hr] : cases) {
        BYTE b = 0xEE;
        EXPECT_EQ(buf->get_Char(index, &b), hr) << index;
        EXPECT_EQ(b, hr == S_OK ? bytes[index] : 0xEE) << index;
    }
}

TEST_F(RefHost, TraceRendersArgumentsByType) {
    auto type = create<IDDVarType>(CLSID_DDFloatType);
    auto entry = create<IDDEnumEntry>(CLSID_DDEnumEntry);
    // Each put_MinValue is traced; set answers the latest trace line.
    auto set = [&](VARIANT v) {
        LONG zero = 0;
        check(type->put_MinValue(&zero, &v));
        return host->trace().back();
    };
    host->clear_trace();
    LONG n = 7;
    VARIANT by_ref;
    by_ref.vt = VT_BYREF | VT_I4;
    by_ref.plVal = &n;
    SAFEARRAY* ids = SafeArrayCreateVector(VT_I4, 0, 2);
    LONG i = 1, v = 42;
    SafeArrayPutElement(ids, &i, &v);
    VARIANT array;
    array.vt = VT_ARRAY | VT_I4;
    array.parray = ids;
    EXPECT_EQ(set(Variant::i2(1)), "IDDVarType.MinValue(0, VT_I2 1)");
    EXPECT_EQ(set(Variant::i4(16777215)), "IDDVarType.MinValue(0, VT_I4 16777215)");
    EXPECT_EQ(set(Variant::r8(0.1)), "IDDVarType.MinValue(0, VT_R8 0.1)");
    EXPECT_EQ(set(Variant()), "IDDVarType.MinValue(0, VT_EMPTY)");
    // Quotes, backslashes, CR and LF are escaped in the rendering.
    EXPECT_EQ(set(Variant::str(u"a\"b\\c\r\n")), "IDDVarType.MinValue(0, VT_BSTR \"a\\\"b\\\\c\\r\\n\")");
    EXPECT_EQ(set(by_ref), "IDDVarType.MinValue(0, VT_BYREF|VT_I4 7)");
    // Arrays are rendered element by element; element 0 was never stored.
    EXPECT_EQ(set(array), "IDDVarType.MinValue(0, VT_ARRAY|VT_I4 [0, 42])");
    SafeArrayDestroy(ids);
    // An object is rendered by its class name and creation number.
    EXPECT_EQ(set(Variant::dispatch(entry.get())), "IDDVarType.MinValue(0, VT_DISPATCH DDEnumEntry#1)");
    Bstr none;
    check(type->put_DisplayFormat(none.ref()));
    EXPECT_EQ(host->trace().back(), "IDDVarType.DisplayFormat(null)");
    check(type->put_DisplayFormat(Bstr(u"é%G").ref()));
    EXPECT_EQ(host->trace().back(), "IDDVarType.DisplayFormat(\"é%G\")");
}

// The fault counts only Label calls, so Help passes, the second Label fails and changes nothing,
// and the third is applied.
TEST_F(RefHost, InjectedFaultHitsTheNthCallOfAMemberAndDoesNothingElse) {
    auto var = create<IDDVariable>(CLSID_DDVariable);
    host->fail_call(2, E_ACCESSDENIED, "IDDVariable.Label");
    EXPECT_EQ(var->put_Help(Bstr(u"h").get()), S_OK);
    EXPECT_EQ(var->put_Label(Bstr(u"one").get()), S_OK);
    EXPECT_EQ(var->put_Label(Bstr(u"two").get()), E_ACCESSDENIED);
    EXPECT_EQ(var->put_Label(Bstr(u"three").get()), S_OK);
    EXPECT_EQ(impl<Variable>(var)->label.view(), u"three");

    const std::size_t alive = live_objects();
    // A failed creation leaves no object behind.
    host->fail_call(1, E_OUTOFMEMORY, "Create");
    ComPtr<IDDItemRef> ref;
    EXPECT_EQ(CoCreateInstance(CLSID_DDItemRef, nullptr, IDDItemRef::iid, ref.put_void()), E_OUTOFMEMORY);
    EXPECT_FALSE(ref);
    EXPECT_EQ(live_objects(), alive);
}

// An injected success code: the write is done and answers that code.
TEST_F(RefHost, InjectedSFalseLetsAWriteDoItsWorkAndAnswersIt) {
    auto var = create<IDDVariable>(CLSID_DDVariable);
    host->fail_call(1, S_FALSE, "IDDVariable.Label");
    EXPECT_EQ(var->put_Label(Bstr(u"one").get()), S_FALSE);
    EXPECT_EQ(impl<Variable>(var)->label.view(), u"one");
    LONG flag = HandlingRead;
    host->fail_call(1, S_FALSE, "IDDVariable.Handling");
    EXPECT_EQ(var->put_Handling(&flag, VARIANT_TRUE), S_FALSE);
    EXPECT_EQ(impl<Variable>(var)->handling.at(HandlingRead), VARIANT_TRUE);
    // The injected code is used once; the next write answers S_OK.
    EXPECT_EQ(var->put_Label(Bstr(u"two").get()), S_OK);
}

TEST_F(RefHost, TinyBuilderTracesEveryCallLineByLine) {
    host->clear_trace();
    ASSERT_EQ(tiny_builder(*host), S_OK);
    EXPECT_EQ(host->trace(), kTinyBuilderTrace) << host->trace_text();
}

TEST(RefHostSweep, TinyBuilderFailsCleanlyAtEveryCall) {
    // An empty problem list means each run with a failed call ended cleanly.
    const auto problems = sweep([](Host&) {}, tiny_builder, E_ACCESSDENIED);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(RefHostSweep, ReportsBuildersThatGoOnOrLeak) {
    struct Case {
        const char* what;
        HRESULT (*run)(Host&);
        const char* report;  // the start of a report expected
    };
    // The first builder ignores Help's failure and still answers S_OK from put_Label; the second
    // keeps an object in g_kept, left alive after a run with no failure.
    const Case cases[] = {
        {"a builder that ignores a failed call",
         [](Host&) {
             auto var = create<IDDVariable>(CLSID_DDVariable);
             var->put_Help(Bstr(u"h").get());
             return var->put_Label(Bstr(u"l").get());
         },
         "call 2 (IDDVariable.Help(\"h\")) failing: returned 0x00000000"},
        {"a builder that keeps an object",
         [](Host&) {
             g_kept = create<IDDMenuItem>(CLSID_DDMenuItem);
             return S_OK;
         },
         "clean run: 1 host objects left alive"},
    };
    for (const auto& c : cases) {
        const auto problems = sweep([](Host&) {},
                                    [&](Host& h) {
                                        try {
                                            return c.run(h);
                                        } catch (const ComError& e) {
                                            return e.hr;
                                        }
                                    });
        ASSERT_FALSE(problems.empty()) << c.what;
        // rfind with position 0 checks that the first report starts with the expected text.
        EXPECT_EQ(problems.front().rfind(c.report, 0), 0u) << c.what << ": " << joined(problems);
    }
    // Releases the object the second builder kept.
    g_kept = nullptr;
}

}  // namespace
