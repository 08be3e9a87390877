/*
 * Wraps the host's builtins object for one run of a method body. open fills run_.Builtins, which
 * builtins() requires non-null. Each prompting builtin hands the registered locals over as a fresh
 * keyed collection of by-reference variants, reads its prompt text, calls the host and ends with
 * the abort test. runTimeReference walks array, element, collection and member through the kernel,
 * yielding "!Nothing!" at the first step that fails. IntArray owns a SAFEARRAY of 32-bit integers
 * that locals lend to the host, and the free arithmetic helpers throw a ComError on division by
 * zero or overflow.
 */
#include "items/recipes/method_run.h"

#include <cfloat>
#include <cmath>

#include "host/IDDArray.h"
#include "host/IDDBuiltinsEx.h"
#include "host/IDDErrorLog.h"
#include "host/IDDItem.h"
#include "host/IDDItemCollection.h"
#include "host/IDDItemRef.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "platform/collection.h"
#include "platform/errorinfo.h"
#include "shell/kept_text.h"

using shell::not_null;

ComPtr<IDDMethod> methodAttributes(IDDMethod** obj, Text label, const Text* help) {
    IDDMethod* method = not_null(*obj);
    check(method->put_Label(shell::InText(label).get()));
    // A null help pointer leaves the help unwritten; the label is always written first.
    if (help) check(method->put_Help(shell::InText(*help).get()));
    return ComPtr<IDDMethod>(method);
}

// ---------------------------------------------------------------------------------------

IntArray::IntArray(ULONG length) : array_(SafeArrayCreateVector(VT_I4, 0, length)) {
    // Throwing here means every constructed IntArray holds a non-null array, which get, set,
    // byReference and the destructor rely on.
    if (!array_) throw ComError{E_OUTOFMEMORY};
}

IntArray::~IntArray() { SafeArrayDestroy(array_); }

LONG IntArray::get(LONG index) const {
    LONG value = 0;
    // An index outside 0 to length - 1 makes the call fail, and check turns that failure into a
    // thrown error.
    check(SafeArrayGetElement(array_, &index, &value));
    return value;
}

void IntArray::set(LONG index, LONG value) { check(SafeArrayPutElement(array_, &index, &value)); }

Variant IntArray::byReference() {
    Variant v;
    v.vt = VT_BYREF | VT_ARRAY | VT_I4;
    // pparray points at the member itself, so the variant stays valid only while this IntArray
    // lives, and the host reads and writes the same array the body uses.
    v.pparray = &array_;
    return v;
}

namespace {

// Numbers go as by-reference pointers to the body's own variables, so the host can change them in
// place; a buffer goes as its dispatch object and an array through IntArray::byReference.
Variant byReference(const Local& local) {
    Variant v;
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, IDDStringBuffer>) {
                v = Variant::dispatch(p);
            } else if constexpr (std::is_same_v<T, LONG>) {
                v.vt = VT_BYREF | VT_I4;
                v.plVal = p;
            } else if constexpr (std::is_same_v<T, FLOAT>) {
                v.vt = VT_BYREF | VT_R4;
                v.pfltVal = p;
            } else {
                v = p->byReference();
            }
        },
        local.ref);
    return v;
}

// Without an array the host receives the 16-bit integer 0, which stands for no identifiers.
Variant varIds(VarIds ids) { return ids.array ? ids.array->byReference() : Variant::i2(0); }

// The number of options in a ";"-separated list.
LONG optionCount(std::u16string_view options) {
    // Separators plus one: an empty list counts as 1 option, "a;b;c" as 3.
    LONG n = 1;
    for (char16_t c : options) n += c == u';';
    return n;
}

}  // namespace

// ---------------------------------------------------------------------------------------

ComPtr<IDDStringBuffer> MethodRun::stringBuffer(LONG size) {
    auto buffer = create<IDDStringBuffer>(CLSID_DDStringBuffer);
    check(buffer->put_Size(size));
    return buffer;
}

void MethodRun::open() {
    check(not_null(run_.ComponentModel)->GetBuiltins(run_.Obj, run_.Name, run_.Builtins.put()));
    ex_ = shell::take_as<IDDBuiltinsEx>(run_.Builtins.get());
}

void MethodRun::statusActions(std::span<const StatusAction> order) {
    for (StatusAction action : order) {
        switch (action) {
            case StatusAction::DeviceStatus:
                check(builtins()->SetDeviceStatusAction(255, 0));
                break;
            case StatusAction::XmtrDeviceStatus:
                check(builtins()->SetXmtrDeviceStatusAction(255, 0));
                break;
            case StatusAction::AllResponseCodes:
                check(builtins()->SetAllResponseCodesAction(0));
                break;
            case StatusAction::XmtrAllResponseCodes:
                check(builtins()->SetXmtrAllResponseCodesAction(0));
                break;
        }
    }
}

