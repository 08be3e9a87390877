// References that a builder resolves through the kernel while it runs: an array element
// (by a constant index or by a variable's current value), optionally followed by a member of
// the collection that the element refers to, or a member of a named collection. A step that
// finds nothing, or an item of a kind the reference does not accept, is written to the
// component model's error log and the reference comes out empty; the build goes on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "host/IComponentModel.h"
#include "host/IDDItem.h"
#include "host/IDDItemRef.h"
#include "host/IKernel.h"
#include "host/kinds.h"
#include "platform/variant.h"

// ---------------------------------------------------------------------------------------
// Error log messages. Each is a constant made at compile time:
//   <DD source file>:<line, right-aligned in 4>,<column, right-aligned in 3>: <text>

// A UTF-16 text of fixed length that can be a template argument.
template <std::size_t N>
struct FixedText {
    char16_t chars[N]{};

    constexpr FixedText() = default;
    constexpr FixedText(const char16_t (&text)[N]) { std::copy_n(text, N, chars); }

    static constexpr std::size_t size = N - 1;  // without the closing zero
    constexpr std::u16string_view view() const { return {chars, size}; }
};

template <std::size_t A, std::size_t B>
constexpr FixedText<A + B - 1> operator+(const FixedText<A>& a, const FixedText<B>& b) {
    FixedText<A + B - 1> out;
    std::copy_n(a.chars, a.size, out.chars);
    std::copy_n(b.chars, B, out.chars + a.size);
    return out;
}

inline constexpr FixedText kEvaluatesToNothing{u"reference evaluates to Nothing"};
inline constexpr FixedText kMustBeVariable{u"reference must evaluate to variable"};
inline constexpr FixedText kMustBeVariableCapital{u"reference must evaluate to Variable"};
inline constexpr FixedText kMustBeVariables{u"reference must evaluate to variables"};
inline constexpr FixedText kMustBeCollections{u"reference must evaluate to collections"};
inline constexpr FixedText kMustBeMenuEntry{u"reference must evaluate to variables, menus, edit displays, or methods "};

// The folder of the device's own DD source files. Its other files are written with forward
// slashes; its main file with every separator as two backslash characters.
inline constexpr FixedText kDeviceDdFolder{u"C:/dd/orvik/"};

template <FixedText Name>
inline constexpr auto kDeviceDdFile = kDeviceDdFolder + Name;

template <FixedText Name>
inline constexpr auto kDeviceMainDdFile = [] {
    constexpr std::size_t slashes = std::ranges::count(kDeviceDdFolder.view(), u'/');
    FixedText<kDeviceDdFolder.size + slashes + 1> folder;
    char16_t* out = folder.chars;
    for (char16_t c : kDeviceDdFolder.view()) {
        if (c == u'/') {
            *out++ = u'\\';
            *out++ = u'\\';
        } else {
            *out++ = c;
        }
    }
    return folder + Name;
}();

// The message of one position in a DD source file. A position outside its field is no
// constant expression.
template <FixedText File, FixedText Text>
constexpr auto logMessage(int line, int column) {
    if (line < 0 || line > 9999 || column < 0 || column > 999) throw "position outside its field";
    FixedText<File.size + 11 + Text.size + 1> out;
    char16_t* p = std::copy_n(File.chars, File.size, out.chars);
    const auto rightAligned = [&p](int value, int width) {
        for (int i = width - 1, v = value; i >= 0; --i, v /= 10)
            p[i] = (i == width - 1 || v) ? char16_t(u'0' + v % 10) : u' ';
        p += width;
    };
    *p++ = u':';
    rightAligned(line, 4);
    *p++ = u',';
    rightAligned(column, 3);
    *p++ = u':';
    *p++ = u' ';
    std::copy_n(Text.chars, Text.size, p);
    return out;
}

template <FixedText File, int Line, int Column, FixedText Text>
inline constexpr auto kLogMessage = logMessage<File, Text>(Line, Column);

// The two messages of one reference in the DD source.
struct ReferenceSite {
    std::u16string_view nothing;    // a step found nothing
    std::u16string_view wrongKind;  // the item found is of a kind the reference does not accept
};

