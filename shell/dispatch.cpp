/*
 * Connects the ten attribute dispatchers and the method body dispatcher to their tables of bound
 * functions. For a given name table and function type, bound() builds a BoundTable on its first
 * call and fills it from the bindings of every subsystem. Each exported function then passes that
 * table and its own arguments on to dispatch_attrs or dispatch_body. Because the tables are
 * function-local statics, the first call builds each one and later calls reuse it.
 */
#include "shell/dispatch.h"

#include "catalogue/names.h"
#include "items/bindings.h"
#include "shell/method_dispatch.h"

namespace shell {
namespace {

// The functions of one kind bound to the catalogue's names of that kind, resolved once from
// every subsystem's bindings.
template <const auto& Names, class Fn>
const BoundTable<Fn, Names.size()>& bound(items::Bindings<Fn> items::SubsystemBindings::*kind) {
    // Because the constructor is consteval, an empty or repeated catalogue name is a compile
    // error; the index is static, so it outlives the table that keeps a pointer to it.
    static constexpr NameIndex index(Names);
    // The static depends only on Names and Fn, so the member pointer given at the first call picks
    // the bindings for good; each pairing in this file passes one kind only.
    static const BoundTable<Fn, Names.size()> table = [&] {
        BoundTable<Fn, Names.size()> t(index);
        // Subsystems bind in the order that subsystems() gives them, and a later binding of the
        // same name overwrites an earlier one; bind skips names that are not in the catalogue.
        for (const items::SubsystemBindings* subsystem : items::subsystems()) t.bind(subsystem->*kind);
        return t;
    }();
    return table;
}

}  // namespace

using items::SubsystemBindings;

ComPtr<IDDVariable> DispatchVarAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj) {
    // A name with no builder leaves *Obj as it was and returns a new reference to it.
    return dispatch_attrs(bound<catalogue::kVariableNames>(&SubsystemBindings::variables), Kernel, ComponentModel, Name,
                          Obj);
}

ComPtr<IDDVeduCommand> DispatchCmdAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                        IDDVeduCommand** Obj) {
    return dispatch_attrs(bound<catalogue::kCommandNames>(&SubsystemBindings::commands), Kernel, ComponentModel, Name,
                          Obj);
}

ComPtr<IDDMenu> DispatchMenuAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj) {
    return dispatch_attrs(bound<catalogue::kMenuNames>(&SubsystemBindings::menus), Kernel, ComponentModel, Name, Obj);
}

ComPtr<IDDEditDisplay> DispatchEditDisplayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                IDDEditDisplay** Obj) {
    return dispatch_attrs(bound<catalogue::kEditDisplayNames>(&SubsystemBindings::edit_displays), Kernel,
                          ComponentModel, Name, Obj);
}

ComPtr<IDDMethod> DispatchMethodAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj) {
    return dispatch_attrs(bound<catalogue::kMethodNames>(&SubsystemBindings::methods), Kernel, ComponentModel, Name,
                          Obj);
}

ComPtr<IDDRefreshRelation> DispatchRefreshSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                    IDDRefreshRelation** Obj) {
    return dispatch_attrs(bound<catalogue::kRefreshRelationNames>(&SubsystemBindings::refresh_relations), Kernel,
                          ComponentModel, Name, Obj);
}

ComPtr<IDDUnitRelation> DispatchUnitSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                              IDDUnitRelation** Obj) {
    return dispatch_attrs(bound<catalogue::kUnitRelationNames>(&SubsystemBindings::unit_relations), Kernel,
                          ComponentModel, Name, Obj);
}

ComPtr<IDDWriteAsOneRelation> DispatchWriteAsOneSpecifier(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                          IDDWriteAsOneRelation** Obj) {
    return dispatch_attrs(bound<catalogue::kWriteAsOneRelationNames>(&SubsystemBindings::write_as_one_relations),
                          Kernel, ComponentModel, Name, Obj);
}

ComPtr<IDDArray> DispatchArrayAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj) {
    return dispatch_attrs(bound<catalogue::kArrayNames>(&SubsystemBindings::arrays), Kernel, ComponentModel, Name, Obj);
}

ComPtr<IDDItemCollection> DispatchCollectionAttrs(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name,
                                                  IDDItemCollection** Obj) {
    return dispatch_attrs(bound<catalogue::kCollectionNames>(&SubsystemBindings::collections), Kernel, ComponentModel,
                          Name, Obj);
}

void DispatchMethodBody(IKernel* Kernel, IComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                        VARIANT_BOOL* InAbort) {
    // Passing its own address as self makes the body's abort methods run through this same
    // dispatcher, with their InAbort pointing at the outer run's abort flag.
    dispatch_body(bound<catalogue::kMethodNames>(&SubsystemBindings::method_bodies), &DispatchMethodBody, Kernel,
                  ComponentModel, Name, Obj, InAbort);
}

}  // namespace shell
