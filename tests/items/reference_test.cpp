/*
 * Tests the recipe that resolves an item reference through an array element and a collection
 * member, and the error-log text it writes when a reference finds nothing or an item of the wrong
 * kind. Each test fills a Host through a ReferenceWorld with variables, collections and arrays. It
 * then runs a universal command builder or resolveReference inside shell::boundary, which turns a
 * failure into an HRESULT. Results are checked three ways: the names held by the reply's data
 * items, the messages in the host's error log, and, with tracing on, the exact order of the host
 * calls the recipe makes. Parameterized cases cover the commands, and fixtures with a fixed world
 * cover the rules directly.
 */
#include "items/recipes/reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "items/standard/universal.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

// A raw string, so each doubled backslash stays two characters in the path text.
constexpr FixedText kUniv5{uR"(00\\02\\0501\\UNIV5.DDL)"};

// The line is right-aligned in four places and the column in three: 668 and 94 give ": 668, 94",
// and 7 and 5 give ":   7,  5". A line of 1000 or 9999 fills its field, so no space follows the
// colon. The optional last argument chooses the wording of the wrong-kind text; without it the
// text ends in "variable".
TEST(ErrorLogMessage, PathLineAndColumnInTheirFieldsThenTheText) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {kSite<kUniv5, 668, 94>.nothing, uR"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing)"},
        {kSite<kUniv5, 668, 132>.wrongKind,
         uR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference must evaluate to variable)"},
        {kSite<kUniv5, 1000, 64>.nothing, uR"(00\\02\\0501\\UNIV5.DDL:1000, 64: reference evaluates to Nothing)"},
        {kSite<kUniv5, 7, 5, kMustBeVariableCapital>.wrongKind,
         uR"(00\\02\\0501\\UNIV5.DDL:   7,  5: reference must evaluate to Variable)"},
        {kSite<kUniv5, 105, 100, kMustBeVariables>.wrongKind,
         uR"(00\\02\\0501\\UNIV5.DDL: 105,100: reference must evaluate to variables)"},
        {kSite<kUniv5, 9999, 999, kMustBeCollections>.wrongKind,
         uR"(00\\02\\0501\\UNIV5.DDL:9999,999: reference must evaluate to collections)"},
        {kSite<kDeviceDdFile<u"orvikmenu_r7.dd">, 12, 34, kMustBeMenuEntry>.wrongKind,
         u"C:/dd/orvik/orvikmenu_r7.dd:  12, 34: reference must evaluate to variables, menus, edit displays, or "
         u"methods "},
        {kSite<kDeviceMainDdFile<u"orvik_r7.ddl">, 543, 45>.nothing,
         uR"(C:\\dd\\orvik\\orvik_r7.ddl: 543, 45: reference evaluates to Nothing)"},
    };
    // Compared as UTF-8 so that a mismatch prints readably.
    for (const auto& [made, expected] : cases) EXPECT_EQ(to_utf8(made), to_utf8(expected));
    // 2 + 2 + 2 + 2 + 4 + 2 + 9 characters: the raw literal keeps all six backslashes, which gives
    // 23.
    EXPECT_EQ(kUniv5.view().size(), 23u);
}

// ---------------------------------------------------------------------------------------
// Resolution through `dynamic_variables` in the universal commands.

struct ResolutionCase {
    // Also names the instantiated test, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // The command builder under test, called with the host's kernel and component model and the
    // command to fill.
    shell::CmdBuilder builder;
    // Fills the fresh host before the command is made.
    std::function<void(ReferenceWorld&)> world;
    std::vector<std::string> reply;  // names the reply's references hold
    // The expected error-log texts, in the order logged.
    std::vector<std::u16string> messages;
};
// Lets googletest print a case by its name instead of its raw bytes, which include a
// std::function.
void PrintTo(const ResolutionCase& c, std::ostream* os) { *os << c.name; }

