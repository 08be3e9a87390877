// Where builders and method bodies meet their names. Each subsystem defines one
// SubsystemBindings that lists, per kind, its functions with the catalogue names they serve,
// or lists its parts, one per file that binds the items it builds; bindings.cpp lists the
// subsystems. The dispatchers resolve every name through the
// catalogue's keyed index; a name that nothing is bound to leaves its item object unchanged
// (a method without a body runs nothing).
#pragma once

#include <span>

#include "shell/dispatch.h"
#include "shell/method_dispatch.h"

namespace items {

template <class Fn>
using Bindings = std::span<const shell::Binding<Fn>>;

struct SubsystemBindings {
    Bindings<shell::VarBuilder> variables{};
    Bindings<shell::CmdBuilder> commands{};
    Bindings<shell::MenuBuilder> menus{};
    Bindings<shell::EditDisplayBuilder> edit_displays{};
    Bindings<shell::MethodBuilder> methods{};
    Bindings<shell::MethodBody> method_bodies{};
    Bindings<shell::RefreshBuilder> refresh_relations{};
    Bindings<shell::UnitBuilder> unit_relations{};
    Bindings<shell::WriteAsOneBuilder> write_as_one_relations{};
    Bindings<shell::ArrayBuilder> arrays{};
    Bindings<shell::CollectionBuilder> collections{};
    // A subsystem bound in several files: each file's bindings, bound beside its builders.
    std::span<const SubsystemBindings* const> parts{};
};

// Every subsystem's bindings, a subsystem of several parts as its parts.
std::span<const SubsystemBindings* const> subsystems();

}  // namespace items
