/*
 * Implements the Init bodies by passing each kind's name list to one templated registrar, which
 * creates the item and its reference through shell::create and links the reference into the host's
 * lists. Each host call is wrapped in check; that is what gives the first-failure rule in the
 * header. Variables go one name at a time through RegisterVariable, the same path a caller can use
 * to add a single variable.
 */
#include "catalogue/define.h"

#include <optional>
#include <span>

#include "catalogue/names.h"
#include "host/all.h"
#include "shell/com_util.h"

namespace catalogue {
namespace {

using shell::not_null;

// The list that takes an item's reference, for the kinds that have one.
using RefList = std::optional<IDDRefList*>;

// Registers one item whose object is made from clsid and used through Item.
template <class Item>
void register_item(IComponentModel* model, RefList list, REFCLSID clsid, ItemKind kind, std::u16string_view name) {
    // The item and its reference are separate host objects, and the reference carries the name and
    // kind.
    const ComPtr<Item> item = shell::create<Item>(clsid);
    ComPtr<IDDItemRef> ref = shell::create<IDDItemRef>(CLSID_DDItemRef);
    {
        // Init takes pointers, so the name and kind are copied into locals; the block ends their
        // lifetime right after the call.
        Bstr own_name(name);
        LONG own_kind = kind;
        check(ref->Init(own_name.ref(), &own_kind));
    }
    // An empty optional, used for kinds that have no list, skips the append.
    if (list) {
        LONG before = 0, after = 0;
        check(not_null(*list)->Add(ref.ref(), &before, &after));
    }
    // The reference is set on the item only after the list has taken it, so a failed Add leaves
    // the item with no reference.
    check(item->putref_ItemRef(ref.ref()));
    // The model's item list receives the item's generic IDDItem entry, not the typed object.
    ComPtr<IDDItemList> items;
    check(not_null(model)->get_Items(items.put()));
    ComPtr<IDDItem> entry;
    check(item->get_Item(entry.put()));
    check(not_null(items)->Add(entry.ref()));
}

template <class Item>
void register_all(IComponentModel* model, RefList list, REFCLSID clsid, ItemKind kind,
                  std::span<const std::u16string_view> names) {
    // Names are registered in span order, so catalogue order becomes registration order.
    for (std::u16string_view name : names) register_item<Item>(model, list, clsid, kind, name);
}

}  // namespace

// Both list parameters are unused, because variables join no reference list.
void DefineVariables(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList>) {
    for (std::u16string_view name : kVariableNames) RegisterVariable(ComponentModel, name);
}

void RegisterVariable(ComPtr<IComponentModel> ComponentModel, std::u16string_view Name) {
    register_item<IDDVariable>(ComponentModel.get(), std::nullopt, CLSID_DDVariable, KindVariable, Name);
}

void DefineCommands(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList> CommandList, ComPtr<IDDRefList>) {
    register_all<IDDVeduCommand>(ComponentModel.get(), CommandList.get(), CLSID_DDVeduCommand, KindCommand,
                                 kCommandNames);
}

void DefineMenus(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList>) {
    register_all<IDDMenu>(ComponentModel.get(), std::nullopt, CLSID_DDMenu, KindMenu, kMenuNames);
}

void DefineEditDisplays(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList>) {
    register_all<IDDEditDisplay>(ComponentModel.get(), std::nullopt, CLSID_DDEditDisplay, KindEditDisplay,
                                 kEditDisplayNames);
}

void DefineMethods(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList>) {
    register_all<IDDMethod>(ComponentModel.get(), std::nullopt, CLSID_DDMethod, KindMethod, kMethodNames);
}

// The relation list receives the unit relations first and then the refresh relations, which is the
// reverse of their order in kAllKinds.
void DefineRelations(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList> RelationList) {
    register_all<IDDUnitRelation>(ComponentModel.get(), RelationList.get(), CLSID_DDUnitRelation, KindUnitRelation,
                                  kUnitRelationNames);
    register_all<IDDRefreshRelation>(ComponentModel.get(), RelationList.get(), CLSID_DDRefreshRelation,
                                     KindRefreshRelation, kRefreshRelationNames);
    // Write-as-one relations are still added to the model's item list, but their references go
    // onto no list.
    register_all<IDDWriteAsOneRelation>(ComponentModel.get(), std::nullopt, CLSID_DDWriteAsOneRelation,
                                        KindWriteAsOneRelation, kWriteAsOneRelationNames);
}

void DefineArrays(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList>) {
    register_all<IDDArray>(ComponentModel.get(), std::nullopt, CLSID_DDArray, KindArray, kArrayNames);
}

void DefineCollections(ComPtr<IComponentModel> ComponentModel, ComPtr<IDDRefList>, ComPtr<IDDRefList>) {
    register_all<IDDItemCollection>(ComponentModel.get(), std::nullopt, CLSID_DDItemCollection, KindCollection,
                                    kCollectionNames);
}

}  // namespace catalogue
