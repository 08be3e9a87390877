// The catalogue as the package registers it with the reference host. That each bound name
// reaches its own builder through the package is checked item by item by the fault sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/names.h"
#include "package_world.h"
#include "refhost/objects.h"
#include "refhost/sweep.h"
#include "shell/name_index.h"
#include "tests/support/host_test.h"

namespace {

using namespace refhost;
using Named = std::pair<LONG, std::u16string>;

// Readies the host for each test: its classes registered, tracing off and the package loaded.
// Tests call init_all themselves, or call one model member directly, and switch tracing on where
// they compare traces.
class Registration : public HostTest {
protected:
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        host->set_tracing(false);
        sweep::load_package(*host);
    }

    // The references on a list, each of which must be its item's own reference.
    std::vector<Named> listed(const RefList& list) const {
        std::vector<Named> out;
        for (const auto& entry : list.entries) {
            const auto* ref = impl<ItemRef>(entry);
            out.emplace_back(ref->kind, ref->name.str());
            // The item is looked up by the kind and name the reference holds, and it must hold
            // this very entry as its ref. A list that holds a copy, or another item's reference
            // under the same name, fails here.
            const Item* item = host->find(ref->kind, ref->name.view());
            EXPECT_TRUE(item && item->ref == entry) << to_utf8(ref->name.view()) << " is not its item's reference";
        }
        return out;
    }
};

// Pairs each catalogue name with one kind, keeping catalogue order, so the result compares element
// by element with listed().
std::vector<Named> named(LONG kind, std::span<const std::u16string_view> names) {
    std::vector<Named> out;
    for (std::u16string_view name : names) out.emplace_back(kind, name);
    return out;
}

// The command list must equal the command names in catalogue order. The relation list must hold
// the unit relations first and then the refresh relations appended after them, so two unit and
// three refresh relations make five entries in that order. No write-as-one relation is expected on
// it.
TEST_F(Registration, CommandListHoldsTheCommandsAndRelationListTheUnitThenTheRefreshRelations) {
    ASSERT_EQ(host->init_all(), S_OK);
    EXPECT_EQ(listed(host->commands()), named(KindCommand, catalogue::kCommandNames));
    auto relations = named(KindUnitRelation, catalogue::kUnitRelationNames);
    const auto refresh = named(KindRefreshRelation, catalogue::kRefreshRelationNames);
    relations.insert(relations.end(), refresh.begin(), refresh.end());
    EXPECT_EQ(listed(host->relations()), relations);
}

// Position of a name in the index that the dispatchers of that kind are built on.
template <const auto& Names>
std::size_t dispatch_position(std::u16string_view name) {
    // Built once for each name table. find returns the name's position in the index, and the test
    // below compares that position with the order of registration.
    static constexpr shell::NameIndex index(Names);
    return index.find(name);
}

// One row per kind: the catalogue's count of that kind and the position function of its dispatch
// index, so both the count and the order can be checked.
struct KindTable {
    LONG kind;
    std::size_t size;
    std::size_t (*position)(std::u16string_view);
};

const KindTable kKinds[] = {
    {KindVariable, catalogue::kVariableNames.size(), dispatch_position<catalogue::kVariableNames>},
    {KindCommand, catalogue::kCommandNames.size(), dispatch_position<catalogue::kCommandNames>},
    {KindMenu, catalogue::kMenuNames.size(), dispatch_position<catalogue::kMenuNames>},
    {KindEditDisplay, catalogue::kEditDisplayNames.size(), dispatch_position<catalogue::kEditDisplayNames>},
    {KindMethod, catalogue::kMethodNames.size(), dispatch_position<catalogue::kMethodNames>},
    {KindRefreshRelation, catalogue::kRefreshRelationNames.size(), dispatch_position<catalogue::kRefreshRelationNames>},
    {KindUnitRelation, catalogue::kUnitRelationNames.size(), dispatch_position<catalogue::kUnitRelationNames>},
    {KindWriteAsOneRelation, catalogue::kWriteAsOneRelationNames.size(),
     dispatch_position<catalogue::kWriteAsOneRelationNames>},
    {KindArray, catalogue::kArrayNames.size(), dispatch_position<catalogue::kArrayNames>},
    {KindCollection, catalogue::kCollectionNames.size(), dispatch_position<catalogue::kCollectionNames>},
};

