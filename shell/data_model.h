// DDDataModel: the host's entry into the device description. Init members register every
// item of one kind, Compute members build one item's attributes on the object the host
// passes, ExecuteMethodBody runs one method.
#pragma once

#include "host/IDDDataModel.h"
#include "shell/server.h"

namespace shell {

// The default interface of DDDataModel: dual, no members of its own.
struct _DDDataModel : IDispatch {
    // The IID under which this default dispatch interface is asked for, read as I::iid by
    // take_as<I>.
    static constexpr IID iid = make_guid("2CC58C5F-D967-4D73-B974-74BB92D60A09");

protected:
    // Protected so that no code can delete an object through a _DDDataModel pointer; the lifetime
    // stays with the COM object derived from it.
    ~_DDDataModel() = default;
};

// Implements both the default dispatch interface and IDDDataModel through ComObject, with
// ServerInstance as a private base, since a class inherits privately by default.
class DDDataModel final : public ComObject<_DDDataModel, IDDDataModel>, ServerInstance {
public:
    // The class ID the host creates DDDataModel by, as create<I>(clsid) does through
    // CoCreateInstance.
    static constexpr CLSID clsid = make_guid("699AA50A-D691-4E0E-9D5E-DD79D502825C");

    // Answers a new, empty collection; the caller gets the reference in *out.
    HRESULT GetCompilerAttrs(ICollection** out) override;
    // The eight Init members take the same three host objects and differ only in the kind of item
    // the catalogue defines.
    HRESULT InitVariables(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) override;
    HRESULT InitCommands(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) override;
    HRESULT InitCollections(IComponentModel* ComponentModel, IDDRefList* CommandList,
                            IDDRefList* RelationList) override;
    HRESULT InitMenus(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) override;
    HRESULT InitEditDisplays(IComponentModel* ComponentModel, IDDRefList* CommandList,
                             IDDRefList* RelationList) override;
    HRESULT InitMethods(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) override;
    HRESULT InitRelations(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) override;
    HRESULT InitArrays(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) override;
    // Each Compute member receives the host's item in Obj and answers the built item in out, which
    // must not be null.
    HRESULT ComputeArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                              IDDArray** out) override;
    HRESULT ComputeCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVeduCommand** Obj,
                            IDDVeduCommand** out) override;
    HRESULT ComputeCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                   IDDItemCollection** Obj, IDDItemCollection** out) override;
    HRESULT ComputeEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDEditDisplay** Obj,
                                    IDDEditDisplay** out) override;
    HRESULT ComputeMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                             IDDMenu** out) override;
    HRESULT ComputeMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                               IDDMethod** out) override;
    HRESULT ComputeRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                    IDDRefreshRelation** Obj, IDDRefreshRelation** out) override;
    HRESULT ComputeUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDUnitRelation** Obj,
                                 IDDUnitRelation** out) override;
    HRESULT ComputeVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                            IDDVariable** out) override;
    HRESULT ComputeWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                       IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** out) override;
    // The only member here with neither an out result nor a validity answer; InAbort is passed on
    // to the method's body as given.
    HRESULT ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                              VARIANT_BOOL* InAbort) override;
    // Answers VARIANT_TRUE without touching its other arguments.
    HRESULT ComputeMethodValidity(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                                  VARIANT_BOOL* out) override;
    // Gives the same work and result as ComputeVarAttrs, which it calls.
    HRESULT ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                           IDDVariable** out) override;
    // Like ComputeMethodValidity, answers true for every variable.
    HRESULT ComputeVarValidity(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                               VARIANT_BOOL* out) override;
};

}  // namespace shell