// Keeps the order of kDynamicMembers and drops each listed name; a listed name not in
// kDynamicMembers changes nothing.
std::vector<std::u16string> allMembersBut(std::initializer_list<std::u16string_view> missing) {
    std::vector<std::u16string> members;
    for (const auto& m : kDynamicMembers)
        if (std::ranges::find(missing, m) == missing.end()) members.push_back(m);
    return members;
}

// The members that the collections of totals and inventories lack.
const std::initializer_list<std::u16string_view> kNoOutput = {
    u"ANALOG_VALUE", u"PERCENT_RANGE",     u"ALARM_CODE",        u"TRANSFER_FUNCTION",
    u"RANGE_UNITS",  u"UPPER_RANGE_VALUE", u"LOWER_RANGE_VALUE",
};

// Makes pv a collection of the given members, and dynamic_variables an array with pv as element 1
// and no other element.
void pvOnly(ReferenceWorld& w, const std::vector<std::u16string>& members) {
    w.collectionOfVariables(u"pv", members);
    w.array(u"dynamic_variables", {{1, u"pv"}});
}

// Each reply starts with response_code and device_status, and a reference that finds nothing shows
// as "(none)". twice(...) doubles its list, so the nine sites of the missing array element give
// the eighteen reports the case name counts. A missing member of an element that exists is
// reported once.
const ResolutionCase kResolutions[] = {
    {"AllFound",
     commandBuilder<universal::read_pv>,
     [](ReferenceWorld& w) { w.dynamicVariables(); },
     {"response_code", "device_status", "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE"},
     {}},
    {"PvElementMissingReportsEachSiteTwice",
     commandBuilder<universal::read_pv>,
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"response_code", "device_status", "(none)", "(none)"},
     twice({uR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)",
            uR"(00\\02\\0501\\UNIV5.DDL: 668, 94: reference evaluates to Nothing)"})},
    {"MemberMissingReportsOnce",
     commandBuilder<universal::read_pv_current_and_percent_range>,
     [](ReferenceWorld& w) { pvOnly(w, allMembersBut({u"PERCENT_RANGE"})); },
     {"response_code", "device_status", "pv.ANALOG_VALUE", "(none)"},
     {uR"(00\\02\\0501\\UNIV5.DDL: 694,131: reference evaluates to Nothing)"}},
    {"MemberOfTheWrongKindReportsOnce",
     commandBuilder<universal::read_pv_current_and_percent_range>,
     [](ReferenceWorld& w) {
         // ANALOG_VALUE names a collection, so it fails the kind test at 694, 94. PERCENT_RANGE
         // names pv_current directly, so the reply holds that variable's own name rather than a pv
         // member name.
         w.variable(u"pv_current");
         w.collection(u"nested", {});
         w.collection(u"pv", {{u"ANALOG_VALUE", u"nested", KindCollection}, {u"PERCENT_RANGE", u"pv_current"}});
         w.array(u"dynamic_variables", {{1, u"pv"}});
     },
     {"response_code", "device_status", "(none)", "pv_current"},
     {uR"(00\\02\\0501\\UNIV5.DDL: 694, 94: reference must evaluate to variable)"}},
    {"NoElementAtAllGivesEighteenReports",
     commandBuilder<universal::read_dynamic_variables_and_pv_current>,
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"response_code", "device_status", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)",
      "(none)"},
     twice({
         uR"(00\\02\\0501\\UNIV5.DDL: 725,104: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 725, 65: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 724,102: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 724, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 723,102: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 723, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 722,102: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 722, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 721, 64: reference evaluates to Nothing)",
     })},
    {"FourthElementMissing",
     commandBuilder<universal::read_dynamic_variables_and_pv_current>,
     [](ReferenceWorld& w) {
         for (const char16_t* c : {u"pv", u"sv", u"tv"}) w.collectionOfVariables(c, kDynamicMembers);
         w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}});
     },
     {"response_code", "device_status", "pv.ANALOG_VALUE", "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE", "sv.DIGITAL_UNITS",
      "sv.DIGITAL_VALUE", "tv.DIGITAL_UNITS", "tv.DIGITAL_VALUE", "(none)", "(none)"},
     twice({uR"(00\\02\\0501\\UNIV5.DDL: 725,104: reference evaluates to Nothing)",
            uR"(00\\02\\0501\\UNIV5.DDL: 725, 65: reference evaluates to Nothing)"})},
    {"TotalAsPvLacksTheAnalogValue",
     commandBuilder<universal::read_dynamic_variables_and_pv_current>,
     [](ReferenceWorld& w) {
         // All four elements exist, but pv lacks the output members, so the one missing member is
         // reported once, at 721, 64.
         w.collectionOfVariables(u"pv", allMembersBut(kNoOutput));
         for (const char16_t* c : {u"sv", u"tv", u"qv"}) w.collectionOfVariables(c, kDynamicMembers);
         w.array(u"dynamic_variables", {{1, u"pv"}, {2, u"sv"}, {3, u"tv"}, {4, u"qv"}});
     },
     {"response_code", "device_status", "(none)", "pv.DIGITAL_UNITS", "pv.DIGITAL_VALUE", "sv.DIGITAL_UNITS",
      "sv.DIGITAL_VALUE", "tv.DIGITAL_UNITS", "tv.DIGITAL_VALUE", "qv.DIGITAL_UNITS", "qv.DIGITAL_VALUE"},
     {uR"(00\\02\\0501\\UNIV5.DDL: 721, 64: reference evaluates to Nothing)"}},
    {"SensorInfoOfATotalResolves",
     commandBuilder<universal::read_pv_sensor_info>,
     [](ReferenceWorld& w) { pvOnly(w, allMembersBut(kNoOutput)); },
     {"response_code", "device_status", "pv.SENSOR_SERIAL_NUMBER", "pv.SENSOR_UNITS", "pv.UPPER_SENSOR_LIMIT",
      "pv.LOWER_SENSOR_LIMIT", "pv.MINIMUM_SPAN"},
     {}},
    {"OutputInfoOfATotalReportsFiveMembers",
     commandBuilder<universal::read_pv_output_info>,
     [](ReferenceWorld& w) { pvOnly(w, allMembersBut(kNoOutput)); },
     {"response_code", "device_status", "(none)", "(none)", "(none)", "(none)", "(none)", "pv.DAMPING_VALUE",
      "write_protect", "private_label_distributor"},
     {
         uR"(00\\02\\0501\\UNIV5.DDL: 999,142: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999,100: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 998, 99: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 998, 64: reference evaluates to Nothing)",
     }},
    {"SensorInfoWithoutPvGivesTenReports",
     commandBuilder<universal::read_pv_sensor_info>,
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"response_code", "device_status", "(none)", "(none)", "(none)", "(none)", "(none)"},
     twice({
         uR"(00\\02\\0501\\UNIV5.DDL: 931, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 930,107: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 930, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 929,109: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 929, 64: reference evaluates to Nothing)",
     })},
    {"OutputInfoWithoutPvGivesTwelveReports",
     commandBuilder<universal::read_pv_output_info>,
     [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
     {"response_code", "device_status", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "write_protect",
      "private_label_distributor"},
     twice({
         uR"(00\\02\\0501\\UNIV5.DDL:1000, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999,142: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999,100: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 998, 99: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 998, 64: reference evaluates to Nothing)",
     })},
    {"WrongKindAtTheFourDigitLine",
     commandBuilder<universal::read_pv_output_info>,
     [](ReferenceWorld& w) {
         w.collection(u"damping", {});
         w.collection(u"pv", {{u"DAMPING_VALUE", u"damping", KindCollection}});
         w.array(u"dynamic_variables", {{1, u"pv"}});
     },
     {"response_code", "device_status", "(none)", "(none)", "(none)", "(none)", "(none)", "(none)", "write_protect",
      "private_label_distributor"},
     {
         uR"(00\\02\\0501\\UNIV5.DDL:1000, 64: reference must evaluate to variable)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999,142: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999,100: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 999, 64: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 998, 99: reference evaluates to Nothing)",
         uR"(00\\02\\0501\\UNIV5.DDL: 998, 64: reference evaluates to Nothing)",
     }},
};

