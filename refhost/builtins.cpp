/*
 * Implements the built-in calls that a script makes on the reference host: prompts, abort methods,
 * reading and assigning host variables, and device exchanges. Most public members first pass their
 * name and arguments to step, enter or get and return any failure unchanged, then check
 * out-pointers. Work that may throw runs inside guarded, which turns it into an HRESULT. Every
 * prompt goes through prompt, which records a Shown built from localized, filled-in text and a
 * snapshot of the locals, then takes an answer from the queued answers, the ask callback or a
 * default. Values shown to the user go through shown_value.
 */
#include "refhost/builtins.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/errorinfo.h"

namespace refhost {

namespace {

// A number as an integer of type T: its whole part when T holds it; nullopt for a NaN, an
// infinity or a value out of T's range, so that no conversion is undefined.
template <class T>
std::optional<T> integer(double v) {
    // The negated test also rejects NaN, because every comparison with NaN is false. Examples:
    // integer<SHORT>(32767.9) gives 32767, 32768.0 gives nullopt, and -1.5 gives -1.
    const double whole = std::trunc(v);
    if (!(whole >= double(std::numeric_limits<T>::min()) && whole <= double(std::numeric_limits<T>::max())))
        return std::nullopt;
    return static_cast<T>(whole);
}

// A whole number as an integer of type T; nullopt for a fraction too.
template <class T>
std::optional<T> whole_number(double v) {
    // Examples: 3.0 gives 3 and 3.5 gives nullopt. NaN fails the equality, so it gives nullopt
    // too.
    return v == std::trunc(v) ? integer<T>(v) : std::nullopt;
}

// A number as a single-precision float: beyond the largest float an infinity of its sign, a
// NaN stays a NaN.
FLOAT single(double v) {
    // Examples: 1e39 becomes +infinity and -1e39 becomes -infinity. In-range values convert with
    // ordinary rounding.
    if (std::isnan(v)) return std::numeric_limits<FLOAT>::quiet_NaN();
    if (std::fabs(v) > double(std::numeric_limits<FLOAT>::max()))
        return std::copysign(std::numeric_limits<FLOAT>::infinity(), FLOAT(v > 0 ? 1 : -1));
    return static_cast<FLOAT>(v);
}

// Raises DISP_E_OVERFLOW with source "RefHost" and the given description, and returns
// raise_error's result.
HRESULT overflow(std::u16string_view what) { return raise_error(DISP_E_OVERFLOW, u"RefHost", what); }

// A null BSTR reads as empty text. The length comes from SysStringLen, so embedded nulls are kept.
std::u16string_view view(BSTR s) { return s ? std::u16string_view(s, SysStringLen(s)) : std::u16string_view(); }

template <class T>
std::string number(T v) {
    // to_chars with no format gives the shortest text that reads back to the same value, so 0.1f
    // prints "0.1". 32 characters hold that form for any double and any long long.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// The value of a VARIANT as a number; nullopt for what is none.
std::optional<double> numeric(const VARIANT& v) {
    // VariantCopyInd reads by-reference values through their pointer. An invalid or unreadable
    // VARIANT gives nullopt.
    Variant val;
    if (FAILED(VariantCopyInd(&val, &v))) return std::nullopt;
    switch (val.vt) {
        case VT_I2:
            return val.iVal;
        case VT_I4:
            return val.lVal;
        case VT_UI1:
            return val.bVal;
        case VT_R4:
            return val.fltVal;
        case VT_R8:
            return val.dblVal;
        case VT_BOOL:
            // True maps to -1 and false to 0. VT_DATE, VT_ERROR, VT_NULL, strings and objects fall
            // to the default.
            return val.boolVal ? -1 : 0;
        default:
            return std::nullopt;
    }
}

// A value as a user reads it: numbers shortest, texts as they are.
std::string plain(const VARIANT& v) {
    Variant val;
    if (FAILED(VariantCopyInd(&val, &v))) return "?";
    switch (val.vt & VT_TYPEMASK) {
        case VT_EMPTY:
            return "";
        case VT_R4:
            return number(val.fltVal);
        case VT_R8:
            return number(val.dblVal);
        case VT_BSTR:
            return to_utf8(view(val.bstrVal));
        case VT_DISPATCH:
        case VT_UNKNOWN:
            // A string-buffer object shows its text; any other object, or a null one, shows
            // "(object)".
            if (auto* b = impl<StringBuffer>(val.punkVal)) return to_utf8(b->value.view());
            return "(object)";
        default:
            if (val.vt & VT_ARRAY) {
                // These defaults make the loop run no times when the bound calls fail, giving
                // "[]". Otherwise elements are listed as "[1, 2, 3]".
                LONG lo = 0, hi = -1;
                SafeArrayGetLBound(val.parray, 1, &lo);
                SafeArrayGetUBound(val.parray, 1, &hi);
                std::string s = "[";
                for (LONG i = lo; i <= hi; ++i) {
                    LONG e = 0;
                    SafeArrayGetElement(val.parray, &i, &e);
                    s += (i > lo ? ", " : "") + number(e);
                }
                return s + "]";
            }
            // The remaining numeric types print as whole numbers, so a true VT_BOOL prints "-1".
            // Types with no number, such as VT_NULL or VT_DATE, print "?".
            if (auto n = numeric(val)) return number(static_cast<long long>(*n));
            return "?";
    }
}

// A local as the host sees it: its form, then its value.
std::string form(const VARIANT& v) {
    // The flags come first, then the base name, then the plain value. Example: a by-reference long
    // holding 7 gives "VT_BYREF|VT_I4 7". Only VT_I2, VT_I4, VT_R4 and VT_DISPATCH are named;
    // others show their number, so VT_R8 2.5 gives "VT_5 2.5".
    std::string s;
    if (v.vt & VT_BYREF) s += "VT_BYREF|";
    if (v.vt & VT_ARRAY) s += "VT_ARRAY|";
    switch (v.vt & VT_TYPEMASK) {
        case VT_I2:
            s += "VT_I2";
            break;
        case VT_I4:
            s += "VT_I4";
            break;
        case VT_R4:
            s += "VT_R4";
            break;
        case VT_DISPATCH: {
            // A string buffer is shown as its quoted text instead of a plain value. Any other
            // object ends at the bare type name.
            IUnknown* p = (v.vt & VT_BYREF) ? *v.ppunkVal : v.punkVal;
            auto* b = impl<StringBuffer>(p);
            if (!b) return s + "VT_DISPATCH";
            std::string text;
            for (char c : to_utf8(b->value.view())) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(c));
                // Bytes below 0x20 become \xNN, so a newline shows as \x0A. Every other byte,
                // including the UTF-8 bytes of non-ASCII text, is kept as it is.
                text += static_cast<unsigned char>(c) < 0x20 ? escaped : std::string(1, c);
            }
            return s + "DDStringBuffer \"" + text + "\"";
        }
        default:
            s += "VT_" + number(v.vt & VT_TYPEMASK);
    }
    return s + " " + plain(v);
}

// The language of the part that a tag at i opens: "|fr|", "|de|", "|kt|" (any two small
// letters between bars), or "|033" (French) and "|049" (German), a bar and three digits; empty
// where no tag stands at i. Every tag is four characters long.
std::string tag_language(std::u16string_view t, std::size_t i) {
    // Four characters must remain from i. Capitals do not count, so "|FR|" is no tag.
    if (i + 3 >= t.size() || t[i] != u'|') return {};
    const std::u16string_view tag = t.substr(i + 1, 3);
    if (tag == u"033") return "fr";
    if (tag == u"049") return "de";
    const auto small = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    if (tag[2] != u'|' || !small(tag[0]) || !small(tag[1])) return {};
    return {char(tag[0]), char(tag[1])};
}

// A number in a display format: one of printf's conversions d i o u x X f F e E g G with its
// flags, a width and a precision of at most two digits each, the "%" optional; none for any
// other format, and for a whole-number conversion of a fraction or of a value beyond 64 bits.
// A whole number under g or G without a precision keeps its digits (16777215, not 1.67772E+07).
std::optional<std::string> formatted(double v, std::u16string_view format) {
    // The format is rebuilt into spec piece by piece: flags, a width, and an optional precision.
    // Examples: "%5.2f" with 3.14159 gives " 3.14", "x" with 255 gives "ff", and "d" with 2.5
    // gives none. With two-digit widths and precisions, the longest output, %f of a value near
    // 1.8e308 with 99 decimals, is about 410 characters, within the 512-byte buffer.
    std::string spec = "%";
    std::size_t i = format.starts_with(u'%') ? 1 : 0;
    const auto take = [&](std::u16string_view chars, std::size_t most) {
        for (std::size_t n = 0; n < most && i < format.size() && chars.find(format[i]) != chars.npos; ++n)
            spec += char(format[i++]);
    };
    take(u"-+ #0", 5);
    take(u"0123456789", 2);
    const bool precision = i < format.size() && format[i] == u'.';
    if (precision) {
        spec += format[i++];
        take(u"0123456789", 2);
    }
    // Exactly one conversion character must follow. Examples: "fx" fails, and so does "100d",
    // because a third width digit is left over.
    if (i + 1 != format.size()) return std::nullopt;
    const char c = char(format[i]);
    std::array<char, 512> buf{};
    if (std::string_view("diouxX").find(c) != std::string_view::npos) {
        // The 9e18 bound keeps the value inside long long before it is converted.
        const auto whole = std::fabs(v) < 9e18 ? whole_number<long long>(v) : std::nullopt;
        // The '#' flag is refused for d, i and u conversions.
        if (!whole || (spec.find('#') != spec.npos && (c == 'd' || c == 'i' || c == 'u'))) return std::nullopt;
        spec += "ll";
        spec += c;
        if (c == 'd' || c == 'i')
            std::snprintf(buf.data(), buf.size(), spec.c_str(), *whole);
        else
            std::snprintf(buf.data(), buf.size(), spec.c_str(), static_cast<unsigned long long>(*whole));
    } else if (std::string_view("fFeEgG").find(c) != std::string_view::npos) {
        // A whole number below 1e15 has at most 15 digits, so a precision of 15 prints all of
        // them.
        if ((c == 'g' || c == 'G') && !precision && v == std::trunc(v) && std::fabs(v) < 1e15) spec += ".15";
        spec += c;
        std::snprintf(buf.data(), buf.size(), spec.c_str(), v);
    } else {
        return std::nullopt;
    }
    return std::string(buf.data());
}

}  // namespace

