/*
 * Checks how array recipes build their element lists. A hand-written sample recipe is built
 * against a small world, and the package's transmitter arrays are checked against the full package
 * or against a world the test lays out so that lookups can fail. `build` runs an `arrayBuilder` on
 * a host that records package calls and logged messages. `elementsOf` then flattens the installed
 * list into `Element` values, which are compared whole. The fixtures stack up: `ArrayWorld` gives
 * registered classes, a `ReferenceWorld` and a fresh array, and `ArrayRecipe` and
 * `CandidatesAgainstAWorld` add items on top. Expected failure messages are derived from a line
 * and column through `nothingAt`.
 */
#include "items/variables/transmitter_arrays/transmitter_arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>

#include "items/recipes/array.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "tests/support/package_test.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// An element as the host holds it.
struct Element {
    SHORT index;
    std::string description, help;
    std::string reference;  // the name, "(none)" when unset
    LONG kind = -1;         // of the reference
    // Defaulted equality compares all five fields, so a wrong kind fails a check as surely as a
    // wrong name; `PrintTo` makes gtest show the element readably on failure.
    friend bool operator==(const Element&, const Element&) = default;
    friend void PrintTo(const Element& e, std::ostream* os) {
        *os << e.index << " \"" << e.description << "\" help \"" << e.help << "\" -> " << e.reference << " kind "
            << e.kind;
    }
};

// Walks the installed list in order, converting description and help to UTF-8 and naming each
// reference with `refName`; kind is read from the `ItemRef` when there is one and is -1 otherwise,
// which is how "(none)" elements get kind -1.
std::vector<Element> elementsOf(const refhost::Array& array) {
    std::vector<Element> out;
    auto* list = impl<ArrayElementList>(array.elements);
    // An array whose list was never installed yields an empty vector rather than a dereference,
    // which the null-array test relies on.
    if (!list) return out;
    for (const auto& e : list->entries) {
        auto* element = impl<refhost::ArrayElement>(e);
        auto* ref = impl<ItemRef>(element->reference);
        out.push_back({element->index, to_utf8(element->description.get()), to_utf8(element->help.get()),
                       refName(element->reference.get()), ref ? ref->kind : -1});
    }
    return out;
}

// Keeps only the indexes, in list order, so tests can check which codes were built and in what
// order, apart from their references.
std::vector<SHORT> indexesOf(const std::vector<Element>& elements) {
    std::vector<SHORT> out;
    for (const Element& e : elements) out.push_back(e.index);
    return out;
}

std::vector<std::string> messagesOf(const Host& host) { return loggedMessages(host); }

// The message of a reference at that line and column of the device's variable file.
std::string nothingAt(int line, int column) {
    char text[96];
    std::snprintf(text, sizeof text, "C:/dd/orvik/orvikvar_r7.dd:%4d,%3d: reference evaluates to Nothing", line,
                  column);
    return text;
}

// ---------------------------------------------------------------------------------------
// The recipe.

constexpr ArrayElementDef kSample[] = {
    namedElement(3, u"Three|de|Drei", u"coll_a"),
    elementOf(5, u"Five", u"other", {.constant = 7}, u"five: Nothing"),
    elementOf(6, u"", u"other", {.variable = u"code"}, u"six: Nothing"),
    namedElement(-2, u"Var", u"var_b", KindVariable),
};
// Both definitions share the same four elements and differ only in the label, so a test can see
// that a label is set only when one is given.
constexpr ArrayDef kLabelled{.label = u"Sample|fr|Exemple", .elements = kSample};
constexpr ArrayDef kUnlabelled{.elements = kSample};

// An array object of a host whose world the test lays out.
class ArrayWorld : public HostTest {
protected:
    // Classes must be registered before any host object is made; ASSERT_EQ stops SetUp, and so the
    // test, when registration fails.
    void SetUp() override {
        ASSERT_EQ(host->register_classes(), S_OK);
        world = std::make_unique<ReferenceWorld>(*host);
        array = make_com<refhost::Array>(*host);
    }
    // The array and world are dropped, in reverse order of creation, before the base TearDown
    // runs.
    void TearDown() override {
        array = nullptr;
        world.reset();
        HostTest::TearDown();
    }
    std::unique_ptr<ReferenceWorld> world;
    ComPtr<refhost::Array> array;
};