void MethodRun::localizedPrompt(const ComPtr<IDDStringBuffer>& buffer, Text text) {
    Bstr localized;
    check(builtins()->GetLocalizedString(shell::InText(text).get(), localized.put()));
    check(not_null(buffer)->put_Value(localized.get()));
}

BYTE MethodRun::statusByte(const ComPtr<IDDStringBuffer>& buffer, LONG index) {
    BYTE b = 0;
    check(not_null(buffer)->get_Char(index, &b));
    return b;
}

void MethodRun::handOverLocals() {
    ComPtr<ICollection> table;
    check(CreateCollection(table.put()));
    // A new collection is built on every hand-over, so a later call to locals() takes effect at
    // the next prompt; each item is keyed by its DD name.
    for (const Local& local : locals_) {
        Variant item = byReference(local), key = Variant::str(local.key);
        check(table->Add(&item, &key, nullptr, nullptr));
    }
    check(builtins()->SetLocals(table.ref()));
}

shell::InText MethodRun::promptText(const Prompt& prompt) const {
    // A buffer's value is read only now, after handOverLocals, so the prompt shows what the buffer
    // holds at the moment of the call.
    if (!prompt.buffer) return shell::InText(prompt.text);
    Bstr value;
    check(prompt.buffer->get_Value(value.put()));
    return shell::InText::read(std::move(value));
}

void MethodRun::logError(std::u16string_view message) {
    ComPtr<IDDErrorLog> log;
    check(not_null(run_.ComponentModel)->get_ErrorLog(log.put()));
    Bstr text(message);
    check(not_null(log)->LogError(text.ref()));
}

// ---------------------------------------------------------------------------------------

Bstr MethodRun::runTimeReference(const RunTimeReference& reference) {
    IKernel* kernel = not_null(run_.Kernel);
    auto ref = create<IDDItemRef>(CLSID_DDItemRef);
    Bstr arrayName(reference.array);
    LONG kind = KindArray;
    check(ref->Init(arrayName.ref(), &kind));
    ComPtr<IDDArray> array;
    check(kernel->GetArray(ref.ref(), array.put()));
    // A missing array or element returns "!Nothing!" without logging; only the kind and member
    // checks below log their site's message.
    if (!array) return Bstr(kNothing);

    // With no index variable the constant is used; otherwise the variable's current value is read
    // from the host at this moment.
    Variant index = reference.index.variable.empty() ? Variant::i2(reference.index.constant)
                                                     : Variant::i2(iVarValue(reference.index.variable));
    ComPtr<IDDItem> element;
    check(kernel->GetArrayElement(array.ref(), &index, element.put()));
    if (!element) return Bstr(kNothing);

    ComPtr<IDDItemRef> elementRef;
    check(element->get_ItemRef(elementRef.put()));
    LONG elementKind = 0;
    check(not_null(elementRef)->get_Kind(&elementKind));
    if (elementKind != KindCollection) {
        logError(reference.site.notCollection);
        return Bstr(kNothing);
    }
    ComPtr<IDDItemCollection> collection;
    check(element->get_Collection(collection.put()));
    not_null(collection);

    Variant memberName = Variant::str(reference.member);
    ComPtr<IDDItem> member;
    check(kernel->GetCollectionMember(collection.ref(), &memberName, member.put()));
    if (!member) {
        logError(reference.site.nothing);
        return Bstr(kNothing);
    }
    ComPtr<IDDItemRef> memberRef;
    check(member->get_ItemRef(memberRef.put()));
    LONG memberKind = 0;
    check(not_null(memberRef)->get_Kind(&memberKind));
    if (memberKind != KindVariable) {
        logError(reference.site.notVariable);
        return Bstr(kNothing);
    }
    check(member->get_ItemRef(memberRef.put()));
    Bstr name;
    check(not_null(memberRef)->get_Name(name.put()));
    return name;
}

// ---------------------------------------------------------------------------------------

void MethodRun::acknowledge(Prompt prompt, VarIds ids) {
    // Every prompting builtin below keeps this order: locals, prompt text, identifiers, host call,
    // then the abort test, so an abort seen during the prompt unwinds the body.
    handOverLocals();
    shell::InText text = promptText(prompt);
    Variant vars = varIds(ids);
    LONG result = 0;
    check(builtins()->Acknowledge(text.get(), &vars, &result));
    abortCheck();
}