// ---------------------------------------------------------------------------------------

HRESULT StringBuffer::get_Char(LONG Index, BYTE* out) {
    if (HRESULT hr = enter<IDDStringBuffer>("Char", Index); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    if (Index < 0) return DISP_E_BADINDEX;
    *out = Index < LONG(value.length()) ? BYTE(value.view()[Index]) : 0;
    return S_OK;
}

std::u16string localized(std::u16string_view text, std::string_view language) {
    // The English part runs to the first tag; every part of the language, read in turn.
    std::u16string_view english = text;
    std::u16string out;
    bool found = false;
    std::size_t start = std::u16string_view::npos;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        const std::string tag = end ? std::string() : tag_language(text, i);
        if (!end && tag.empty()) continue;
        // english changes only while it still spans the whole text, so it stops at the first tag,
        // or at the end when there is none.
        if (english.size() == text.size()) english = text.substr(0, i);
        if (start != std::u16string_view::npos) out += text.substr(start, i - start);
        if (end) break;
        // A matching tag starts its part after its four characters. A non-matching one sets npos,
        // so the text up to the next tag is dropped.
        start = tag == language ? i + 4 : std::u16string_view::npos;
        found = found || start != std::u16string_view::npos;
        // Together with the loop's ++i, this skips the rest of the four-character tag.
        i += 3;
    }
    return found ? out : std::u16string(english);
}