TEST_F(Registration, TheNthRegisteredItemOfAKindIsTheNthNameItsDispatcherKnows) {
    ASSERT_EQ(host->init_all(), S_OK);
    std::map<LONG, std::vector<std::u16string>> registered;
    // Items are grouped by kind in the order of the host's item list, so within a kind the n-th
    // entry of a vector is the n-th item registered.
    for (const auto& entry : host->items().entries) {
        const auto* item = dynamic_cast<const Item*>(entry.get());
        ASSERT_TRUE(item);
        registered[item->kind()].push_back(item->name());
    }
    for (const KindTable& k : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(k.kind));
        const auto& names = registered[k.kind];
        // The counts must agree before positions are compared, or the index loop below would read
        // past one of the lists.
        ASSERT_EQ(names.size(), k.size);
        // The n-th registered name must sit at position n of its kind's dispatch index, so the
        // third variable registered must be found at position 2.
        for (std::size_t n = 0; n < names.size(); ++n) EXPECT_EQ(k.position(names[n]), n) << to_utf8(names[n]);
    }
    // Every kind of the table is already in the map, put there by operator[] above. So the sizes
    // agree only if no kind outside the table was registered.
    EXPECT_EQ(registered.size(), std::size(kKinds));
}

TEST_F(Registration, ItemsThatNothingIsBoundToAreComputedWithoutAHostCall) {
    ASSERT_EQ(host->init_all(), S_OK);
    std::set<Named> bound;
    // Only targets without a body count as bound. Every other item must compute to S_OK and leave
    // the call count where it was.
    for (const sweep::Target& t : sweep::bound_targets())
        if (!t.body) bound.emplace(t.kind, t.name);
    std::size_t unbound = 0;
    for (const auto& entry : host->items().entries) {
        const auto* item = dynamic_cast<const Item*>(entry.get());
        // Items that are bound are skipped. What remains must be computed by the package alone,
        // with no host call.
        if (bound.count({item->kind(), item->name()})) continue;
        ++unbound;
        const std::size_t before = host->calls();
        EXPECT_EQ(host->compute(item->kind(), item->name()), S_OK) << to_utf8(item->name());
        EXPECT_EQ(host->calls(), before) << to_utf8(item->name());
    }
    // Each item is either bound or counted as unbound, so the two add up to the item list's size.
    // A bound target with no registered item would make the sum larger.
    EXPECT_EQ(unbound + bound.size(), host->items().entries.size());
}

using VarMember = HRESULT (IDDDataModel::*)(IKernel*, IComponentModel*, BSTR*, IDDVariable**, IDDVariable**);

// One request of a variable member on the registered variable `object`, under `name`: the code,
// whether the answer is the object itself (or null), whether Obj kept it, and the host calls made.
struct VarRequest {
    HRESULT hr;
    bool answered_object;
    bool answered_null;
    bool obj_kept;
    std::vector<std::string> calls;
};

// Hands the member a reference to `object` of its own as Obj, and afterwards releases whatever Obj
// and the answer hold. That way the checks see exactly what the member left in each.
VarRequest request(Host& host, VarMember member, IDDVariable* object, std::u16string_view name) {
    // Clearing the trace first makes r.calls hold this request's host calls only.
    host.clear_trace();
    Bstr text(name);
    IDDVariable* obj = object;
    // Obj is an in/out reference that the member may release or replace, so it gets its own
    // reference. The Release at the end balances whatever is left there.
    obj->AddRef();
    IDDVariable* out = nullptr;
    VarRequest r{};
    r.hr = (host.model()->*member)(host.kernel(), host.component_model(), text.ref(), &obj, &out);
    // Compared by address before anything is released, so each flag records identity, not equal
    // content.
    r.answered_object = out == object;
    r.answered_null = out == nullptr;
    r.obj_kept = obj == object;
    r.calls = host.trace();
    if (out) out->Release();
    if (obj) obj->Release();
    return r;
}