class ArrayRecipe : public ArrayWorld {
protected:
    // `target` is the collection that both elements 7 and 9 of `other` reference; `code` is
    // created with no value, so each test sets it or leaves it empty as it needs.
    void SetUp() override {
        ArrayWorld::SetUp();
        world->collection(u"target", {});
        world->array(u"other", {{7, u"target"}, {9, u"target"}});
        world->variable(u"code");
    }
};

// The trace fixes the order: label, then a new list created and installed, then for each element
// its index, reference (only when resolved), description and help, and last a fresh `Elements()`
// fetch and `Add`.
TEST_F(ArrayRecipe, LabelThenANewListThenEachElementInItsOrderOfSetters) {
    host->set_value(u"code", Variant::i4(8));
    ASSERT_EQ(build(*host, arrayBuilder<kLabelled>, *array), S_OK);
    const std::vector<std::string> expected = {
        "IDDArray.Label(\"Sample|fr|Exemple\")",
        "Create(DDArrayElementList)#1",
        "IDDArray.Elements(DDArrayElementList#1)",
        // named item: nothing looked up
        "Create(DDArrayElement)#2",
        "IDDArrayElement.Index(3)",
        "Create(DDItemRef)#3",
        "IDDItemRef.Init(\"coll_a\", 9)",
        "IDDArrayElement.Reference(DDItemRef#3)",
        "IDDArrayElement.Description(\"Three|de|Drei\")",
        "IDDArrayElement.Help(\"\")",
        "IDDArray.Elements()",
        "IDDArrayElementList.Add(DDArrayElement#2, 0, 0)",
        // an element of another array by a constant, found: its reference, no kind read
        "Create(DDArrayElement)#4",
        "IDDArrayElement.Index(5)",
        "Create(DDItemRef)#5",
        "IDDItemRef.Init(\"other\", 8)",
        "IKernel.GetArray(DDItemRef#5)",
        "> ComputeArrayAttrs(\"other\")",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 7)",
        "IDDItem.ItemRef()",
        "IDDArrayElement.Reference(DDItemRef#7)",
        "IDDArrayElement.Description(\"Five\")",
        "IDDArrayElement.Help(\"\")",
        "IDDArray.Elements()",
        "IDDArrayElementList.Add(DDArrayElement#4, 0, 0)",
        // by a variable's value, passed on unchanged, not found: one report, no reference
        "Create(DDArrayElement)#8",
        "IDDArrayElement.Index(6)",
        "Create(DDItemRef)#9",
        "IDDItemRef.Init(\"other\", 8)",
        "IKernel.GetArray(DDItemRef#9)",
        "IDDArray.Item()",
        "Create(DDItemRef)#10",
        "IDDItemRef.Init(\"code\", 0)",
        "IKernel.GetVariable(DDItemRef#10)",
        "> ComputeVarAttrs(\"code\")",
        "IDDVariable.Value()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I4 8)",
        "IComponentModel.ErrorLog()",
        "IDDErrorLog.LogError(\"six: Nothing\")",
        "IDDArrayElement.Description(\"\")",
        "IDDArrayElement.Help(\"\")",
        "IDDArray.Elements()",
        "IDDArrayElementList.Add(DDArrayElement#8, 0, 0)",
        // a variable named directly
        "Create(DDArrayElement)#11",
        "IDDArrayElement.Index(-2)",
        "Create(DDItemRef)#12",
        "IDDItemRef.Init(\"var_b\", 0)",
        "IDDArrayElement.Reference(DDItemRef#12)",
        "IDDArrayElement.Description(\"Var\")",
        "IDDArrayElement.Help(\"\")",
        "IDDArray.Elements()",
        "IDDArrayElementList.Add(DDArrayElement#11, 0, 0)",
    };
    // Lines beginning with ">" are nested calls; the expected list is passed through
    // `withoutNested` before it is compared with the recorded calls.
    EXPECT_EQ(packageCalls(*host), withoutNested(expected));
    EXPECT_EQ(to_utf8(array->label.get()), "Sample|fr|Exemple");
    // Element 5 resolves to `target` because constant 7 picks the element of `other` that
    // references it; element 6, with `code` at 8, finds no element 8 in `other`, so it has no
    // reference and kind -1.
    const std::vector<Element> elements = {
        {3, "Three|de|Drei", "", "coll_a", KindCollection},
        {5, "Five", "", "target", KindCollection},
        {6, "", "", "(none)", -1},
        {-2, "Var", "", "var_b", KindVariable},
    };
    EXPECT_EQ(elementsOf(*array), elements);
    EXPECT_EQ(messagesOf(*host), std::vector<std::string>{"six: Nothing"});
}

