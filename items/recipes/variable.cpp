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

void VarBuild::maxEnumValue(LONG value) { check(varType()->put_MaxEnumValue(&value)); }

void VarBuild::maxBitValue(LONG value) { check(varType()->put_MaxBitValue(&value)); }

void VarBuild::enumEntry(LONG value, Text description, Text help) {
    auto entry = create<IDDEnumEntry>(CLSID_DDEnumEntry);
    check(entry->put_Value(value));
    check(entry->put_Description(Bstr(description).get()));
    check(entry->put_Help(Bstr(help).get()));
    check(varType()->putref_EnumEntry(value, entry.ref()));
}

void VarBuild::enumeration(std::span<const EnumRow> rows) {
    type(TypeEnumerated, 1);
    maxEnumValue(std::ranges::max(rows, {}, &EnumRow::value).value);
    for (const EnumRow& row : rows) enumEntry(row.value, row.description, row.help);
}
