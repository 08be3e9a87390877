/*
 * Builds the entries of a bit-enumerated variable. bitEnumeration sets the type and the largest
 * mask as the highest bit value, then calls bitEntry for each row. bitEntry makes an entry with
 * empty help and no action or class, and optionally gives it a new status-class set holding an
 * output class and the listed status flags. It then stores the entry in the variable's type under
 * its mask. The status set is read back from the entry through statusSetOf each time it is needed,
 * instead of being held.
 */
#include "items/recipes/bit_enum.h"

#include <algorithm>

#include "host/IDDBitEnumEntry.h"
#include "host/IDDOutputClass.h"
#include "host/IDDOutputClassList.h"
#include "host/IDDStatusClassSet.h"
#include "host/IDDVarType.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "shell/kept_text.h"

namespace {

VARIANT_BOOL comBool(bool b) { return b ? VARIANT_TRUE : VARIANT_FALSE; }

ComPtr<IDDStatusClassSet> statusSetOf(IDDBitEnumEntry* entry) {
    ComPtr<IDDStatusClassSet> set;
    check(entry->get_StatusClass(set.put()));
    shell::not_null(set);
    return set;
}

void addOutputClass(IDDBitEnumEntry* entry, const OutputClass& output) {
    auto oc = create<IDDOutputClass>(CLSID_DDOutputClass);
    check(oc->put_Kind(output.kind));
    LONG index = 0;
    // Flags are addressed through a pointer to their index, so one local is rewritten between the
    // calls: 0 for flag0, then 1 for flag1.
    check(oc->put_Flag(&index, comBool(output.flag0)));
    index = 1;
    check(oc->put_Flag(&index, comBool(output.flag1)));
    ComPtr<IDDOutputClassList> list;
    check(statusSetOf(entry)->get_OutputClasses(list.put()));
    check(shell::not_null(list)->Add(oc.ref()));
}

}  // namespace

void bitEntry(VarBuild& b, LONG mask, const Description& description, const BitClasses& classes) {
    auto entry = create<IDDBitEnumEntry>(CLSID_DDBitEnumEntry);
    check(entry->put_Value(mask));
    check(entry->put_Description(description.now().get()));
    check(entry->put_Help(shell::InText(u"").get()));
    IDDItemRef* noAction = nullptr;
    // The action is cleared through a pointer to a null reference, while the class just below
    // takes null directly.
    check(entry->putref_Action(&noAction));
    check(entry->putref_Class(nullptr));
    if (!classes.statusSet) {
        check(entry->putref_StatusClass(nullptr));
    } else {
        check(entry->putref_StatusClass(create<IDDStatusClassSet>(CLSID_DDStatusClassSet).get()));
        auto set = statusSetOf(entry.get());
        check(set->putref_OutputClasses(create<IDDOutputClassList>(CLSID_DDOutputClassList).get()));
        if (classes.output) addOutputClass(entry.get(), *classes.output);
        // Each listed index is set True on the set the entry holds now; statusClasses({3, 5}) sets
        // flags 3 and 5.
        for (LONG index : classes.status.list()) check(statusSetOf(entry.get())->put_Flag(&index, VARIANT_TRUE));
    }
    check(b.varType()->putref_BitEnumEntry(mask, entry.ref()));
}

void bitEnumeration(VarBuild& b, SHORT size, std::span<const BitRow> bits) {
    b.type(TypeBitEnumerated, size);
    // bits must hold at least one row; masks 0x01, 0x04 and 0x02 give a highest bit value of 0x04.
    b.maxBitValue(std::ranges::max(bits, {}, &BitRow::mask).mask);
    for (const BitRow& bit : bits) bitEntry(b, bit.mask, bit.description, bit.classes);
}