// With `code` unset the first build logs "six: Nothing"; after `code` is set to 9, which `other`
// holds, the second build resolves element 6 and logs nothing, so exactly one message remains.
TEST_F(ArrayRecipe, EachBuildInstallsANewListAndResolvesAfresh) {
    ASSERT_EQ(build(*host, arrayBuilder<kUnlabelled>, *array), S_OK);
    const auto first = array->elements;
    EXPECT_EQ(elementsOf(*array)[2].reference, "(none)") << "an empty value is no index";
    EXPECT_FALSE(array->label.get()) << "no label set";

    host->set_value(u"code", Variant::i2(9));
    ASSERT_EQ(build(*host, arrayBuilder<kUnlabelled>, *array), S_OK);
    // A changed pointer and still four indexes show that each build installs a new list rather
    // than appending to the old one.
    EXPECT_NE(array->elements, first);
    EXPECT_EQ(indexesOf(elementsOf(*array)), (std::vector<SHORT>{3, 5, 6, -2}));
    EXPECT_EQ(elementsOf(*array)[2].reference, "target");
    EXPECT_EQ(messagesOf(*host), std::vector<std::string>{"six: Nothing"}) << "the second build finds it";
}

// The injected failure on `Add` leaves only element 3 appended, and its HRESULT is what `build`
// returns, so later elements are never reached.
TEST_F(ArrayRecipe, AFailedHostCallEndsTheBuildWithTheElementsAppendedSoFar) {
    host->fail_call(2, hresult(0x8004ABCDu), "IDDArrayElementList.Add");
    EXPECT_EQ(build(*host, arrayBuilder<kUnlabelled>, *array), hresult(0x8004ABCDu));
    EXPECT_EQ(indexesOf(elementsOf(*array)), std::vector<SHORT>{3});
}

// This element names an array the world does not hold, so the kernel's array lookup gives nothing.
constexpr ArrayElementDef kOfNoArray[] = {elementOf(1, u"", u"no_such_array", {.constant = 1}, u"x")};
constexpr ArrayDef kWithoutItsArray{.elements = kOfNoArray};

// Unlike an element that is not found, which logs and goes on, a null array ends the build with
// E_POINTER, appending no element and logging no message.
TEST_F(ArrayRecipe, ANullArrayFromTheKernelEndsTheBuildWithEPointer) {
    EXPECT_EQ(build(*host, arrayBuilder<kWithoutItsArray>, *array), E_POINTER);
    EXPECT_TRUE(elementsOf(*array).empty());
    EXPECT_TRUE(host->error_log().messages.empty());
}

// ---------------------------------------------------------------------------------------
// The arrays of device variables, dynamic variables and analog outputs.

// Code, collection of `transmitter_variables`, and that of `transmitter_variables_1` where
// it differs.
struct DeviceVariable {
    SHORT code;
    std::string collection, second{};
};
// The table's order is the element order expected in both transmitter-variable arrays; it has 45
// entries, 19 of which carry a second name.
const DeviceVariable kDeviceVariables[] = {
    {0, "mass_flow", "mass_flow_sv"},
    {1, "temperature", "temperature_sv"},
    {2, "mass_total"},
    {3, "density", "density_sv"},
    {4, "mass_inventory"},
    {5, "vol_flow", "vol_flow_sv"},
    {6, "volume_total"},
    {7, "volume_inventory"},
    {15, "api_density", "api_density_sv"},
    {16, "api_volume_flow", "api_volume_flow_sv"},
    {17, "api_volume_total"},
    {18, "api_volume_inventory"},
    {19, "api_avg_density", "api_avg_density_sv"},
    {20, "api_avg_temperature", "api_avg_temperature_sv"},
    {21, "ed_dens_ref", "ed_dens_ref_sv"},
    {22, "ed_dens_sgu", "ed_dens_sgu_sv"},
    {23, "ed_std_volume_flow", "ed_std_volume_flow_sv"},
    {24, "ed_std_volume_total"},
    {25, "ed_std_volume_inventory"},
    {26, "ed_net_mas_flow", "ed_net_mas_flow_sv"},
    {27, "ed_net_mas_total"},
    {28, "ed_net_mas_inventory"},
    {29, "ed_net_volume_flow", "ed_net_volume_flow_sv"},
    {30, "ed_net_volume_total"},
    {31, "ed_net_volume_inventory"},
    {32, "ed_conc", "ed_conc_sv"},
    {33, "api_ctl_collection"},
    {46, "tube_freq_collection"},
    {47, "drive", "drive_sv"},
    {48, "case_temp_collection"},
    {49, "tube_amplitude_L_collection"},
    {50, "tube_amplitude_R_collection"},
    {51, "board_temp_brovan_collection"},
    {53, "pressure", "pressure_sv"},
    {55, "ext_temperature"},
    {56, "ed_dens_baume", "ed_dens_baume_sv"},
    {62, "gas_Standard_Volume_Flow", "gas_Standard_Volume_Flow_SV"},
    {63, "gas_Standard_Volume_Total"},
    {64, "gas_Standard_Volume_Inventory"},
    {69, "live_Zero", "live_Zero_SV"},
    {91, "fi_flow_rate"},
    {92, "fi_total"},
    {93, "fi_inventory"},
    {94, "fi_input_freq_collection"},
    {251, "none_collection"},
};

