#include "items/menus/menu_tree_3.h"

#include "items/menus/menu_tree_3_menus.h"

namespace menu_tree_3 {
namespace {

constexpr shell::Binding<shell::MenuBuilder> kMenus[] = {
    {u"review_device_info", definitionBuilder<review_device_info>},
    {u"review_calibration_info", definitionBuilder<review_calibration_info>},
    {u"review_xmtr_info", definitionBuilder<review_xmtr_info>},
    {u"review_output_info", definitionBuilder<review_output_info>},
    {u"upload_variables", definitionBuilder<upload_variables>},
    {u"hot_key", definitionBuilder<hot_key>},
    {u"setup_simulation_mode", definitionBuilder<setup_simulation_mode>},
    {u"modbus_data", definitionBuilder<modbus_data>},
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.menus = kMenus};

}  // namespace menu_tree_3
