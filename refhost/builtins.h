// The method side of the reference host: string buffers, the builtins of a method run and
// the script that plays the user and the device.
#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "refhost/objects.h"

namespace refhost {

// A character-array local of a method body. It keeps the whole text put into its Value,
// whatever its Size.
class StringBuffer final : public Simple<IDDStringBuffer> {
public:
    using Simple::Simple;
    LONG size = 0;
    HostText value;

    HRESULT put_Size(LONG v) override { return set<IDDStringBuffer>("Size", size, v); }
    HRESULT put_Value(BSTR v) override { return set<IDDStringBuffer>("Value", value, v); }
    HRESULT get_Value(BSTR* out) override { return get<IDDStringBuffer>("Value", value, out); }
    // The low byte of character Index of the value; 0 past its end; DISP_E_BADINDEX below 0.
    HRESULT get_Char(LONG Index, BYTE* out) override;
};

// One answer of the user to a prompt.
struct Answer {
    enum Kind { Ok, Abort, Value };
    Kind kind = Ok;
    Variant value;  // Value: the index chosen, or the value entered

    // Acknowledged; at a list the first option; at an entry the value kept.
    static Answer ok() { return {}; }
    // The user aborts the run at the prompt.
    static Answer abort() { return {Abort, {}}; }
    static Answer choose(LONG index) { return {Value, Variant::i4(index)}; }
    static Answer enter(Variant v) { return {Value, std::move(v)}; }
};

// The device's answer to one command: the response code, then the device status byte.
struct Response {
    BYTE code = 0;
    BYTE status = 0;
};

// A prompt or a display as the user saw it.
struct Shown {
    std::string member;               // "Acknowledge", "DisplayResponseStatus" ...
    std::u16string text;              // in the run's language (a multilingual prompt too), placeholders filled
    std::u16string options;           // SelectFromList only
    LONG seconds = 0;                 // Delay only
    std::vector<std::string> locals;  // key=value of the locals handed over last, in their order
};

// A command exchanged with the device.
struct Sent {
    LONG number = 0;
    std::u16string name;  // the command item; empty when the package defines none
    Response response;
    std::vector<std::string> request;  // variable=value of the request, as sent
    std::vector<BYTE> more_status;     // the additional status answered (GetMoreStatus only)
};

// The code a prompt fails with when the script has no answer left.
inline constexpr HRESULT kScriptExhausted = static_cast<HRESULT>(0x8004DD02);
// The code every builtin fails with once the run is past the script's deadline.
inline constexpr HRESULT kRunTimedOut = static_cast<HRESULT>(0x8004DD04);

// Why a run was aborted, as its builtins saw it.
enum class AbortCause {
    None,
    User,     // an answer abort, or the script's abort_after / abort_on
    Refusal,  // ProcessAbort right after the device answered a non-zero response code
    Body,     // ProcessAbort with no refusal before it: the body ends itself that way
    Choice,   // the body took its abort exit with no abort: a list choice outside the options
};

// How the last run ended: what caused its abort, and the abort methods that its abort exit
// read (IDDBuiltins.AbortMethods), once it took it.
struct RunEnd {
    AbortCause cause = AbortCause::None;
    std::optional<std::vector<std::u16string>> abort_exit;
};

// What the user answers and the device replies, and the record of what the runs showed.
class Script {
public:
    // The user.
    std::deque<Answer> answers;
    bool default_answers = false;                            // an empty queue answers Ok instead of failing
    std::function<std::optional<Answer>(const Shown&)> ask;  // asked when the queue is empty
    std::string language = "en";                             // en, fr, de or kt

