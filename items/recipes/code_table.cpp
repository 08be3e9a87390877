/*
 * Makes a code table: an enumeration of the given rows with class flag 12 set.
 */
#include "items/recipes/code_table.h"

void codeTable(VarBuild& b, std::span<const EnumRow> rows) {
    b.enumeration(rows);
    b.classes({12});
}
