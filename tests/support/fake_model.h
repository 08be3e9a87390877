// A stand-in for the package's data model, for host tests until the package is at hand:
// every member answers S_OK and does only what a test gives it to do.
#pragma once

#include <functional>
#include <string_view>

#include "host/all.h"

// The hooks are optional. When a hook is empty, its member answers S_OK and the Compute members
// hand back the object they were given.
class FakeDataModel : public ComObject<IDDDataModel> {
public:
    // Every Compute member (and ComputeVarType) with the item's kind, name and object.
    std::function<HRESULT(IKernel*, IComponentModel*, LONG kind, std::u16string_view name, IUnknown* obj)> compute;
    // Every Init member, by its name ("InitVariables" ...).
    std::function<HRESULT(std::string_view member, IComponentModel*, IDDRefList* commands, IDDRefList* relations)> init;
    // Receives the method name as text and in_abort by value; when this hook is empty,
    // ExecuteMethodBody does nothing and answers S_OK.
    std::function<HRESULT(IKernel*, IComponentModel*, std::u16string_view name, IDDItem** obj, VARIANT_BOOL in_abort)>
        execute;

    HRESULT GetCompilerAttrs(ICollection** out) override { return CreateCollection(out); }
    // Each Init member passes its own name, so a single init hook can tell them apart.
    HRESULT InitVariables(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitVariables", c, a, b);
    }
    HRESULT InitCommands(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitCommands", c, a, b);
    }
    HRESULT InitCollections(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitCollections", c, a, b);
    }
    HRESULT InitMenus(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitMenus", c, a, b);
    }
    HRESULT InitEditDisplays(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitEditDisplays", c, a, b);
    }
    HRESULT InitMethods(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitMethods", c, a, b);
    }
    HRESULT InitRelations(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitRelations", c, a, b);
    }
    HRESULT InitArrays(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return on_init("InitArrays", c, a, b);
    }

    HRESULT ComputeArrayAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDArray** o, IDDArray** out) override {
        return on_compute(KindArray, k, c, n, o, out);
    }
    HRESULT ComputeCmdAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDVeduCommand** o,
                            IDDVeduCommand** out) override {
        return on_compute(KindCommand, k, c, n, o, out);
    }
    HRESULT ComputeCollectionAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDItemCollection** o,
                                   IDDItemCollection** out) override {
        return on_compute(KindCollection, k, c, n, o, out);
    }
    HRESULT ComputeEditDisplayAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDEditDisplay** o,
                                    IDDEditDisplay** out) override {
        return on_compute(KindEditDisplay, k, c, n, o, out);
    }
    HRESULT ComputeMenuAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDMenu** o, IDDMenu** out) override {
        return on_compute(KindMenu, k, c, n, o, out);
    }
    HRESULT ComputeMethodAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDMethod** o, IDDMethod** out) override {
        return on_compute(KindMethod, k, c, n, o, out);
    }
    HRESULT ComputeRefreshSpecifier(IKernel* k, IComponentModel* c, BSTR* n, IDDRefreshRelation** o,
                                    IDDRefreshRelation** out) override {
        return on_compute(KindRefreshRelation, k, c, n, o, out);
    }
    HRESULT ComputeUnitSpecifier(IKernel* k, IComponentModel* c, BSTR* n, IDDUnitRelation** o,
                                 IDDUnitRelation** out) override {
        return on_compute(KindUnitRelation, k, c, n, o, out);
    }
    HRESULT ComputeVarAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDVariable** o, IDDVariable** out) override {
        return on_compute(KindVariable, k, c, n, o, out);
    }
    HRESULT ComputeWriteAsOneSpecifier(IKernel* k, IComponentModel* c, BSTR* n, IDDWriteAsOneRelation** o,
                                       IDDWriteAsOneRelation** out) override {
        return on_compute(KindWriteAsOneRelation, k, c, n, o, out);
    }
    HRESULT ExecuteMethodBody(IKernel* k, IComponentModel* c, BSTR* n, IDDItem** o, VARIANT_BOOL* in_abort) override {
        // *in_abort is read before the hook is checked, so in_abort must not be null even when
        // execute is empty.
        return execute ? execute(k, c, text(n), o, *in_abort) : S_OK;
    }
    // Always reports the item as valid, without a hook.
    HRESULT ComputeMethodValidity(IKernel*, IComponentModel*, BSTR*, IDDMethod**, VARIANT_BOOL* out) override {
        *out = VARIANT_TRUE;
        return S_OK;
    }
    // Reports KindVariable, like ComputeVarAttrs, so the compute hook cannot tell these two calls
    // apart.
    HRESULT ComputeVarType(IKernel* k, IComponentModel* c, BSTR* n, IDDVariable** o, IDDVariable** out) override {
        return on_compute(KindVariable, k, c, n, o, out);
    }
    HRESULT ComputeVarValidity(IKernel*, IComponentModel*, BSTR*, IDDVariable**, VARIANT_BOOL* out) override {
        *out = VARIANT_TRUE;
        return S_OK;
    }

private:
    // A null pointer or a null BSTR gives an empty view; otherwise the length comes from
    // SysStringLen.
    static std::u16string_view text(BSTR* n) { return n && *n ? std::u16string_view(*n, SysStringLen(*n)) : u""; }

    HRESULT on_init(std::string_view member, IComponentModel* c, IDDRefList* a, IDDRefList* b) {
        return init ? init(member, c, a, b) : S_OK;
    }
    // *out is nulled first, so a failing hook leaves it null. On success, *out is the object
    // passed in with a reference added, or null when that object is null. obj itself must not be
    // null because it is dereferenced.
    template <class I>
    HRESULT on_compute(LONG kind, IKernel* k, IComponentModel* c, BSTR* n, I** obj, I** out) {
        *out = nullptr;
        if (compute)
            if (HRESULT hr = compute(k, c, kind, text(n), *obj); FAILED(hr)) return hr;
        if ((*out = *obj)) (*out)->AddRef();
        return S_OK;
    }
};

// The package's methods and commands over a world that a test lays out: method bodies, method
// attributes and commands go to the package's data model; every other item keeps what the test
// gave it.
class MethodsOverWorldModel final : public FakeDataModel {
public:
    // package must not be null. The three overrides below pass their arguments to it unchanged and
    // return its result, so the base hooks are never called for them.
    explicit MethodsOverWorldModel(ComPtr<IDDDataModel> package) : package_(std::move(package)) {}

    HRESULT ExecuteMethodBody(IKernel* k, IComponentModel* c, BSTR* n, IDDItem** o, VARIANT_BOOL* in_abort) override {
        return package_->ExecuteMethodBody(k, c, n, o, in_abort);
    }
    HRESULT ComputeMethodAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDMethod** o, IDDMethod** out) override {
        return package_->ComputeMethodAttrs(k, c, n, o, out);
    }
    HRESULT ComputeCmdAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDVeduCommand** o,
                            IDDVeduCommand** out) override {
        return package_->ComputeCmdAttrs(k, c, n, o, out);
    }

private:
    // Keeps the package's data model alive for as long as this object lives.
    ComPtr<IDDDataModel> package_;
};