    // The device. A queued answer of the command is used once, then its standing answer,
    // then `every`; a command without any answers 0, one the package lacks 64.
    std::map<LONG, std::deque<Response>> queued;
    std::map<LONG, Response> standing;
    std::optional<Response> every;
    std::array<BYTE, 25> more_status{};                   // the additional status bytes of command 48
    std::deque<std::array<BYTE, 25>> more_status_queued;  // each used once, in order, before more_status
    // The transaction whose request a command sends, by command number; 0 where none is named.
    std::map<LONG, LONG> transaction;
    void respond(LONG command, std::initializer_list<BYTE> codes) {
        for (BYTE c : codes) queued[command].push_back({c, 0});
    }
    // Learns the number of every registered command by computing it.
    HRESULT learn_commands(Host& host);
    // Computes one command and notes its number (the first command of a number keeps it).
    HRESULT learn_command(Host& host, Command& command);
    std::map<LONG, std::u16string> commands;  // number -> command name
    // Asked for a number that `commands` lacks, before it counts as none: may learn more of them.
    std::function<void(LONG number)> learn;
    std::vector<std::u16string> var_names;  // variable identifier n is var_names[n - 1]

    // Builtins called past the deadline fail with kRunTimedOut.
    std::optional<std::chrono::steady_clock::time_point> deadline;

    // The record. With keep_record off, shown and sent keep only their last entry, so that a
    // long run does not grow them. What the callbacks throw fails the builtin that called them.
    std::vector<Shown> shown;
    std::vector<Sent> sent;
    bool keep_record = true;
    bool exhausted = false;
    std::function<void(const Shown&)> on_show;
    std::function<void(const Sent&)> on_send;
    RunEnd run_end;  // of the last run; Host::run_method starts it afresh

    // The part of a multilingual text in the script's language (the English part where it
    // has none).
    std::u16string localized(std::u16string_view text) const;
};

// The part of a multilingual text in the language ("en", "fr", "de", "kt"): every part with
// its tag, read in turn, "|033" French and "|049" German too; the English part where it has none.
std::u16string localized(std::u16string_view text, std::string_view language);

// The command of that number, learning the commands (Script::learn) where none known has it;
// null when the device has none.
Command* command_numbered(Host& host, LONG number);

// The text that command `number` gives for a response code, in the script's language.
std::u16string response_text(Host& host, LONG number, LONG code);

// A value of the variable as a host shows it, from what the variable holds (compute it first):
// an enumerated value by its entry's description, a bit-enumerated one by the descriptions of its
// set bits, each in the language ("en", "fr", "de", "kt"); a number in the variable's display
// format; the number itself where there is no label or no such format, a text as it is.
std::u16string shown_value(const Variable& variable, const VARIANT& value, std::string_view language);

// The builtins of one method run. abort_after aborts the run at its n-th builtin call,
// abort_on at the n-th call of one member; offer_ex withholds IDDBuiltinsEx.
class Builtins final : public ComObject<IDDBuiltins, IDDBuiltinsEx>, public Object {
public:
    explicit Builtins(Host& h) : Object(h, "DDBuiltins") {}
    bool aborted = false;
    std::size_t abort_after = 0;           // 0: never
    std::size_t steps = 0;                 // builtin calls but Aborted and AbortMethods
    std::pair<std::string, int> abort_on;  // the user aborts at the n-th call of that member
    bool offer_ex = true;
    std::vector<ComPtr<ItemRef>> abort_methods;  // registration order, kind 4
    ComPtr<ICollection> locals;                  // the last locals handed over
    std::map<std::string, LONG> status_actions;  // member -> action (mask 255 by rule)

    HRESULT QueryInterface(REFIID riid, void** ppv) override;

