// The menus of the review, upload, hot key, simulation and Modbus group as data, and the entry
// forms they share.
#pragma once

#include "items/recipes/menu.h"

namespace menu_tree_3 {

inline constexpr MenuRules kRules = kElementTwiceMenuRules;

// Review lists show every value, read only.
inline constexpr unsigned kReviewed = kShowValue | kReadOnly;

constexpr MenuEntry reviewed(std::u16string_view variable) { return menu_entries::variable(variable, kReviewed); }

extern const Menu review_device_info;
extern const Menu review_calibration_info;
extern const Menu review_xmtr_info;
extern const Menu review_output_info;
extern const Menu upload_variables;
extern const Menu hot_key;
extern const Menu setup_simulation_mode;
extern const Menu modbus_data;

}  // namespace menu_tree_3