// Built once on first call from the table and keyed by code; the function-local static makes that
// initialization lazy and thread-safe.
const std::map<SHORT, DeviceVariable>& deviceVariables() {
    static const auto byCode = [] {
        std::map<SHORT, DeviceVariable> m;
        for (const auto& v : kDeviceVariables) m[v.code] = v;
        return m;
    }();
    return byCode;
}

// A candidate array: its codes in order, the line of its first element's message (one line
// per element), and its message columns where they are not 33.
struct CandidateCase {
    const char* name;
    shell::ArrayBuilder builder;
    std::vector<SHORT> codes;
    int firstLine;
    // Only codes whose message column is not 33 appear here; `messageOf` falls back to 33 for the
    // rest.
    std::map<SHORT, int> columns{};
};
void PrintTo(const CandidateCase& c, std::ostream* os) { *os << c.name; }

// pv and sv share these 20 codes; qv has 44 and event_variables 37, and the position of a code in
// its list also fixes its message line.
const std::vector<SHORT> kPvCodes = {0, 1, 3, 5, 15, 16, 19, 20, 21, 22, 23, 26, 29, 32, 47, 53, 55, 56, 62, 91};
const std::vector<SHORT> kQvCodes = {0,  1,  2,  3,  4,  5,  6,  7,  15, 16, 17, 18, 19, 20, 21,
                                     22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 46, 47, 48,
                                     49, 50, 51, 53, 55, 56, 62, 63, 64, 69, 91, 92, 93, 94};
const std::vector<SHORT> kEventCodes = {0,  1,  2,  3,  4,  5,  6,  7,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                        26, 27, 28, 29, 30, 31, 32, 33, 46, 47, 48, 49, 50, 51, 53, 55, 56, 251};

const CandidateCase kCandidates[] = {
    {"pv_array", arrayBuilder<transmitter_arrays::pv_array>, kPvCodes, 5119},
    {"sv_array", arrayBuilder<transmitter_arrays::sv_array>, kPvCodes, 5146},
    {"tv_array", arrayBuilder<transmitter_arrays::tv_array>, {0, 5, 16, 23, 26, 29, 62, 91}, 5173},
    {"qv_array", arrayBuilder<transmitter_arrays::qv_array>, kQvCodes, 5188},
    {"event_variables",
     arrayBuilder<transmitter_arrays::event_variables>,
     kEventCodes,
     5241,
     {{15, 36}, {16, 36}, {17, 36}, {18, 36}, {19, 36}, {20, 36}, {251, 34}}},
};

std::string messageOf(const CandidateCase& c, std::size_t position) {
    const SHORT code = c.codes[position];
    return nothingAt(c.firstLine + int(position), c.columns.contains(code) ? c.columns.at(code) : 33);
}

// The package in the host, every item registered, tracing off.
class PackageArrays : public PackageTest {
protected:
    // Tracing is switched off because these tests check only the built elements and the logged
    // messages.
    void SetUp() override {
        PackageTest::SetUp();
        host->set_tracing(false);
    }
    // The registered array computed as the host computes it.
    refhost::Array& computed(std::u16string_view name) {
        // EXPECT_EQ rather than ASSERT_EQ lets a failed compute still report its name and go on to
        // the lookup.
        EXPECT_EQ(host->compute(KindArray, name), S_OK) << to_utf8(name);
        return *host->find<refhost::Array>(name);
    }
    // Keyed by index so a candidate's element can be matched to the element under the same code; a
    // repeated index would keep the last one.
    std::map<SHORT, Element> transmitterVariables() {
        std::map<SHORT, Element> byCode;
        for (const Element& e : elementsOf(computed(u"transmitter_variables"))) byCode[e.index] = e;
        return byCode;
    }
};

