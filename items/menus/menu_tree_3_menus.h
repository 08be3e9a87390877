// The menus of the review, upload, hot key, simulation and Modbus group as data, and the entry
// forms they share.
#pragma once

#include "items/recipes/menu.h"

namespace menu_tree_3 {

// A missing element is reported twice, a collection member is never tested and, when missing,
// not written.
inline constexpr MenuRules kRules{{kMenuReferenceRules.acceptedKinds, true, true}, false};

// Review lists show every value, read only.
inline constexpr unsigned kReviewed = kShowValue | kReadOnly;

constexpr MenuEntry reviewed(std::u16string_view variable) { return menu_entries::variable(variable, kReviewed); }

// A member of the dynamic variable at a constant element.
constexpr MenuEntry dynamicMember(SHORT element, std::u16string_view member, const ReferenceSite& site,
                                  unsigned flags = kNoFlags) {
    return menu_entries::resolved(elementMember(u"dynamic_variables", {.constant = element}, member, site), flags);
}

extern const Menu review_device_info;
extern const Menu review_calibration_info;
extern const Menu review_xmtr_info;
extern const Menu review_output_info;
extern const Menu upload_variables;
extern const Menu hot_key;
extern const Menu setup_simulation_mode;
extern const Menu modbus_data;

}  // namespace menu_tree_3
