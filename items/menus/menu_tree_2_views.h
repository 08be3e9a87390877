// The value views: process values, the dynamic variables with what their outputs show, the
// batcher, and the discrete events.
#pragma once

#include "items/menus/menu_tree_2.h"

namespace menu_tree_2::views {

using namespace menu_entries;

// Mass flow with its total and inventory, temperature, density, then volume flow with its total
// and inventory, all read-only.
inline constexpr MenuEntry kViewBasicVars[] = {
    variable(u"mass_flow_digital_value", kShowValue | kReadOnly),
    variable(u"mtot_digital_value", kShowValue | kReadOnly),
    variable(u"minv_digital_value", kShowValue | kReadOnly),
    variable(u"temp_digital_value", kShowValue | kReadOnly),
    variable(u"dens_digital_value", kShowValue | kReadOnly),
    variable(u"vol_flow_digital_value", kShowValue | kReadOnly),
    variable(u"vtot_digital_value", kShowValue | kReadOnly),
    variable(u"vinv_digital_value", kShowValue | kReadOnly),
};
// Pressure and external temperature, both read-only.
inline constexpr MenuEntry kViewExternalVars[] = {
    variable(u"pres_digital_value", kShowValue | kReadOnly),
    variable(u"ext_temp_digital_value", kShowValue | kReadOnly),
};
inline constexpr MenuEntry kViewFiVars[] = {
    variable(u"fi_flow_rate_digital_value", kShowValue | kReadOnly),
    variable(u"fi_total_digital_value", kShowValue | kReadOnly),
    variable(u"fi_inventory_digital_value", kShowValue | kReadOnly),
};
// All seven values are read-only.
inline constexpr MenuEntry kViewApiVars[] = {
    variable(u"api_dens_digital_value", kShowValue | kReadOnly),
    variable(u"api_vol_flow_digital_value", kShowValue | kReadOnly),
    variable(u"api_vtot_digital_value", kShowValue | kReadOnly),
    variable(u"api_vinv_digital_value", kShowValue | kReadOnly),
    variable(u"api_avg_temp_digital_value", kShowValue | kReadOnly),
    variable(u"api_avg_dens_digital_value", kShowValue | kReadOnly),
    variable(u"api_ctl", kShowValue | kReadOnly),
};
// current_ed_curve is the only editable entry; the thirteen values after it are read-only.
inline constexpr MenuEntry kViewEdVars[] = {
    variable(u"current_ed_curve", kShowValue),
    variable(u"ed_std_vol_flow_digital_value", kShowValue | kReadOnly),
    variable(u"ed_std_vtot_digital_value", kShowValue | kReadOnly),
    variable(u"ed_std_vinv_digital_value", kShowValue | kReadOnly),
    variable(u"ed_net_mas_flow_digital_value", kShowValue | kReadOnly),
    variable(u"ed_net_mtot_digital_value", kShowValue | kReadOnly),
    variable(u"ed_net_minv_digital_value", kShowValue | kReadOnly),
    variable(u"ed_net_vol_flow_digital_value", kShowValue | kReadOnly),
    variable(u"ed_net_vtot_digital_value", kShowValue | kReadOnly),
    variable(u"ed_net_vinv_digital_value", kShowValue | kReadOnly),
    variable(u"ed_dens_ref_digital_value", kShowValue | kReadOnly),
    variable(u"ed_dens_sgu_digital_value", kShowValue | kReadOnly),
    variable(u"ed_dens_baume_digital_value", kShowValue | kReadOnly),
    variable(u"ed_conc_digital_value", kShowValue | kReadOnly),
};
// The first entry reads DIGITAL_UNITS from the element of transmitter_variables selected through
// the variable batch_flow_source, while every other elementMember call in these files selects a
// fixed element with .constant; then the batch totals and each preset's inventory total.
inline constexpr MenuEntry kViewBatcherVars[] = {
    resolved(elementMember(u"transmitter_variables", {.variable = u"batch_flow_source"}, u"DIGITAL_UNITS",
                           kMenuSite<781, 49>),
             kShowValue | kReadOnly),
    variable(u"actual_batch_total", kShowValue | kReadOnly),
    variable(u"current_batch_total", kShowValue | kReadOnly),
    variable(u"bat_preset1_inv_total", kShowValue | kReadOnly),
    variable(u"bat_preset2_inv_total", kShowValue | kReadOnly),
    variable(u"bat_preset3_inv_total", kShowValue | kReadOnly),
    variable(u"bat_preset4_inv_total", kShowValue | kReadOnly),
    variable(u"bat_preset5_inv_total", kShowValue | kReadOnly),
    variable(u"bat_preset6_inv_total", kShowValue | kReadOnly),
};
// The tertiary variable's code, its value from element 3 of dynamic_variables, and rt_freq, all
// read-only.
inline constexpr MenuEntry kViewTv[] = {
    variable(u"tertiary_variable_code", kShowValue | kReadOnly),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"DIGITAL_VALUE", kMenuSite<823, 29>),
             kShowValue | kReadOnly),
    variable(u"rt_freq", kShowValue | kReadOnly),
};
// The fourth variable through element 4; unlike in view_tv, the code here is editable, without
// kReadOnly.
inline constexpr MenuEntry kViewQv[] = {
    variable(u"fourth_variable_code", kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 4}, u"DIGITAL_VALUE", kMenuSite<834, 30>),
             kShowValue | kReadOnly),
};
// The five names are the name fields of the kEventViews rows, so view_pcN is bound to
// EventViewMenu<N - 1>::menu.
inline constexpr MenuEntry kViewPc[] = {
    submenu(u"view_pc1"), submenu(u"view_pc2"), submenu(u"view_pc3"), submenu(u"view_pc4"), submenu(u"view_pc5"),
};

