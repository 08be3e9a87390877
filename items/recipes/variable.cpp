/*
 * Implements VarBuild's setters, each writing one part of a variable's definition through var() or
 * its type object. Most setters fetch the type anew through varType() for every property. A step
 * that replaces the type object, as floatType does, is therefore seen by every later call.
 * Handling and class flags pass through the shell reset helpers before the listed flags are set.
 * Enumerations, index types and edit actions build host lists.
 */
#include "items/recipes/variable.h"

#include <algorithm>
#include <iterator>

#include "host/IDDArray.h"
#include "host/IDDArrayElement.h"
#include "host/IDDArrayElementList.h"
#include "host/IDDEnumEntry.h"
#include "host/IDDItem.h"
#include "host/IDDRefList.h"
#include "host/IDDValueList.h"
#include "host/IDDVarClassSet.h"
#include "host/IDDVarType.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "items/recipes/reference.h"
#include "shell/flag_resets.h"
#include "shell/kept_text.h"

void VarBuild::help(Text text) { check(var()->put_Help(shell::InText(text).get())); }

void VarBuild::label(Text text) { check(var()->put_Label(shell::InText(text).get())); }

void VarBuild::constantUnit(Text text) { check(var()->put_ConstantUnit(shell::InText(text).get())); }

void VarBuild::validity(bool valid) { check(var()->put_Validity(valid ? VARIANT_TRUE : VARIANT_FALSE)); }

void VarBuild::validity(const ValidityCondition& condition) {
    // The true value is written first and then overwritten by the chosen one: whenHolds when
    // anyHolds over anyOf returns true, otherwise condition.otherwise.
    validity(true);
    validity(anyHolds(kernel_.get(), condition.anyOf) ? condition.whenHolds : condition.otherwise);
}

void VarBuild::handling(std::span<const HandlingFlag> flags) {
    // The reset runs before any listed flag is set, so the listed flags are applied after it; each
    // flag is copied into a LONG because put_Handling takes a pointer.
    shell::ResetHandlingFlags(kernel_, componentModel_, obj_);
    for (LONG flag : flags) check(var()->put_Handling(&flag, VARIANT_TRUE));
}

void VarBuild::classes(std::span<const LONG> flags) {
    ComPtr<IDDVarClassSet> set;
    check(var()->get_Class(set.put()));
    // The reset receives the set read just above; the set is then fetched again before each flag
    // is put.
    shell::ResetClassFlags(kernel_, componentModel_, set.ref());
    for (LONG flag : flags) {
        check(var()->get_Class(set.put()));
        check(shell::not_null(set)->put_Flag(&flag, VARIANT_TRUE));
    }
}

ComPtr<IDDVarType> VarBuild::varType() const {
    ComPtr<IDDVarType> type;
    check(var()->get_Type(type.put()));
    shell::not_null(type);
    return type;
}

void VarBuild::type(VarTypeCode code, SHORT size) {
    // Each put fetches the type again; the code is widened to LONG because put_Kind takes a
    // pointer.
    LONG kind = code;
    check(varType()->put_Kind(&kind));
    check(varType()->put_Size(&size));
}

void VarBuild::arithmeticDefaults() {
    // The defaults are scaling 1, %G for both display and edit, and a single range index 0, which
    // is the index minValue and maxValue write to.
    scalingFactor(Variant::i2(1));
    displayFormat(u"%G");
    editFormat(u"%G");
    maxRangeIndex(0);
}

void VarBuild::unsignedType(SHORT size) {
    type(TypeUnsigned, size);
    arithmeticDefaults();
}

void VarBuild::floatType() {
    // The type object is replaced by a new float type before its kind is set, so the kind and
    // defaults land on the new object.
    check(var()->putref_Type(create<IDDVarType>(CLSID_DDFloatType).get()));
    LONG kind = TypeFloat;
    check(varType()->put_Kind(&kind));
    arithmeticDefaults();
}

void VarBuild::scalingFactor(Variant factor) { check(varType()->put_ScalingFactor(&factor)); }

Bstr VarBuild::formatText(const Format& format) const {
    // A ladder, when present, takes precedence over the fixed text and is chosen with the kernel
    // when the format is written.
    return Bstr(format.ladder ? chooseFormat(kernel_.get(), *format.ladder) : format.fixed);
}

void VarBuild::displayFormat(const Format& format) {
    Bstr text = formatText(format);
    check(varType()->put_DisplayFormat(text.ref()));
}