// ComputeVarType hands its own arguments to ComputeVarAttrs of the same object: the variable is
// built attribute by attribute as ComputeVarAttrs builds it, and a name that no variable has
// leaves the object untouched.
TEST_F(Registration, ComputeVarTypeBuildsTheVariableExactlyAsComputeVarAttrs) {
    ASSERT_EQ(host->init_all(), S_OK);
    host->set_tracing(true);
    const struct {
        std::u16string_view object;  // the registered variable passed as Obj
        std::u16string_view name;    // the name requested
        bool builds;
    } cases[] = {
        {u"unique_device_type_code", u"unique_device_type_code", true},
        {u"units_code", u"units_code", true},
        {u"device_id", u"device_id", true},
        {u"units_code", u"Units_code", false},
        {u"units_code", u"root_menu", false},
        {u"units_code", u"", false},
    };
    // The same object and name go first through ComputeVarAttrs and then through ComputeVarType.
    // Both must return S_OK, keep Obj and answer with it, and their traces must agree call for
    // call.
    for (const auto& c : cases) {
        SCOPED_TRACE(to_utf8(c.name));
        auto* variable = host->find<Variable>(c.object);
        ASSERT_TRUE(variable);
        const VarRequest attrs = request(*host, &IDDDataModel::ComputeVarAttrs, variable, c.name);
        const VarRequest type = request(*host, &IDDDataModel::ComputeVarType, variable, c.name);
        for (const VarRequest* r : {&attrs, &type}) {
            EXPECT_EQ(r->hr, S_OK);
            EXPECT_TRUE(r->answered_object);
            EXPECT_TRUE(r->obj_kept);
        }
        EXPECT_EQ(type.calls, attrs.calls);
        // The exact names produce host calls. The name with changed case, a menu's name and the
        // empty name produce none, because no variable has them.
        EXPECT_EQ(!type.calls.empty(), c.builds);
    }
}

TEST_F(Registration, AFailureInsideComputeVarTypeReachesTheHostWithNoObject) {
    ASSERT_EQ(host->init_all(), S_OK);
    host->set_tracing(true);
    auto* variable = host->find<Variable>(u"device_id");
    ASSERT_TRUE(variable);
    // For n of 1, 3 and 6, the n-th host call fails. ComputeVarType must stop right at it: n calls
    // traced, which are the first n of a clean ComputeVarAttrs, a null answer, the injected code
    // and Obj still held.
    for (std::size_t n : {1u, 3u, 6u}) {
        SCOPED_TRACE(n);
        // The clean run is recorded before fail_call is armed, so that the failure falls only on
        // the ComputeVarType request that follows.
        const std::vector<std::string> clean =
            request(*host, &IDDDataModel::ComputeVarAttrs, variable, u"device_id").calls;
        host->fail_call(n, refhost::kInjected);
        const VarRequest type = request(*host, &IDDDataModel::ComputeVarType, variable, u"device_id");
        EXPECT_EQ(type.hr, refhost::kInjected);
        EXPECT_TRUE(type.answered_null);
        EXPECT_TRUE(type.obj_kept);
        // Exactly n calls means nothing at all is called after the failed one.
        ASSERT_EQ(type.calls.size(), n);
        EXPECT_TRUE(std::equal(type.calls.begin(), type.calls.end(), clean.begin()));
    }
}

// InitVariables is called alone, without init_all. The tenth IDDItemList.Add fails, and
// InitVariables must hand that failure back.
TEST_F(Registration, AFailureOnTheTenthItemListAddOfInitVariablesKeepsNineVariables) {
    host->set_tracing(true);
    host->fail_call(10, refhost::kInjected, "IDDItemList.Add");
    EXPECT_EQ(host->model()->InitVariables(host->component_model(), host->command_list(), host->relation_list()),
              refhost::kInjected);
    // The last traced call must be the failing Add itself, so InitVariables calls nothing after
    // the failure.
    EXPECT_EQ(host->trace().back(), "IDDItemList.Add(DDVariable#19)");
    // The nine Adds that succeeded stay on the list, which are the first nine catalogue variables,
    // and the tenth is not found.
    ASSERT_EQ(host->items().entries.size(), 9u);
    for (std::size_t n = 0; n < 9; ++n)
        EXPECT_TRUE(host->find(KindVariable, catalogue::kVariableNames[n])) << to_utf8(catalogue::kVariableNames[n]);
    EXPECT_FALSE(host->find(KindVariable, catalogue::kVariableNames[9]));
    // InitVariables leaves the command list empty when it fails.
    EXPECT_TRUE(host->commands().entries.empty());
}

}  // namespace
