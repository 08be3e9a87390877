#include "items/recipes/variable.h"

#include <algorithm>

#include "host/IDDEnumEntry.h"
#include "host/IDDVarClassSet.h"
#include "host/IDDVarType.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "shell/flag_resets.h"

void VarBuild::help(Text text) { check(var()->put_Help(Bstr(text).get())); }

void VarBuild::label(Text text) { check(var()->put_Label(Bstr(text).get())); }

void VarBuild::handling(std::initializer_list<HandlingFlag> flags) {
    shell::ResetHandlingFlags(kernel_, componentModel_, obj_);
    for (LONG flag : flags) check(var()->put_Handling(&flag, VARIANT_TRUE));
}

void VarBuild::classes(std::initializer_list<LONG> flags) {
    ComPtr<IDDVarClassSet> set;
    check(var()->get_Class(set.put()));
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
    LONG kind = code;
    check(varType()->put_Kind(&kind));
    check(varType()->put_Size(&size));
}

void VarBuild::unsignedType(SHORT size) {
    type(TypeUnsigned, size);
    scalingFactor(Variant::i2(1));
    displayFormat(u"%G");
    editFormat(u"%G");
    maxRangeIndex(0);
}

void VarBuild::scalingFactor(Variant factor) { check(varType()->put_ScalingFactor(&factor)); }

void VarBuild::displayFormat(Text format) {
    Bstr text(format);
    check(varType()->put_DisplayFormat(text.ref()));
}

void VarBuild::editFormat(Text format) {
    Bstr text(format);
    check(varType()->put_EditFormat(text.ref()));
}

void VarBuild::maxRangeIndex(SHORT index) { check(varType()->put_MaxRangeIndex(&index)); }

void VarBuild::minValue(Variant value) {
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
    check(entry->put_Description(description().get()));
    check(entry->put_Help(Bstr(help).get()));
    check(varType()->putref_EnumEntry(value, entry.ref()));
}

void VarBuild::enumeration(std::span<const EnumRow> rows) {
    type(TypeEnumerated, 1);
    maxEnumValue(std::ranges::max(rows, {}, &EnumRow::value).value);
    for (const EnumRow& row : rows) enumEntry(row.value, fixed(row.description), row.help);
}