class Resolution : public ::testing::TestWithParam<ResolutionCase> {
protected:
    // Classes are registered before any test builds its world in this host.
    void SetUp() override { ASSERT_EQ(host.register_classes(), S_OK); }
    Host host;
};

TEST_P(Resolution, ReportsWhatItDoesNotFindAndKeepsEveryItemInPlace) {
    const ResolutionCase& c = GetParam();
    ReferenceWorld world(host);
    // The world is built in the fixture's fresh host before the command is made, so the builder
    // sees only this case's items.
    c.world(world);
    auto command = world.command();
    ComPtr<IDDVeduCommand> obj(command.get());
    // The builder runs inside shell::boundary, which gives S_OK here even in cases whose
    // references fail, since those failures go to the error log.
    ASSERT_EQ(shell::boundary([&] {
                  c.builder(ComPtr<IKernel>(host.kernel()), ComPtr<IComponentModel>(host.component_model()), obj.ref());
              }),
              S_OK);
    // Only the first transaction's reply is checked.
    auto* t = impl<refhost::Transaction>(impl<TransactionList>(command->transactions)->entries.at(0));
    std::vector<std::string> reply;
    for (const auto& i : impl<DataItemList>(t->reply)->entries) {
        auto* item = impl<refhost::DataItem>(i);
        // Every reply item, found or not, must be a reference item with mask 0.
        EXPECT_EQ(item->type, DataItemReference);
        EXPECT_EQ(item->mask, 0);
        reply.push_back(refName(item->reference.get()));
    }
    EXPECT_EQ(reply, c.reply);
    std::vector<std::string> messages, expected;
    // Both sides are converted to UTF-8 so that a mismatch prints readably.
    for (const auto& m : host.error_log().messages) messages.push_back(to_utf8(m));
    for (const auto& m : c.messages) expected.push_back(to_utf8(m));
    EXPECT_EQ(messages, expected);
}

