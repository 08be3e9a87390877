/*
 * Tests that building the response_code, comm_status and device_status variables gives the
 * expected type kind, size, enumeration or bit entries, surviving class flags and handling flags,
 * and that the host's call trace matches a recipe. The direct tests first set class flags 0 to 12
 * and the handling flags through `prepared`, then check which of them the build leaves true.
 * `expectBits` checks the shape of every bit entry. The parameterized suite replays each case's
 * recipe into an ExpectedTrace and compares it with the host trace, and also requires a second
 * build on the same VariableBuild to produce an identical trace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "items/standard/code_tables.h"
#include "items/standard/code_tables_data.h"
#include "variable_build.h"

namespace {

// Collects the keys whose value is nonzero, in the container's iteration order; for example
// {{0,true},{5,false},{9,true}} gives {0, 9}.
template <class Flags>
std::vector<LONG> flagsSet(const Flags& flags) {
    std::vector<LONG> set;
    for (auto [index, value] : flags)
        if (value) set.push_back(index);
    return set;
}

// Expected shape of one bit entry; flag0 and flag1 are the expected values of output-class flags 0
// and 1 and are only checked when outputKind is not negative.
struct Bit {
    LONG mask;
    std::vector<LONG> statusClasses;  // flags true on the bit's status-class set
    LONG outputKind;                  // -1: no output class
    bool flag0 = false, flag1 = false;
};

// Each bit of a status byte: help "", no action, no class set, a status-class set with
// exactly the listed flags and at most one output class.
void expectBits(const VariableBuild& v, const std::vector<Bit>& bits) {
    // The count check catches extra bit entries, which the loop over the expected bits would never
    // visit.
    EXPECT_EQ(v.type().bit_entries.size(), bits.size());
    for (const Bit& b : bits) {
        SCOPED_TRACE(b.mask);
        auto* e = v.bit(b.mask);
        // An ASSERT failure here returns from expectBits, so the bits after a missing one go
        // unchecked.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->value, b.mask);
        EXPECT_FALSE(e->description.view().empty());
        // Help must be set but empty; a null help would fail even though its view is also empty.
        EXPECT_FALSE(e->help.is_null());
        EXPECT_TRUE(e->help.view().empty());
        EXPECT_EQ(e->action, nullptr);
        EXPECT_EQ(e->class_set, nullptr);
        auto* set = refhost::impl<refhost::StatusClassSet>(e->status_class);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(flagsSet(set->flags), b.statusClasses);
        auto* list = refhost::impl<refhost::OutputClassList>(set->output_classes);
        ASSERT_NE(list, nullptr);
        // A negative outputKind still requires the output class list to exist, only with no
        // entries.
        if (b.outputKind < 0) {
            EXPECT_TRUE(list->entries.empty());
            continue;
        }
        ASSERT_EQ(list->entries.size(), 1u);
        auto* oc = refhost::impl<refhost::OutputClass>(list->entries[0]);
        EXPECT_EQ(oc->kind, b.outputKind);
        // The map comparison also fails on a missing or extra flag key, not only on a wrong value.
        EXPECT_EQ(oc->flags, (std::map<LONG, VARIANT_BOOL>{{0, b.flag0 ? VARIANT_TRUE : VARIANT_FALSE},
                                                           {1, b.flag1 ? VARIANT_TRUE : VARIANT_FALSE}}));
    }
}

// Handling flags that the host gave the variable before the build.
const refhost::FlagSet<2> kHostHandling{{0, VARIANT_TRUE}, {1, VARIANT_FALSE}};

// Making every class flag true and setting known handling flags lets the tests see which flags the
// build clears and whether it rewrites handling.
VariableBuild& prepared(VariableBuild& v) {
    for (LONG i = 0; i <= 12; ++i) v.classes().flags[i] = VARIANT_TRUE;
    v.var->handling = kHostHandling;
    return v;
}

TEST(ResponseCode, HasTheOneRowSuccessAndClassFlags7And10) {
    VariableBuild v;
    ASSERT_EQ(prepared(v).build(boundVariable(u"response_code")), S_OK);
    EXPECT_EQ(v.type().kind, 4);
    EXPECT_EQ(v.type().size, 1);
    EXPECT_EQ(v.type().max_enum_value, 0);
    ASSERT_EQ(v.type().enum_entries.size(), 1u);
    ASSERT_NE(v.entry(0), nullptr);
    EXPECT_EQ(v.entry(0)->description.view(), u"Success|fr|Succès|de|Erfolg|kt|seikou");
    EXPECT_FALSE(v.entry(0)->help.is_null());
    EXPECT_TRUE(v.entry(0)->help.view().empty());
    // Since all of 0 to 12 were true before the build, only 7 and 10 remaining shows the build
    // cleared the rest.
    EXPECT_EQ(v.classFlagsSet(), (std::vector<LONG>{7, 10}));
    EXPECT_TRUE(v.var->label.is_null());
    // Handling is still exactly what the host set, so this build leaves handling alone.
    EXPECT_EQ(v.var->handling, kHostHandling);
    EXPECT_TRUE(v.var->help.view().starts_with(u"Command Specific Response Code- Data that is returned"));
    // The French part is joined from two pieces.
    EXPECT_NE(v.var->help.view().find(u"se rapporter aux données de la requête de l'hôte ou à la commande elle-même."
                                      u"|de|Befehlspezifischer Antwortcode- "),
              std::u16string_view::npos);
}

// Bit enumeration (kind 5), with max_bit_value 64 equal to the highest mask, 0x40; masks 0x01 and
// 0x04 must be absent.
TEST(CommStatus, HasFiveBitsEachWithStatusClasses0And9) {
    VariableBuild v;
    ASSERT_EQ(prepared(v).build(boundVariable(u"comm_status")), S_OK);
    EXPECT_EQ(v.type().kind, 5);
    EXPECT_EQ(v.type().size, 1);
    EXPECT_EQ(v.type().max_bit_value, 64);
    expectBits(v, {{0x02, {0, 9}, -1}, {0x08, {0, 9}, -1}, {0x10, {0, 9}, -1}, {0x20, {0, 9}, -1}, {0x40, {0, 9}, -1}});
    EXPECT_EQ(v.classFlagsSet(), (std::vector<LONG>{7, 9, 10}));
    EXPECT_TRUE(v.var->label.is_null());
    EXPECT_EQ(v.var->handling, kHostHandling);
    EXPECT_EQ(v.bit(0x08)->description.view(),
              u"Longitudinal parity error|fr|Erreur parité longitudinale|de|Längsparitätsfehler");
    EXPECT_TRUE(
        v.var->help.view().ends_with(u"|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga "
                                     u"tuginoyouna zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, "
                                     u"hosutono youkyuunitasi fwi-rudodebaisuga hennkoudekinairibaaai."));
}

TEST(DeviceStatus, HasEightBitsWithTheirStatusAndOutputClasses) {
    VariableBuild v;
    ASSERT_EQ(prepared(v).build(boundVariable(u"device_status")), S_OK);
    EXPECT_EQ(v.type().kind, 5);
    EXPECT_EQ(v.type().size, 1);
    EXPECT_EQ(v.type().max_bit_value, 128);
    // The first four bits carry one output class and no status classes; the last four carry status
    // classes and no output class.
    expectBits(v, {
                      {0x01, {}, 0, false, true},
                      {0x02, {}, 0, false, true},
                      {0x04, {}, 2, false, true},
                      {0x08, {}, 2, true, false},
                      {0x10, {13}, -1},
                      {0x20, {5}, -1},
                      {0x40, {5, 15}, -1},
                      {0x80, {13}, -1},
                  });
    EXPECT_EQ(v.classFlagsSet(), (std::vector<LONG>{7, 9, 10}));
    EXPECT_EQ(v.var->label.view(), u"Device status|de|Gerätestatus");
    // The build replaces the host's {0 true, 1 false} with {0 false, 1 true}, matching the
    // recipe's handling({1}) call.
    EXPECT_EQ(v.var->handling, (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_FALSE}, {1, VARIANT_TRUE}}));
    EXPECT_EQ(v.bit(0x40)->description.view(),
              u"A modification has been made to the configuration of the field device|fr|La configuration a changé"
              u"|de|Feldgerät Konfiguration wurde verändert");
}

struct Case {
    const char* name;
    shell::VarBuilder builder;
    std::function<void(ExpectedTrace&)> recipe;
};

// Each recipe lists the calls in the order the build must make them; for device_status the label
// comes before help, handling and classes.
const Case kCases[] = {
    {"response_code", boundVariable(u"response_code"),
     [](ExpectedTrace& t) {
         t.help(kResponseCodeHelp);
         t.classes({7, 10});
         t.enumeration(kResponseCodeRows, 0);
     }},
    {"comm_status", boundVariable(u"comm_status"),
     [](ExpectedTrace& t) {
         t.help(kCommStatusHelp);
         t.classes({7, 9, 10});
         t.bitEnumeration(kCommStatusBits, 64);
     }},
    {"device_status", boundVariable(u"device_status"),
     [](ExpectedTrace& t) {
         t.label(kDeviceStatusLabel);
         t.help(kDeviceStatusHelp);
         t.handling({1});
         t.classes({7, 9, 10});
         t.bitEnumeration(kDeviceStatusBits, 128);
     }},
};

// GoogleTest uses this overload to print a parameter in failure messages.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class StatusByte : public ::testing::TestWithParam<Case> {};

// No `prepared` here, so the build starts from the default VariableBuild state.
TEST_P(StatusByte, TraceFollowsTheRecipe) {
    VariableBuild v;
    ASSERT_EQ(v.build(GetParam().builder), S_OK);
    ExpectedTrace expected;
    GetParam().recipe(expected);
    EXPECT_EQ(v.host.trace(), expected.lines);
}

TEST_P(StatusByte, SecondBuildMakesTheSameCalls) {
    VariableBuild v;
    ASSERT_EQ(v.build(GetParam().builder), S_OK);
    const auto first = v.host.trace();
    // The trace after the second build on the same object must equal the one taken after the
    // first.
    ASSERT_EQ(v.build(GetParam().builder), S_OK);
    EXPECT_EQ(v.host.trace(), first);
}

// Each instantiated test is named after its case, for example
// StatusBytes/StatusByte.TraceFollowsTheRecipe/comm_status.
INSTANTIATE_TEST_SUITE_P(StatusBytes, StatusByte, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
