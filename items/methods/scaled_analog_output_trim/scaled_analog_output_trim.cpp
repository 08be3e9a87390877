/*
 * Trims the second analog output in two stages against a reference meter whose readings are taken
 * on a scale the user sets. The output is first fixed at 4 mA and trimmed until the user accepts,
 * then fixed at 20 mA and trimmed the same way. ScaledTrimRun inherits Locals, so every local
 * handed to the method run is a member that the scaled_trim::Dialogue can share. The dialogue is
 * given the status, two display buffers, retry, low and high, and runs the scale entry, the
 * refusal messages and the accept-or-retry question. The abort method changes once the first
 * fixing has been answered.
 */
#include "items/methods/scaled_analog_output_trim/scaled_analog_output_trim.h"

#include <cmath>
#include <span>

#include "items/methods/analog_output_fix_trim/analog_output_fix_trim.h"
#include "items/recipes/method_run.h"
#include "items/standard/scaled_trim.h"

namespace scaled_analog_output_trim {
namespace {

using analog_output_fix_trim::kAnalogValue;
using shell::MethodContext;

// This command is sent both to fix the output at each level; its status is checked in fix.
constexpr LONG kFixedOutputMode = 66;  // enter_exit_fixed_analog_output_mode

// The locals of the body, in the order of every hand-over.
struct Locals {
    ComPtr<IDDStringBuffer> status;
    IntArray var_id{2};
    LONG retry = 0;
    FLOAT low = 0, high = 0, tmp_av = 0;
    ComPtr<IDDStringBuffer> disp_string, disp_string1, disp_string2;
    LONG slen = 0, slen1 = 0, slen2 = 0;
};

// One end point: the output fixed at its level, then trimmed until the meter agrees.
struct TrimPoint {
    FLOAT level;
    Text fixPrompt;
    RunTimeReference fixed, shown;  // the level assigned; its identifier
    // The member pointer reaches the base Locals of the running object, so the preset follows the
    // low or high end the user set.
    FLOAT Locals::*end;             // the scale end the entry starts from
    LONG command;
    Text question;
    // Each reference resolves to a variable name at run time before it is assigned or read.
    RunTimeReference preset, entry, reading, trimmed;
};

struct ScaledTrimOutput {
    Text label;
    const Text* help;
    std::span<const StatusAction> statusActions;
    std::u16string_view firstAbortMethod;  // until the first fixing is answered
    std::u16string_view leave;             // from then on
    SHORT output;                          // analog_output_code
    TrimPoint zero, gain;
};

// The scale test in double precision: a difference that is no finite number (a NaN or an
// infinite end) is an arithmetic fault that ends the run.
bool zeroSpan(FLOAT low, FLOAT high) {
    // Subtracting in double keeps wide but finite float ends finite. For example, low -3e38 and
    // high 3e38 give 6e38, which overflows a float but not a double. Ends of 4 and 20 give a span
    // of 16 and pass the test, while equal ends give 0 and make the function return true.
    const double span = double(high) - double(low);
    if (!std::isfinite(span)) overflow();
    return span == 0;
}

class ScaledTrimRun : Locals {
public:
    ScaledTrimRun(MethodContext& context, const ScaledTrimOutput& row) : run_(context), row_(row) {}

    void body() {
        status = run_.stringBuffer(3);
        disp_string = run_.stringBuffer(100);
        disp_string1 = run_.stringBuffer(100);
        disp_string2 = run_.stringBuffer(100);
        run_.open();
        // All three lengths match the 100-character display buffers.
        slen = slen1 = slen2 = 100;
        run_.locals({{u"status", status},
                     {u"var_id", var_id},
                     {u"retry", retry},
                     {u"low", low},
                     {u"high", high},
                     {u"tmp_av", tmp_av},
                     {u"disp_string", disp_string},
                     {u"disp_string1", disp_string1},
                     {u"disp_string2", disp_string2},
                     {u"slen", slen},
                     {u"slen1", slen1},
                     {u"slen2", slen2}});
        run_.statusActions(row_.statusActions);
        // These defaults are the scale the dialogue starts from before the user sets one.
        low = 4.0f;
        high = 20.0f;
        show(scaled_trim::kLoopWarning);
        // firstAbortMethod stays registered only until the 4 mA fixing has been answered; from
        // then on row_.leave replaces it.
        run_.addAbortMethod(row_.firstAbortMethod);
        // zeroSpan is handed over as the test of the scale the user enters.
        dialogue_.scale(zeroSpan);
        show(scaled_trim::kConnectMeter);

        // The order is fixed: zero is fixed and trimmed before the gain, and each trim needs its
        // level fixed first.
        fix(row_.zero);
        run_.removeAbortMethod(row_.firstAbortMethod);
        run_.addAbortMethod(row_.leave);
        trim(row_.zero);
        fix(row_.gain);
        trim(row_.gain);
        run_.processAbort();
    }

private:
    void show(Text text) {
        run_.localizedPrompt(disp_string1, text);
        run_.acknowledge(disp_string1);
    }
    Bstr resolve(const RunTimeReference& reference) { return run_.runTimeReference(reference); }

