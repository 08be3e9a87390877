// The run of a method body: the scaffolding that every body shares. A body declares its
// locals, opens the run and then reads as its DD: one call per DD statement. Each builtin
// call hands the locals over first where the builtin shows a prompt, and tests for an abort
// afterwards where the builtin can see one; an abort, a failed host call or an arithmetic
// fault leaves the body by unwinding, so the body itself never tests for them.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "host/IComponentModel.h"
#include "host/IDDBuiltins.h"
#include "host/IDDMethod.h"
#include "host/IDDStringBuffer.h"
#include "host/IKernel.h"
#include "items/recipes/reference.h"
#include "items/recipes/text.h"
#include "shell/com_util.h"
#include "shell/kept_text.h"
#include "shell/method_dispatch.h"

// ---------------------------------------------------------------------------------------
// Attributes.

// A method's attributes: its label, then its help where it has one.
ComPtr<IDDMethod> methodAttributes(IDDMethod** obj, Text label, const Text* help = nullptr);

// The attributes builder of a method whose texts are a row of data: any row with a `label`
// and a `help` (a pointer, null for none).
template <const auto& Row>
ComPtr<IDDMethod> methodBuilder(ComPtr<IKernel>, ComPtr<IComponentModel>, IDDMethod** Obj) {
    return methodAttributes(Obj, Row.label, Row.help);
}

// The body of a method that shares its statements with others and differs from them only in
// its row of data.
template <auto Run, const auto& Row>
void methodBody(shell::MethodContext& context) {
    Run(context, Row);
}

// ---------------------------------------------------------------------------------------
// Locals.

// An array local of 32-bit integers (`var_id`): fixed length, first index 0, all 0 at first.
// A method's label and help, as its attribute builder sets them.
struct MethodTexts {
    Text label;
    const Text* help;
};

class IntArray {
public:
    explicit IntArray(ULONG length);
    ~IntArray();
    IntArray(const IntArray&) = delete;
    IntArray& operator=(const IntArray&) = delete;

    LONG get(LONG index) const;
    void set(LONG index, LONG value);
    // The whole array by reference, as the host receives it.
    Variant byReference();

private:
    SAFEARRAY* array_;
};

// One local as the host receives it, under its DD name: a string buffer as its object, a
// number or the array by reference.
struct Local {
    Local(std::u16string_view key, const ComPtr<IDDStringBuffer>& buffer) : key(key), ref(buffer.get()) {}
    Local(std::u16string_view key, LONG& value) : key(key), ref(&value) {}
    Local(std::u16string_view key, FLOAT& value) : key(key), ref(&value) {}
    Local(std::u16string_view key, IntArray& array) : key(key), ref(&array) {}

    std::u16string_view key;
    std::variant<IDDStringBuffer*, LONG*, FLOAT*, IntArray*> ref;
};

// The prompt of a prompting builtin: a string buffer's value, read back after the locals
// are handed over, or a text handed over as it is.
struct Prompt {
    Prompt(const ComPtr<IDDStringBuffer>& buffer) : buffer(buffer.get()) {}
    Prompt(Text text) : text(text) {}
    template <std::size_t N>
    Prompt(const char16_t (&literal)[N]) : text(literal, N - 1) {}

    IDDStringBuffer* buffer = nullptr;
    Text text;
};

// An identifier array whose elements the body names by constants, checked when compiled.
template <ULONG Length>
class VarIdArray : public IntArray {
public:
    VarIdArray() : IntArray(Length) {}
    template <LONG Index>
    requires(Index >= 0 && Index < LONG(Length)) void put(LONG value) { set(Index, value); }
};

// The variable identifiers of a prompt: none (the 16-bit integer 0) or the body's array.
struct VarIds {
    IntArray* array = nullptr;
};

// ---------------------------------------------------------------------------------------
// Run-time references: array[index].MEMBER resolved while the body runs.

// The device's DD file of methods, where the run-time references stand.
inline constexpr auto kMethodDdFile = kDeviceDdFile<u"orvikmeth_r7.dd">;

struct RunTimeSite {
    std::u16string_view notCollection;  // the element is no collection
    std::u16string_view nothing;        // the collection has no such member
    std::u16string_view notVariable;    // the member is no variable
};

template <FixedText File, int Line, int ElementColumn, int MemberColumn>
inline constexpr RunTimeSite kRunTimeSite{kLogMessage<File, Line, ElementColumn, kMustBeCollections>.view(),
                                          kLogMessage<File, Line, MemberColumn, kEvaluatesToNothing>.view(),
                                          kLogMessage<File, Line, MemberColumn, kMustBeVariableCapital>.view()};

struct RunTimeReference {
    std::u16string_view array;
    ElementIndex index;  // a constant, or a variable's value read with IDDBuiltins.IVarValue
    std::u16string_view member;
    RunTimeSite site;
};

// The name a failed run-time reference gives.
inline constexpr std::u16string_view kNothing = u"!Nothing!";

// ---------------------------------------------------------------------------------------
// Status handling.

enum class StatusAction { DeviceStatus, XmtrDeviceStatus, AllResponseCodes, XmtrAllResponseCodes };

// Whether the status retry shows a read's non-zero response code.
enum class ResponseCodes { Unshown, Shown };

// The order most bodies make the four calls in.
inline constexpr StatusAction kUsualStatusActions[] = {StatusAction::XmtrDeviceStatus,
                                                       StatusAction::XmtrAllResponseCodes, StatusAction::DeviceStatus,
                                                       StatusAction::AllResponseCodes};

// ---------------------------------------------------------------------------------------

class MethodRun {
public:
    explicit MethodRun(shell::MethodContext& context) : run_(context) {}

