#include "items/recipes/enum_copy.h"

#include <algorithm>

#include "host/IDDBitEnumEntry.h"
#include "host/IDDEnumEntry.h"
#include "host/IDDItem.h"
#include "host/IDDVarType.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "items/recipes/reference.h"

namespace {

using shell::not_null;

// The description of the table's entry for the value, as the kernel holds the table now.
Bstr tableDescription(IKernel* kernel, Text table, LONG value) {
    auto ref = plainReference(table, KindVariable);
    ComPtr<IDDVariable> variable;
    check(kernel->GetVariable(ref.ref(), variable.put()));
    ComPtr<IDDItem> item;
    check(not_null(variable)->get_Item(item.put()));
    ComPtr<IDDVariable> definition;
    check(not_null(item)->get_Variable(definition.put()));
    ComPtr<IDDVarType> type;
    check(not_null(definition)->get_Type(type.put()));
    ComPtr<IDDEnumEntry> entry;
    check(not_null(type)->get_EnumEntry(value, entry.put()));
    Bstr description;
    check(not_null(entry)->get_Description(description.put()));
    return description;
}

}  // namespace

void copiedEnumEntry(IKernel* kernel, VarBuild& b, Text table, LONG value) {
    auto entry = create<IDDEnumEntry>(CLSID_DDEnumEntry);
    check(entry->put_Value(value));
    check(entry->put_Description(tableDescription(kernel, table, value).get()));
    check(entry->put_Help(Bstr(u"").get()));
    check(b.varType()->putref_EnumEntry(value, entry.ref()));
}

void copiedBitEnumEntry(IKernel* kernel, VarBuild& b, Text table, LONG mask) {
    auto bit = create<IDDBitEnumEntry>(CLSID_DDBitEnumEntry);
    check(bit->put_Value(mask));
    check(bit->put_Description(tableDescription(kernel, table, mask).get()));
    check(bit->put_Help(Bstr(u"").get()));
    IDDItemRef* noAction = nullptr;
    check(bit->putref_Action(&noAction));
    check(bit->putref_Class(nullptr));
    check(bit->putref_StatusClass(nullptr));
    check(b.varType()->putref_BitEnumEntry(mask, bit.ref()));
}

void copiedEnumeration(IKernel* kernel, VarBuild& b, Text table, std::span<const LONG> values) {
    b.type(TypeEnumerated, 1);
    b.maxEnumValue(std::ranges::max(values));
    for (LONG value : values) copiedEnumEntry(kernel, b, table, value);
}

void copiedBitEnumeration(IKernel* kernel, VarBuild& b, SHORT size, Text table, std::span<const LONG> masks) {
    b.type(TypeBitEnumerated, size);
    b.maxBitValue(std::ranges::max(masks));
    for (LONG mask : masks) copiedBitEnumEntry(kernel, b, table, mask);
}
