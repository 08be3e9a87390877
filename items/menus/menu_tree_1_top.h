// The root menu, the top-level menus it lists, and the process views, totalizer and batch
// control below them.
#pragma once

#include "items/menus/menu_tree_1.h"

namespace menu_tree_1::top {

using namespace menu_entries;

// ---------------------------------------------------------------------------------------
// The root menu and the top-level menus it lists.

inline constexpr MenuEntry kRootMenu[] = {
    submenu(u"zdv_process_variables"), submenu(u"zdv_diag_service"), submenu(u"zdv_basic_setup"),
    submenu(u"zdv_detailed_setup"),    submenu(u"review_menu"),
};
// cust_trans_totalizer_reset appears as a plain variable entry. Command 134 writes it together
// with met_direct.
inline constexpr MenuEntry kZdvProcessVariables[] = {
    submenu(u"view_xmtr_vars"), submenu(u"view_output_vars"), method(u"view_xmtr_status"),
    submenu(u"view_totalizer"), submenu(u"batcher_control"),  variable(u"cust_trans_totalizer_reset"),
};
// The list mixes submenus bound in the service part with one method, placed between calibration
// and the loop test.
inline constexpr MenuEntry kZdvDiagService[] = {
    submenu(u"test_status_menu"), submenu(u"zdv_calibration"),   method(u"perform_varDiagnostic_Action_Code"),
    submenu(u"loop_test_menu"),   submenu(u"trim_outputs_menu"), submenu(u"read_outputs_menu"),
    submenu(u"read_inputs_menu"), submenu(u"tube_diag"),
};
// The unit entries are resolved members: DIGITAL_UNITS of element 1 of dynamic_variables, then of
// element 2, each with its own kMenuSite pair. Each unit sits just before the range display it
// goes with, pv_range and then sv_range.
inline constexpr MenuEntry kZdvBasicSetup[] = {
    variable(u"tag", kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 1}, u"DIGITAL_UNITS", kMenuSite<156, 29>), kShowValue),
    editDisplay(u"pv_range"),
    resolved(elementMember(u"dynamic_variables", {.constant = 2}, u"DIGITAL_UNITS", kMenuSite<158, 29>), kShowValue),
    editDisplay(u"sv_range"),
    submenu(u"freq_rerange_menu"),
};
// The first seven submenus are bound in the setup part of this tree. The rest are resolved by name
// like any other submenu entry.
inline constexpr MenuEntry kZdvDetailedSetup[] = {
    submenu(u"characterize_info"),     submenu(u"xmtr_vars"),   submenu(u"output_vars"), submenu(u"input_vars"),
    submenu(u"zdv_device_info"),       submenu(u"pc_info"),     submenu(u"alarm_info"),  submenu(u"display_setup"),
    submenu(u"setup_simulation_mode"), submenu(u"modbus_data"),
};
// The four review submenus carry kReadOnly as an entry flag. feature_key is listed with no flags.
inline constexpr MenuEntry kReviewMenu[] = {
    variable(u"feature_key"),
    submenu(u"review_device_info", kReadOnly),
    submenu(u"review_calibration_info", kReadOnly),
    submenu(u"review_xmtr_info", kReadOnly),
    submenu(u"review_output_info", kReadOnly),
};
// ---------------------------------------------------------------------------------------
// Process views, totalizer and batch control.

