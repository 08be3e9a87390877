/*
 * Tests the builders of status variables whose type is an index into one of the device's arrays.
 * The `arrays` helper installs fixture arrays with the element indexes below in a ReferenceWorld.
 * Each builder then runs on a variable of that world through the builder bound to its name, and
 * the test reads back the type, the installed list of valid indexes, the class flags, handling,
 * label and edit actions. The parameterized cases also run against the package's own data model,
 * where the package computes the arrays itself. Plain tests check each shape's exact call order,
 * an empty array, an array the kernel lacks and an `IDDValueList.Add` failure part way through the
 * list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "items/standard/device_variable_codes.h"
#include "items/standard/status_variables.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using Codes = std::vector<SHORT>;

// The element indexes of the arrays as the device defines them.
const Codes kTransmitterVariables(std::begin(device_variable_codes::kTransmitterVariables),
                                  std::end(device_variable_codes::kTransmitterVariables));
// Used for both pv_array and sv_array, so the primary and secondary builders must produce the same
// valid indexes.
const Codes kPv = {0, 1, 3, 5, 15, 16, 19, 20, 21, 22, 23, 26, 29, 32, 47, 53, 55, 56, 62, 91};
const Codes kTv = {0, 5, 16, 23, 26, 29, 62, 91};
// Every transmitter variable code except the last one.
const Codes kQv(kTransmitterVariables.begin(), kTransmitterVariables.end() - 1);
const Codes kAo = {1, 2};

// Fixture arrays with those indexes; every element refers to one collection.
void arrays(ReferenceWorld& w) {
    // The name each builder looks up, paired with the indexes its array gets; sv_array
    // deliberately shares kPv.
    const std::pair<const char16_t*, const Codes*> arrays[] = {
        {u"transmitter_variables", &kTransmitterVariables},
        {u"pv_array", &kPv},
        {u"sv_array", &kPv},
        {u"tv_array", &kTv},
        {u"qv_array", &kQv},
        {u"ao_array", &kAo},
    };
    for (const auto& [name, codes] : arrays) {
        std::vector<std::pair<SHORT, std::u16string>> elements;
        // Only the index varies; the description is the same for every element because these tests
        // compare indexes and their order, not descriptions.
        for (SHORT c : *codes) elements.emplace_back(c, u"element");
        w.array(name, elements);
    }
}

// What each kind of builder leaves behind: Assigned gives class 7 and a label, Unlabelled gives
// class 12 and a null label, Burst gives class 7 and a label and also sets handling flag 1 true.
enum Shape { Assigned, Unlabelled, Burst };

// One builder under test: the variable's name, the array it must index, the indexes that must
// become its valid values, its shape and the one edit action it must attach.
struct Case {
    const char* name;
    const char16_t* array;
    const Codes* valid;
    Shape shape;
    const char* editAction;  // "" where there is none
};
// Lets gtest print a case by its variable name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Fourteen builders in all; each `array` here must match a name installed by `arrays`.
const Case kCases[] = {
    {"transmitter_variable_code_1", u"transmitter_variables", &kTransmitterVariables, Unlabelled, ""},
    {"transmitter_variable_code_2", u"transmitter_variables", &kTransmitterVariables, Unlabelled, ""},
    {"transmitter_variable_code_3", u"transmitter_variables", &kTransmitterVariables, Unlabelled, ""},
    {"transmitter_variable_code_4", u"transmitter_variables", &kTransmitterVariables, Unlabelled, ""},
    {"primary_variable_code", u"pv_array", &kPv, Assigned, "must_send_pv"},
    {"secondary_variable_code", u"sv_array", &kPv, Assigned, "must_send_sv"},
    {"tertiary_variable_code", u"tv_array", &kTv, Assigned, "must_send_tv"},
    {"fourth_variable_code", u"qv_array", &kQv, Assigned, ""},
    {"transmitter_variable_code", u"transmitter_variables", &kTransmitterVariables, Unlabelled, ""},
    {"analog_output_code", u"ao_array", &kAo, Unlabelled, ""},
    {"burst_variable_code_1", u"qv_array", &kQv, Burst, ""},
    {"burst_variable_code_2", u"qv_array", &kQv, Burst, ""},
    {"burst_variable_code_3", u"qv_array", &kQv, Burst, ""},
    {"burst_variable_code_4", u"qv_array", &kQv, Burst, ""},
};

class IndexVariables : public ::testing::Test {
protected:
    // Every build needs the host's classes registered, so a failure here stops the test before any
    // build runs.
    void SetUp() override { ASSERT_EQ(host.register_classes(), S_OK); }
    // Runs the builder bound to `name` on `var` and turns any ComError thrown inside the boundary
    // into the returned HRESULT.
    HRESULT build(std::u16string_view name, Variable& var) {
        ComPtr<IDDVariable> obj(&var);
        return shell::boundary([&] {
            auto out = boundVariable(name)(ComPtr<IKernel>(host.kernel()),
                                           ComPtr<IComponentModel>(host.component_model()), obj.ref());
            // The builder has to hand back the very object it was given; any other object is
            // reported as E_UNEXPECTED.
            if (out.get() != &var) throw ComError{E_UNEXPECTED};
        });
    }
    // Reads the installed valid-index list as plain codes, in list order.
    static Codes validIndexes(const Variable& var) {
        Codes out;
        auto* list = impl<ValueList>(impl<VarType>(var.type)->valid_indexes);
        // With no list installed the result is {-1}, which no expected list contains. This keeps a
        // missing list distinct from an installed empty one, as the empty-array test needs.
        if (!list) return {Codes::value_type(-1)};
        for (const auto& v : list->entries) {
            // Every entry must be a 16-bit integer; otherwise the wrong field of the variant would
            // be read.
            EXPECT_EQ(v.vt, VT_I2);
            out.push_back(v.iVal);
        }
        return out;
    }
    // Declared before `world` because `world` is built from `host`, and members are constructed in
    // declaration order.
    Host host;
    ReferenceWorld world{host};
};

class IndexVariable : public IndexVariables, public ::testing::WithParamInterface<Case> {};

TEST_P(IndexVariable, ValidValuesAreItsArraysElementIndexesInOrder) {
    const Case& c = GetParam();
    arrays(world);
    auto& var = world.variable(from_utf8(c.name));
    // Flags 0 to 12 start out true, so the later check proves the builder clears every flag but
    // its own one.
    for (LONG i = 0; i <= 12; ++i) impl<VarClassSet>(var.class_set)->flags[i] = VARIANT_TRUE;
    // Handling starts at {0 true, 1 false}; only a Burst builder is expected to turn flag 1 on.
    var.handling = {{0, VARIANT_TRUE}, {1, VARIANT_FALSE}};
    ASSERT_EQ(build(from_utf8(c.name), var), S_OK);
    auto* type = impl<VarType>(var.type);
    EXPECT_EQ(type->kind, TypeIndex);
    EXPECT_EQ(type->size, 1);
    // Compared by identity: the type must point at the array object the host holds, not at a copy.
    EXPECT_EQ(type->indexed_array.get(), host.find<Array>(c.array)) << "the array's computed form";
    EXPECT_EQ(validIndexes(var), *c.valid);

    std::vector<LONG> classes;
    // Collects the numbers of the flags left set; exactly one should remain.
    for (auto [i, v] : impl<VarClassSet>(var.class_set)->flags)
        if (v) classes.push_back(i);
    EXPECT_EQ(classes, std::vector<LONG>{c.shape == Unlabelled ? 12 : 7});
    EXPECT_EQ(var.handling, c.shape == Burst ? (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}, {1, VARIANT_TRUE}})
                                             : (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}, {1, VARIANT_FALSE}}));
    // A label is set exactly when the shape is not Unlabelled.
    EXPECT_EQ(var.label.is_null(), c.shape == Unlabelled);

    std::vector<std::string> actions;
    // A null edit-action list simply leaves `actions` empty, which matches the cases with "".
    if (auto* list = impl<RefList>(var.edit_actions)) {
        for (const auto& r : list->entries) {
            EXPECT_EQ(impl<ItemRef>(r)->kind, KindMethod);
            actions.push_back(refName(r.get()));
        }
    }
    // `*c.editAction` is the first character, so the empty string means no action is expected.
    EXPECT_EQ(actions, *c.editAction ? std::vector<std::string>{c.editAction} : std::vector<std::string>{});
}

// Each build creates a new list even when the values are the same. After two builds the edit
// actions still hold one entry, so a rebuild replaces the list rather than appending to it.
TEST_P(IndexVariable, SecondBuildInstallsANewListWithTheSameValues) {
    const Case& c = GetParam();
    arrays(world);
    auto& var = world.variable(from_utf8(c.name));
    ASSERT_EQ(build(from_utf8(c.name), var), S_OK);
    const auto first = impl<VarType>(var.type)->valid_indexes;
    const auto firstActions = var.edit_actions;
    ASSERT_EQ(build(from_utf8(c.name), var), S_OK);
    EXPECT_NE(impl<VarType>(var.type)->valid_indexes, first);
    EXPECT_EQ(validIndexes(var), *c.valid);
    if (firstActions) {
        EXPECT_NE(var.edit_actions, firstActions);
        EXPECT_EQ(impl<RefList>(var.edit_actions)->entries.size(), 1u);
    }
}

// Against the package's own arrays: the valid values are the element indexes of the array as
// the package computes it.
TEST_P(IndexVariable, ValidValuesAreThoseOfThePackagesOwnArray) {
    // Objects still alive before the inner scope. They must be back to this count once the package
    // host is destroyed, so every object the build made is released.
    const std::size_t baseline = live_objects();
    {
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        host.load(make_com<shell::DDDataModel>().get());
        ASSERT_EQ(host.init_all(), S_OK);
        const Case& c = GetParam();
        // The array is computed first so its element list exists before the variable reads it.
        ASSERT_EQ(host.compute(KindArray, c.array), S_OK);
        Codes expected;
        for (const auto& e : impl<ArrayElementList>(host.find<Array>(c.array)->elements)->entries)
            expected.push_back(impl<ArrayElement>(e)->index);
        ASSERT_EQ(host.compute(KindVariable, from_utf8(c.name)), S_OK);
        EXPECT_EQ(validIndexes(*host.find<Variable>(from_utf8(c.name))), expected);
        // Also ties the package's arrays to the fixture constants, which keeps the other tests
        // honest.
        EXPECT_EQ(expected, *c.valid);
    }
    EXPECT_EQ(live_objects(), baseline);
}

INSTANTIATE_TEST_SUITE_P(StatusVariables, IndexVariable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndexVariables, EachShapeMakesItsCallsInItsOrder) {
    // Elements of 7, 3 and 7: the valid list must repeat this order and the duplicate exactly,
    // without sorting or removing anything.
    const Codes codes = {7, 3, 7};  // out of order, one index twice: taken as they stand
    std::vector<std::pair<SHORT, std::u16string>> elements;
    for (SHORT c : codes) elements.emplace_back(c, u"element");
    // The three arrays the four shaped builders refer to, all with the same elements.
    for (const char16_t* a : {u"transmitter_variables", u"pv_array", u"qv_array"}) world.array(a, elements);

    // One builder and the recipe that writes its expected calls into an ExpectedTrace.
    struct Shaped {
        const char16_t* name;
        std::function<void(ExpectedTrace&)> recipe;
    };
    const Shaped shapes[] = {
        {u"transmitter_variable_code_2",
         [&](ExpectedTrace& t) {
             t.help(
                 u"Index into Dynamic Variables Array- Is the second of an array of addresses, whose value "
                 u"identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La "
                 u"deuxième d'un groupe d'adresses, dont la valeur est fournie par le code de variable "
                 u"d'instrument.|de|Index in Aufstellung dynamischer Variablen- die zweite in einer Aufstellung "
                 u"von Adressen, deren Wert durch den Variablen Code erkannt wird.");
             t.indexType("transmitter_variables", codes);
             t.classes({12});
         }},
        {u"primary_variable_code",
         [&](ExpectedTrace& t) {
             t.help(
                 u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field "
                 u"Device dynamic variable has been mapped into the Primary Variable dynamic variable.|fr|Index "
                 u"primaire de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
                 u"d'instrument correspond la variable dynamique primaire.|de|Erster Index in der Aufstellung "
                 u"dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes "
                 u"eingetragen wurde als erste dynamische Variable.");
             t.label(u"PV is|fr|PV est|de|PV ist");
             t.classes({7});
             t.indexType("pv_array", codes);
             // `create` returns the number the trace gives the created object, which the later
             // call lines quote.
             const int list = t.create("DDRefList");
             const int ref = t.create("DDItemRef");
             t.call("IDDItemRef.Init(\"must_send_pv\", 4)");
             t.call("IDDRefList.Add(DDItemRef#" + std::to_string(ref) + ", 1, 0)");
             t.call("IDDVariable.EditActions(DDRefList#" + std::to_string(list) + ")");
         }},
        {u"fourth_variable_code",
         [&](ExpectedTrace& t) {
             t.help(
                 u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field "
                 u"Device dynamic variable has been mapped into the Fourth Variable dynamic variable.|fr|Index "
                 u"quatrième de groupe de variables dynamiques- Index indiquant à quelle variable dynamique "
                 u"d'instrument correspond la variable dynamique quatrième.|de|Vierter Index in der Aufstellung "
                 u"dynamischer Variablen- ein Indexort, der anzeigt welche dynamische Variable eines Feldgerätes "
                 u"eingetragen wurde als vierte dynamische Variable.");
             t.label(u"QV is|de|Variable 4|fr|QV est");
             t.classes({7});
             t.indexType("qv_array", codes);
         }},
        {u"burst_variable_code_3",
         [&](ExpectedTrace& t) {
             t.help(
                 u"Index into Dynamic Variables Array- Is the third of an array of addresses, whose value "
                 u"identified by the Field Device Variable Code.|fr|Index de groupe de variables dynamiques- La "
                 u"troisième d'un groupe d'adresses, dont la valeur est fournie par le code de variable "
                 u"d'instrument.|de|Index in Aufstellung dynamischer Variablen- die dritte in einer Aufstellung "
                 u"von Adressen, deren Wert durch den Variablen Code erkannt wird.");
             t.classes({7});
             t.handling({1, 0});
             t.indexType("qv_array", codes);
             t.label(u"Burst Var 3|fr|Variable rafale 3|de|Burst Var 3");
         }},
    };
    for (const Shaped& s : shapes) {
        SCOPED_TRACE(to_utf8(s.name));
        auto& var = world.variable(s.name);
        // Clears the trace so that only this build's calls are compared.
        host.clear_trace();
        ASSERT_EQ(build(s.name, var), S_OK);
        ExpectedTrace expected;
        s.recipe(expected);
        // Both sides pass through the same `joinedWithoutNumbers`, so the comparison covers the
        // order and text of the calls.
        EXPECT_EQ(joinedWithoutNumbers(packageCalls(host)), joinedWithoutNumbers(expected.lines));
        EXPECT_EQ(validIndexes(var), codes);
    }
}

// An array with no elements still gets a list installed, non-null and empty, and the build
// succeeds.
TEST_F(IndexVariables, AnArrayWithoutElementsLeavesAnEmptyListInstalled) {
    world.array(u"ao_array", {});
    auto& var = world.variable(u"analog_output_code");
    ASSERT_EQ(build(u"analog_output_code", var), S_OK);
    ASSERT_NE(impl<VarType>(var.type)->valid_indexes, nullptr);
    EXPECT_EQ(validIndexes(var), Codes{});
}

// No array was installed, so the array lookup fails. The index kind is already set by then, while
// the indexed array and the edit actions are never set.
TEST_F(IndexVariables, AnArrayTheKernelDoesNotKnowEndsTheBuildWithEPointer) {
    auto& var = world.variable(u"tertiary_variable_code");
    EXPECT_EQ(build(u"tertiary_variable_code", var), E_POINTER);
    EXPECT_EQ(impl<VarType>(var.type)->kind, TypeIndex);
    EXPECT_EQ(impl<VarType>(var.type)->indexed_array, nullptr);
    EXPECT_EQ(var.edit_actions, nullptr);
}

// The fourth `IDDValueList.Add` fails. The first three tertiary indexes (0, 5, 16) stay in the
// installed list, the build returns that same HRESULT unchanged, and no edit action is attached.
TEST_F(IndexVariables, AFailureInTheLoopLeavesThePartlyFilledListInstalled) {
    arrays(world);
    auto& var = world.variable(u"tertiary_variable_code");
    host.fail_call(4, hresult(0x8004ABCDu), "IDDValueList.Add");
    EXPECT_EQ(build(u"tertiary_variable_code", var), hresult(0x8004ABCDu));
    EXPECT_EQ(validIndexes(var), (Codes{0, 5, 16}));
    EXPECT_EQ(var.edit_actions, nullptr);
}

}  // namespace