void VarBuild::editFormat(const Format& format) {
    Bstr text = formatText(format);
    check(varType()->put_EditFormat(text.ref()));
}

void VarBuild::maxRangeIndex(SHORT index) { check(varType()->put_MaxRangeIndex(&index)); }

void VarBuild::minValue(Variant value) {
    // Both bounds use range index 0, matching maxRangeIndex(0) from arithmeticDefaults.
    LONG rangeIndex = 0;
    check(varType()->put_MinValue(&rangeIndex, &value));
}

void VarBuild::maxValue(Variant value) {
    LONG rangeIndex = 0;
    check(varType()->put_MaxValue(&rangeIndex, &value));
}

void VarBuild::maxEnumValue(LONG value) { check(varType()->put_MaxEnumValue(&value)); }

void VarBuild::maxBitValue(LONG value) { check(varType()->put_MaxBitValue(&value)); }

void VarBuild::enumEntry(LONG value, const Description& description, Text help) {
    auto entry = create<IDDEnumEntry>(CLSID_DDEnumEntry);
    check(entry->put_Value(value));
    check(entry->put_Description(description.now().get()));
    check(entry->put_Help(shell::InText(help).get()));
    // The value is stored on the entry and also passed as the key it is installed under.
    check(varType()->putref_EnumEntry(value, entry.ref()));
}

void VarBuild::enumeration(std::span<const EnumRow> rows) {
    type(TypeEnumerated, 1);
    // The largest value, not the count, becomes the maximum; for example, values 0, 2 and 5 give
    // 5. rows must not be empty, since ranges::max requires a non-empty range.
    maxEnumValue(std::ranges::max(rows, {}, &EnumRow::value).value);
    for (const EnumRow& row : rows) enumEntry(row.value, row.description, row.help);
}

void VarBuild::indexType(Text array) {
    type(TypeIndex, 1);
    // The array found by name yields its item's array, which is stored as the type's indexed
    // array.
    auto ref = plainReference(array, KindArray);
    ComPtr<IDDArray> found;
    check(kernel_->GetArray(ref.ref(), found.put()));
    ComPtr<IDDItem> entry;
    check(shell::not_null(found)->get_Item(entry.put()));
    auto target = varType();
    ComPtr<IDDArray> computed;
    check(shell::not_null(entry)->get_Array(computed.put()));
    check(target->putref_IndexedArray(computed.ref()));

    // A new empty valid-index list replaces the old one before it is filled.
    auto list = create<IDDValueList>(CLSID_DDValueList);
    check(varType()->putref_ValidIndexes(list.ref()));

    ComPtr<IDDArray> indexed;
    // The element list comes from the array read back from the type, not from computed.
    check(varType()->get_IndexedArray(indexed.put()));
    ComPtr<IDDArrayElementList> elements;
    check(shell::not_null(indexed)->get_Elements(elements.put()));
    LONG count = 0;
    check(shell::not_null(elements)->get_Count(&count));
    // Positions run from 1 to count; each element contributes its own index, which may differ from
    // its position.
    for (LONG position = 1; position <= count; ++position) {
        ComPtr<IDDArrayElement> element;
        check(elements->get_Element(position, element.put()));
        shell::not_null(element);
        ComPtr<IDDValueList> valid;
        // The valid-index list is read again for each element.
        check(varType()->get_ValidIndexes(valid.put()));
        SHORT index = 0;
        check(element->get_Index(&index));
        Variant value = Variant::i2(index);
        check(shell::not_null(valid)->Add(&value));
    }
}

void settableIndex(VarBuild& b, const SettableIndex& index) {
    // Order: label, then the index type over the named array, then read and write handling, then
    // class flag 12.
    b.label(index.label);
    b.indexType(index.array);
    b.handling({HandlingRead, HandlingWrite});
    b.classes({12});
}

void VarBuild::editActions(std::initializer_list<Text> methods) {
    auto list = create<IDDRefList>(CLSID_DDRefList);
    // Each method goes in front (before = 1), so walking backwards keeps the given order; for
    // example, {a, b} adds b, then a, and reads back a, b.
    for (auto method = std::rbegin(methods); method != std::rend(methods); ++method) {
        auto ref = plainReference(*method, KindMethod);
        LONG before = 1, after = 0;
        check(list->Add(ref.ref(), &before, &after));
    }
    // The list is installed only after all entries are in it.
    check(var()->putref_EditActions(list.get()));
}
