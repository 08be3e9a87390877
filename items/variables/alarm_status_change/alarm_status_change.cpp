// Each log entry's status change (posted or cleared) and the time of that change, in seconds
// since the transmitter was first switched on; every entry alike but for its number.
#include "items/variables/alarm_status_change/alarm_status_change.h"

#include "items/recipes/variable.h"
#include "items/variables/alarm_history/alarm_history.h"
#include "items/variables/process_variable.h"

namespace alarm_status_change {
namespace {

using alarm_history::kLogElements;
using alarm_history::kLogEntries;
using process_variable::kRead;

// Shared by each status change variable and by their array. The timestamp array uses a plain
// English label instead.
constexpr Text kStatusChangeLabel =
    u"Status Change"
    u"|de|Statusänderung"
    u"|fr|Changement d'état";

// No row 0.
constexpr EnumRow kStatusChangeTable[] = {
    {1,
     u"Posted"
     u"|de|Gesetzt"
     u"|fr|Apparue",
     u""},
    {2,
     u"Cleared"
     u"|de|Gelöscht"
     u"|fr|Terminée",
     u""},
};

// Class 8, the same as the history entries of the log, whereas the alarm code variables use 12.
void statusChange(VarBuild& b) {
    b.classes({8});
    b.label(kStatusChangeLabel);
    b.help(
        u"The change in the status"
        u"|de|Änderung des Status"
        u"|fr|Indique le changement d’état");
    // Only 1 (posted) and 2 (cleared) have rows, so a value of 0 has no text.
    b.enumeration(kStatusChangeTable);
    b.handling(kRead);
}

// The unit last, after the handling.
void timestamp(VarBuild& b) {
    b.classes({8});
    b.label(
        u"Timestamp of status change"
        u"|de|Zeitstempel Statusänderung"
        u"|fr|Horodatage du changmt d'état");
    b.help(
        u"Time is measured in terms of time elapsed since trasmitter has been switched on first time."
        u"|de|Time is measured in terms of time elapsed since trasmitter has been switched on first time."
        u"|fr|Time is measured in terms of time elapsed since trasmitter has been switched on first time.");
    // A four-byte unsigned count of seconds, which reaches at most 4294967295 s, about 136 years.
    b.unsignedType(4);
    b.handling(kRead);
    // The unit string holds "s" and a further tagged part. It comes after the handling, as the
    // function's note asks.
    b.constantUnit(u"s|kt|.b.s.e.");
}

// Element N names the variable Status_Change_ numbered N, for N from 0 to 49.
constexpr ArrayDef Status_Change_information{.label = kStatusChangeLabel, .elements = kLogElements<u"Status_Change_">};
// English only.
constexpr ArrayDef Timestamp_of_status_change_information{.label = u"Timestamp of status change",
                                                          .elements = kLogElements<u"Timestamp_of_status_change_">};

// Fifty status change bindings come first, then fifty timestamp bindings: one hundred in all, each
// family built by one shared routine.
constexpr auto kVariables = joined(numberedBindings<shell::VarBuilder, u"Status_Change_", kLogEntries>(
                                       []<std::size_t> { return variableBuilder<statusChange>; }),
                                   numberedBindings<shell::VarBuilder, u"Timestamp_of_status_change_", kLogEntries>(
                                       []<std::size_t> { return variableBuilder<timestamp>; }));

// One array per family, each named after its family's prefix.
constexpr shell::Binding<shell::ArrayBuilder> kArrays[] = {
    {u"Status_Change_information", arrayBuilder<Status_Change_information>},
    {u"Timestamp_of_status_change_information", arrayBuilder<Timestamp_of_status_change_information>},
};

}  // namespace

// Constant-initialized at compile time, like the other subsystems' bindings.
constinit const items::SubsystemBindings kBindings{.variables = kVariables, .arrays = kArrays};

}  // namespace alarm_status_change
