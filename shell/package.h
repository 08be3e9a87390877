// The package as a server module: its descriptor, its resources and the texts they share
// with KernelInformation.
#pragma once

#include <string_view>

#include "platform/module.h"
#include "shell/server.h"

namespace shell {

inline constexpr std::u16string_view kProductName = u"Orvik V07.02";
inline constexpr std::u16string_view kModuleFileName = u"Quorvane.dll";
inline constexpr int kManufacturerIconId = 100;
inline constexpr int kDeviceIconId = 101;

// Library name, threading model, type library and the two classes, DDDataModel first.
const ModuleDescriptor& package();

// The module that holds the package, with its resources.
HMODULE package_module();

}  // namespace shell
