// Auto zero and density calibration, frequency output scaling, sensor characterization and
// the device's materials and revisions.
#pragma once

#include <span>

#include "items/menus/menu_tree_2.h"

namespace menu_tree_2::calibration {

using namespace menu_entries;

// rt_zero and factory_zero_offset are also items of command 179's reply. Here only the factory
// offset and the live mass flow are marked read-only.
inline constexpr MenuEntry kConfigAutoZero[] = {
    method(u"zdv_auto_zero"),
    variable(u"mass_flow_digital_value", kShowValue | kReadOnly),
    variable(u"max_zero", kShowValue),
    variable(u"rt_zero", kShowValue),
    variable(u"factory_zero_offset", kShowValue | kReadOnly),
};
// These names are bound by the DensityPointMenu family further down, not by kNamed. Each must
// equal a name field in kDensityPoints.
inline constexpr MenuEntry kDensTrim[] = {
    submenu(u"dencal_a_menu"), submenu(u"dencal_b_menu"),  submenu(u"dencal_c_menu"),
    submenu(u"dencal_d_menu"), submenu(u"dencal_fd_menu"),
};
// The first four entries are members of element 3 of dynamic_variables, each with its own
// kMenuSite pair. They are followed by the plain pulse_width variable.
inline constexpr MenuEntry kFoRange[] = {
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZFREQ", kMenuSite<884, 29>), kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"HZRATE", kMenuSite<885, 29>), kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"PULSES_UNIT", kMenuSite<886, 29>), kShowValue),
    resolved(elementMember(u"dynamic_variables", {.constant = 3}, u"UNITS_PULSE", kMenuSite<887, 29>), kShowValue),
    variable(u"pulse_width", kShowValue),
};
// flocal and fcf are the two values that commands 132 and 155 read and write, one per transaction.
inline constexpr MenuEntry kFlowChar[] = {
    variable(u"flocal", kShowValue),
    variable(u"fcf", kShowValue),
    variable(u"flow_tgco", kShowValue),
    variable(u"flow_fqco", kShowValue),
};
inline constexpr MenuEntry kDensityChar[] = {
    variable(u"D1", kShowValue),         variable(u"K1", kShowValue),        variable(u"D2", kShowValue),
    variable(u"K2", kShowValue),         variable(u"dens_tgco", kShowValue), variable(u"dens_fqco1", kShowValue),
    variable(u"dens_fqco2", kShowValue), variable(u"DCoef", kShowValue),     variable(u"DT", kShowValue),
    variable(u"FD", kShowValue),         variable(u"D3", kShowValue),        variable(u"K3", kShowValue),
    variable(u"D4", kShowValue),         variable(u"K4", kShowValue),
};
inline constexpr MenuEntry kZdvMeterFactors[] = {
    variable(u"mass_rate_factor", kShowValue),
    variable(u"vol_rate_factor", kShowValue),
    variable(u"dens_factor", kShowValue),
};
inline constexpr MenuEntry kPresComp[] = {
    variable(u"enable_pres_comp", kShowValue), variable(u"flow_pres_factor", kShowValue),
    variable(u"dens_pres_factor", kShowValue), variable(u"zero_pres_factor", kShowValue),
    variable(u"static_pressure", kShowValue),
};
inline constexpr MenuEntry kCharacterizeExtInput[] = {
    variable(u"poll_ctrl_1"), variable(u"xmtr_tag_1"), variable(u"poll_var_1"),
    variable(u"poll_ctrl_2"), variable(u"xmtr_tag_2"), variable(u"poll_var_2"),
};
inline constexpr MenuEntry kExternalTemperature[] = {
    variable(u"enable_extern_temp", kShowValue),
    variable(u"static_temperature", kShowValue),
};
// These three variables are items of the reply of commands 128 and 129.
inline constexpr MenuEntry kConstMaterials[] = {
    variable(u"zdv_flange_type", kShowValue),
    variable(u"sensor_matl", kShowValue),
    variable(u"liner_matl", kShowValue),
};
// The four revision variables are shown with kShowValue but without kReadOnly.
inline constexpr MenuEntry kDeviceRevs[] = {
    variable(u"universal_revision", kShowValue),
    variable(u"transmitter_revision", kShowValue),
    variable(u"software_revision", kShowValue),
    variable(u"hardware_revision", kShowValue),
};

// Labels follow tree I's form, English first and then translations after |de| or |fr| markers. The
// order differs between menus.
inline constexpr Menu config_auto_zero{u"Auto zero|de|Autom. Nullabgleich|fr|Auto-zéro", kConfigAutoZero, kRules};
inline constexpr Menu dens_trim{u"Density cal|de|Kalibration Dichte|fr|Etal masse vol", kDensTrim, kRules};
inline constexpr Menu fo_range{u"FO Scaling|de|FO Skalierung|fr|Réglage", kFoRange, kRules};
inline constexpr Menu flow_char{u"Flow|de|Durchfluss|fr|Coeff. débit", kFlowChar, kRules};
inline constexpr Menu density_char{u"Density|de|Dichte|fr|Coeff. masse vol", kDensityChar, kRules};
inline constexpr Menu zdv_meter_factors{u"Meter factors|de|Gerätefaktoren|fr|Fact correct étalo", kZdvMeterFactors,
                                        kRules};
inline constexpr Menu pres_comp{u"Pressure Comp.|de|Druckkompensation|fr|Corr. en pression", kPresComp, kRules};
inline constexpr Menu characterize_ext_input{u"Polling Setup|de|Polling Einstellung|fr|Config scrutation",
                                             kCharacterizeExtInput, kRules};
inline constexpr Menu external_temperature{u"Ext Temp|fr|Temp ext|de|Ext. Temp.", kExternalTemperature, kRules};
inline constexpr Menu const_materials{u"Construction matls|fr|Matières|de|Werkstoffe|kt|kousei zaisitu",
                                      kConstMaterials, kRules};
// Like const_materials, this label carries a kt entry besides fr and de.
inline constexpr Menu device_revs{u"Revision #'s|fr|Indices rév.|de|Revisionsnummern|kt|rebizyonn #'.b.s.e.",
                                  kDeviceRevs, kRules};

// A density calibration point: its method, the density now and the point's result; the
// flowing density point also shows the mass flow.
struct DensityPoint {
    // The binding name, which must equal the submenu string used in kDensTrim.
    std::u16string_view name;
    // The menu label, with |de| and |fr| translations.
    Text label;
    // method is the first entry of the menu, and result is the read-only variable shown after the
    // live density.
    std::u16string_view method, result;
    // This is passed to first(), so it must be at most 4, the size of DensityPointMenu::entries.
    std::size_t entries;  // 3, or 4 with the mass flow
};
inline constexpr DensityPoint kDensityPoints[] = {
    {u"dencal_a_menu", u"Dens Pt1 (Air)|de| Dichtekal. Pkt.1 (tief)|fr|Mass vol pt1(air)", u"dencal_a", u"K1", 3},
    {u"dencal_b_menu", u"Dens Pt2 (Water)|de| Dichtekal. Pkt.2 (hoch)|fr|Mass vol pt2(eau)", u"dencal_b", u"K2", 3},
    {u"dencal_c_menu", u"Dens Pt3 Vorrel-series|de|Dichte Pkt. 3 (Vorrel-Serie)|fr|Mvol Pt3 Série Vorrel", u"dencal_c",
     u"K3", 3},
    {u"dencal_d_menu", u"Dens Pt4 Vorrel-series|de|Dichte Pkt. 4 (Vorrel-Serie)|fr|Mvol Pt4 Série Vorrel", u"dencal_d",
     u"K4", 3},
    {u"dencal_fd_menu", u"Flowing Dens (FD)|de|Fliessdichte (FD)|fr|FD (haut débit)", u"dencal_fd", u"FD", 4},
};
// This is instantiated once per row index I, and its static members are all built at compile time
// from that row.
template <std::size_t I>
struct DensityPointMenu {
    // The reference to the table row binds at compile time, so the table must stay constexpr.
    static constexpr const DensityPoint& row = kDensityPoints[I];
    // All four entries are always built. The mass flow is kept last so that a count of 3 drops
    // exactly that entry.
    static constexpr MenuEntry entries[] = {
        method(row.method),
        variable(u"dens_digital_value", kShowValue | kReadOnly),
        variable(row.result, kShowValue | kReadOnly),
        variable(u"mass_flow_digital_value", kShowValue | kReadOnly),
    };
    // first(row.entries) keeps the leading entries, 3 for the first four points and 4 for FD. The
    // Menu then refers to this static array.
    static constexpr Menu menu{row.label, std::span(entries).first(row.entries), kRules};
};

// There are eleven named calibration menus, each bound under its variable name.
inline constexpr MenuBinding kNamed[] = {
    {u"config_auto_zero", definitionBuilder<config_auto_zero>},
    {u"dens_trim", definitionBuilder<dens_trim>},
    {u"fo_range", definitionBuilder<fo_range>},
    {u"flow_char", definitionBuilder<flow_char>},
    {u"density_char", definitionBuilder<density_char>},
    {u"zdv_meter_factors", definitionBuilder<zdv_meter_factors>},
    {u"pres_comp", definitionBuilder<pres_comp>},
    {u"characterize_ext_input", definitionBuilder<characterize_ext_input>},
    {u"external_temperature", definitionBuilder<external_temperature>},
    {u"const_materials", definitionBuilder<const_materials>},
    {u"device_revs", definitionBuilder<device_revs>},
};

// The density point menus, built from kDensityPoints through DensityPointMenu, join the list after
// the eleven named ones.
inline constexpr auto kMenus = joined(kNamed, familyBindings<kDensityPoints, DensityPointMenu>());

}  // namespace menu_tree_2::calibration
