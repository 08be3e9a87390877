// The four methods taken from the standard DD library: their attributes and their bodies.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDMethod.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "shell/method_dispatch.h"

namespace standard_methods {
// Declared extern, so every file that includes this header shares one object. The defining file
// fills it the way status_variables.cpp fills status_variables::kBindings.
extern const items::SubsystemBindings kBindings;
}

// Each attribute function takes the kernel and component model as ComPtr values and an IDDMethod**
// parameter, and returns a ComPtr<IDDMethod>. The four differ only in which method they describe.
ComPtr<IDDMethod> MethodAttrs_warning_message(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDMethod** Obj);
ComPtr<IDDMethod> MethodAttrs_scaled_dac_trim(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDMethod** Obj);
ComPtr<IDDMethod> MethodAttrs_return_to_normal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDMethod** Obj);
ComPtr<IDDMethod> MethodAttrs_leave_fixed_current_mode(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                       IDDMethod** Obj);

// The bodies take only the shell's MethodContext, which keeps running a method apart from
// describing its attributes above.
void MethodBody_warning_message(shell::MethodContext& context);
void MethodBody_scaled_dac_trim(shell::MethodContext& context);
void MethodBody_return_to_normal(shell::MethodContext& context);
void MethodBody_leave_fixed_current_mode(shell::MethodContext& context);
