/*
 * Gathers every subsystem's bindings into one flat list that the dispatchers walk. A fixed list
 * names each top-level subsystem's SubsystemBindings, and on the first call a recursive walk
 * copies each entry and then, depth first, each of its parts into a vector that lasts for the rest
 * of the program. Callers get a span over that vector, so a parent always comes before its parts
 * and top-level subsystems keep the order they are listed in.
 */
#include "items/bindings.h"

#include <initializer_list>
#include <vector>

#include "items/commands/commands.h"
#include "items/menus/menu_tree_1.h"
#include "items/menus/menu_tree_2.h"
#include "items/menus/menu_tree_3.h"
#include "items/methods/analog_output_fix_trim/analog_output_fix_trim.h"
#include "items/methods/density_temperature_calibration/calibration_methods.h"
#include "items/methods/discrete_frequency_output_test/discrete_frequency_output_test.h"
#include "items/methods/meter_verification/meter_verification.h"
#include "items/methods/modbus_diagnostic_simulation/modbus_diagnostic_simulation.h"
#include "items/methods/scaled_analog_output_trim/scaled_analog_output_trim.h"
#include "items/methods/sensor_setup_auto_zero/sensor_setup_auto_zero.h"
#include "items/methods/status_alarm/status_alarm.h"
#include "items/methods/totalizer_batch_discrete/totalizer_batch_discrete.h"
#include "items/relations/relations.h"
#include "items/standard/code_tables.h"
#include "items/standard/command33.h"
#include "items/standard/common_practice.h"
#include "items/standard/standard_methods.h"
#include "items/standard/status_variables.h"
#include "items/standard/universal.h"
#include "items/variables/alarm_codes/alarm_codes.h"
#include "items/variables/alarm_history/alarm_history.h"
#include "items/variables/alarm_status_change/alarm_status_change.h"
#include "items/variables/api_corrected/api_corrected.h"
#include "items/variables/batcher_loop_warning/batcher_loop_warning.h"
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/density_mass_total/density_mass_total.h"
#include "items/variables/diagnostics/diagnostics.h"
#include "items/variables/discrete_events_monitors/discrete_events_monitors.h"
#include "items/variables/display_precision/display_precision.h"
#include "items/variables/enhanced_density_frequency_input/enhanced_density_frequency_input.h"
#include "items/variables/enhanced_density_volume_mass/enhanced_density_volume_mass.h"
#include "items/variables/gas_standard_volume/gas_standard_volume.h"
#include "items/variables/live_zero_flow/live_zero_flow.h"
#include "items/variables/mass_flow_temperature/mass_flow_temperature.h"
#include "items/variables/meter_verification/meter_verification.h"
#include "items/variables/sensor_settings/sensor_settings.h"
#include "items/variables/transmitter_arrays/transmitter_arrays.h"
#include "items/variables/volume_pressure_drive/volume_pressure_drive.h"

namespace items {

// Builds the flat list once: both locals are static, and C++ runs the vector's initializer only on
// the first call, even when several threads call at once; later calls just return the span.
std::span<const SubsystemBindings* const> subsystems() {
    // One entry per subsystem: &<subsystem>::kBindings.
    static constexpr std::initializer_list<const SubsystemBindings*> kSubsystems = {
        &code_tables::kBindings,
        &universal::kBindings,
        &relations::kBindings,
        &menu_tree_1::kBindings,
        &menu_tree_2::kBindings,
        &transmitter_arrays::kBindings,
        &device_commands::kBindings,
        &status_variables::kBindings,
        &transmitter_variable_read::kBindings,
        &common_practice::kBindings,
        &mass_flow_temperature::kBindings,
        &standard_methods::kBindings,
        &density_mass_total::kBindings,
        &volume_pressure_drive::kBindings,
        &sensor_settings::kBindings,
        &menu_tree_3::kBindings,
        &totalizer_batch_discrete::kBindings,
        &density_temperature_calibration::kBindings,
        &analog_output_fix_trim::kBindings,
        &sensor_setup_auto_zero::kBindings,
        &discrete_events_monitors::kBindings,
        &scaled_analog_output_trim::kBindings,
        &discrete_frequency_output_test::kBindings,
        &status_alarm::kBindings,
        &modbus_diagnostic_simulation::kBindings,
        &meter_verification_methods::kBindings,
        &api_corrected::kBindings,
        &enhanced_density_volume_mass::kBindings,
        &enhanced_density_frequency_input::kBindings,
        &gas_standard_volume::kBindings,
        &live_zero_flow::kBindings,
        &communication_discrete_io::kBindings,
        &batcher_loop_warning::kBindings,
        &display_precision::kBindings,
        &meter_verification::kBindings,
        &diagnostics::kBindings,
        &alarm_history::kBindings,
        &alarm_status_change::kBindings,
        &alarm_codes::kBindings,
    };
    // For example, a subsystem A with parts P1 and P2 followed by B gives A, P1, P2, B, and a part
    // with its own parts expands the same way beneath it.
    static const std::vector<const SubsystemBindings*> kAll = [] {
        std::vector<const SubsystemBindings*> all;
        // The lambda takes itself as its first argument because a lambda cannot name itself; the
        // generic parameter lets it recurse without std::function.
        const auto add = [&all](const auto& self, const SubsystemBindings* s) -> void {
            all.push_back(s);
            // A part reachable along two paths is added twice, since nothing here removes
            // duplicates; a subsystem with an empty parts span adds only itself.
            for (const SubsystemBindings* part : s->parts) self(self, part);
        };
        // The order of kSubsystems fixes the order of the output and so the order in which any
        // walk of subsystems() meets the bindings.
        for (const SubsystemBindings* s : kSubsystems) add(add, s);
        return all;
    }();
    // The span points into the static vector, so it stays valid for the rest of the program; its
    // elements point to the constant kBindings objects.
    return kAll;
}

}  // namespace items
