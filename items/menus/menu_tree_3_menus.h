// The menus of the review, upload, hot key, simulation and Modbus group, and the rules by
// which their entries resolve.
#pragma once

#include "items/recipes/menu.h"

namespace menu_tree_3 {

inline constexpr MenuRules kRules = kElementTwiceMenuRules;

extern const Menu review_device_info;
extern const Menu review_calibration_info;
extern const Menu review_xmtr_info;
extern const Menu review_output_info;
extern const Menu upload_variables;
extern const Menu hot_key;
extern const Menu setup_simulation_mode;
extern const Menu modbus_data;

}  // namespace menu_tree_3