    // Opening: a new string buffer with its declared size; the builtins object of the run
    // (IComponentModel.GetBuiltins with Obj and Name, taken as IDDBuiltins and IDDBuiltinsEx).
    ComPtr<IDDStringBuffer> stringBuffer(LONG size);
    void open();
    // The body's locals, in the order every hand-over lists them.
    void locals(std::initializer_list<Local> locals) { locals_.assign(locals.begin(), locals.end()); }
    void locals(std::span<const Local> locals) { locals_.assign(locals.begin(), locals.end()); }
    bool inAbort() const { return *run_.InAbort != VARIANT_FALSE; }

    // The four status-handling calls (mask 255, action 0) in the body's order.
    void statusActions(std::span<const StatusAction> order = kUsualStatusActions);
    // The text in the user's language into the buffer.
    void localizedPrompt(const ComPtr<IDDStringBuffer>& buffer, Text text);
    // The variable name that the reference designates now, or "!Nothing!".
    Bstr runTimeReference(const RunTimeReference& reference);
    // Byte `index` of a string buffer.
    BYTE statusByte(const ComPtr<IDDStringBuffer>& buffer, LONG index = 0);

    // Prompting builtins: locals first, abort test after.
    void acknowledge(Prompt prompt, VarIds ids = {});
    void delay(LONG seconds, Prompt prompt, VarIds ids = {});
    void putMessage(Prompt prompt, VarIds ids = {});
    void getLocalVarValue(Prompt prompt, LONG& local, VarIds ids = {});
    void getLocalVarValue(Prompt prompt, FLOAT& local, VarIds ids = {});
    void getDevVarValue(Prompt prompt, std::u16string_view variable, VarIds ids = {});
    // The index of the option chosen. An index outside the options offered is not handed to
    // the body: the run leaves through its abort exit (a body running as an abort method ends).
    // `offered` is the number of options the body acts on, where the list's text holds more
    // separators than options; 0 counts the options of the list shown; kEveryIndex hands every
    // index to a body whose last branch takes all that the others do not.
    static constexpr LONG kEveryIndex = -1;
    LONG selectFromList(Prompt prompt, Prompt options, VarIds ids = {}, LONG offered = 0);

    // Builtins followed by an abort test.
    void send(LONG command, const ComPtr<IDDStringBuffer>& status);
    // send, then a non-zero response code (byte 0 of the status, read again) shown with
    // DisplayResponseStatus; true when the device answered 0.
    bool sendShowingRefusal(LONG command, const ComPtr<IDDStringBuffer>& status);
    void sendCommand(LONG command);
    LONG getMoreStatus(const ComPtr<IDDStringBuffer>& status, const ComPtr<IDDStringBuffer>& moreData);
    // The status retry: GetMoreStatus, its result kept in `stat`, read again while it is not 0,
    // four reads at most; `num_retries` counts the reads on from its value (1 at the start).
    // Shown: a read's non-zero response code (command 48) follows that read.
    void statusRetry(const ComPtr<IDDStringBuffer>& status, const ComPtr<IDDStringBuffer>& moreData, LONG& num_retries,
                     LONG& stat, ResponseCodes codes = ResponseCodes::Unshown);
    void displayResponseStatus(LONG command, SHORT code);
    void displayXmtrStatus(std::u16string_view variable, SHORT bit);
    void processAbort();
    SHORT varId(std::u16string_view variable);
    // A refused command's end: "Aborting due to field device error" in the display buffer,
    // shown for two seconds, then the run's own abort (a body running as an abort method
    // goes on after it).
    void fieldDeviceErrorAbort(const ComPtr<IDDStringBuffer>& display);

    // Builtins that only set or read a value.
    void assignFloat(std::u16string_view variable, FLOAT value);
    void fAssign(std::u16string_view variable, FLOAT value);
    void assignInt(std::u16string_view variable, SHORT value);
    void iAssign(std::u16string_view variable, SHORT value);
    void assignVar(std::u16string_view destination, std::u16string_view source);
    SHORT iVarValue(std::u16string_view variable);
    SHORT intValue(std::u16string_view variable);
    DOUBLE fVarValue(std::u16string_view variable);
    FLOAT naNValue();
    void addAbortMethod(std::u16string_view method);
    void removeAbortMethod(std::u16string_view method);

    // Whether a loop that only the device's answer can end may make another pass: always,
    // unless the body runs as an abort method, where passes are bounded.
    static constexpr int kBoundedPasses = 10;
    bool anotherPass(int& passes) const { return !inAbort() || ++passes < kBoundedPasses; }

private:
    IDDBuiltins* builtins() const { return shell::not_null(run_.Builtins); }
    void abortCheck() { shell::abort_test(run_); }
    void handOverLocals();
    // A non-zero response code in the status (byte 0, read again) shown for the command.
    bool showingRefusal(LONG command, const ComPtr<IDDStringBuffer>& status);
    shell::InText promptText(const Prompt& prompt) const;
    void logError(std::u16string_view message);

    shell::MethodContext& run_;
    ComPtr<IDDBuiltinsEx> ex_;
    std::vector<Local> locals_;
};

// ---------------------------------------------------------------------------------------
// Arithmetic in bodies: a fault ends the run with the code a host knows for it.

[[noreturn]] void divisionByZero();
[[noreturn]] void overflow();
// a / b; division by zero when b is 0.
double divide(double a, double b);
// The value as a single-precision float; an overflow when it is not finite or out of range.
FLOAT toSingle(double value);
// a + b; an overflow when the sum leaves the 32-bit range.
LONG sum(LONG a, LONG b);
// The value as a 16-bit integer; an overflow when it lies outside -32768 to 32767.
SHORT toShort(LONG value);