TEST_F(Resolution, AResolvedItemIsMadeLikeANamedOneWithTheFoundReference) {
    ReferenceWorld world(host);
    world.dynamicVariables();
    auto command = world.command();
    // The trace is cleared and tracing turned on only after the world is built, so the trace holds
    // just the builder's calls.
    host.clear_trace();
    host.set_tracing(true);
    ComPtr<IDDVeduCommand> obj(command.get());
    ASSERT_EQ(shell::boundary([&] {
                  commandBuilder<universal::read_pv>(ComPtr<IKernel>(host.kernel()),
                                                     ComPtr<IComponentModel>(host.component_model()), obj.ref());
              }),
              S_OK);
    // The calls for the fourth reply item, pv.DIGITAL_VALUE. Element 1 of dynamic_variables is
    // fetched with the index passed as VT_I2 1, its collection is computed, the member is looked
    // up and its kind read. Only then is the reference set and the item added to the reply.
    const std::vector<std::string> expected = {
        "Create(DDDataItem)#4",
        "IDDDataItem.Type(1)",
        "Create(DDItemRef)#5",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#5)",
        "> ComputeArrayAttrs(\"dynamic_variables\")",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 1)",
        "IDDItem.Collection()",
        "> ComputeCollectionAttrs(\"pv\")",
        "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"DIGITAL_VALUE\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
        "IDDDataItem.Reference(DDItemRef#8)",
        "IDDDataItem.Mask(0)",
        "IDDTransaction.Reply()",
        "IDDDataItemList.Add(DDDataItem#4, 1, 0)",
        "Create(DDDataItem)#9",
    };
    const auto& trace = host.trace();
    // The excerpt starts at the first line equal to its first call; the length check keeps the
    // slice below within the trace.
    const auto first = std::ranges::find(trace, expected.front());
    ASSERT_GE(trace.end() - first, std::ptrdiff_t(expected.size()));
    EXPECT_EQ(std::vector(first, first + expected.size()), expected);
    // The reference is the found variable's own.
    auto* t = impl<refhost::Transaction>(impl<TransactionList>(command->transactions)->entries.at(0));
    // Index 3 is the fourth reply item, pv.DIGITAL_VALUE, after response_code, device_status and
    // pv.DIGITAL_UNITS.
    auto* item = impl<refhost::DataItem>(impl<DataItemList>(t->reply)->entries.at(3));
    // Compares pointers: the data item must hold the variable's own reference object, not one made
    // for it.
    EXPECT_EQ(item->reference.get(), host.find<Variable>(u"pv.DIGITAL_VALUE")->ref.get());
}

