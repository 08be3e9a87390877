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
inline constexpr shell::MethodBuilder MethodAttrs_dencal_a = MethodAttrs_calibration;
inline constexpr shell::MethodBuilder MethodAttrs_dencal_b = MethodAttrs_calibration;
inline constexpr shell::MethodBuilder MethodAttrs_dencal_c = MethodAttrs_calibration;
inline constexpr shell::MethodBuilder MethodAttrs_dencal_d = MethodAttrs_calibration;
inline constexpr shell::MethodBuilder MethodAttrs_dencal_fd = MethodAttrs_calibration;
inline constexpr shell::MethodBuilder MethodAttrs_temp_offset_cal = MethodAttrs_calibration;
inline constexpr shell::MethodBuilder MethodAttrs_temp_slope_cal = MethodAttrs_calibration;

void MethodBody_dencal_a(shell::MethodContext& context);
void MethodBody_dencal_b(shell::MethodContext& context);
void MethodBody_dencal_c(shell::MethodContext& context);
void MethodBody_dencal_d(shell::MethodContext& context);
void MethodBody_dencal_fd(shell::MethodContext& context);
void MethodBody_temp_offset_cal(shell::MethodContext& context);
void MethodBody_temp_slope_cal(shell::MethodContext& context);