template <FixedText File, int Line, int Column, FixedText KindText = kMustBeVariable>
inline constexpr ReferenceSite kSite{kLogMessage<File, Line, Column, kEvaluatesToNothing>.view(),
                                     kLogMessage<File, Line, Column, KindText>.view()};

// ---------------------------------------------------------------------------------------
// Resolution.

// The index of an array element: a constant, or the current value of a variable, passed on
// as the host holds it.
struct ElementIndex {
    SHORT constant = 0;
    std::u16string_view variable{};  // when given, the index is this variable's value
};

// One reference as the DD writes it.
struct Reference {
    ItemKind start = KindArray;  // KindArray: an element of `container`; KindCollection: `container` itself
    std::u16string_view container;
    ElementIndex index;          // arrays only
    std::u16string_view member;  // empty: the array element itself
    ReferenceSite site;
};

constexpr Reference elementMember(std::u16string_view array, ElementIndex index, std::u16string_view member,
                                  const ReferenceSite& site) {
    return {KindArray, array, index, member, site};
}
constexpr Reference arrayElement(std::u16string_view array, ElementIndex index, const ReferenceSite& site) {
    return {KindArray, array, index, {}, site};
}
constexpr Reference collectionMember(std::u16string_view collection, std::u16string_view member,
                                     const ReferenceSite& site) {
    return {KindCollection, collection, {}, member, site};
}

// How a kind of builder checks and reports.
struct ReferenceRules {
    // One bit per ItemKind; 0: any kind, the kind is not read. The kind is read once for each
    // kind accepted, lowest first, and every read is made whatever an earlier one found.
    unsigned acceptedKinds = 0;
    bool reportMissingElementTwice = false;
    bool collectionMemberAnyKind = false;  // a member of a named collection is never kind-tested
};

constexpr unsigned kindBit(ItemKind kind) { return 1u << kind; }

// Commands, through an element's member: a variable, and a missing element reported at the
// element step and again at the end.
inline constexpr ReferenceRules kCommandReferenceRules{kindBit(KindVariable), true};
// Commands, through an element alone: any kind, the kind not read, and a missing element
// reported once.
inline constexpr ReferenceRules kCommandElementRules{};

// Relations and edit displays: a variable through an array element, anything as a member of a
// named collection; each failure reported once.
inline constexpr ReferenceRules kRelationReferenceRules{kindBit(KindVariable), false, true};
// Menu entries: a variable, menu, edit display or method through an array element, anything
// as a member of a named collection; each failure reported once.
inline constexpr ReferenceRules kMenuReferenceRules{
    kindBit(KindVariable) | kindBit(KindMenu) | kindBit(KindEditDisplay) | kindBit(KindMethod), false, true};
// Array elements that designate an element of another array: any kind, the kind not read,
// and a missing element reported once.
inline constexpr ReferenceRules kArrayElementRules{};
// Collection members that refer to what an element of an array holds: any kind, the kind not
// read, and a missing element reported at the element step and again at the end.
inline constexpr ReferenceRules kCollectionMemberRules{0, true};

// The rules of a command's reference, by its form.
constexpr const ReferenceRules& commandRules(const Reference& reference) {
    return reference.member.empty() ? kCommandElementRules : kCommandReferenceRules;
}

// A new item reference initialised to the name and the kind; nothing is looked up.
ComPtr<IDDItemRef> plainReference(std::u16string_view name, ItemKind kind);

// What a resolution found: the item, and its own reference where the kind check read it.
// Both are empty after a report.
struct FoundItem {
    ComPtr<IDDItem> item;
    ComPtr<IDDItemRef> ref;
};
FoundItem resolveItem(IKernel* kernel, IComponentModel* componentModel, const Reference& reference,
                      const ReferenceRules& rules);

// The found item's own reference, read now.
ComPtr<IDDItemRef> itemReference(IDDItem* item);
// The current value of the variable of that name, through a new reference and the kernel;
// the variable is taken as the kernel returns it.
Variant currentValue(IKernel* kernel, std::u16string_view name);

// The found item's own reference, or empty after a report.
ComPtr<IDDItemRef> resolveReference(IKernel* kernel, IComponentModel* componentModel, const Reference& reference,
                                    const ReferenceRules& rules);