// The calls of one site that finds nothing or the wrong kind: every report reads the error
// log afresh, a missing element is reported at the element step and again at the end, and
// the item is completed with an empty reference and put in front of the reply all the same.
TEST(ResolutionTrace, AFailedSiteReportsWithTheLogReadAfreshAndStillAddsItsItem) {
    // All three cases fail at the site 668, 132, so both expected texts name it.
    const std::string nothing =
        "IDDErrorLog.LogError(" + quoted(uR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference evaluates to Nothing)") + ")";
    const std::string wrongKind = "IDDErrorLog.LogError(" +
                                  quoted(uR"(00\\02\\0501\\UNIV5.DDL: 668,132: reference must evaluate to variable)") +
                                  ")";
    // The calls up to the element lookup, shared by all three cases.
    const std::vector<std::string> element = {
        "Create(DDDataItem)#4",
        "IDDDataItem.Type(1)",
        "Create(DDItemRef)#5",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#5)",
        "> ComputeArrayAttrs(\"dynamic_variables\")",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 1)",
    };
    // Reached only when the element exists.
    const std::vector<std::string> member = {
        "IDDItem.Collection()",
        "> ComputeCollectionAttrs(\"pv\")",
        "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"DIGITAL_VALUE\")",
    };
    // Every case ends the same way: the reference is set to null and the item still goes into the
    // reply.
    const std::vector<std::string> completed = {
        "IDDDataItem.Reference(null)",
        "IDDDataItem.Mask(0)",
        "IDDTransaction.Reply()",
        "IDDDataItemList.Add(DDDataItem#4, 1, 0)",
    };
    struct Case {
        const char* what;
        std::function<void(ReferenceWorld&)> world;
        std::vector<std::vector<std::string>> calls;
    };
    // A missing member is reported right after the lookup, without reading a reference or a kind.
    // Only a member that exists has its ItemRef and Kind read before the wrong-kind report.
    const Case cases[] = {
        {"element missing",
         [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
         {element, {"IComponentModel.ErrorLog()", nothing, "IComponentModel.ErrorLog()", nothing}, completed}},
        {"member missing",
         [](ReferenceWorld& w) { pvOnly(w, allMembersBut({u"DIGITAL_VALUE"})); },
         {element, member, {"IComponentModel.ErrorLog()", nothing}, completed}},
        {"member of the wrong kind",
         [](ReferenceWorld& w) {
             w.collection(u"nested", {});
             w.collection(u"pv", {{u"DIGITAL_VALUE", u"nested", KindCollection}});
             w.array(u"dynamic_variables", {{1, u"pv"}});
         },
         {element,
          member,
          {"IDDItem.ItemRef()", "IDDItemRef.Kind()", "IComponentModel.ErrorLog()", wrongKind},
          completed}},
    };
    for (const Case& c : cases) {
        // A fresh host per case, so each case starts from the same state and its object numbers
        // line up with the expected calls.
        Host host;
        ASSERT_EQ(host.register_classes(), S_OK);
        ReferenceWorld world(host);
        c.world(world);
        auto command = world.command();
        host.clear_trace();
        host.set_tracing(true);
        ComPtr<IDDVeduCommand> obj(command.get());
        ASSERT_EQ(shell::boundary([&] {
                      commandBuilder<universal::read_pv>(ComPtr<IKernel>(host.kernel()),
                                                         ComPtr<IComponentModel>(host.component_model()), obj.ref());
                  }),
                  S_OK)
            << c.what;
        std::vector<std::string> expected;
        // The parts are joined into one expected run of calls, which is checked from the first
        // trace line equal to its first call.
        for (const auto& part : c.calls) expected.insert(expected.end(), part.begin(), part.end());
        const auto& trace = host.trace();
        const auto first = std::ranges::find(trace, expected.front());
        ASSERT_GE(trace.end() - first, std::ptrdiff_t(expected.size())) << c.what;
        EXPECT_EQ(std::vector(first, first + expected.size()), expected) << c.what;
    }
}

