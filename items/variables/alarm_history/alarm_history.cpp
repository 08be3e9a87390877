// The status of one alarm and its counters, the fifty history entries of the alarm log, the
// history array and the index that selects a log entry through it.
#include "items/variables/alarm_history/alarm_history.h"

#include "items/recipes/variable.h"
#include "items/variables/process_variable.h"

namespace alarm_history {
namespace {

using process_variable::kRead;

// clang-format off
constexpr EnumRow kAlarmStatusRows[] = {
    {0, u"inactive, acked" u"|de|inaktiv, bestätigt" u"|fr|inactive, acquittée", u""},
    {1, u"active, acked" u"|de|aktiv, bestätigt" u"|fr|active, acquittée", u""},
    {2, u"inactive, unacked" u"|de|inaktiv, unbestätigt" u"|fr|inactive, non acquittée", u""},
    {3, u"active, unacked" u"|de|aktiv, unbestätigt" u"|fr|active, non acquittée", u""},
};
// clang-format on

// Active adds 1, unacknowledged 2.
void Alarm_Status(VarBuild& b) {
    b.classes({12});
    b.label(
        u"Alarm Status"
        u"|de|Alarm Status"
        u"|fr|Etat de l'alarme");
    b.enumeration(kAlarmStatusRows);
    b.handling(kRead);
}

struct Counter {
    Text label;
    SHORT size;
};
constexpr Counter varCount{
    u"Count"
    u"|de|Anzahl"
    u"|fr|Nb d'apparitions",
    1};
constexpr Counter Last_Posted{
    u"Last Posted"
    u"|de|Zuletzt aufgetreten"
    u"|fr|Dernière apparition",
    4};
constexpr Counter Last_Cleared{
    u"Last Cleared"
    u"|de|Zuletzt gelöschte"
    u"|fr|Dernière disparition",
    4};

// Read only, class flag 12, an unsigned integer without unit or limits.
void counter(VarBuild& b, const Counter& c) {
    b.classes({12});
    b.label(c.label);
    b.unsignedType(c.size);
    b.handling(kRead);
}

// The label of the history entries, of their array and of the index over it.
constexpr Text kHistoryLabel =
    u"Alarm Log History Index"
    u"|de|Alarmprotokoll Historie Index "
    u"|fr|Index historique alarmes";

// Every entry alike: a one-byte entry number 0 to 49.
void historyEntry(VarBuild& b) {
    b.classes({8});
    b.label(kHistoryLabel);
    b.unsignedType(1);
    b.minValue(Variant::i2(0));
    b.maxValue(Variant::i2(SHORT{kLogEntries - 1}));
    b.handling(kRead);
}

constexpr ArrayDef history_information{.label = kHistoryLabel, .elements = kLogElements<u"history_">};

// Its label before its class; valid values are the array's element indexes.
void history_index(VarBuild& b) {
    b.label(kHistoryLabel);
    b.classes({12});
    b.indexType(u"history_information");
    b.handling(kRead);
}

constexpr shell::Binding<shell::VarBuilder> kStatus[] = {
    {u"Alarm_Status", variableBuilder<Alarm_Status>},
    {u"varCount", variableBuilder<counter, varCount>},
    {u"Last_Posted", variableBuilder<counter, Last_Posted>},
    {u"Last_Cleared", variableBuilder<counter, Last_Cleared>},
};
constexpr shell::Binding<shell::VarBuilder> kIndex[] = {
    {u"history_index", variableBuilder<history_index>},
};
constexpr auto kVariables =
    joined(kStatus, numberedBindings<shell::VarBuilder, u"history_", kLogEntries>([]<std::size_t> {
               return variableBuilder<historyEntry>;
           }),
           kIndex);

constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"history_information", arrayBuilder<history_information>},
};

}  // namespace

constinit const items::SubsystemBindings kBindings{.variables = kVariables, .arrays = kArrays};

}  // namespace alarm_history
