// The two resets that variable builders make before they set a variable's flags.
#pragma once

#include "host/IComponentModel.h"
#include "host/IDDVarClassSet.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"

namespace shell {

// Sets class flags 0 to 12 of the class set held in *ClassSet to false, in ascending order,
// reading the class set from *ClassSet afresh for each flag.
void ResetClassFlags(const ComPtr<IKernel>& Kernel, const ComPtr<IComponentModel>& ComponentModel,
                     IDDVarClassSet** ClassSet);

// Sets the write flag (0) and then the read flag (1) of the variable held in *Variable to false.
void ResetHandlingFlags(const ComPtr<IKernel>& Kernel, const ComPtr<IComponentModel>& ComponentModel,
                        IDDVariable** Variable);

}  // namespace shell
