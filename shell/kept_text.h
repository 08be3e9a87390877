// Texts passed to the host as by-value BSTR arguments. The callee of such an argument
// neither frees nor keeps it, so a constant text can go as one string made at its first use
// and kept until the module unloads, instead of a string made and freed for every call.
#pragma once

#include <string_view>

#include "platform/bstr.h"

namespace shell {

// The string kept for the text, made at the text's first use; null where none can be kept
// (the table is full, the text is long, or another text of other content was kept for the
// same address and length). A text is found by its address and length and its content is
// compared, so a text that is no constant is never given another's string. Safe from any
// thread; the strings are freed when the module unloads.
BSTR keptText(std::u16string_view text) noexcept;

// A text as a by-value [in] argument: the kept string, or a string of its own where none is
// kept or where the text was read at this moment (Bstr).
class InText {
public:
    explicit InText(std::u16string_view text) : text_(keptText(text)) {
        if (!text_) {
            text_ = Bstr(text).detach();
            own_ = true;
        }
    }
    // A text read at this moment, passed as its own string.
    static InText read(Bstr own) noexcept { return InText(own.detach(), true); }

    InText(InText&& o) noexcept : text_(o.text_), own_(o.own_) { o.own_ = false; }
    InText& operator=(InText&&) = delete;
    ~InText() {
        if (own_) SysFreeString(text_);
    }

    BSTR get() const noexcept { return text_; }
    std::u16string_view view() const noexcept { return {text_, SysStringLen(text_)}; }

private:
    InText(BSTR text, bool own) noexcept : text_(text), own_(own) {}

    BSTR text_;
    bool own_ = false;
};

}  // namespace shell
