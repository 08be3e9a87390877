#include "items/bindings.h"

#include <initializer_list>

#include "items/standard/code_tables.h"
#include "items/standard/standard_methods.h"
#include "items/standard/universal.h"

namespace items {

std::span<const SubsystemBindings* const> subsystems() {
    // One entry per subsystem: &<subsystem>::kBindings.
    static constexpr std::initializer_list<const SubsystemBindings*> kSubsystems = {
        &code_tables::kBindings,
        &universal::kBindings,
        &standard_methods::kBindings,
    };
    return {kSubsystems.begin(), kSubsystems.size()};
}

}  // namespace items