std::u16string Script::localized(std::u16string_view text) const { return refhost::localized(text, language); }

std::u16string shown_value(const Variable& variable, const VARIANT& value, std::string_view language) {
    const auto number = numeric(value);
    const auto* type = impl<VarType>(variable.type);
    // A value with no number, or a variable with no VarType, is shown as plain text.
    if (!number || !type) return from_utf8(plain(value));
    // Labels apply only to whole numbers in LONG range, so a fraction goes straight to the display
    // format.
    if (const auto whole = whole_number<LONG>(*number)) {
        if (auto it = type->enum_entries.find(*whole); it != type->enum_entries.end())
            if (auto* entry = impl<EnumEntry>(it->second)) return localized(entry->description.view(), language);
        std::u16string labels;
        // Each bit entry whose bits are all set adds its label. Example: value 5 with entries 1
        // "A" and 4 "C" gives "A; C". Zero masks are skipped because every value would contain
        // them.
        for (const auto& [mask, entry] : type->bit_entries)
            if (auto* bit = impl<BitEnumEntry>(entry); bit && mask != 0 && (*whole & mask) == mask)
                labels += (labels.empty() ? u"" : u"; ") + localized(bit->description.view(), language);
        if (!labels.empty()) return labels;
    }
    // When the format is not one formatted accepts, or it refuses the value, plain text is used.
    if (auto text = formatted(*number, type->display_format.view())) return from_utf8(*text);
    return from_utf8(plain(value));
}

