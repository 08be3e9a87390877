/*
 * Clears flags through the host's setters with one call per flag, and passes each result to check.
 */
#include "shell/flag_resets.h"

#include "host/kinds.h"
#include "shell/com_util.h"

namespace shell {

void ResetClassFlags(const ComPtr<IKernel>&, const ComPtr<IComponentModel>&, IDDVarClassSet** ClassSet) {
    for (LONG index = 0; index <= 12; ++index) {
        // The setter takes the flag by pointer, so each call gets a copy rather than the loop
        // counter.
        LONG flag = index;
        check(not_null(*ClassSet)->put_Flag(&flag, VARIANT_FALSE));
    }
}

void ResetHandlingFlags(const ComPtr<IKernel>&, const ComPtr<IComponentModel>&, IDDVariable** Variable) {
    for (LONG flag : {LONG{HandlingWrite}, LONG{HandlingRead}})
        check(not_null(*Variable)->put_Handling(&flag, VARIANT_FALSE));
}

}  // namespace shell
