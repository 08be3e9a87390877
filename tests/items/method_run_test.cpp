// The method run engine on the forms that later bodies use: literal prompts, the variable
// identifier array, additional status, references by a variable's value.
#include "items/recipes/method_run.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "reference_world.h"
#include "refhost/builtins.h"
#include "tests/support/host_test.h"

using namespace refhost;

namespace {

using Lines = std::vector<std::string>;

// The file name a run-time reference site carries; it must be constexpr because it is passed as a
// template argument to kRunTimeSite.
constexpr FixedText kFile{u"C:/dd/orvik/test.dd"};

// Issues the MethodRun calls in the exact order the first test's expected trace lists them. The
// status actions come after locals are registered, and var_id element 0 is filled before the two
// prompts that pass the array.
void MethodBody_engine(shell::MethodContext& context) {
    MethodRun run(context);
    IntArray var_id(2);
    auto status = run.stringBuffer(3);
    auto xmtr_status = run.stringBuffer(25);
    run.open();
    LONG stat = 0;
    run.locals({{u"status", status}, {u"xmtr_status", xmtr_status}, {u"stat", stat}, {u"var_id", var_id}});
    run.statusActions();
    var_id.set(0, run.varId(u"x"));
    run.putMessage(u"Value %0|de|Wert %0", {&var_id});
    run.getDevVarValue(u"Enter x", u"x", {&var_id});
    stat = run.getMoreStatus(status, xmtr_status);
    run.sendCommand(38);
    run.displayXmtrStatus(u"x", 4);
    // Resolves arr[x].M at run time: x's value is read first (the IVarValue trace line), and the
    // element and then its member M name the variable that AssignInt writes.
    run.assignInt(run.runTimeReference({u"arr", {.variable = u"x"}, u"M", kRunTimeSite<kFile, 12, 3, 9>}).view(), 7);
    run.acknowledge(u"stat %{stat}");
}

// Each test gets a host whose classes are registered before anything runs.
class Engine : public HostTest {
protected:
    void SetUp() override { check(host->register_classes()); }