TEST_F(PackageArrays, TransmitterVariablesNameEachCodesCollectionAndTheTwinDiffersAtNineteenCodes) {
    const auto first = elementsOf(computed(u"transmitter_variables"));
    const auto second = elementsOf(computed(u"transmitter_variables_1"));
    ASSERT_EQ(first.size(), std::size(kDeviceVariables));
    ASSERT_EQ(second.size(), std::size(kDeviceVariables));
    int differing = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const DeviceVariable& v = kDeviceVariables[i];
        // Both arrays must follow the table order exactly, and the twin must carry the first
        // array's descriptions, taking its own collection only where the table gives one.
        EXPECT_EQ(first[i], (Element{v.code, first[i].description, "", v.collection, KindCollection}));
        EXPECT_EQ(second[i], (Element{v.code, first[i].description, "", v.second.empty() ? v.collection : v.second,
                                      KindCollection}));
        differing += !v.second.empty();
    }
    EXPECT_EQ(differing, 19);
    const std::map<SHORT, std::string> descriptions = {
        {0, "Mass flo|fr|Débit massique|de|Massefluß"},
        {4, "Mass inventory|fr|Total gén en masse|de|Ges.zählg. Masse|kt|situryou innbenntori-"},
        {33, "CTL"},
        {47, "Drive Gain|de|Antrieb|fr|Tension d'excitation"},
        {48, "Meter Temp: Vorrel-Series|de|Gehäusetemp.: Vorrel-Serie|fr|Temp boît. Série Vorrel"},
        {49, "LPO|fr|Det G"},
        {62, "Gas Vol flo|de|Gas Vol Durchfl|fr|Débit vol gaz"},
        {251, "None|fr|Néant|de|Kein|kt|nasi"},
    };
    // Only a sample of codes has its description pinned; the rest are checked only for agreement
    // between the two arrays.
    for (const Element& e : first) {
        if (descriptions.contains(e.index)) {
            EXPECT_EQ(e.description, descriptions.at(e.index)) << e.index;
        }
    }
    EXPECT_TRUE(host->error_log().messages.empty());
}

class Candidates : public PackageArrays, public ::testing::WithParamInterface<CandidateCase> {};

// Every element must equal the one `transmitter_variables` holds under its code, description and
// kind included, so the reference is always the first collection and never the "_sv" name.
TEST_P(Candidates, EachCodeIsWhatTransmitterVariablesHoldsUnderItWithItsDescription) {
    const CandidateCase& c = GetParam();
    const auto expectedFrom = transmitterVariables();
    const auto elements = elementsOf(computed(from_utf8(c.name)));
    EXPECT_EQ(indexesOf(elements), c.codes);
    for (const Element& e : elements) {
        ASSERT_TRUE(expectedFrom.contains(e.index)) << e.index;
        EXPECT_EQ(e, expectedFrom.at(e.index));
        EXPECT_EQ(e.reference, deviceVariables().at(e.index).collection);
    }
    EXPECT_TRUE(host->error_log().messages.empty());
}