inline constexpr Menu view_basic_vars{u"View Basic Vars|fr|Visu vars de base|de|Anzeige Basis Var", kViewBasicVars,
                                      kRules};
inline constexpr Menu view_external_vars{u"View External Vars|fr|Visu vars externes|de|Anzeige Extern Var",
                                         kViewExternalVars, kRules};
inline constexpr Menu view_fi_vars{u"View FI Vars|fr|Visu var Entr Imp|de|Anzeige FI Var", kViewFiVars, kRules};
inline constexpr Menu view_api_vars{u"View API Vars|fr|Visu variables API|de|Anzeige API Var", kViewApiVars, kRules};
inline constexpr Menu view_ed_vars{u"View ED Vars|fr|Visu variables DA|de|Anzeige ED Var", kViewEdVars, kRules};
inline constexpr Menu view_batcher_vars{u"View Batcher Vars|fr|Visu vars prédé|de|Anzeige Batch Var", kViewBatcherVars,
                                        kRules};
inline constexpr Menu view_tv{u"View TV-Freq|fr|Visu TV-Sortie Imp|de|Anzeige TV-Freq", kViewTv, kRules};
// The tags here come as de, then fr.
inline constexpr Menu view_qv{u"View QV|de|Anzeigen Var.4|fr|Var4 = QV", kViewQv, kRules};
inline constexpr Menu view_pc{u"View Discrete Event|fr|Visu Discrete Event|de|Anzeig Ereignis", kViewPc, kRules};

// The primary and the secondary variable, each with its code, value, percent of range and
// analog output, read through its element of `dynamic_variables`.
struct DynamicView {
    // Binding name, view_pv or view_sv.
    std::u16string_view name;
    Text label;
    // The variable holding the variable code, shown read-only as the menu's first entry.
    std::u16string_view code;
    // Index into dynamic_variables passed as .constant: 1 for the primary and 2 for the secondary
    // variable, the same elements kAoSetup uses for AO1 and AO2.
    SHORT element;
    // Each becomes the first kMenuSite argument of its entry in DynamicViewMenu.
    int lines[3];  // of the value, the percent of range and the analog output
};
// Row 0 builds view_pv and row 1 builds view_sv.
inline constexpr DynamicView kDynamicViews[] = {
    {u"view_pv",
     u"View PV-Analog 1|de|Anzeigen Var.Strom1|fr|Var1 - mA1 = PV",
     u"primary_variable_code",
     1,
     {799, 800, 801}},
    {u"view_sv",
     u"View SV-Analog 2|de|Anzeigen Var.Strom2|fr|Var2 - mA2 = SV",
     u"secondary_variable_code",
     2,
     {811, 812, 813}},
};
// familyBindings instantiates this for I = 0 and 1 over kDynamicViews.
template <std::size_t I>
struct DynamicViewMenu {
    static constexpr const DynamicView& row = kDynamicViews[I];
    // Line is a template parameter rather than a function argument because it feeds kMenuSite's
    // template arguments and must be a compile-time constant; each call passes one of row.lines.
    template <int Line>
    static constexpr MenuEntry member(std::u16string_view name) {
        // All three members come from the same element, row.element, and are read-only; only the
        // member name and the site differ.
        return resolved(elementMember(u"dynamic_variables", {.constant = row.element}, name, kMenuSite<Line, 29>),
                        kShowValue | kReadOnly);
    }
    // The code first, then value, percent of range and analog value at row.lines[0], [1] and [2];
    // for view_sv that is 811, 812 and 813.
    static constexpr MenuEntry entries[] = {
        variable(row.code, kShowValue | kReadOnly),
        member<row.lines[0]>(u"DIGITAL_VALUE"),
        member<row.lines[1]>(u"PERCENT_RANGE"),
        member<row.lines[2]>(u"ANALOG_VALUE"),
    };
    static constexpr Menu menu{row.label, entries, kRules};
};

