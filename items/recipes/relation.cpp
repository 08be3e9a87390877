/*
 * Writes relation and edit-display definitions into existing host objects. Each build puts a new,
 * empty list on the object and then handles each Target in turn. A Target yields a reference from
 * its name alone, or through resolution with kRelationReferenceRules, which logs failures. That
 * reference goes into the list fetched back from the object. Relations drop targets that resolve
 * to nothing, while edit displays still add an item holding the empty reference.
 */
#include "items/recipes/relation.h"

#include "host/IDDEditDisplayItem.h"
#include "host/IDDEditDisplayItemList.h"
#include "host/IDDItemRef.h"
#include "host/IDDRelationItemList.h"
#include "host/IDDWriteAsOneItem.h"
#include "host/IDDWriteAsOneItemList.h"
#include "host/classes.h"
#include "items/recipes/create.h"
#include "shell/kept_text.h"

namespace {

using shell::not_null;

// A non-empty name makes the target name-only; its reference field is then ignored.
bool isNamed(const Target& target) { return !target.name.empty(); }

// The target's reference as relations and edit displays resolve it.
ComPtr<IDDItemRef> reference(IKernel* kernel, IComponentModel* componentModel, const Target& target) {
    return targetReference(kernel, componentModel, target, kRelationReferenceRules);
}

// Appends the target's reference to the list that `list` reads from the relation afresh; a
// target that does not resolve appends nothing. A member of a named collection has its own
// reference read only once the list is in hand.
template <class Relation>
void append(IKernel* kernel, IComponentModel* componentModel, Relation* relation,
            HRESULT (Relation::*list)(IDDRelationItemList**), const Target& target) {
    // A named target fills only ref, so the missing-item return below never applies to it.
    FoundItem found;
    if (isNamed(target)) {
        found.ref = plainReference(target.name, target.kind);
    } else {
        found = resolveItem(kernel, componentModel, target.reference, kRelationReferenceRules);
        // resolveItem has already logged the failure, so the target is simply skipped.
        if (!found.item) return;
    }
    ComPtr<IDDRelationItemList> items;
    // The list is reached through the member pointer after resolution, so one routine serves unit,
    // refresh and trigger lists.
    check((relation->*list)(items.put()));
    // Under kRelationReferenceRules, members of named collections skip the kind test, so their
    // reference is first read here.
    if (!found.ref) found.ref = itemReference(found.item.get());
    check(not_null(items)->Add(found.ref.ref()));
}

ComPtr<IDDRelationItemList> newRelationList() { return create<IDDRelationItemList>(CLSID_DDRelationItemList); }

// A new display item naming `ref` (which may be empty), put in front of the list.
void addDisplayItem(IDDEditDisplay* display, HRESULT (IDDEditDisplay::*list)(IDDEditDisplayItemList**),
                    ComPtr<IDDItemRef> ref) {
    // putref_Reference is called even with an empty reference, so an unresolved target still takes
    // a slot.
    auto item = create<IDDEditDisplayItem>(CLSID_DDEditDisplayItem);
    check(item->putref_Reference(ref.ref()));
    ComPtr<IDDEditDisplayItemList> items;
    check((display->*list)(items.put()));
    LONG before = 1, after = 0;
    check(not_null(items)->Add(item.ref(), &before, &after));
}

}  // namespace

ComPtr<IDDItemRef> targetReference(IKernel* kernel, IComponentModel* componentModel, const Target& target,
                                   const ReferenceRules& rules) {
    // Named targets are never looked up, so nothing is logged for them.
    if (isNamed(target)) return plainReference(target.name, target.kind);
    return resolveReference(kernel, componentModel, target.reference, rules);
}

