/*
 * Builds enumerations whose entry descriptions are copied from a code-table variable.
 * tableDescription goes from the table's name through the kernel to the variable's item
 * definition, then to its type and the entry for a value, and reads that entry's description. The
 * entry makers pass this lookup, unevaluated, as the description given to enumEntry or bitEntry.
 * The copiedEnumeration overloads and copiedBitEnumeration set the type and the highest value
 * before adding entries.
 */
#include "items/recipes/enum_copy.h"

#include <algorithm>

#include "host/IDDEnumEntry.h"
#include "host/IDDItem.h"
#include "host/IDDVarType.h"
#include "items/recipes/bit_enum.h"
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
    // The lookup is passed as a lambda capturing by reference, so the kernel is consulted only
    // when the description is asked for.
    b.enumEntry(
        value, [&] { return tableDescription(kernel, table, value); }, u"");
}

void copiedBitEnumEntry(IKernel* kernel, VarBuild& b, Text table, LONG mask) {
    // The bit's mask is the table value whose description is copied.
    bitEntry(
        b, mask, [&] { return tableDescription(kernel, table, mask); }, kNoStatusSet);
}

void copiedEnumeration(IKernel* kernel, VarBuild& b, Text table, std::span<const LONG> values,
                       std::span<const EnumRow> ownFirst) {
    b.type(TypeEnumerated, 1);
    // Own rows count toward the highest value too; with no values, ownFirst needs at least one row
    // to seed it. Values {3, 7} with an own row 250 give 250.
    LONG highest = values.empty() ? ownFirst.front().value : std::ranges::max(values);
    for (const EnumRow& row : ownFirst) highest = std::max(highest, row.value);
    b.maxEnumValue(highest);
    for (const EnumRow& row : ownFirst) b.enumEntry(row.value, row.description, row.help);
    for (LONG value : values) copiedEnumEntry(kernel, b, table, value);
}

void copiedEnumeration(IKernel* kernel, VarBuild& b, Text table, std::span<const TableRow> rows) {
    b.type(TypeEnumerated, 1);
    // rows needs at least one row; the highest value is its largest value.
    b.maxEnumValue(std::ranges::max(rows, {}, &TableRow::value).value);
    for (const TableRow& row : rows) {
        if (row.own)
            b.enumEntry(row.value, *row.own, u"");
        else
            copiedEnumEntry(kernel, b, table, row.value);
    }
}

void copiedBitEnumeration(IKernel* kernel, VarBuild& b, SHORT size, Text table, std::span<const LONG> masks) {
    b.type(TypeBitEnumerated, size);
    b.maxBitValue(std::ranges::max(masks));
    for (LONG mask : masks) copiedBitEnumEntry(kernel, b, table, mask);
}
