#include "items/bindings.h"

#include <initializer_list>

#include "items/standard/code_tables.h"
#include "items/standard/universal.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"

namespace items {

std::span<const SubsystemBindings* const> subsystems() {
    // One entry per subsystem: &<subsystem>::kBindings.
    static constexpr std::initializer_list<const SubsystemBindings*> kSubsystems = {
        &code_tables::kBindings,
        &universal::kBindings,
        &mass_flow_temperature::kBindings,
    };
    return {kSubsystems.begin(), kSubsystems.size()};
}

}  // namespace items
