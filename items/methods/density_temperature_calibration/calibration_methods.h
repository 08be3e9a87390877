// The density and temperature calibrations: the four density points, the flowing density and
// the temperature offset and slope. One flow serves all seven; each body is its data.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDMethod.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "shell/method_dispatch.h"

namespace density_temperature_calibration {
extern const items::SubsystemBindings kBindings;
}

// Every calibration method carries the same label and help.
ComPtr<IDDMethod> MethodAttrs_calibration(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDMethod** Obj);