// Naming each instance after its case gives readable test names such as pv_array.
INSTANTIATE_TEST_SUITE_P(Arrays, Candidates, ::testing::ValuesIn(kCandidates),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Elements whose reference finds nothing, on a world of the test's own.

class CandidatesAgainstAWorld : public ArrayWorld, public ::testing::WithParamInterface<CandidateCase> {
protected:
    // `transmitter_variables` with every code of the table except those given, each naming
    // a registered collection.
    void transmitterVariablesWithout(std::initializer_list<SHORT> missing) {
        // The array is created empty and its list filled directly; every collection is registered,
        // even for a missing code, so only the array-element lookup can fail.
        auto& tv = world->array(u"transmitter_variables", {});
        auto* list = impl<ArrayElementList>(tv.elements);
        for (const DeviceVariable& v : kDeviceVariables) {
            world->collection(from_utf8(v.collection), {});
            if (std::ranges::find(missing, v.code) != missing.end()) continue;
            auto element = make_com<refhost::ArrayElement>(*host);
            element->index = v.code;
            auto ref = make_com<ItemRef>(*host);
            ref->name = Bstr(from_utf8(v.collection));
            ref->kind = KindCollection;
            element->reference = ComPtr<IDDItemRef>(ref.get());
            list->entries.emplace_back(element.get());
        }
    }
};

// With `transmitter_variables` empty every lookup fails, yet each element keeps its index and a
// non-empty description and logs its own line, in element order.
TEST_P(CandidatesAgainstAWorld, NoCodeFoundGivesEveryElementWithoutReferenceAndOneMessageEachInOrder) {
    const CandidateCase& c = GetParam();
    world->array(u"transmitter_variables", {});
    ASSERT_EQ(build(*host, c.builder, *array), S_OK);
    const auto elements = elementsOf(*array);
    EXPECT_EQ(indexesOf(elements), c.codes);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].reference, "(none)");
        EXPECT_EQ(elements[i].help, "");
        EXPECT_FALSE(elements[i].description.empty());
        expected.push_back(messageOf(c, i));
    }
    EXPECT_EQ(messagesOf(*host), expected);
}