// Discrete event N: the value it watches, read through element N - 1 of `pc_vals`, its type,
// its two setpoints and its status method.
struct EventView {
    // view_pcN, the same string as the matching submenu entry in kViewPc.
    std::u16string_view name;
    Text label;
    // Zero-based index into pc_vals, one less than the event number.
    SHORT element;
    // First kMenuSite argument of the pc_vals entry.
    int line;
    // status becomes a method entry; the other three are read-only variables.
    std::u16string_view type, setpointA, setpointB, status;
};
// element steps from 0 to 4 and the line field by 13; for view_pc3 the value comes from element 2
// of pc_vals.
inline constexpr EventView kEventViews[] = {
    {u"view_pc1", u"Discrete Event 1|fr|Discrete Event 1|de|Ereignis 1", 0, 1474, u"pc1_type", u"pc1_setpointA",
     u"pc1_setpointB", u"pc1_stat"},
    {u"view_pc2", u"Discrete Event 2|fr|Discrete Event 2|de|Ereignis 2", 1, 1487, u"pc2_type", u"pc2_setpointA",
     u"pc2_setpointB", u"pc2_stat"},
    {u"view_pc3", u"Discrete Event 3|fr|Discrete Event 3|de|Ereignis 3", 2, 1500, u"pc3_type", u"pc3_setpointA",
     u"pc3_setpointB", u"pc3_stat"},
    {u"view_pc4", u"Discrete Event 4|fr|Discrete Event 4|de|Ereignis 4", 3, 1513, u"pc4_type", u"pc4_setpointA",
     u"pc4_setpointB", u"pc4_stat"},
    {u"view_pc5", u"Discrete Event 5|fr|Discrete Event 5|de|Ereignis 5", 4, 1526, u"pc5_type", u"pc5_setpointA",
     u"pc5_setpointB", u"pc5_stat"},
};
template <std::size_t I>
struct EventViewMenu {
    static constexpr const EventView& row = kEventViews[I];
    // Value, type and both setpoints are read-only, then the status method; the editable type and
    // setpoints are in outputs::EventMenu.
    static constexpr MenuEntry entries[] = {
        resolved(elementMember(u"pc_vals", {.constant = row.element}, u"DIGITAL_VALUE", kMenuSite<row.line, 17>),
                 kShowValue | kReadOnly),
        variable(row.type, kShowValue | kReadOnly),
        variable(row.setpointA, kShowValue | kReadOnly),
        variable(row.setpointB, kShowValue | kReadOnly),
        method(row.status),
    };
    static constexpr Menu menu{row.label, entries, kRules};
};

// Nine fixed view menus; view_pv, view_sv and view_pc1 to view_pc5 come from the families.
inline constexpr MenuBinding kNamed[] = {
    {u"view_basic_vars", definitionBuilder<view_basic_vars>},
    {u"view_external_vars", definitionBuilder<view_external_vars>},
    {u"view_fi_vars", definitionBuilder<view_fi_vars>},
    {u"view_api_vars", definitionBuilder<view_api_vars>},
    {u"view_ed_vars", definitionBuilder<view_ed_vars>},
    {u"view_batcher_vars", definitionBuilder<view_batcher_vars>},
    {u"view_tv", definitionBuilder<view_tv>},
    {u"view_qv", definitionBuilder<view_qv>},
    {u"view_pc", definitionBuilder<view_pc>},
};

// Nine named bindings, then two dynamic views, then five event views, sixteen in all, in that
// order.
inline constexpr auto kMenus =
    joined(kNamed, familyBindings<kDynamicViews, DynamicViewMenu>(), familyBindings<kEventViews, EventViewMenu>());

}  // namespace menu_tree_2::views