void MethodRun::delay(LONG seconds, Prompt prompt, VarIds ids) {
    handOverLocals();
    shell::InText text = promptText(prompt);
    Variant vars = varIds(ids);
    check(builtins()->Delay(seconds, text.get(), &vars));
    abortCheck();
}

void MethodRun::putMessage(Prompt prompt, VarIds ids) {
    handOverLocals();
    shell::InText text = promptText(prompt);
    Variant vars = varIds(ids);
    check(builtins()->PutMessage(text.get(), &vars));
    abortCheck();
}

void MethodRun::getLocalVarValue(Prompt prompt, LONG& local, VarIds ids) {
    handOverLocals();
    shell::InText text = promptText(prompt);
    Variant vars = varIds(ids), value;
    value.vt = VT_BYREF | VT_I4;
    // The host writes the entered value straight into the caller's variable through this pointer.
    value.plVal = &local;
    LONG result = 0;
    check(builtins()->GetLocalVarValue(text.get(), &vars, &value, &result));
    abortCheck();
}

void MethodRun::getLocalVarValue(Prompt prompt, FLOAT& local, VarIds ids) {
    handOverLocals();
    shell::InText text = promptText(prompt);
    Variant vars = varIds(ids), value;
    value.vt = VT_BYREF | VT_R4;
    value.pfltVal = &local;
    LONG result = 0;
    check(builtins()->GetLocalVarValue(text.get(), &vars, &value, &result));
    abortCheck();
}

void MethodRun::getDevVarValue(Prompt prompt, std::u16string_view variable, VarIds ids) {
    handOverLocals();
    shell::InText text = promptText(prompt);
    Variant vars = varIds(ids);
    LONG result = 0;
    check(builtins()->GetDevVarValue(text.get(), &vars, shell::InText(variable).get(), &result));
    abortCheck();
}

LONG MethodRun::selectFromList(Prompt prompt, Prompt options, VarIds ids, LONG offered) {
    handOverLocals();
    shell::InText text = promptText(prompt);
    shell::InText list = promptText(options);
    Variant vars = varIds(ids);
    LONG index = 0;
    check(builtins()->SelectFromList(text.get(), &vars, list.get(), &index));
    abortCheck();
    // For example, with offered 0 and the list "A;B;C", index 3 is refused; with offered 2 the
    // same list refuses index 2; kEveryIndex skips the test entirely.
    if (offered != kEveryIndex && (index < 0 || index >= (offered ? offered : optionCount(list.view())))) {
        if (inAbort()) shell::end_body();
        shell::abort_exit(run_);
    }
    return index;
}

// ---------------------------------------------------------------------------------------

void MethodRun::send(LONG command, const ComPtr<IDDStringBuffer>& status) {
    // Send takes the address of a raw buffer pointer, so a local copy is passed rather than the
    // ComPtr.
    IDDStringBuffer* buffer = status.get();
    LONG result = 0;
    check(builtins()->Send(command, &buffer, &result));
    abortCheck();
}

bool MethodRun::showingRefusal(LONG command, const ComPtr<IDDStringBuffer>& status) {
    // A zero response code means the command was accepted and nothing is displayed.
    if (statusByte(status) == 0) return true;
    displayResponseStatus(command, statusByte(status));
    return false;
}

bool MethodRun::sendShowingRefusal(LONG command, const ComPtr<IDDStringBuffer>& status) {
    send(command, status);
    return showingRefusal(command, status);
}

void MethodRun::sendCommand(LONG command) {
    LONG result = 0;
    check(builtins()->SendCommand(command, &result));
    abortCheck();
}

LONG MethodRun::getMoreStatus(const ComPtr<IDDStringBuffer>& status, const ComPtr<IDDStringBuffer>& moreData) {
    IDDStringBuffer* first = status.get();
    IDDStringBuffer* second = moreData.get();
    LONG result = 0;
    check(builtins()->GetMoreStatus(&first, &second, &result));
    abortCheck();
    return result;
}

void MethodRun::statusRetry(const ComPtr<IDDStringBuffer>& status, const ComPtr<IDDStringBuffer>& moreData,
                            LONG& num_retries, LONG& stat, ResponseCodes codes) {
    constexpr LONG kAdditionalStatus = 48;
    // Traced from num_retries 1 with stat never 0: reads happen at 1, 2, 3 and 4, the test 4 <= 3
    // fails and num_retries ends at 5; if the first read gives 0, the loop stops with num_retries
    // 2, since the increment runs before stat is tested.
    do {
        stat = getMoreStatus(status, moreData);
        if (codes == ResponseCodes::Shown) showingRefusal(kAdditionalStatus, status);
    } while (num_retries++ <= 3 && stat != 0);
}