// Each instantiation is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(UniversalCommands, Resolution, ::testing::ValuesIn(kResolutions),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The resolution recipe in its other forms.

class ResolveReference : public ::testing::Test {
protected:
    // values has pv at 1 and sub at 2. pv's DIGITAL_VALUE names pv_value and its SUB names the
    // empty collection sub, so sub has no DIGITAL_VALUE to find.
    void SetUp() override {
        ASSERT_EQ(host.register_classes(), S_OK);
        world.variable(u"pv_value");
        world.collection(u"pv", {{u"DIGITAL_VALUE", u"pv_value"}, {u"SUB", u"sub", KindCollection}});
        world.collection(u"sub", {});
        world.array(u"values", {{1, u"pv"}, {2, u"sub"}});
        // The trace is cleared after the world is built, so each test's trace starts with the
        // resolution's own calls.
        host.clear_trace();
        host.set_tracing(true);
    }
    // The name of what it found, or "(none)"; the recipe's own failures as a code.
    std::string resolve(const Reference& reference, const ReferenceRules& rules) {
        std::string found;
        // A failure that leaves the recipe goes into code and leaves found empty, so such a test
        // sees "" rather than "(none)".
        code = shell::boundary(
            [&] { found = refName(resolveReference(host.kernel(), host.component_model(), reference, rules).get()); });
        return found;
    }
    std::vector<std::string> messages() const { return loggedMessages(host); }

    Host host;
    // Declared after host, so it is constructed with the host already in place.
    ReferenceWorld world{host};
    HRESULT code = S_OK;
    // Messages from this site read "  10, 20" and use the "variables" wording.
    static constexpr ReferenceSite kHere = kSite<kUniv5, 10, 20, kMustBeVariables>;
    // Accepts variables only. The RulesDecide test shows these rules report a missing element
    // once, where kCommandReferenceRules reports it twice.
    static constexpr ReferenceRules kOnce{kindBit(KindVariable), false};
};

TEST_F(ResolveReference, OneSiteMakesItsCallsInTheRecipesOrder) {
    // The constant index 1 reaches pv, whose DIGITAL_VALUE is pv_value; nothing fails, so the
    // trace has no error-log calls.
    EXPECT_EQ(resolve(elementMember(u"values", {.constant = 1}, u"DIGITAL_VALUE", kHere), kCommandReferenceRules),
              "pv_value");
    const std::vector<std::string> expected = {
        "Create(DDItemRef)#1",
        "IDDItemRef.Init(\"values\", 8)",
        "IKernel.GetArray(DDItemRef#1)",
        "> ComputeArrayAttrs(\"values\")",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#2, VT_I2 1)",
        "IDDItem.Collection()",
        "> ComputeCollectionAttrs(\"pv\")",
        "IKernel.GetCollectionMember(DDItemCollection#3, VT_BSTR \"DIGITAL_VALUE\")",
        "IDDItem.ItemRef()",
        "IDDItemRef.Kind()",
    };
    EXPECT_EQ(host.trace(), expected);
}

