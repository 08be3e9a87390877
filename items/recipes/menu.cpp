/*
 * Writes a Menu definition into the host's IDDMenu: the label, a fresh item list, then one item
 * per entry with its resolved reference and flagged qualifiers, each appended to the list fetched
 * from the menu again.
 */
#include "items/recipes/menu.h"

#include "host/IDDItemRef.h"
#include "host/IDDMenuItem.h"
#include "host/IDDMenuItemList.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "shell/kept_text.h"

using shell::not_null;

ComPtr<IDDMenu> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDMenu** obj, const Menu& menu) {
    IDDMenu* target = not_null(*obj);
    check(target->put_Label(shell::InText(menu.label).get()));
    check(target->putref_Items(create<IDDMenuItemList>(CLSID_DDMenuItemList).get()));
    for (const MenuEntry& entry : menu.entries) {
        auto item = create<IDDMenuItem>(CLSID_DDMenuItem);
        auto ref = targetReference(kernel.get(), componentModel.get(), entry.target, menu.rules.references);
        // Only an unnamed collection-member target that yields no reference, under rules that
        // forbid writing it empty, skips putref_Reference; every other entry writes its reference,
        // null or not.
        const bool unwritten = !ref && entry.target.name.empty() && entry.target.reference.start == KindCollection &&
                               !menu.rules.writeEmptyCollectionMember;
        if (!unwritten) check(item->putref_Reference(ref.get()));
        for (LONG index : {QualifierDisplayValue, QualifierReadOnly})
            if (entry.flags & (1u << index)) check(item->put_Qualifier(&index, VARIANT_TRUE));
        ComPtr<IDDMenuItemList> items;
        check(target->get_Items(items.put()));
        LONG before = 0, after = 0;
        check(not_null(items)->Add(item.ref(), &before, &after));
    }
    return ComPtr<IDDMenu>(target);
}
