// The local display's menus: refresh period, language and alarm password, the process value
// shown on each line of its five screens, and the decimals shown for each process variable.
#pragma once

#include "items/menus/menu_tree_2.h"

namespace menu_tree_2::display {

using namespace menu_entries;

// Top of the display tree: three submenus whose names are bound in kNamed below.
inline constexpr MenuEntry kDisplaySetup[] = {
    submenu(u"enable_disable_setup"),
    submenu(u"display_vars"),
    submenu(u"display_precisions"),
};
// Refresh period, language and the alarm-screen password switch, all editable.
inline constexpr MenuEntry kEnableDisableSetup[] = {
    variable(u"Update_Period", kShowValue),
    variable(u"Language", kShowValue),
    variable(u"alarm_screen_password_enable", kShowValue),
};
// Twenty submenus, four per screen over five screens; each name equals the name of a row of
// kScreenLines, so config_pmN is bound by familyBindings to ScreenLineMenu<N - 1>::menu.
inline constexpr MenuEntry kDisplayVars[] = {
    submenu(u"config_pm1"),  submenu(u"config_pm2"),  submenu(u"config_pm3"),  submenu(u"config_pm4"),
    submenu(u"config_pm5"),  submenu(u"config_pm6"),  submenu(u"config_pm7"),  submenu(u"config_pm8"),
    submenu(u"config_pm9"),  submenu(u"config_pm10"), submenu(u"config_pm11"), submenu(u"config_pm12"),
    submenu(u"config_pm13"), submenu(u"config_pm14"), submenu(u"config_pm15"), submenu(u"config_pm16"),
    submenu(u"config_pm17"), submenu(u"config_pm18"), submenu(u"config_pm19"), submenu(u"config_pm20"),
};

// The label holds the English text, then language tag and text pairs, de before fr here.
inline constexpr Menu display_setup{u"Display Setup|de|Display Einstellung|fr|Config indicateur", kDisplaySetup,
                                    kRules};
// The three menus above come before kDisplayPrecisions; display_precisions follows its own table,
// since a Menu must name a table already declared.
inline constexpr Menu enable_disable_setup{u"Enable/Disable|de|Möglich/Unmöglich|fr|Activer/désactiver",
                                           kEnableDisableSetup, kRules};
inline constexpr Menu display_vars{u"Display Variables|de|Display Variablen|fr|Grandeurs à afficher", kDisplayVars,
                                   kRules};
// Twenty-one pairs, indices 0 to 20: each read-only process variable code sits beside the editable
// precision of the same index, so entry 2k is code k and entry 2k + 1 its precision.
inline constexpr MenuEntry kDisplayPrecisions[] = {
    variable(u"Process_Variable_Code_0", kShowValue | kReadOnly),  variable(u"Precision_0", kShowValue),
    variable(u"Process_Variable_Code_1", kShowValue | kReadOnly),  variable(u"Precision_1", kShowValue),
    variable(u"Process_Variable_Code_2", kShowValue | kReadOnly),  variable(u"Precision_2", kShowValue),
    variable(u"Process_Variable_Code_3", kShowValue | kReadOnly),  variable(u"Precision_3", kShowValue),
    variable(u"Process_Variable_Code_4", kShowValue | kReadOnly),  variable(u"Precision_4", kShowValue),
    variable(u"Process_Variable_Code_5", kShowValue | kReadOnly),  variable(u"Precision_5", kShowValue),
    variable(u"Process_Variable_Code_6", kShowValue | kReadOnly),  variable(u"Precision_6", kShowValue),
    variable(u"Process_Variable_Code_7", kShowValue | kReadOnly),  variable(u"Precision_7", kShowValue),
    variable(u"Process_Variable_Code_8", kShowValue | kReadOnly),  variable(u"Precision_8", kShowValue),
    variable(u"Process_Variable_Code_9", kShowValue | kReadOnly),  variable(u"Precision_9", kShowValue),
    variable(u"Process_Variable_Code_10", kShowValue | kReadOnly), variable(u"Precision_10", kShowValue),
    variable(u"Process_Variable_Code_11", kShowValue | kReadOnly), variable(u"Precision_11", kShowValue),
    variable(u"Process_Variable_Code_12", kShowValue | kReadOnly), variable(u"Precision_12", kShowValue),
    variable(u"Process_Variable_Code_13", kShowValue | kReadOnly), variable(u"Precision_13", kShowValue),
    variable(u"Process_Variable_Code_14", kShowValue | kReadOnly), variable(u"Precision_14", kShowValue),
    variable(u"Process_Variable_Code_15", kShowValue | kReadOnly), variable(u"Precision_15", kShowValue),
    variable(u"Process_Variable_Code_16", kShowValue | kReadOnly), variable(u"Precision_16", kShowValue),
    variable(u"Process_Variable_Code_17", kShowValue | kReadOnly), variable(u"Precision_17", kShowValue),
    variable(u"Process_Variable_Code_18", kShowValue | kReadOnly), variable(u"Precision_18", kShowValue),
    variable(u"Process_Variable_Code_19", kShowValue | kReadOnly), variable(u"Precision_19", kShowValue),
    variable(u"Process_Variable_Code_20", kShowValue | kReadOnly), variable(u"Precision_20", kShowValue),
};
inline constexpr Menu display_precisions{u"Display Precision|de|Display Auflösung|fr|Résolution indicateur",
                                         kDisplayPrecisions, kRules};

// Screen S, line L: menu number 4 (S - 1) + L, showing the process monitor code of that number.
struct ScreenLine {
    // Binding name, the same string as the matching submenu entry in kDisplayVars.
    std::u16string_view name;
    Text label;
    // The one variable the line's menu shows, pmN_varcode for menu number N.
    std::u16string_view code;
};
inline constexpr ScreenLine kScreenLines[] = {
    {u"config_pm1", u"Screen 1, Line 1|fr|Ecran 1, Ligne 1|de|Anzeige 1, Linie 1", u"pm1_varcode"},
    {u"config_pm2", u"Screen 1, Line 2|fr|Ecran 1, Ligne 2|de|Anzeige 1, Linie 2", u"pm2_varcode"},
    {u"config_pm3", u"Screen 1, Line 3|fr|Ecran 1, Ligne 3|de|Anzeige 1, Linie 3", u"pm3_varcode"},
    {u"config_pm4", u"Screen 1, Line 4|fr|Ecran 1, Ligne 4|de|Anzeige 1, Linie 4", u"pm4_varcode"},
    {u"config_pm5", u"Screen 2, Line 1|fr|Ecran 2, Ligne 1|de|Anzeige 2, Linie 1", u"pm5_varcode"},
    {u"config_pm6", u"Screen 2, Line 2|fr|Ecran 2, Ligne 2|de|Anzeige 2, Linie 2", u"pm6_varcode"},
    {u"config_pm7", u"Screen 2, Line 3|fr|Ecran 2, Ligne 3|de|Anzeige 2, Linie 3", u"pm7_varcode"},
    {u"config_pm8", u"Screen 2, Line 4|fr|Ecran 2, Ligne 4|de|Anzeige 2, Linie 4", u"pm8_varcode"},
    {u"config_pm9", u"Screen 3, Line 1|fr|Ecran 3, Ligne 1|de|Anzeige 3, Linie 1", u"pm9_varcode"},
    {u"config_pm10", u"Screen 3, Line 2|fr|Ecran 3, Ligne 2|de|Anzeige 3, Linie 2", u"pm10_varcode"},
    {u"config_pm11", u"Screen 3, Line 3|fr|Ecran 3, Ligne 3|de|Anzeige 3, Linie 3", u"pm11_varcode"},
    {u"config_pm12", u"Screen 3, Line 4|fr|Ecran 3, Ligne 4|de|Anzeige 3, Linie 4", u"pm12_varcode"},
    {u"config_pm13", u"Screen 4, Line 1|fr|Ecran 4, Ligne 1|de|Anzeige 4, Linie 1", u"pm13_varcode"},
    {u"config_pm14", u"Screen 4, Line 2|fr|Ecran 4, Ligne 2|de|Anzeige 4, Linie 2", u"pm14_varcode"},
    {u"config_pm15", u"Screen 4, Line 3|fr|Ecran 4, Ligne 3|de|Anzeige 4, Linie 3", u"pm15_varcode"},
    {u"config_pm16", u"Screen 4, Line 4|fr|Ecran 4, Ligne 4|de|Anzeige 4, Linie 4", u"pm16_varcode"},
    {u"config_pm17", u"Screen 5, Line 1|fr|Ecran 5, Ligne 1|de|Anzeige 5, Linie 1", u"pm17_varcode"},
    {u"config_pm18", u"Screen 5, Line 2|fr|Ecran 5, Ligne 2|de|Anzeige 5, Linie 2", u"pm18_varcode"},
    {u"config_pm19", u"Screen 5, Line 3|fr|Ecran 5, Ligne 3|de|Anzeige 5, Linie 3", u"pm19_varcode"},
    {u"config_pm20", u"Screen 5, Line 4|fr|Ecran 5, Ligne 4|de|Anzeige 5, Linie 4", u"pm20_varcode"},
};
template <std::size_t I>
struct ScreenLineMenu {
    // A single editable entry, the screen line's process monitor code.
    static constexpr MenuEntry entries[] = {variable(kScreenLines[I].code, kShowValue)};
    // Label taken from the row; this member is what the family binding of kScreenLines[I].name
    // points to.
    static constexpr Menu menu{kScreenLines[I].label, entries, kRules};
};

// Only the four fixed menus; the twenty screen-line menus come from the family in kMenus.
inline constexpr MenuBinding kNamed[] = {
    {u"display_setup", definitionBuilder<display_setup>},
    {u"enable_disable_setup", definitionBuilder<enable_disable_setup>},
    {u"display_vars", definitionBuilder<display_vars>},
    {u"display_precisions", definitionBuilder<display_precisions>},
};

// Four fixed bindings then twenty screen-line bindings, twenty-four in all, the screen lines in
// kScreenLines order.
inline constexpr auto kMenus = joined(kNamed, familyBindings<kScreenLines, ScreenLineMenu>());

}  // namespace menu_tree_2::display
