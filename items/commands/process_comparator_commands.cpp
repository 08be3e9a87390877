// The process comparators (discrete events): the variable that the comparator which
// `pc_index` selects when the command is built watches (commands 237 and 238), and its
// comparison type, setpoints and their unit (239 and 240).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// This single index item is placed in both the assignment lists and the comparison lists. Every
// command in this file therefore carries `pc_index` right after the status bytes.
constexpr DataItem kPcIndex = indexVariable(u"pc_index");

// A member of the selected comparator's parameters at its line (column 40).
template <int Line>
constexpr DataItem parameter(std::u16string_view member) {
    // The member is picked from `pc_parameters` by `pc_index` when the command is built.
    return selectedMember(u"pc_parameters", u"pc_index", member, kAt<Line, 40>);
}
// The setpoints' unit at its line (column 41).
template <int Line>
constexpr DataItem kSetpointUnits = selectedMember(u"pc_units", u"pc_index", u"SETPOINTUNITS", kAt<Line, 41>);

// The assignment list is the status bytes, the index and the selected comparator's VARCODE. Each
// Line gives a separate array with its own reference line.
template <int Line>
constexpr DataItem kAssignment[] = {kResponseCode, kDeviceStatus, kPcIndex, parameter<Line>(u"VARCODE")};

// The write's request comes from the 2604 instance and its reply from the 2610 instance.
constexpr Transaction kWriteAssignment[] = {{writeOf(kAssignment<2604>).request, kAssignment<2610>}};
constexpr Transaction kReadAssignment[] = {indexedReadOf(kAssignment<2639>)};

// The comparison settings, from the type's line on; the unit INFO or not.
template <int Line, bool UnitsInfo>
constexpr DataItem kComparison[] = {
    kResponseCode,
    kDeviceStatus,
    kPcIndex,
    parameter<Line>(u"TYPECODE"),
    parameter<Line + 1>(u"SETPOINTA"),
    parameter<Line + 2>(u"SETPOINTB"),
    UnitsInfo ? info(kSetpointUnits<Line + 3>) : kSetpointUnits<Line + 3>,
};

constexpr Transaction kWriteComparison[] = {{writeOf(kComparison<2662, true>).request, kComparison<2671, true>}};
constexpr Transaction kReadComparison[] = {indexedReadOf(kComparison<2706, false>)};

// Code 9 is defined once so that all three lists below share the same entry.
constexpr ResponseCode kEventIndexOutOfRange{9, ResponseDataEntryError,
                                             u"Discrete Event Index out-of-range"
                                             u"|fr|Index Discrete Event hors limites"
                                             u"|de|Ereignis Index ausserh Ber"};
// Code 10 is shared by the two write lists, but the read list does not include it.
constexpr ResponseCode kEventPvCodeOutOfRange{10, ResponseDataEntryError,
                                              u"Discrete Event PV Code out-of-range"
                                              u"|fr|Code de variable de procédé du Discrete Event hors limites"
                                              u"|de|Ereignis PV Code ausserh Ber"};

// These are command 237's codes. It reports the index and PV code errors but no range codes for
// the settings.
constexpr ResponseCode kWriteAssignmentCodes[] = {
    kNoSpecificError,      kInvalidSelection,      kFieldDeviceError, kInWriteProtectMode,
    kEventIndexOutOfRange, kEventPvCodeOutOfRange, kAccessRestricted,
};
// One list serves both reads, 238 and 240.
constexpr ResponseCode kReadEventCodes[] = {
    kNoSpecificError,    kInvalidSelection,     kFieldDeviceError,
    kInWriteProtectMode, kEventIndexOutOfRange, kAccessRestricted,
};
// Codes 11 to 14 follow the comparison order: the type, setpoint A, setpoint B, then the unit,
// whose text comes from the common invalid-unit wording.
constexpr ResponseCode kWriteComparisonCodes[] = {
    kNoSpecificError,
    kFieldDeviceError,
    kInWriteProtectMode,
    kEventIndexOutOfRange,
    kEventPvCodeOutOfRange,
    {11, ResponseDataEntryError,
     u"Discrete Event Action out-of-range"
     u"|fr|Type d'action du Discrete Event hors limites"
     u"|de|Ereignis Aktion ausserh Ber"},
    {12, ResponseDataEntryError,
     u"Discrete Event Setpoint A out-of-range"
     u"|fr|Valeur de seuil A du Discrete Event hors limites"
     u"|de|Ereignis Einstellw ausserh Ber"},
    {13, ResponseDataEntryError,
     u"Discrete Event Setpoint B out-of-range"
     u"|fr|Valeur de seuil B du Discrete Event hors limites"
     u"|de|Ereignis Einstellw ausserh Ber"},
    {14, ResponseDataEntryError, common_practice::text::kInvalidUnit},
    kAccessRestricted,
};

}  // namespace

// The assignment write is command 237 and its read is command 238.
constexpr Command write_process_comparator_variable_assignment{237, OperationWrite, kWriteAssignment,
                                                               kWriteAssignmentCodes};
constexpr Command read_process_comparator_variable_assignment{238, OperationRead, kReadAssignment, kReadEventCodes};
// The comparison write is command 239 and its read, below, is command 240. That read shares
// kReadEventCodes with 238.
constexpr Command write_process_comparator_parameters{239, OperationWrite, kWriteComparison, kWriteComparisonCodes};
constexpr Command read_process_comparator_parameters{240, OperationRead, kReadComparison, kReadEventCodes};

}  // namespace device_commands