    // Runs the body under shell::boundary, so any failure inside the body comes back as an
    // HRESULT. The body runs with the item name "engine" and with in_abort false.
    HRESULT run() {
        Bstr name(u"engine");
        ComPtr<IDDItem> obj;
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        return shell::boundary([&] {
            shell::run_body(MethodBody_engine, shell::DispatchMethodBody, host->kernel(), host->component_model(),
                            name.ref(), obj.ref(), &in_abort);
        });
    }
    // The calls of the run on the builtins object, but the frame's own.
    Lines builtins() const {
        // Filters the host trace by prefix, so every other interface's calls are dropped along
        // with the frame's Aborted and SetLocals calls.
        Lines out;
        for (const std::string& line : host->trace())
            if (line.starts_with("IDDBuiltins.") && !line.starts_with("IDDBuiltins.Aborted") &&
                !line.starts_with("IDDBuiltins.SetLocals"))
                out.push_back(line);
        return out;
    }
};

// The world makes arr[2] the collection c, whose member M is target. With x set to 2, the
// reference in the body resolves to target.
TEST_F(Engine, LiteralPromptsVariableIdentifiersAndStatus) {
    ReferenceWorld world(*host);
    world.variable(u"x");
    world.variable(u"target");
    world.collection(u"c", {{u"M", u"target"}});
    world.array(u"arr", {{2, u"c"}});
    host->set_value(u"x", Variant::i4(2));
    // Every command gets response code 3; the final acknowledge shows this as "stat 3".
    host->script().every = Response{3, 0};
    host->script().more_status[1] = 9;
    // One answer per prompt, in order: PutMessage, GetDevVarValue (entering 2), and Acknowledge.
    host->script().answers = {Answer::ok(), Answer::enter(Variant::i4(2)), Answer::ok()};
    host->clear_trace();
    ASSERT_EQ(run(), S_OK);
    EXPECT_EQ(builtins(), (Lines{
                              "IDDBuiltins.SetXmtrDeviceStatusAction(255, 0)",
                              "IDDBuiltins.SetXmtrAllResponseCodesAction(0)",
                              "IDDBuiltins.SetDeviceStatusAction(255, 0)",
                              "IDDBuiltins.SetAllResponseCodesAction(0)",
                              "IDDBuiltins.VarId(\"x\")",
                              "IDDBuiltins.PutMessage(\"Value %0|de|Wert %0\", VT_BYREF|VT_ARRAY|VT_I4 [1, 0])",
                              "IDDBuiltins.GetDevVarValue(\"Enter x\", VT_BYREF|VT_ARRAY|VT_I4 [1, 0], \"x\")",
                              "IDDBuiltins.GetMoreStatus(DDStringBuffer#1, DDStringBuffer#2)",
                              "IDDBuiltins.SendCommand(38)",
                              "IDDBuiltins.DisplayXmtrStatus(\"x\", 4)",
                              "IDDBuiltins.IVarValue(\"x\")",
                              "IDDBuiltins.AssignInt(\"target\", 7)",
                              "IDDBuiltins.Acknowledge(\"stat %{stat}\", VT_I2 0)",
                          }));
    const auto& shown = host->script().shown;
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].text, u"Value 2");
    // Locals are captured when the message is shown: the buffers are still empty and stat is still
    // 0.
    EXPECT_EQ(shown[0].locals, (Lines{"status=DDStringBuffer \"\"", "xmtr_status=DDStringBuffer \"\"",
                                      "stat=VT_BYREF|VT_I4 0", "var_id=VT_BYREF|VT_ARRAY|VT_I4 [1, 0]"}));
    EXPECT_EQ(shown[3].text, u"stat 3");  // the response code of command 48
    EXPECT_EQ(host->value(u"target").lVal, 7);
}

// arr has no elements, so arr[5] resolves to nothing. The assignment goes to "!Nothing!" and no
// error is logged.
TEST_F(Engine, AReferenceThroughAVariablesValueThatFindsNothing) {
    ReferenceWorld world(*host);
    world.variable(u"x");
    world.array(u"arr", {});
    host->set_value(u"x", Variant::i4(5));
    host->script().default_answers = true;
    host->clear_trace();
    ASSERT_EQ(run(), S_OK);
    const Lines calls = builtins();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "IDDBuiltins.AssignInt(\"!Nothing!\", 7)"), calls.end());
    EXPECT_TRUE(host->error_log().messages.empty());
}

// Integer arithmetic of bodies: a 32-bit sum or a 16-bit value out of range ends the run
// with "Overflow".
TEST(IntegerGuards, OverflowAtTheBounds) {
    // The HRESULT that boundary returns for an overflow.
    constexpr HRESULT kOverflow = static_cast<HRESULT>(0x800A0006);
    // Each fault is one step past a 32-bit or 16-bit bound.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"sum above", [] { sum(2147483647, 1); }},
        {"sum below", [] { sum(-2147483647 - 1, -1); }},
        {"short above", [] { toShort(32768); }},
        {"short below", [] { toShort(-32769); }},
    };
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        EXPECT_EQ(shell::boundary(fault), kOverflow);
        Bstr source, description;
        // The boundary also leaves error info, whose source and description are checked here.
        GetErrorInfoText(source.put(), description.put());
        EXPECT_EQ(source.view(), u"Quorvane");
        EXPECT_EQ(description.view(), u"Overflow");
    }
    // The bounds themselves pass unchanged.
    EXPECT_EQ(sum(2147483646, 1), 2147483647);
    EXPECT_EQ(sum(-2147483647, -1), -2147483647 - 1);
    EXPECT_EQ(toShort(32767), 32767);
    EXPECT_EQ(toShort(-32768), -32768);
}

}  // namespace
