// Attribute dispatch: routes a request for one item's attributes by the item's kind and exact
// name to the builder bound to that name.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "host/all.h"
#include "shell/name_index.h"

namespace shell {

// A builder fills the item object held in *Obj through the host's setters and returns a new
// reference to that same object; it never stores into *Obj.
template <class Item>
using Builder = ComPtr<Item> (*)(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, Item** Obj);

using VarBuilder = Builder<IDDVariable>;
using CmdBuilder = Builder<IDDVeduCommand>;
using MenuBuilder = Builder<IDDMenu>;
using EditDisplayBuilder = Builder<IDDEditDisplay>;
using MethodBuilder = Builder<IDDMethod>;
using RefreshBuilder = Builder<IDDRefreshRelation>;
using UnitBuilder = Builder<IDDUnitRelation>;
using WriteAsOneBuilder = Builder<IDDWriteAsOneRelation>;
using ArrayBuilder = Builder<IDDArray>;
using CollectionBuilder = Builder<IDDItemCollection>;

// The name a host string variable holds; a null string is the empty name.
inline std::u16string_view name_of(const BSTR* Name) noexcept {
    return Name && *Name ? std::u16string_view(*Name, SysStringLen(*Name)) : std::u16string_view();
}

// Calls the builder bound to the name, if any, and stores its result into *Obj; returns a new
// reference to what *Obj holds then. Without a builder *Obj stays untouched. A builder's
// failure passes through, and *Obj keeps the object it held.
template <class Item, std::size_t N>
ComPtr<Item> dispatch_attrs(const BoundTable<Builder<Item>, N>& table, IKernel* Kernel, IComponentModel* ComponentModel,
                            BSTR* Name, Item** Obj) {
    if (const Builder<Item> build = table.find(name_of(Name))) {
        Item* built = build(ComPtr<IKernel>(Kernel), ComPtr<IComponentModel>(ComponentModel), Obj).detach();
        if (Item* previous = std::exchange(*Obj, built)) previous->Release();
    }
    return ComPtr<Item>(*Obj);
}

// The ten dispatchers, one per item kind, over the catalogue's names of that kind.
ComPtr<IDDVariable> DispatchVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj);
ComPtr<IDDVeduCommand> DispatchCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                        IDDVeduCommand** Obj);
ComPtr<IDDMenu> DispatchMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj);
ComPtr<IDDEditDisplay> DispatchEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IDDEditDisplay** Obj);
ComPtr<IDDMethod> DispatchMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj);
ComPtr<IDDRefreshRelation> DispatchRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                    IDDRefreshRelation** Obj);
ComPtr<IDDUnitRelation> DispatchUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              IDDUnitRelation** Obj);
ComPtr<IDDWriteAsOneRelation> DispatchWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                          IDDWriteAsOneRelation** Obj);
ComPtr<IDDArray> DispatchArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj);
ComPtr<IDDItemCollection> DispatchCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                  IDDItemCollection** Obj);

}  // namespace shell