void MethodRun::displayResponseStatus(LONG command, SHORT code) {
    check(builtins()->DisplayResponseStatus(command, code));
    abortCheck();
}

void MethodRun::displayXmtrStatus(std::u16string_view variable, SHORT bit) {
    check(builtins()->DisplayXmtrStatus(shell::InText(variable).get(), bit));
    abortCheck();
}

void MethodRun::processAbort() {
    check(builtins()->ProcessAbort());
    abortCheck();
}

void MethodRun::fieldDeviceErrorAbort(const ComPtr<IDDStringBuffer>& display) {
    localizedPrompt(display,
                    u"Aborting due to field device error"
                    u"|de|Abbruch durch Geraetefehler"
                    u"|fr|Arrêt prématuré dû à une erreur du transmetteur");
    // delay hands the locals over and tests for an abort before processAbort runs, so an abort
    // already under way unwinds here.
    delay(2, display);
    processAbort();
}

SHORT MethodRun::varId(std::u16string_view variable) {
    SHORT id = 0;
    check(builtins()->VarId(shell::InText(variable).get(), &id));
    abortCheck();
    return id;
}

// ---------------------------------------------------------------------------------------

void MethodRun::assignFloat(std::u16string_view variable, FLOAT value) {
    // The host's done flag is received but not examined, and these setters make no abort test
    // afterwards.
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->AssignFloat(shell::InText(variable).get(), value, &done));
}

void MethodRun::fAssign(std::u16string_view variable, FLOAT value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->FAssign(shell::InText(variable).get(), value, &done));
}

void MethodRun::assignInt(std::u16string_view variable, SHORT value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->AssignInt(shell::InText(variable).get(), value, &done));
}

void MethodRun::iAssign(std::u16string_view variable, SHORT value) {
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->IAssign(shell::InText(variable).get(), value, &done));
}

void MethodRun::assignVar(std::u16string_view destination, std::u16string_view source) {
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->AssignVar(shell::InText(destination).get(), shell::InText(source).get(), &done));
}

SHORT MethodRun::iVarValue(std::u16string_view variable) {
    SHORT value = 0;
    check(builtins()->IVarValue(shell::InText(variable).get(), &value));
    return value;
}

SHORT MethodRun::intValue(std::u16string_view variable) {
    SHORT value = 0;
    check(builtins()->IntValue(shell::InText(variable).get(), &value));
    return value;
}

DOUBLE MethodRun::fVarValue(std::u16string_view variable) {
    DOUBLE value = 0;
    check(builtins()->FVarValue(shell::InText(variable).get(), &value));
    return value;
}

FLOAT MethodRun::naNValue() {
    FLOAT value = 0;
    check(builtins()->NaNValue(&value));
    return value;
}

void MethodRun::addAbortMethod(std::u16string_view method) {
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->AddAbortMethod(shell::InText(method).get(), &done));
}

void MethodRun::removeAbortMethod(std::u16string_view method) {
    VARIANT_BOOL done = VARIANT_FALSE;
    check(builtins()->RemoveAbortMethod(shell::InText(method).get(), &done));
}

// ---------------------------------------------------------------------------------------

void divisionByZero() {
    throw ComError{raise_error(static_cast<HRESULT>(0x800A000B), u"Quorvane", u"Division by zero")};
}

void overflow() { throw ComError{raise_error(static_cast<HRESULT>(0x800A0006), u"Quorvane", u"Overflow")}; }

double divide(double a, double b) {
    // Negative zero also compares equal to 0, so divide(1, -0.0) faults too.
    if (b == 0) divisionByZero();
    return a / b;
}

LONG sum(LONG a, LONG b) {
    LONG out = 0;
    // The builtin stores the wrapped sum and returns true on signed overflow, e.g. 2147483647 + 1.
    if (__builtin_add_overflow(a, b, &out)) overflow();
    return out;
}

SHORT toShort(LONG value) {
    // For example, 40000 faults, while -32768 and 32767 convert unchanged.
    if (value < -32768 || value > 32767) overflow();
    return static_cast<SHORT>(value);
}

FLOAT toSingle(double value) {
    // NaN and infinities fault, as does 1e39; very small values such as 1e-50 pass and round
    // toward zero.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) overflow();
    return static_cast<FLOAT>(value);
}
