// Enumerations that hold only their values: each entry's description is copied, at every
// build, from the entry of the same value of a code-table variable, looked up through the
// kernel for that entry alone. Host calls of one copied entry:
//   Create(DDEnumEntry), IDDEnumEntry.Value(v),
//   Create(DDItemRef), IDDItemRef.Init(table, 0), IKernel.GetVariable(ref), IDDVariable.Item(),
//   IDDItem.Variable(), IDDVariable.Type(), IDDVarType.EnumEntry(v) (get), IDDEnumEntry.Description() (get),
//   IDDEnumEntry.Description(text), IDDEnumEntry.Help(""), IDDVariable.Type(), IDDVarType.EnumEntry(v, entry)
// Nothing found is reused for the next entry; a missing table or entry ends the build with E_POINTER.
#pragma once

#include <optional>
#include <span>

#include "items/recipes/variable.h"

// A new entry with the value, the table's description for that value and the help "",
// stored in the type of the variable being built under its value.
void copiedEnumEntry(IKernel* kernel, VarBuild& b, Text table, LONG value);

// A new bit with the mask, the table's description for the value equal to the mask, the
// help "" and no action, class or status class, stored under its mask.
void copiedBitEnumEntry(IKernel* kernel, VarBuild& b, Text table, LONG mask);

// Enumerated type of size 1, its highest value (the largest value of all), then the rows of
// its own, then the copied entries, each in the order given; at least one row.
void copiedEnumeration(IKernel* kernel, VarBuild& b, Text table, std::span<const LONG> values,
                       std::span<const EnumRow> ownFirst = {});

// A row of an enumeration that copies some of its rows: a description of its own (help ""),
// or none to copy the table's.
struct TableRow {
    LONG value;
    std::optional<Text> own{};
};

// Enumerated type of size 1, its highest value (the largest row value), then the rows in the
// order given, own and copied as each row says.
void copiedEnumeration(IKernel* kernel, VarBuild& b, Text table, std::span<const TableRow> rows);

// Bit-enumerated type of the size, its highest bit value (the largest mask), then the bits
// in the order given.
void copiedBitEnumeration(IKernel* kernel, VarBuild& b, SHORT size, Text table, std::span<const LONG> masks);