// ---------------------------------------------------------------------------------------

HRESULT Builtins::QueryInterface(REFIID riid, void** ppv) {
    if (query_self(riid, ppv)) return S_OK;
    // When query_self does not answer, IDDBuiltinsEx is refused with a null out unless offer_ex is
    // set. Other interfaces go on to ComObject.
    if (riid == IDDBuiltinsEx::iid && !offer_ex) {
        if (ppv) *ppv = nullptr;
        return E_NOINTERFACE;
    }
    return ComObject::QueryInterface(riid, ppv);
}

HRESULT Builtins::get_Aborted(VARIANT_BOOL* out) {
    return get<IDDBuiltins>("Aborted", aborted ? VARIANT_TRUE : VARIANT_FALSE, out);
}

HRESULT Builtins::past_deadline() const {
    const auto& deadline = script().deadline;
    // Without a deadline, or before it has passed, the call goes on. After it, every call that
    // checks fails with kRunTimedOut.
    if (!deadline || std::chrono::steady_clock::now() < *deadline) return S_OK;
    return raise_error(kRunTimedOut, u"RefHost", u"The run took longer than its time limit");
}

void Builtins::abort_by(AbortCause cause) {
    // Only the first cause is kept; aborted is set either way.
    if (script().run_end.cause == AbortCause::None) script().run_end.cause = cause;
    aborted = true;
}