TEST_F(ResolveReference, AnIndexFromAVariableIsItsCurrentValuePassedOnAsHeld) {
    world.variable(u"selector");
    host.set_value(u"selector", Variant::i4(1));
    // The first resolution, with selector holding 1, runs untraced and only shows that the index
    // comes from the variable's value.
    host.set_tracing(false);
    EXPECT_EQ(resolve(elementMember(u"values", {.variable = u"selector"}, u"DIGITAL_VALUE", kHere), kOnce), "pv_value");
    // Element 2 is now sub, which has no DIGITAL_VALUE, so the member lookup finds nothing and
    // kOnce reports it once.
    host.set_value(u"selector", Variant::i2(2));
    host.clear_trace();
    host.set_tracing(true);
    EXPECT_EQ(resolve(elementMember(u"values", {.variable = u"selector"}, u"DIGITAL_VALUE", kHere), kOnce), "(none)");
    EXPECT_EQ(messages(),
              std::vector<std::string>{R"(00\\02\\0501\\UNIV5.DDL:  10, 20: reference evaluates to Nothing)"});
    // The selector is read between IDDArray.Item and IDDItem.Array, and its i2 value 2 is handed
    // on as VT_I2 2.
    const std::vector<std::string> expected = {
        "Create(DDItemRef)#1",
        "IDDItemRef.Init(\"values\", 8)",
        "IKernel.GetArray(DDItemRef#1)",
        "> ComputeArrayAttrs(\"values\")",
        "IDDArray.Item()",
        "Create(DDItemRef)#2",
        "IDDItemRef.Init(\"selector\", 0)",
        "IKernel.GetVariable(DDItemRef#2)",
        "> ComputeVarAttrs(\"selector\")",
        "IDDVariable.Value()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#3, VT_I2 2)",
        "IDDItem.Collection()",
        "> ComputeCollectionAttrs(\"sub\")",
        "IKernel.GetCollectionMember(DDItemCollection#4, VT_BSTR \"DIGITAL_VALUE\")",
        "IComponentModel.ErrorLog()",
        "IDDErrorLog.LogError(" + quoted(uR"(00\\02\\0501\\UNIV5.DDL:  10, 20: reference evaluates to Nothing)") + ")",
    };
    EXPECT_EQ(host.trace(), expected);
}

