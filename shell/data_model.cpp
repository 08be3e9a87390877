/*
 * Implements each DDDataModel member as a thin wrapper that keeps the object referenced for the
 * call and runs the member's work inside boundary. boundary turns a thrown ComError, an allocation
 * failure or any other exception into the returned HRESULT. Members with a result go through
 * answer, which sets the out pointer only from the object the work returns. Init members hand the
 * host's lists to a catalogue Define function, and Compute members hand the host's object to the
 * matching Dispatch function. The two Validity members and ComputeVarType do no work of their own.
 */
#include "shell/data_model.h"

#include <utility>

#include "catalogue/define.h"
#include "shell/com_util.h"
#include "shell/dispatch.h"
#include "shell/method_dispatch.h"

namespace shell {
namespace {

// A member without a result: holds the object for the call and runs the work.
template <class Work>
HRESULT run(IDDDataModel* self, Work&& work) noexcept {
    // The reference is held until boundary has returned, whatever the work throws.
    const ComPtr<IDDDataModel> hold(self);
    return boundary(std::forward<Work>(work));
}

// A member with a result: *out is null until the work has returned the result.
template <class Result, class Work>
HRESULT answer(IDDDataModel* self, Result** out, Work&& work) noexcept {
    // A null out is refused with E_POINTER before the object is held or any work runs.
    if (!out) return E_POINTER;
    *out = nullptr;
    // detach passes the result's reference on to the caller, so the temporary ComPtr does not
    // release it when the lambda ends.
    return run(self, [&] { *out = work().detach(); });
}

// A Compute member: the dispatcher of the kind fills the object in *Obj and answers it.
template <class Item>
HRESULT compute(IDDDataModel* self, ComPtr<Item> (*dispatch)(IKernel*, IComponentModel*, BSTR*, Item**),
                IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, Item** Obj, Item** out) noexcept {
    // Name and Obj go to the dispatcher as the host passed them; the object the dispatcher
    // returns, not *Obj, becomes *out.
    return answer(self, out, [&] { return dispatch(Kernel, ComponentModel, Name, Obj); });
}

using Define = void (*)(ComPtr<IComponentModel>, ComPtr<IDDRefList>, ComPtr<IDDRefList>);

// define receives the host's three objects as ComPtr values rather than raw pointers.
HRESULT init(IDDDataModel* self, Define define, IComponentModel* ComponentModel, IDDRefList* CommandList,
             IDDRefList* RelationList) noexcept {
    return run(self, [&] {
        define(ComPtr<IComponentModel>(ComponentModel), ComPtr<IDDRefList>(CommandList),
               ComPtr<IDDRefList>(RelationList));
    });
}

}  // namespace

// Answers a fresh collection from CreateCollection with nothing added to it; a failing create ends
// the member with that code through check.
HRESULT DDDataModel::GetCompilerAttrs(ICollection** out) {
    return answer(this, out, [] {
        ComPtr<ICollection> attrs;
        check(CreateCollection(attrs.put()));
        return attrs;
    });
}

// Every Init member shares one shape: the same three host objects go to the catalogue function of
// its kind, and any throw becomes the member's HRESULT.
HRESULT DDDataModel::InitVariables(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) {
    return init(this, catalogue::DefineVariables, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitCommands(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) {
    return init(this, catalogue::DefineCommands, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitCollections(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                     IDDRefList* RelationList) {
    return init(this, catalogue::DefineCollections, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitMenus(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) {
    return init(this, catalogue::DefineMenus, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitEditDisplays(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                      IDDRefList* RelationList) {
    return init(this, catalogue::DefineEditDisplays, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitMethods(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) {
    return init(this, catalogue::DefineMethods, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitRelations(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) {
    return init(this, catalogue::DefineRelations, ComponentModel, CommandList, RelationList);
}
HRESULT DDDataModel::InitArrays(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) {
    return init(this, catalogue::DefineArrays, ComponentModel, CommandList, RelationList);
}

// Compute members differ only in the Dispatch function and the item interface, which compute's
// template parameter takes from the types of Obj and out.
HRESULT DDDataModel::ComputeArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                                       IDDArray** out) {
    return compute(this, DispatchArrayAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVeduCommand** Obj,
                                     IDDVeduCommand** out) {
    return compute(this, DispatchCmdAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                            IDDItemCollection** Obj, IDDItemCollection** out) {
    return compute(this, DispatchCollectionAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                             IDDEditDisplay** Obj, IDDEditDisplay** out) {
    return compute(this, DispatchEditDisplayAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                                      IDDMenu** out) {
    return compute(this, DispatchMenuAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                                        IDDMethod** out) {
    return compute(this, DispatchMethodAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                             IDDRefreshRelation** Obj, IDDRefreshRelation** out) {
    return compute(this, DispatchRefreshSpecifier, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                          IDDUnitRelation** Obj, IDDUnitRelation** out) {
    return compute(this, DispatchUnitSpecifier, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                     IDDVariable** out) {
    return compute(this, DispatchVarAttrs, Kernel, ComponentModel, Name, Obj, out);
}
HRESULT DDDataModel::ComputeWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** out) {
    return compute(this, DispatchWriteAsOneSpecifier, Kernel, ComponentModel, Name, Obj, out);
}

HRESULT DDDataModel::ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                       VARIANT_BOOL* InAbort) {
    // This member has no result of its own: InAbort goes to DispatchMethodBody unchecked, and only
    // a throw changes the S_OK answer.
    return run(this, [&] { DispatchMethodBody(Kernel, ComponentModel, Name, Obj, InAbort); });
}

HRESULT DDDataModel::ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                    IDDVariable** out) {
    // Delegates whole, so the result and its failures are those of ComputeVarAttrs, including
    // E_POINTER for a null out.
    return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj, out);
}

// A variable's validity is one of the attributes that ComputeVarAttrs builds, and methods have
// none: both answer true and ask the host nothing.
HRESULT DDDataModel::ComputeMethodValidity(IKernel*, IComponentModel*, BSTR*, IDDMethod**, VARIANT_BOOL* out) {
    // Unlike the other members, this neither holds the object nor goes through boundary; only a
    // null out fails.
    if (!out) return E_POINTER;
    *out = VARIANT_TRUE;
    return S_OK;
}
HRESULT DDDataModel::ComputeVarValidity(IKernel*, IComponentModel*, BSTR*, IDDVariable**, VARIANT_BOOL* out) {
    if (!out) return E_POINTER;
    *out = VARIANT_TRUE;
    return S_OK;
}

}  // namespace shell
