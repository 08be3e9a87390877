// Configuration of the process variables (units, cutoffs, damping, slug flow, special units,
// petroleum correction) and of the batcher with its six presets.
#pragma once

#include "items/menus/menu_tree_2.h"

namespace menu_tree_2::configuration {

using namespace menu_entries;

// Mass flow units and cutoff, then volume flow units and cutoff, each followed by its
// special-units submenu; the two submenu names are the names kNamed below binds to
// config_spec_mass_units and config_spec_vol_units.
inline constexpr MenuEntry kFlowVars[] = {
    variable(u"mass_flow_digital_units", kShowValue),
    variable(u"mass_flow_digital_cutoff", kShowValue),
    submenu(u"config_spec_mass_units"),
    variable(u"vol_flow_digital_units", kShowValue),
    variable(u"vol_flow_digital_cutoff", kShowValue),
    submenu(u"config_spec_vol_units"),
    variable(u"met_direct", kShowValue),
    variable(u"mass_flow_digital_damping", kShowValue),
};
// Units, damping and cutoff of density, then the low and high slug limits and the slug duration,
// all editable.
inline constexpr MenuEntry kDensVars[] = {
    variable(u"dens_digital_units", kShowValue),
    variable(u"dens_digital_damping", kShowValue),
    variable(u"dens_digital_cutoff", kShowValue),
    variable(u"sluglo", kShowValue),
    variable(u"slughi", kShowValue),
    variable(u"slug_duration", kShowValue),
};
inline constexpr MenuEntry kTempVars[] = {
    variable(u"temp_digital_units", kShowValue),
    variable(u"temp_digital_damping", kShowValue),
};
inline constexpr MenuEntry kPresVars[] = {
    variable(u"pres_digital_units", kShowValue),
};
// api_setup comes first and is the only entry here without kReadOnly; the four settings after it
// are only shown.
inline constexpr MenuEntry kApiVars[] = {
    method(u"api_setup"),
    variable(u"enable_api", kShowValue | kReadOnly),
    variable(u"api_ctl_table_type", kShowValue | kReadOnly),
    variable(u"api_thermal_exp_coeff", kShowValue | kReadOnly),
    variable(u"api_ref_temp", kShowValue | kReadOnly),
};
// Batch settings shared by all presets come first, then one submenu per preset; the six names are
// the name fields of the six rows of kPresets, whose family bindings in kMenus give them their
// menus.
inline constexpr MenuEntry kBatcherVars[] = {
    variable(u"batch_preset_number", kShowValue),
    variable(u"batch_flow_source", kShowValue),
    variable(u"batch_to", kShowValue),
    variable(u"batch_en_reset_on_start", kShowValue),
    variable(u"batch_en_count_up", kShowValue),
    variable(u"batch_en_ignore_alarms", kShowValue),
    variable(u"batch_alarm_to", kShowValue),
    submenu(u"bat_preset1_menu"),
    submenu(u"bat_preset2_menu"),
    submenu(u"bat_preset3_menu"),
    submenu(u"bat_preset4_menu"),
    submenu(u"bat_preset5_menu"),
    submenu(u"bat_preset6_menu"),
};
// Five settings of the special mass unit; kConfigSpecVolUnits below has the same five for volume,
// in the same order.
inline constexpr MenuEntry kConfigSpecMassUnits[] = {
    variable(u"sp_mass", kShowValue),
    variable(u"sp_mass_time", kShowValue),
    variable(u"sp_mass_fact", kShowValue),
    variable(u"sp_mass_rate_text", kShowValue),
    variable(u"sp_mass_total_text", kShowValue),
};
inline constexpr MenuEntry kConfigSpecVolUnits[] = {
    variable(u"sp_volume", kShowValue),
    variable(u"sp_volume_time", kShowValue),
    variable(u"sp_volume_fact", kShowValue),
    variable(u"sp_volume_rate_text", kShowValue),
    variable(u"sp_volume_total_text", kShowValue),
};

// Each Menu pairs a label with its entry table and kRules; the label holds the English text
// followed by language tag and text pairs, here de then fr.
inline constexpr Menu flow_vars{u"Flow|de|Durchfluß|fr|Débit", kFlowVars, kRules};
inline constexpr Menu dens_vars{u"Density|de|Dichte|fr|Masse volumique", kDensVars, kRules};
inline constexpr Menu temp_vars{u"Temperature|de|Temperatur|fr|Température", kTempVars, kRules};
inline constexpr Menu pres_vars{u"Pressure|de|Druck|fr|Pression", kPresVars, kRules};
inline constexpr Menu api_vars{u"API", kApiVars, kRules};
// Here the tags come as fr, then de; the tag order varies from label to label.
inline constexpr Menu batcher_vars{u"Batcher|fr|Prédéterminateur|de|Batch Var", kBatcherVars, kRules};
inline constexpr Menu config_spec_mass_units{u"Spcl mass units|de|Spezialeinh.Masse|fr|Unité masse spécl.",
                                             kConfigSpecMassUnits, kRules};
inline constexpr Menu config_spec_vol_units{u"Spcl vol units|de|Spezialeinh.Vol.|fr|Unité volume spécl.",
                                            kConfigSpecVolUnits, kRules};

// Batch preset N: enable, target, the units of the batch's flow source (the member "UNITS" of
// the preset's units collection) and curve.
struct Preset {
    // Binding name of the preset's menu, the same string as that preset's submenu entry in
    // kBatcherVars.
    std::u16string_view name;
    Text label;
    // Variable names for the entries of PresetMenu, in the order they appear there.
    std::u16string_view enable, target, units, curve;
    // First argument of kMenuSite for the units entry; as a template argument it has to be a
    // constant expression, which holds because kPresets is constexpr.
    int line;
};
inline constexpr Preset kPresets[] = {
    {u"bat_preset1_menu", u"Preset 1 Setup|fr|Config prédé 1|de|Vorwahl 1 Setup", u"bat_preset1_enable",
     u"bat_preset1_target", u"bat_preset1_units", u"bat_preset1_ed_curve", 1624},
    {u"bat_preset2_menu", u"Preset 2 Setup|fr|Config prédé 2|de|Vorwahl 2 Setup", u"bat_preset2_enable",
     u"bat_preset2_target", u"bat_preset2_units", u"bat_preset2_ed_curve", 1636},
    {u"bat_preset3_menu", u"Preset 3 Setup|fr|Config prédé 3|de|Vorwahl 3 Setup", u"bat_preset3_enable",
     u"bat_preset3_target", u"bat_preset3_units", u"bat_preset3_ed_curve", 1648},
    {u"bat_preset4_menu", u"Preset 4 Setup|fr|Config prédé 4|de|Vorwahl 4 Setup", u"bat_preset4_enable",
     u"bat_preset4_target", u"bat_preset4_units", u"bat_preset4_ed_curve", 1660},
    {u"bat_preset5_menu", u"Preset 5 Setup|fr|Config prédé 5|de|Vorwahl 5 Setup", u"bat_preset5_enable",
     u"bat_preset5_target", u"bat_preset5_units", u"bat_preset5_ed_curve", 1672},
    {u"bat_preset6_menu", u"Preset 6 Setup|fr|Config prédé 6|de|Vorwahl 6 Setup", u"bat_preset6_enable",
     u"bat_preset6_target", u"bat_preset6_units", u"bat_preset6_ed_curve", 1684},
};
template <std::size_t I>
struct PresetMenu {
    // A reference into kPresets, so row.line and the strings stay constant expressions usable in
    // the entries and in kMenuSite.
    static constexpr const Preset& row = kPresets[I];
    static constexpr MenuEntry entries[] = {
        variable(row.enable, kShowValue),
        variable(row.target, kShowValue),
        resolved(collectionMember(row.units, u"UNITS", kMenuSite<row.line, 24>), kShowValue | kReadOnly),
        variable(row.curve, kShowValue),
    };
    // This static member is what familyBindings binds to row.name through
    // definitionBuilder<PresetMenu<I>::menu>.
    static constexpr Menu menu{row.label, entries, kRules};
};

// Bindings of the menus written out by hand; kMenus appends the preset family after them.
inline constexpr MenuBinding kNamed[] = {
    {u"flow_vars", definitionBuilder<flow_vars>},
    {u"dens_vars", definitionBuilder<dens_vars>},
    {u"temp_vars", definitionBuilder<temp_vars>},
    {u"pres_vars", definitionBuilder<pres_vars>},
    {u"api_vars", definitionBuilder<api_vars>},
    {u"batcher_vars", definitionBuilder<batcher_vars>},
    {u"config_spec_mass_units", definitionBuilder<config_spec_mass_units>},
    {u"config_spec_vol_units", definitionBuilder<config_spec_vol_units>},
};

// Eight named bindings followed by six preset bindings, fourteen in all, the presets in kPresets
// order with preset 1 first.
inline constexpr auto kMenus = joined(kNamed, familyBindings<kPresets, PresetMenu>());

}  // namespace menu_tree_2::configuration
