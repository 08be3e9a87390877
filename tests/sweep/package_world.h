// The package in a reference host: its data model as the host loads it, the items that have a
// builder or a method body, and ways to register items with the host.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "items/bindings.h"
#include "refhost/host.h"

namespace sweep {

// The package's DDDataModel (or another data model) behind a watch on every Compute member
// and ExecuteMethodBody: Obj must hold the object it held, and a Compute member answers that
// object or, failing, null.
class CheckedModel final : public ComObject<IDDDataModel> {
public:
    CheckedModel();
    explicit CheckedModel(ComPtr<IDDDataModel> inner) : inner_(std::move(inner)) {}
    std::vector<std::string> problems;

    HRESULT GetCompilerAttrs(ICollection** out) override { return inner_->GetCompilerAttrs(out); }
    HRESULT InitVariables(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitVariables(c, a, b);
    }
    HRESULT InitCommands(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitCommands(c, a, b);
    }
    HRESULT InitCollections(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitCollections(c, a, b);
    }
    HRESULT InitMenus(IComponentModel* c, IDDRefList* a, IDDRefList* b) override { return inner_->InitMenus(c, a, b); }
    HRESULT InitEditDisplays(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitEditDisplays(c, a, b);
    }
    HRESULT InitMethods(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitMethods(c, a, b);
    }
    HRESULT InitRelations(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitRelations(c, a, b);
    }
    HRESULT InitArrays(IComponentModel* c, IDDRefList* a, IDDRefList* b) override {
        return inner_->InitArrays(c, a, b);
    }

    HRESULT ComputeArrayAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDArray** o, IDDArray** out) override {
        return compute(&IDDDataModel::ComputeArrayAttrs, k, c, n, o, out);
    }
    HRESULT ComputeCmdAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDVeduCommand** o,
                            IDDVeduCommand** out) override {
        return compute(&IDDDataModel::ComputeCmdAttrs, k, c, n, o, out);
    }
    HRESULT ComputeCollectionAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDItemCollection** o,
                                   IDDItemCollection** out) override {
        return compute(&IDDDataModel::ComputeCollectionAttrs, k, c, n, o, out);
    }
    HRESULT ComputeEditDisplayAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDEditDisplay** o,
                                    IDDEditDisplay** out) override {
        return compute(&IDDDataModel::ComputeEditDisplayAttrs, k, c, n, o, out);
    }
    HRESULT ComputeMenuAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDMenu** o, IDDMenu** out) override {
        return compute(&IDDDataModel::ComputeMenuAttrs, k, c, n, o, out);
    }
    HRESULT ComputeMethodAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDMethod** o, IDDMethod** out) override {
        return compute(&IDDDataModel::ComputeMethodAttrs, k, c, n, o, out);
    }
    HRESULT ComputeRefreshSpecifier(IKernel* k, IComponentModel* c, BSTR* n, IDDRefreshRelation** o,
                                    IDDRefreshRelation** out) override {
        return compute(&IDDDataModel::ComputeRefreshSpecifier, k, c, n, o, out);
    }
    HRESULT ComputeUnitSpecifier(IKernel* k, IComponentModel* c, BSTR* n, IDDUnitRelation** o,
                                 IDDUnitRelation** out) override {
        return compute(&IDDDataModel::ComputeUnitSpecifier, k, c, n, o, out);
    }
    HRESULT ComputeVarAttrs(IKernel* k, IComponentModel* c, BSTR* n, IDDVariable** o, IDDVariable** out) override {
        return compute(&IDDDataModel::ComputeVarAttrs, k, c, n, o, out);
    }
    HRESULT ComputeWriteAsOneSpecifier(IKernel* k, IComponentModel* c, BSTR* n, IDDWriteAsOneRelation** o,
                                       IDDWriteAsOneRelation** out) override {
        return compute(&IDDDataModel::ComputeWriteAsOneSpecifier, k, c, n, o, out);
    }
    HRESULT ComputeVarType(IKernel* k, IComponentModel* c, BSTR* n, IDDVariable** o, IDDVariable** out) override {
        return compute(&IDDDataModel::ComputeVarType, k, c, n, o, out);
    }
    HRESULT ExecuteMethodBody(IKernel* k, IComponentModel* c, BSTR* n, IDDItem** o, VARIANT_BOOL* in_abort) override;
    HRESULT ComputeMethodValidity(IKernel* k, IComponentModel* c, BSTR* n, IDDMethod** o, VARIANT_BOOL* out) override {
        return inner_->ComputeMethodValidity(k, c, n, o, out);
    }
    HRESULT ComputeVarValidity(IKernel* k, IComponentModel* c, BSTR* n, IDDVariable** o, VARIANT_BOOL* out) override {
        return inner_->ComputeVarValidity(k, c, n, o, out);
    }

private:
    template <class I>
    HRESULT compute(HRESULT (IDDDataModel::*member)(IKernel*, IComponentModel*, BSTR*, I**, I**), IKernel* k,
                    IComponentModel* c, BSTR* n, I** obj, I** out) {
        I* held = *obj;
        const HRESULT hr = (inner_.get()->*member)(k, c, n, obj, out);
        if (*obj != held) problem(n, "Obj no longer holds the object it held");
        if (*out != (SUCCEEDED(hr) ? held : nullptr)) problem(n, "the answer is not the object in Obj");
        return hr;
    }
    void problem(BSTR* name, const char* what);

    ComPtr<IDDDataModel> inner_;
};

// Loads the package into the host behind a CheckedModel.
void load_package(refhost::Host& host);

// An item object of that kind registered under the name by the host itself, as the Init
// members would have registered it, without a package call.
void register_item(refhost::Host& host, LONG kind, std::u16string_view name);

// The items that a traced run refers to by name (through new item references, abort
// methods or variable identifiers) and that the catalogue holds, as (kind, name).
std::vector<std::pair<LONG, std::u16string>> referenced_items(const std::vector<std::string>& trace);

// A method run's script for the sweep: every prompt answered with its default, every command
// accepted.
void script_defaults(refhost::Host& host);

// An item whose builder, or a method whose body, some subsystem binds.
struct Target {
    std::string label;  // "<kind>_<name>", "body_<name>" for a method body
    LONG kind;
    std::u16string name;
    bool body;
};
std::vector<Target> bound_targets();
// Those of one subsystem.
std::vector<Target> targets_of(const items::SubsystemBindings& bindings);

// Builds the target through the package as the host does (a method body: runs it), adding
// what the CheckedModel saw to problems.
HRESULT build(refhost::Host& host, const Target& target, std::vector<std::string>& problems);

// Calls the function bound to the target's name directly on the registered item, as the
// dispatcher would: what building through the package must come to.
HRESULT build_directly(refhost::Host& host, const Target& target);

}  // namespace sweep