TEST_F(ResolveReference, RulesDecideTheReportsAndTheKindsAccepted) {
    struct Case {
        const char* what;
        Reference reference;
        ReferenceRules rules;
        std::string found;
        std::vector<std::string> messages;
    };
    const std::string nothing = R"(00\\02\\0501\\UNIV5.DDL:  10, 20: reference evaluates to Nothing)";
    const std::string wrongKind = R"(00\\02\\0501\\UNIV5.DDL:  10, 20: reference must evaluate to variables)";
    // Default rules accept any kind. commandRules derives the rules from the reference: a bare
    // element accepts any kind and is reported once, while a member of a missing element is
    // reported twice. A missing member of a named collection is reported once, even under
    // kCommandReferenceRules.
    const Case cases[] = {
        {"missing element, reported once",
         elementMember(u"values", {.constant = 3}, u"DIGITAL_VALUE", kHere),
         kOnce,
         "(none)",
         {nothing}},
        {"missing element, reported twice",
         elementMember(u"values", {.constant = 3}, u"DIGITAL_VALUE", kHere),
         kCommandReferenceRules,
         "(none)",
         {nothing, nothing}},
        {"element itself, any kind", elementMember(u"values", {.constant = 2}, u"", kHere), {}, "sub", {}},
        {"element itself, not accepted",
         elementMember(u"values", {.constant = 2}, u"", kHere),
         kOnce,
         "(none)",
         {wrongKind}},
        {"member of another accepted kind",
         elementMember(u"values", {.constant = 1}, u"SUB", kHere),
         {kindBit(KindVariable) | kindBit(KindCollection), false},
         "sub",
         {}},
        {"a command's element of any kind",
         arrayElement(u"values", {.constant = 2}, kHere),
         commandRules(arrayElement(u"values", {.constant = 2}, kHere)),
         "sub",
         {}},
        {"a command's missing element, reported once",
         arrayElement(u"values", {.constant = 3}, kHere),
         commandRules(arrayElement(u"values", {.constant = 3}, kHere)),
         "(none)",
         {nothing}},
        {"a command's member of a missing element, reported twice",
         elementMember(u"values", {.constant = 3}, u"DIGITAL_VALUE", kHere),
         commandRules(elementMember(u"values", {.constant = 3}, u"DIGITAL_VALUE", kHere)),
         "(none)",
         {nothing, nothing}},
        {"member of a named collection", collectionMember(u"pv", u"DIGITAL_VALUE", kHere), {}, "pv_value", {}},
        {"missing member of a named collection",
         collectionMember(u"pv", u"NONE", kHere),
         kCommandReferenceRules,
         "(none)",
         {nothing}},
        {"named collection member not accepted", collectionMember(u"pv", u"SUB", kHere), kOnce, "(none)", {wrongKind}},
    };
    for (const Case& c : cases) {
        // The log is emptied per case, so each case's messages stand alone.
        host.error_log().messages.clear();
        EXPECT_EQ(resolve(c.reference, c.rules), c.found) << c.what;
        // All these failures are reported to the log rather than ending the build, so the code
        // stays S_OK.
        EXPECT_EQ(code, S_OK) << c.what;
        EXPECT_EQ(messages(), c.messages) << c.what;
    }
}

TEST_F(ResolveReference, AKindTestReadsTheKindOnceForEachKindItAccepts) {
    struct Case {
        const char* what;
        Reference reference;
        ReferenceRules rules;
        std::string found;
        long reads;
    };
    // The menu rules read the kind four times both when the first kind matches and when none does,
    // so the test does not stop at a match. A named collection's member and a command's element
    // are returned without any kind read, which is why sub and pv are found although both are
    // collections.
    const Case cases[] = {
        {"one kind", elementMember(u"values", {.constant = 1}, u"DIGITAL_VALUE", kHere), kOnce, "pv_value", 1},
        {"menu kinds, the first matches", elementMember(u"values", {.constant = 1}, u"DIGITAL_VALUE", kHere),
         kMenuReferenceRules, "pv_value", 4},
        {"menu kinds, none matches", elementMember(u"values", {.constant = 1}, u"SUB", kHere), kMenuReferenceRules,
         "(none)", 4},
        {"menu kinds, a named collection's member untested", collectionMember(u"pv", u"SUB", kHere),
         kMenuReferenceRules, "sub", 0},
        {"a command's element, untested", arrayElement(u"values", {.constant = 1}, kHere), kCommandElementRules, "pv",
         0},
    };
    for (const Case& c : cases) {
        host.clear_trace();
        EXPECT_EQ(resolve(c.reference, c.rules), c.found) << c.what;
        EXPECT_EQ(std::ranges::count(host.trace(), std::string("IDDItemRef.Kind()")), c.reads) << c.what;
    }
}

TEST_F(ResolveReference, AnItemTheKernelDoesNotKnowEndsTheBuildWithEPointer) {
    // Neither the array nor the collection exists in the world. The recipe leaves through
    // shell::boundary with E_POINTER, so found stays "" and nothing is logged.
    EXPECT_EQ(resolve(elementMember(u"unknown_array", {.constant = 1}, u"DIGITAL_VALUE", kHere), kOnce), "");
    EXPECT_EQ(code, E_POINTER);
    EXPECT_EQ(resolve(collectionMember(u"unknown_collection", u"DIGITAL_VALUE", kHere), kOnce), "");
    EXPECT_EQ(code, E_POINTER);
    EXPECT_TRUE(host.error_log().messages.empty());
}

}  // namespace