    void fix(const TrimPoint& point) {
        show(point.fixPrompt);
        run_.assignInt(u"analog_output_code", row_.output);
        // The level is assigned to the variable point.fixed resolves to, and slot 0 of var_id
        // names the variable point.shown resolves to.
        run_.assignFloat(resolve(point.fixed).view(), point.level);
        var_id.set(0, run_.varId(resolve(point.shown).view()));
        run_.send(kFixedOutputMode, status);
        // Only a nonzero status byte reports a refusal; the trim steps still follow.
        if (run_.statusByte(status) != 0) dialogue_.refused(kFixedOutputMode);
    }

    void trim(const TrimPoint& point) {
        // Each pass assigns the preset from the current scale end, asks for the meter reading, and
        // reads it back into tmp_av. It then assigns the trimmed variable the value scaledCurrent
        // derives from that reading on the low-to-high scale. The dialogue then sends the trim
        // command and asks the question. The pass repeats while retry, the local handed to the
        // dialogue, is nonzero.
        do {
            run_.assignFloat(resolve(point.preset).view(), this->*point.end);
            run_.localizedPrompt(disp_string1, scaled_trim::kEnterMeterValue);
            run_.getDevVarValue(disp_string1, resolve(point.entry).view());
            tmp_av = toSingle(run_.fVarValue(resolve(point.reading).view()));
            const Bstr trimmed = resolve(point.trimmed);
            run_.assignFloat(trimmed.view(), scaled_trim::scaledCurrent(tmp_av, low, high));
            dialogue_.trim(point.command, point.question);
        } while (retry != 0);
    }

    MethodRun run_;
    const ScaledTrimOutput& row_;
    // dialogue_ must stay declared after run_. Its initializer uses run_ and the Locals members,
    // which are built first as the base class.
    scaled_trim::Dialogue dialogue_{run_, status, disp_string1, disp_string2, retry, low, high};
};

void scaledTrim(MethodContext& context, const ScaledTrimOutput& row) { ScaledTrimRun(context, row).body(); }

constexpr StatusAction kStatusActions[] = {StatusAction::DeviceStatus, StatusAction::XmtrDeviceStatus,
                                           StatusAction::AllResponseCodes};

// Rows name the second output with code 2, and return to the normal state as the first abort
// method. The zero row uses the low end and the gain row uses the high end.
constexpr ScaledTrimOutput kScaledDacTrimAo2{
    u"Scaled AO2 trim|de|Skal.AO2 Abgleich|fr|Ajust échelle mA2",
    &scaled_trim::kHelp,
    kStatusActions,
    u"return_to_normal",
    u"zdv_leave_analog_fixed_current_mode2",
    2,
    {4.0f, scaled_trim::kFixAt4mA, kAnalogValue<2, 2223, 47, 53>, kAnalogValue<2, 2224, 52, 58>, &Locals::low, 67,
     scaled_trim::kLowQuestion, kAnalogValue<2, 2238, 55, 61>, kAnalogValue<2, 2240, 79, 85>,
     kAnalogValue<2, 2241, 62, 68>, kAnalogValue<2, 2242, 55, 61>},
    {20.0f, scaled_trim::kFixAt20mA, kAnalogValue<2, 2265, 47, 53>, kAnalogValue<2, 2266, 52, 58>, &Locals::high, 68,
     scaled_trim::kHighQuestion, kAnalogValue<2, 2277, 55, 61>, kAnalogValue<2, 2279, 79, 85>,
     kAnalogValue<2, 2280, 62, 68>, kAnalogValue<2, 2281, 55, 61>},
};

constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"scaled_dac_trim_ao2", methodBuilder<kScaledDacTrimAo2>},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"scaled_dac_trim_ao2", methodBody<scaledTrim, kScaledDacTrimAo2>},
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace scaled_analog_output_trim
