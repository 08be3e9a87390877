// The device description of a package; implemented by the package, driven by the host.
// Init members register every item of one kind; Compute members build one item's attributes
// on the object the host passes and answer it.
#pragma once

#include "host/forward.h"
#include "platform/collection.h"

// The methods fall into three groups: GetCompilerAttrs; eight Init members that each receive the
// component model and both reference lists; and the Compute and Execute members, which each
// receive the kernel, the model, the item name by pointer and an item object.
struct IDDDataModel : IDispatch {
    static constexpr IID iid = make_guid("A2BFC9E3-753C-4753-9783-141CAB744611");
    virtual HRESULT GetCompilerAttrs(ICollection** out) = 0;  // a new, empty keyed collection
    // Every Init takes both lists even when its kind uses neither, so the host can call them all
    // the same way. In the catalogue bodies, only commands use CommandList, and only unit and
    // refresh relations use RelationList.
    virtual HRESULT InitVariables(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                  IDDRefList* RelationList) = 0;
    virtual HRESULT InitCommands(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                 IDDRefList* RelationList) = 0;
    virtual HRESULT InitCollections(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                    IDDRefList* RelationList) = 0;
    // Callers reach these slots through the vtable, so the declared order must stay as it is:
    // InitCollections comes before InitMenus, and one InitRelations covers all three relation
    // kinds.
    virtual HRESULT InitMenus(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) = 0;
    virtual HRESULT InitEditDisplays(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                     IDDRefList* RelationList) = 0;
    virtual HRESULT InitMethods(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) = 0;
    virtual HRESULT InitRelations(IComponentModel* ComponentModel, IDDRefList* CommandList,
                                  IDDRefList* RelationList) = 0;
    virtual HRESULT InitArrays(IComponentModel* ComponentModel, IDDRefList* CommandList, IDDRefList* RelationList) = 0;
    // Name and Obj are passed by pointer, and out receives an interface of the same type as Obj.
    virtual HRESULT ComputeArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                                      IDDArray** out) = 0;
    virtual HRESULT ComputeCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVeduCommand** Obj,
                                    IDDVeduCommand** out) = 0;
    virtual HRESULT ComputeCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                           IDDItemCollection** Obj, IDDItemCollection** out) = 0;
    virtual HRESULT ComputeEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                            IDDEditDisplay** Obj, IDDEditDisplay** out) = 0;
    virtual HRESULT ComputeMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                                     IDDMenu** out) = 0;
    virtual HRESULT ComputeMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                                       IDDMethod** out) = 0;
    virtual HRESULT ComputeRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                            IDDRefreshRelation** Obj, IDDRefreshRelation** out) = 0;
    virtual HRESULT ComputeUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                         IDDUnitRelation** Obj, IDDUnitRelation** out) = 0;
    virtual HRESULT ComputeVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                    IDDVariable** out) = 0;
    virtual HRESULT ComputeWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                               IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** out) = 0;
    // This member takes the generic IDDItem entry rather than a typed method object, and InAbort
    // is passed by pointer.
    virtual HRESULT ExecuteMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                      VARIANT_BOOL* InAbort) = 0;
    // The validity members answer with a VARIANT_BOOL, whereas the attribute members answer with
    // an item.
    virtual HRESULT ComputeMethodValidity(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                                          VARIANT_BOOL* out) = 0;
    // This has exactly the same signature as ComputeVarAttrs, so swapping the two slots would
    // still compile.
    virtual HRESULT ComputeVarType(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                   IDDVariable** out) = 0;
    virtual HRESULT ComputeVarValidity(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                       VARIANT_BOOL* out) = 0;

protected:
    // The destructor is protected and non-virtual, so no caller can delete a model through this
    // interface.
    ~IDDDataModel() = default;
};