HRESULT Builtins::get_AbortMethods(ICollection** out) {
    if (HRESULT hr = enter<IDDBuiltins>("AbortMethods"); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    // The run takes its abort exit: the first read names the abort methods it runs.
    if (HRESULT hr = guarded([&] {
            RunEnd& end = script().run_end;
            if (end.abort_exit) return;
            if (!aborted && end.cause == AbortCause::None) end.cause = AbortCause::Choice;
            end.abort_exit.emplace();
            for (const auto& ref : abort_methods) end.abort_exit->push_back(ref->name.str());
        });
        FAILED(hr))
        return hr;
    ComPtr<ICollection> list;
    if (HRESULT hr = CreateCollection(list.put()); FAILED(hr)) return hr;
    // The returned collection still reflects the current abort_methods, which can differ from the
    // recorded exit.
    for (const auto& ref : abort_methods) {
        // none is passed for Add's three optional arguments.
        Variant item = Variant::dispatch(static_cast<IDDItemRef*>(ref.get())), none;
        if (HRESULT hr = list->Add(&item, &none, &none, &none); FAILED(hr)) return hr;
    }
    *out = list.detach();
    return S_OK;
}

HRESULT Builtins::SetDeviceStatusAction(BYTE Mask, LONG Action) {
    if (HRESULT hr = step("SetDeviceStatusAction", Mask, Action); FAILED(hr)) return hr;
    // Actions are keyed by member name, so each call replaces the last one of its kind. Mask
    // reaches only step.
    status_actions["SetDeviceStatusAction"] = Action;
    return S_OK;
}
HRESULT Builtins::SetAllResponseCodesAction(LONG Action) {
    if (HRESULT hr = step("SetAllResponseCodesAction", Action); FAILED(hr)) return hr;
    status_actions["SetAllResponseCodesAction"] = Action;
    return S_OK;
}
HRESULT Builtins::SetXmtrDeviceStatusAction(BYTE Mask, LONG Action) {
    if (HRESULT hr = step("SetXmtrDeviceStatusAction", Mask, Action); FAILED(hr)) return hr;
    status_actions["SetXmtrDeviceStatusAction"] = Action;
    return S_OK;
}
HRESULT Builtins::SetXmtrAllResponseCodesAction(LONG Action) {
    if (HRESULT hr = step("SetXmtrAllResponseCodesAction", Action); FAILED(hr)) return hr;
    status_actions["SetXmtrAllResponseCodesAction"] = Action;
    return S_OK;
}

HRESULT Builtins::AddAbortMethod(BSTR MethodName, VARIANT_BOOL* out) {
    if (HRESULT hr = step("AddAbortMethod", MethodName); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    // Duplicates are kept: adding a name twice lists it twice, and the result is always true.
    auto ref = make_com<ItemRef>(host());
    ref->name = HostText::copy(MethodName);
    ref->kind = KindMethod;
    abort_methods.push_back(ref);
    *out = VARIANT_TRUE;
    return S_OK;
}

HRESULT Builtins::RemoveAbortMethod(BSTR MethodName, VARIANT_BOOL* out) {
    if (HRESULT hr = step("RemoveAbortMethod", MethodName); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    auto name = Bstr::copy(MethodName);
    // Names compare exactly, case included, and every entry with the name is removed.
    auto removed = std::erase_if(abort_methods, [&](const auto& r) { return r->name.view() == name.view(); });
    *out = removed ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

HRESULT Builtins::ProcessAbort() {
    if (HRESULT hr = step("ProcessAbort"); FAILED(hr)) return hr;
    // A nonzero last_code_ makes the cause Refusal; otherwise it is Body. abort_by keeps whichever
    // cause came first.
    abort_by(last_code_ != 0 ? AbortCause::Refusal : AbortCause::Body);
    return S_OK;
}

// ---------------------------------------------------------------------------------------
// Prompts.

std::vector<std::string> Builtins::locals_now() const {
    // Locals are read by 1-based position, as "key=form". Unset or uncountable locals give an
    // empty list. A failed read leaves an empty key or a VT_EMPTY item, which shows as "VT_0 ".
    std::vector<std::string> out;
    LONG count = 0;
    if (!locals || FAILED(locals->Count(&count))) return out;
    for (LONG i = 1; i <= count; ++i) {
        Bstr key;
        CollectionKeyAt(locals.get(), i, key.put());
        Variant pos = Variant::i4(i), item;
        locals->Item(&pos, item.put());
        out.push_back(to_utf8(key.view()) + "=" + form(item));
    }
    return out;
}

std::u16string Builtins::fill(std::u16string_view text, const VARIANT* ids) const {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' in the last position, or one followed by anything but '{' or a digit, is copied as
        // it stands.
        if (text[i] != u'%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        std::u16string_view name;
        std::size_t end = i;
        // Example: "%{Temp}" gives the name "Temp", and i jumps to the '}' so the whole
        // placeholder is consumed. A '{' with no closing brace is copied literally.
        if (text[i + 1] == u'{' && (end = text.find(u'}', i)) != std::u16string_view::npos) {
            name = text.substr(i + 2, end - i - 2);
        } else if (text[i + 1] >= u'0' && text[i + 1] <= u'9') {
            end = i + 1;
            name = text.substr(i + 1, 1);
        } else {
            out += text[i];
            continue;
        }
        if (name.starts_with(u".b.")) name.remove_prefix(3);
        std::string value = "?";
        // Only the first character is used as the index, so "%{12}" reads element 1 of the
        // identifiers. Anything unresolved shows "?".
        if (!name.empty() && name[0] >= u'0' && name[0] <= u'9') {
            // An element of the variable identifiers: the value of that variable, as shown.
            Variant list;
            // Example: "%0" with identifiers [5] reads element 0, giving id 5, which is
            // var_names[4]. The ids are the 1-based numbers VarId hands out, so 0 or an id past
            // the list gives "?".
            LONG index = name[0] - u'0', id = 0;
            if (ids && SUCCEEDED(VariantCopyInd(&list, ids)) && (list.vt & VT_ARRAY) &&
                SUCCEEDED(SafeArrayGetElement(list.parray, &index, &id)) && id > 0 &&
                std::size_t(id) <= script().var_names.size()) {
                std::u16string_view variable = script().var_names[std::size_t(id) - 1];
                value = to_utf8(shown(variable, host().value(variable)));
            }
        } else if (locals) {
            Variant key = Variant::str(name), item;
            if (SUCCEEDED(locals->Item(&key, item.put()))) value = plain(item);
        }
        out += from_utf8(value);
        i = end;
    }
    return out;
}

std::u16string Builtins::shown(std::u16string_view name, const VARIANT& value) const {
    auto* variable = host().find<Variable>(name);
    // A name with no variable shows plain text; otherwise the value is shown in the script's
    // language.
    if (!variable) return from_utf8(plain(value));
    check(host().compute(*variable, true));  // a failure to learn how it shows fails the builtin
    return shown_value(*variable, value, script().language);
}

HRESULT Builtins::show(Shown shown) {
    return guarded([&] {
        Script& s = script();
        // Without keep_record only the latest Shown is kept, so shown.back() is always the one
        // just pushed, and on_show sees it.
        if (!s.keep_record) s.shown.clear();
        s.shown.push_back(std::move(shown));
        if (s.on_show) s.on_show(s.shown.back());
    });
}

HRESULT Builtins::prompt(const char* member, BSTR text, VARIANT* ids, BSTR options, Answer& answer, LONG seconds) {
    Script& s = script();
    Shown shown;
    if (HRESULT hr = guarded([&] {
            // The prompt text is localized before it is filled, so placeholders in the chosen
            // language's part are replaced. Options are only localized.
            shown = {member, fill(s.localized(view(text)), ids), s.localized(view(options)), seconds, locals_now()};
        });
        FAILED(hr))
        return hr;
    if (HRESULT hr = show(std::move(shown)); FAILED(hr)) return hr;
    std::optional<Answer> asked;
    // Queued answers come first, then the ask callback, then a default OK when default_answers is
    // set. With none of these, the script is marked exhausted and the call fails.
    if (!s.answers.empty()) {
        asked = std::move(s.answers.front());
        s.answers.pop_front();
    } else if (s.ask) {
        if (HRESULT hr = guarded([&] { asked = s.ask(s.shown.back()); }); FAILED(hr)) return hr;
    }
    if (asked) {
        answer = std::move(*asked);
    } else if (s.default_answers) {
        answer = Answer::ok();
    } else {
        s.exhausted = true;
        return raise_error(kScriptExhausted, u"RefHost", u"The script has no answer left for " + from_utf8(member));
    }
    // An Abort answer also aborts the run with cause User, unless an earlier cause is already set.
    if (answer.kind == Answer::Abort) abort_by(AbortCause::User);
    return S_OK;
}

HRESULT Builtins::Acknowledge(BSTR Prompt, VARIANT* VarIds, LONG* out) {
    if (HRESULT hr = step("Acknowledge", Prompt, VarIds); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    Answer a;
    // The answer is not used, and the result is always 0.
    if (HRESULT hr = prompt("Acknowledge", Prompt, VarIds, nullptr, a); FAILED(hr)) return hr;
    *out = 0;
    return S_OK;
}

HRESULT Builtins::Delay(LONG Seconds, BSTR Prompt, VARIANT* VarIds) {
    if (HRESULT hr = step("Delay", Seconds, Prompt, VarIds); FAILED(hr)) return hr;
    Answer a;
    // Seconds only goes into the recorded Shown; the call itself does not wait.
    return prompt("Delay", Prompt, VarIds, nullptr, a, Seconds);
}

HRESULT Builtins::PutMessage(BSTR Message, VARIANT* VarIds) {
    if (HRESULT hr = step("PutMessage", Message, VarIds); FAILED(hr)) return hr;
    Answer a;
    return prompt("PutMessage", Message, VarIds, nullptr, a);
}

HRESULT Builtins::SelectFromList(BSTR Prompt, VARIANT* VarIds, BSTR Options, LONG* out) {
    if (HRESULT hr = step("SelectFromList", Prompt, VarIds, Options); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    Answer a;
    if (HRESULT hr = prompt("SelectFromList", Prompt, VarIds, Options, a); FAILED(hr)) return hr;
    // An Abort answer gives -1 and any other non-value answer gives 0. A value must be a whole
    // number in LONG range: 2 gives 2, while 2.5 or a text fails with DISP_E_OVERFLOW.
    if (a.kind != Answer::Value) {
        *out = a.kind == Answer::Abort ? -1 : 0;
        return S_OK;
    }
    const auto number = numeric(a.value);
    const auto index = number ? whole_number<LONG>(*number) : std::nullopt;
    if (!index) return overflow(u"The answer is no option's number");
    *out = *index;
    return S_OK;
}

HRESULT Builtins::GetLocalVarValue(BSTR Prompt, VARIANT* VarIds, VARIANT* Value, LONG* out) {
    if (HRESULT hr = step("GetLocalVarValue", Prompt, VarIds, Value); FAILED(hr)) return hr;
    if (!out || !Value) return E_POINTER;
    Answer a;
    if (HRESULT hr = prompt("GetLocalVarValue", Prompt, VarIds, nullptr, a); FAILED(hr)) return hr;
    *out = 0;
    // out is set to 0 before any check, so it is 0 even on DISP_E_TYPEMISMATCH. A non-value or
    // non-numeric answer leaves Value untouched.
    const auto entered = numeric(a.value);
    if (a.kind != Answer::Value || !entered) return S_OK;
    // Only by-reference R4 and I4 are written. R4 goes through single, so out-of-range values
    // become infinity. I4 truncates, so 7.9 gives 7, while 3e9 fails.
    if (Value->vt == (VT_BYREF | VT_R4)) {
        *Value->pfltVal = single(*entered);
    } else if (Value->vt == (VT_BYREF | VT_I4)) {
        const auto whole = integer<LONG>(*entered);
        if (!whole) return overflow(u"The value entered does not fit a 32-bit integer");
        *Value->plVal = *whole;
    } else {
        return DISP_E_TYPEMISMATCH;
    }
    return S_OK;
}

HRESULT Builtins::GetDevVarValue(BSTR Prompt, VARIANT* VarIds, BSTR Name, LONG* out) {
    if (HRESULT hr = step("GetDevVarValue", Prompt, VarIds, Name); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    Answer a;
    if (HRESULT hr = prompt("GetDevVarValue", Prompt, VarIds, nullptr, a); FAILED(hr)) return hr;
    *out = 0;
    // An answer naming no known variable is dropped, and the call still succeeds.
    if (a.kind != Answer::Value || !host().find(KindVariable, view(Name))) return S_OK;
    return guarded([&] { host().set_value(view(Name), a.value); });
}

// ---------------------------------------------------------------------------------------
// Values.

HRESULT Builtins::assign(BSTR name, const Variant& value, VARIANT_BOOL* out) {
    if (!out) return E_POINTER;
    // An unknown name gives VARIANT_FALSE with S_OK. A failed assignment leaves VARIANT_FALSE and
    // returns the error.
    const bool known = host().find(KindVariable, view(name)) != nullptr;
    *out = VARIANT_FALSE;
    if (!known) return S_OK;
    if (HRESULT hr = guarded([&] { host().set_value(view(name), value); }); FAILED(hr)) return hr;
    *out = VARIANT_TRUE;
    return S_OK;
}

HRESULT Builtins::read(BSTR name, Variant& value) {
    // An unknown name leaves value as passed in. Callers pass VT_EMPTY, which numeric reads as no
    // number.
    if (host().find(KindVariable, view(name))) value = host().value(view(name));
    return S_OK;
}

HRESULT Builtins::AssignInt(BSTR Name, SHORT Value, VARIANT_BOOL* out) {
    if (HRESULT hr = step("AssignInt", Name, Value); FAILED(hr)) return hr;
    // The SHORT is widened, so both AssignInt and IAssign store a VT_I4.
    return assign(Name, Variant::i4(Value), out);
}
HRESULT Builtins::IAssign(BSTR Name, SHORT Value, VARIANT_BOOL* out) {
    if (HRESULT hr = step("IAssign", Name, Value); FAILED(hr)) return hr;
    return assign(Name, Variant::i4(Value), out);
}
HRESULT Builtins::AssignFloat(BSTR Name, FLOAT Value, VARIANT_BOOL* out) {
    if (HRESULT hr = step("AssignFloat", Name, Value); FAILED(hr)) return hr;
    return assign(Name, Variant::r4(Value), out);
}
HRESULT Builtins::FAssign(BSTR Name, FLOAT Value, VARIANT_BOOL* out) {
    if (HRESULT hr = step("FAssign", Name, Value); FAILED(hr)) return hr;
    return assign(Name, Variant::r4(Value), out);
}
HRESULT Builtins::AssignVar(BSTR Destination, BSTR Source, VARIANT_BOOL* out) {
    if (HRESULT hr = step("AssignVar", Destination, Source); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    *out = VARIANT_FALSE;
    // When no variable has the source's name, the result is false and the destination is left
    // untouched.
    if (!host().find(KindVariable, view(Source))) return S_OK;
    return assign(Destination, host().value(view(Source)), out);
}

HRESULT Builtins::IVarValue(BSTR Name, SHORT* out) {
    if (HRESULT hr = step("IVarValue", Name); FAILED(hr)) return hr;
    return read_short(Name, out);
}
HRESULT Builtins::IntValue(BSTR Name, SHORT* out) {
    if (HRESULT hr = step("IntValue", Name); FAILED(hr)) return hr;
    return read_short(Name, out);
}
HRESULT Builtins::read_short(BSTR name, SHORT* out) {
    if (!out) return E_POINTER;
    Variant v;
    read(name, v);
    // A missing or non-numeric value reads as 0. A value of 12.7 gives 12, and 40000 fails with
    // DISP_E_OVERFLOW.
    const auto value = integer<SHORT>(numeric(v).value_or(0));
    if (!value) return overflow(u"The value does not fit a 16-bit integer");
    *out = *value;
    return S_OK;
}
HRESULT Builtins::FVarValue(BSTR Name, DOUBLE* out) {
    if (HRESULT hr = step("FVarValue", Name); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    Variant v;
    read(Name, v);
    *out = numeric(v).value_or(0);
    return S_OK;
}
HRESULT Builtins::NaNValue(FLOAT* out) {
    if (HRESULT hr = step("NaNValue"); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    *out = std::numeric_limits<FLOAT>::quiet_NaN();
    return S_OK;
}

HRESULT Builtins::VarId(BSTR Name, SHORT* out) {
    if (HRESULT hr = step("VarId", Name); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    *out = 0;
    // An unknown name gives 0 and is not recorded.
    if (!host().find(KindVariable, view(Name))) return S_OK;
    auto& names = script().var_names;
    auto it = std::find(names.begin(), names.end(), view(Name));
    // Ids are given out in order of first use, from 1, so asking again returns the same id. fill
    // resolves these ids back into names.
    if (it == names.end()) it = names.insert(names.end(), std::u16string(view(Name)));
    *out = static_cast<SHORT>(it - names.begin() + 1);
    return S_OK;
}

HRESULT Builtins::GetLocalizedString(BSTR Text, BSTR* out) {
    if (HRESULT hr = step("GetLocalizedString", Text); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    *out = Bstr(script().localized(view(Text))).detach();
    return S_OK;
}

HRESULT Builtins::SetLocals(ICollection** Locals) {
    if (HRESULT hr = step("SetLocals", Locals); FAILED(hr)) return hr;
    if (!Locals) return E_POINTER;
    // Later prompts read locals from this collection, both for their snapshot and for %{name}
    // placeholders.
    locals = ComPtr<ICollection>(*Locals);
    return S_OK;
}

// ---------------------------------------------------------------------------------------
// The device.

HRESULT Builtins::Send(LONG Command, IDDStringBuffer** Status, LONG* out) {
    if (HRESULT hr = step("Send", Command, Status); FAILED(hr)) return hr;
    if (!out || !Status) return E_POINTER;
    *out = 0;
    // out stays 0 whatever the exchange gives.
    return exchange(Command, *Status, nullptr);
}

HRESULT Builtins::SendCommand(LONG Command, LONG* out) {
    if (HRESULT hr = step("SendCommand", Command); FAILED(hr)) return hr;
    if (!out) return E_POINTER;
    *out = 0;
    return exchange(Command, nullptr, nullptr);
}

HRESULT Builtins::GetMoreStatus(IDDStringBuffer** Status, IDDStringBuffer** MoreData, LONG* out) {
    if (HRESULT hr = step("GetMoreStatus", Status, MoreData); FAILED(hr)) return hr;
    if (!out || !Status || !MoreData) return E_POINTER;
    if (HRESULT hr = exchange(48, *Status, *MoreData); FAILED(hr)) return hr;
    *out = last_code_;
    return S_OK;
}

HRESULT Builtins::DisplayResponseStatus(LONG Command, SHORT Code) {
    if (HRESULT hr = step("DisplayResponseStatus", Command, Code); FAILED(hr)) return hr;
    std::u16string text;
    if (HRESULT hr = guarded([&] { text = response_text(host(), Command, Code); }); FAILED(hr)) return hr;
    // The text is only recorded and shown; no answer is taken.
    return show({"DisplayResponseStatus", std::move(text), {}, 0, {}});
}

HRESULT Builtins::DisplayXmtrStatus(BSTR Name, SHORT Bit) {
    if (HRESULT hr = step("DisplayXmtrStatus", Name, Bit); FAILED(hr)) return hr;
    std::u16string text;
    // The description of that bit of the variable; its name and the bit where no variable has the name.
    if (HRESULT hr = guarded([&] {
            // The bit goes in as a VT_I4 so that shown_value can match it against the variable's
            // entries. When no variable has the name, "X" with Bit 3 gives "X 3".
            const Variant bit = Variant::i4(Bit);
            text = host().find<Variable>(view(Name)) ? shown(view(Name), bit)
                                                     : std::u16string(view(Name)) + u" " + from_utf8(number(Bit));
        });
        FAILED(hr))
        return hr;
    return show({"DisplayXmtrStatus", std::move(text), {}, 0, {}});
}

}  // namespace refhost