// The last code is the one left out, so all earlier elements must still resolve to their first
// collection.
TEST_P(CandidatesAgainstAWorld, OneMissingCodeGivesOneMessageAndTheOthersTheirReferences) {
    const CandidateCase& c = GetParam();
    const std::size_t position = c.codes.size() - 1;
    transmitterVariablesWithout({c.codes[position]});
    ASSERT_EQ(build(*host, c.builder, *array), S_OK);
    const auto elements = elementsOf(*array);
    ASSERT_EQ(indexesOf(elements), c.codes);
    for (std::size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(elements[i].reference, i == position ? "(none)" : deviceVariables().at(c.codes[i]).collection);
    EXPECT_EQ(messagesOf(*host), std::vector<std::string>{messageOf(c, position)});

    // The second build yields equal elements while the log gains a second copy of the same
    // message: the list is replaced, but messages accumulate across builds.
    ASSERT_EQ(build(*host, c.builder, *array), S_OK);
    EXPECT_EQ(elementsOf(*array), elements) << "a second build replaces the list";
    EXPECT_EQ(messagesOf(*host), std::vector<std::string>(2, messageOf(c, position)));
}

INSTANTIATE_TEST_SUITE_P(Arrays, CandidatesAgainstAWorld, ::testing::ValuesIn(kCandidates),
                         [](const auto& info) { return std::string(info.param.name); });

// Code 33 is at position 26 of qv, so its message line is 5188 + 26 = 5214, and element 27, code
// 46, still resolves.
TEST_F(CandidatesAgainstAWorld, QvArrayMissingCode33LogsItsLineAndBuildsTheRest) {
    transmitterVariablesWithout({33});
    ASSERT_EQ(build(*host, arrayBuilder<transmitter_arrays::qv_array>, *array), S_OK);
    const auto elements = elementsOf(*array);
    ASSERT_EQ(elements.size(), 44u);
    EXPECT_EQ(elements[26].index, 33);
    EXPECT_EQ(elements[26].description, "CTL");
    EXPECT_EQ(elements[26].reference, "(none)");
    EXPECT_EQ(elements[27].reference, "tube_freq_collection");
    EXPECT_EQ(messagesOf(*host), std::vector<std::string>{nothingAt(5214, 33)});
}

// ---- Dynamic variables and analog outputs through the package's own arrays.

struct DynamicCase {
    const char* name;
    // Names absent from the map are left unset, which is how `no_values` leaves every code
    // variable without a value.
    std::map<std::u16string, SHORT> codes;  // code variables with a value
    std::vector<std::string> references;    // of elements 1 to 4
    std::vector<std::string> messages;
};
void PrintTo(const DynamicCase& c, std::ostream* os) { *os << c.name; }

const DynamicCase kDynamicCases[] = {
    {"all_at_0",
     {{u"primary_variable_code", 0},
      {u"secondary_variable_code", 0},
      {u"tertiary_variable_code", 0},
      {u"fourth_variable_code", 0}},
     {"mass_flow", "mass_flow_sv", "mass_flow", "mass_flow"},
     {}},
    {"secondary_at_55_fourth_at_251",
     {{u"primary_variable_code", 5},
      {u"secondary_variable_code", 55},
      {u"tertiary_variable_code", 16},
      {u"fourth_variable_code", 251}},
     {"vol_flow", "ext_temperature", "api_volume_flow", "none_collection"},
     {}},
    {"primary_at_52",
     {{u"primary_variable_code", 52},
      {u"secondary_variable_code", 1},
      {u"tertiary_variable_code", 0},
      {u"fourth_variable_code", 94}},
     {"(none)", "temperature_sv", "mass_flow", "fi_input_freq_collection"},
     {nothingAt(5285, 32)}},
    {"no_values",
     {},
     {"(none)", "(none)", "(none)", "(none)"},
     {nothingAt(5285, 32), nothingAt(5286, 30), nothingAt(5287, 31), nothingAt(5288, 33)}},
};

class DynamicVariables : public PackageArrays, public ::testing::WithParamInterface<DynamicCase> {};

TEST_P(DynamicVariables, EachElementFollowsItsCodeVariable) {
    const DynamicCase& c = GetParam();
    // Each code variable is set as a two-byte integer before the array is computed.
    for (const auto& [name, code] : c.codes) host->set_value(name, Variant::i2(code));
    const auto elements = elementsOf(computed(u"dynamic_variables"));
    // Kind is expected to be -1 exactly when the reference is "(none)", matching how `elementsOf`
    // fills it.
    const std::vector<Element> descriptions = {
        {1, "PV", "", c.references[0], c.references[0] == "(none)" ? -1 : KindCollection},
        {2, "SV|fr|SV|de|SV|kt|.b.SV.e.", "", c.references[1], c.references[1] == "(none)" ? -1 : KindCollection},
        {3, "TV|fr|TV|de|TV|kt|.b.TV.e.", "", c.references[2], c.references[2] == "(none)" ? -1 : KindCollection},
        {4, "QV", "", c.references[3], c.references[3] == "(none)" ? -1 : KindCollection},
    };
    EXPECT_EQ(elements, descriptions);
    EXPECT_EQ(messagesOf(*host), c.messages);
}

INSTANTIATE_TEST_SUITE_P(Arrays, DynamicVariables, ::testing::ValuesIn(kDynamicCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The same registered array, computed again after the tertiary code changes from 5 to 16, follows
// it from vol_flow to api_volume_flow and still has four elements.
TEST_F(PackageArrays, DynamicVariablesFollowACodeChangedBetweenBuilds) {
    host->set_value(u"tertiary_variable_code", Variant::i2(5));
    EXPECT_EQ(elementsOf(computed(u"dynamic_variables"))[2].reference, "vol_flow");
    host->set_value(u"tertiary_variable_code", Variant::i2(16));
    EXPECT_EQ(elementsOf(computed(u"dynamic_variables"))[2].reference, "api_volume_flow");
    EXPECT_EQ(elementsOf(computed(u"dynamic_variables")).size(), 4u);
}

TEST_F(PackageArrays, AnalogOutputsAreWhatDynamicVariables1And2Are) {
    for (auto code :
         {u"primary_variable_code", u"secondary_variable_code", u"tertiary_variable_code", u"fourth_variable_code"})
        host->set_value(code, Variant::i2(0));
    const std::vector<Element> expected = {
        {1, "PV", "", "mass_flow", KindCollection},
        {2, "SV|fr|SV|de|SV|kt|.b.SV.e.", "", "mass_flow_sv", KindCollection},
    };
    EXPECT_EQ(elementsOf(computed(u"ao_array")), expected);
    // The streamed message is evaluated only when the check fails, so `front()` is not called on
    // an empty log when the test passes.
    EXPECT_TRUE(host->error_log().messages.empty()) << messagesOf(*host).front();
}

TEST_F(CandidatesAgainstAWorld, AnalogOutputsWithoutDynamicVariablesLogTheirOwnLines) {
    world->array(u"dynamic_variables", {{2, u"sv"}});
    world->collection(u"sv", {});
    ASSERT_EQ(build(*host, arrayBuilder<transmitter_arrays::ao_array>, *array), S_OK);
    EXPECT_EQ(indexesOf(elementsOf(*array)), (std::vector<SHORT>{1, 2}));
    EXPECT_EQ(elementsOf(*array)[0].reference, "(none)");
    EXPECT_EQ(elementsOf(*array)[1].reference, "sv");
    EXPECT_EQ(messagesOf(*host), std::vector<std::string>{nothingAt(5296, 26)});
}

}  // namespace