ComPtr<IDDWriteAsOneRelation> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                    IDDWriteAsOneRelation** obj, const WriteAsOneRelation& relation) {
    // *obj must already hold the object, which is filled in place.
    IDDWriteAsOneRelation* target = not_null(*obj);
    // A new list replaces any earlier one, so building the same object twice does not double its
    // entries.
    check(target->putref_Items(create<IDDWriteAsOneItemList>(CLSID_DDWriteAsOneItemList).get()));
    for (const Target& member : relation.items) {
        auto ref = reference(kernel.get(), componentModel.get(), member);
        // Unresolved members were logged during resolution and get no entry.
        if (!ref) continue;
        auto item = create<IDDWriteAsOneItem>(CLSID_DDWriteAsOneItem);
        check(item->putref_Reference(ref.ref()));
        ComPtr<IDDWriteAsOneItemList> items;
        // The list is read back from the object for every entry rather than held from
        // installation.
        check(target->get_Items(items.put()));
        LONG before = 0, after = 0;
        check(not_null(items)->Add(item.ref(), &before, &after));
    }
    return ComPtr<IDDWriteAsOneRelation>(target);
}

ComPtr<IDDEditDisplay> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDEditDisplay** obj,
                             const EditDisplay& display) {
    IDDEditDisplay* target = not_null(*obj);
    check(target->put_Label(shell::InText(display.label).get()));
    check(target->putref_EditItems(create<IDDEditDisplayItemList>(CLSID_DDEditDisplayItemList).get()));
    // The edit item is added even when its reference came back empty.
    addDisplayItem(target, &IDDEditDisplay::get_EditItems,
                   reference(kernel.get(), componentModel.get(), display.editItem));
    // Without hasDisplayItems, the display item list property is not touched and keeps whatever it
    // held.
    if (display.hasDisplayItems) {
        check(target->putref_DisplayItems(create<IDDEditDisplayItemList>(CLSID_DDEditDisplayItemList).get()));
        // Each item goes in front, so walking backwards keeps list order; for example, A, B, C are
        // added as C, B, A and read back as A, B, C.
        for (auto at = display.displayItems.rbegin(); at != display.displayItems.rend(); ++at)
            addDisplayItem(target, &IDDEditDisplay::get_DisplayItems,
                           reference(kernel.get(), componentModel.get(), *at));
    }
    return ComPtr<IDDEditDisplay>(target);
}

ComPtr<IDDUnitRelation> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDUnitRelation** obj,
                              const UnitRelation& relation) {
    IDDUnitRelation* target = not_null(*obj);
    ComPtr<IDDItemRef> unit;
    if (isNamed(relation.unit)) {
        unit = plainReference(relation.unit.name, relation.unit.kind);
    } else if (auto found =
                   resolveItem(kernel.get(), componentModel.get(), relation.unit.reference, kRelationReferenceRules);
               found.item) {
        unit = itemReference(found.item.get());  // read afresh, also after the kind check
    }
    // Even when the unit is skipped, the item list is still replaced and filled.
    if (unit) check(target->putref_Unit(unit.ref()));
    check(target->putref_Items(newRelationList().get()));
    for (const Target& item : relation.items)
        append(kernel.get(), componentModel.get(), target, &IDDUnitRelation::get_Items, item);
    return ComPtr<IDDUnitRelation>(target);
}

ComPtr<IDDRefreshRelation> build(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                 IDDRefreshRelation** obj, const RefreshRelation& relation) {
    IDDRefreshRelation* target = not_null(*obj);
    // Each list is installed just before its own loop, so all refresh entries are appended before
    // the trigger list exists.
    check(target->putref_RefreshItems(newRelationList().get()));
    for (const Target& item : relation.refreshItems)
        append(kernel.get(), componentModel.get(), target, &IDDRefreshRelation::get_RefreshItems, item);
    check(target->putref_TriggerItems(newRelationList().get()));
    for (const Target& item : relation.triggerItems)
        append(kernel.get(), componentModel.get(), target, &IDDRefreshRelation::get_TriggerItems, item);
    return ComPtr<IDDRefreshRelation>(target);
}