    HRESULT get_Aborted(VARIANT_BOOL* out) override;
    HRESULT get_AbortMethods(ICollection** out) override;
    HRESULT SetDeviceStatusAction(BYTE Mask, LONG Action) override;
    HRESULT SetAllResponseCodesAction(LONG Action) override;
    HRESULT SetXmtrDeviceStatusAction(BYTE Mask, LONG Action) override;
    HRESULT SetXmtrAllResponseCodesAction(LONG Action) override;
    HRESULT Acknowledge(BSTR Prompt, VARIANT* VarIds, LONG* out) override;
    HRESULT AddAbortMethod(BSTR MethodName, VARIANT_BOOL* out) override;
    HRESULT AssignInt(BSTR Name, SHORT Value, VARIANT_BOOL* out) override;
    HRESULT AssignVar(BSTR Destination, BSTR Source, VARIANT_BOOL* out) override;
    HRESULT DisplayResponseStatus(LONG Command, SHORT Code) override;
    HRESULT GetDevVarValue(BSTR Prompt, VARIANT* VarIds, BSTR Name, LONG* out) override;
    HRESULT GetMoreStatus(IDDStringBuffer** Status, IDDStringBuffer** MoreData, LONG* out) override;
    HRESULT PutMessage(BSTR Message, VARIANT* VarIds) override;
    HRESULT SelectFromList(BSTR Prompt, VARIANT* VarIds, BSTR Options, LONG* out) override;
    HRESULT Send(LONG Command, IDDStringBuffer** Status, LONG* out) override;
    HRESULT VarId(BSTR Name, SHORT* out) override;
    HRESULT GetLocalizedString(BSTR Text, BSTR* out) override;
    HRESULT SetLocals(ICollection** Locals) override;
    HRESULT Delay(LONG Seconds, BSTR Prompt, VARIANT* VarIds) override;
    HRESULT RemoveAbortMethod(BSTR MethodName, VARIANT_BOOL* out) override;
    HRESULT GetLocalVarValue(BSTR Prompt, VARIANT* VarIds, VARIANT* Value, LONG* out) override;
    HRESULT SendCommand(LONG Command, LONG* out) override;
    HRESULT DisplayXmtrStatus(BSTR Name, SHORT Bit) override;
    HRESULT ProcessAbort() override;
    HRESULT IAssign(BSTR Name, SHORT Value, VARIANT_BOOL* out) override;
    HRESULT AssignFloat(BSTR Name, FLOAT Value, VARIANT_BOOL* out) override;
    HRESULT FAssign(BSTR Name, FLOAT Value, VARIANT_BOOL* out) override;
    HRESULT IVarValue(BSTR Name, SHORT* out) override;
    HRESULT IntValue(BSTR Name, SHORT* out) override;
    HRESULT FVarValue(BSTR Name, DOUBLE* out) override;
    HRESULT NaNValue(FLOAT* out) override;

private:
    // One builtin call that counts as a step of the run.
    template <class... A>
    HRESULT step(const char* member, const A&... args) {
        if (HRESULT hr = enter<IDDBuiltins>(member, args...); FAILED(hr)) return hr;
        if (HRESULT hr = past_deadline(); FAILED(hr)) return hr;
        if (++steps == abort_after) abort_by(AbortCause::User);
        if (member == abort_on.first && --abort_on.second == 0) abort_by(AbortCause::User);
        return S_OK;
    }
    HRESULT past_deadline() const;
    void abort_by(AbortCause cause);
    // A prompt shown to the user and the user's answer; a failure when none is left.
    HRESULT prompt(const char* member, BSTR text, VARIANT* ids, BSTR options, Answer& answer, LONG seconds = 0);
    // The exchange of one command with the device; the status bytes into the buffers.
    HRESULT exchange(LONG command, IDDStringBuffer* status, IDDStringBuffer* more);
    // Stores a value for a variable the host knows; false for any other name.
    HRESULT assign(BSTR name, const Variant& value, VARIANT_BOOL* out);
    HRESULT read(BSTR name, Variant& value);
    // The value as a 16-bit integer; an overflow when it holds none.
    HRESULT read_short(BSTR name, SHORT* out);
    std::u16string fill(std::u16string_view text, const VARIANT* ids) const;
    // shown_value through the registered variable of that name, computed as the package's lookups
    // compute it (a failure throws its code, failing the builtin); the value as it is where no
    // variable has the name.
    std::u16string shown(std::u16string_view name, const VARIANT& value) const;
    std::vector<std::string> locals_now() const;
    HRESULT show(Shown shown);
    Script& script() const { return host().script(); }
    BYTE last_code_ = 0;  // the response code of the last command exchanged
};

}  // namespace refhost
