// The alarm history: fifty record menus, alike but for the record's number, and the menu that
// lists them.
#pragma once

#include "items/menus/menu_tree_1.h"
#include "items/recipes/family.h"

namespace menu_tree_1::alarm_log {

using namespace menu_entries;

// This sets the number of record menus both for the alarm_log entries and for the numbered
// bindings. The two counts therefore always agree.
inline constexpr std::size_t kRecords = 50;

template <std::size_t N>
inline constexpr auto kRecordLabel = kNumberedText<N, u"Alarm Log ", u"|de|Alarm Eintrag ", u"|fr|Liste alarmes ">;

// Each of the four variable names is built from its prefix and the record number N, so each record
// menu shows its own record's variables.
template <std::size_t N>
inline constexpr MenuEntry kRecordEntries[] = {
    variable(kNumbered<u"history_", N>.view(), kShowValue),
    variable(kNumbered<u"Status_Change_", N>.view(), kShowValue),
    variable(kNumbered<u"Timestamp_of_status_change_", N>.view(), kShowValue),
    variable(kNumbered<u"alarm_integer_", N>.view(), kShowValue),
};

template <std::size_t N>
inline constexpr Menu kRecordMenu{kRecordLabel<N>.view(), kRecordEntries<N>, kRules};

// The family yields one submenu entry per record, named with the alarm_log_ prefix and the
// record's number.
inline constexpr auto kAlarmLogEntries =
    family<kRecords>([]<std::size_t N> { return submenu(kNumbered<u"alarm_log_", N>.view()); });

inline constexpr Menu alarm_log{u"Alarm History|fr|Historique alarmes|de|Alarm Historie", kAlarmLogEntries, kRules};

inline constexpr MenuBinding kNamed[] = {
    {u"alarm_log", definitionBuilder<alarm_log>},
};

// The named list menu comes first, then the numbered record menus under the same alarm_log_ prefix
// and count that kAlarmLogEntries uses. That makes each of its submenu names match a binding.
inline constexpr auto kMenus = joined(kNamed, numberedBindings<shell::MenuBuilder, u"alarm_log_", kRecords>(
                                                  []<std::size_t N> { return definitionBuilder<kRecordMenu<N>>; }));

}  // namespace menu_tree_1::alarm_log