inline constexpr MenuEntry kViewXmtrVars[] = {
    submenu(u"view_basic_vars"), submenu(u"view_external_vars"), submenu(u"view_fi_vars"),
    submenu(u"view_api_vars"),   submenu(u"view_ed_vars"),       submenu(u"view_batcher_vars"),
};
// Five view submenus: view_pv, view_sv, view_tv, view_qv and view_pc.
inline constexpr MenuEntry kViewOutputVars[] = {
    submenu(u"view_pv"), submenu(u"view_sv"), submenu(u"view_tv"), submenu(u"view_qv"), submenu(u"view_pc"),
};
// The two read-only totals come first, then the start and stop methods and then three reset
// methods.
inline constexpr MenuEntry kViewTotalizer[] = {
    variable(u"mtot_digital_value", kShowValue | kReadOnly),
    variable(u"vtot_digital_value", kShowValue | kReadOnly),
    method(u"start_total"),
    method(u"stop_total"),
    method(u"reset_all_total"),
    method(u"reset_mass_total"),
    method(u"reset_vol_total"),
};
// The first entry chooses its element of transmitter_variables by the value of batch_flow_source,
// not by a constant index as the basic setup does. It then shows that element's DIGITAL_UNITS
// read-only.
inline constexpr MenuEntry kBatcherControl[] = {
    resolved(elementMember(u"transmitter_variables", {.variable = u"batch_flow_source"}, u"DIGITAL_UNITS",
                           kMenuSite<245, 47>),
             kShowValue | kReadOnly),
    variable(u"actual_batch_total", kShowValue | kReadOnly),
    variable(u"current_batch_total", kShowValue | kReadOnly),
    method(u"batch_ctl_meth"),
};

// The root menu's five submenus are the other Menu objects of this part, bound below under the
// same names.
inline constexpr Menu root_menu{u"Online|fr|Exploitation|de|Online|kt|onnrainn", kRootMenu, kRules};
inline constexpr Menu zdv_process_variables{
    u"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu", kZdvProcessVariables, kRules};
inline constexpr Menu zdv_diag_service{u"Diag/Service|fr|Diag. et réglages|de|Diagnose/Service|kt|zikosinndann/sa-bisu",
                                       kZdvDiagService, kRules};
inline constexpr Menu zdv_basic_setup{u"Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu",
                                      kZdvBasicSetup, kRules};
inline constexpr Menu zdv_detailed_setup{
    u"Detailed setup|fr|Config détaillée|de|Komplett-Setup|kt|syousai seltutoaltupu", kZdvDetailedSetup, kRules};
inline constexpr Menu review_menu{u"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-", kReviewMenu, kRules};
inline constexpr Menu view_xmtr_vars{u"View fld dev vars|de|Anzeige Meßvariablen|fr|Visu varbls transmetteur",
                                     kViewXmtrVars, kRules};
inline constexpr Menu view_output_vars{u"View output vars|de|Anzeige Ausgangsvariablen|fr|Visu varbls sortie",
                                       kViewOutputVars, kRules};
inline constexpr Menu view_totalizer{
    u"Totlizer cntrl|fr|Cde totalisateur|de|Summiersteuerung|kt|sekisannkei konntoro-ru", kViewTotalizer, kRules};
// This label has de and fr text but no kt entry, unlike the other top-level menus.
inline constexpr Menu batcher_control{u"Batcher cntrl|fr|Options prédé|de|Batch cntrl", kBatcherControl, kRules};

// Every Menu of this part is bound under its own name. kRootMenu and the lists under it reach the
// others through these strings.
inline constexpr MenuBinding kMenus[] = {
    {u"root_menu", definitionBuilder<root_menu>},
    {u"zdv_process_variables", definitionBuilder<zdv_process_variables>},
    {u"zdv_diag_service", definitionBuilder<zdv_diag_service>},
    {u"zdv_basic_setup", definitionBuilder<zdv_basic_setup>},
    {u"zdv_detailed_setup", definitionBuilder<zdv_detailed_setup>},
    {u"review_menu", definitionBuilder<review_menu>},
    {u"view_xmtr_vars", definitionBuilder<view_xmtr_vars>},
    {u"view_output_vars", definitionBuilder<view_output_vars>},
    {u"view_totalizer", definitionBuilder<view_totalizer>},
    {u"batcher_control", definitionBuilder<batcher_control>},
};

}  // namespace menu_tree_1::top
