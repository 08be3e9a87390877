// The discrete outputs: state (command 171), assignment, polarity and fault indication (172
// and 173) and fixed output mode (174) of the output that `do_index` selects when the command
// is built.
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

constexpr DataItem kDoIndex = indexVariable(u"do_index");

// A member of the selected output's collection.
constexpr DataItem output(std::u16string_view member, const ReferenceSite& site) {
    return resolved(elementMember(u"do_setup", {.variable = u"do_index"}, member, site));
}

// A reply with the selected output's state, its reference at the line given (column 66).
template <int Line>
constexpr DataItem kState[] = {kResponseCode, kDeviceStatus, kDoIndex, output(u"DISCRETE_STATE", kAt<Line, 66>)};

// A reply with the selected output's assignment, polarity and fault indication, their
// references at the positions given.
template <int AssignmentLine, int PolarityLine, int FaultLine, int FaultColumn>
constexpr DataItem kAssignment[] = {
    kResponseCode,
    kDeviceStatus,
    kDoIndex,
    output(u"ASSIGNMENT", kAt<AssignmentLine, 66>),
    output(u"POLARITY", kAt<PolarityLine, 29>),
    output(u"FAULT", kAt<FaultLine, FaultColumn>),
};

constexpr Transaction kReadState[] = {indexedReadOf(kState<1096>)};
constexpr Transaction kWriteAssignment[] = {
    {writeOf(kAssignment<1116, 1117, 1118, 29>).request, kAssignment<1123, 1124, 1125, 29>}};
constexpr Transaction kReadAssignment[] = {indexedReadOf(kAssignment<1154, 1155, 1155, 58>)};
constexpr Transaction kFixState[] = {{writeOf(kState<1175>).request, kState<1180>}};

constexpr ResponseCode kReadOutputCodes[] = {kNoSpecificError, kFieldDeviceError, kDoIndexOutOfRange,
                                             kAccessRestricted};
constexpr ResponseCode kWriteAssignmentCodes[] = {
    kNoSpecificError,   kInvalidSelection,     kFieldDeviceError,       kInWriteProtectMode,
    kDoIndexOutOfRange, kDoPolarityOutOfRange, kFaultIndicationInvalid, kAccessRestricted,
};
constexpr ResponseCode kFixStateCodes[] = {
    kNoSpecificError,   kInvalidSelection,  kFieldDeviceError, kInWriteProtectMode,
    kDoIndexOutOfRange, kDoStateOutOfRange, kDoDisabled,       kAccessRestricted,
};

}  // namespace

constexpr Command read_discrete_output_state{171, OperationRead, kReadState, kReadOutputCodes};
constexpr Command write_discrete_output_assignment{172, OperationWrite, kWriteAssignment, kWriteAssignmentCodes};
constexpr Command read_discrete_output_assignment{173, OperationRead, kReadAssignment, kReadOutputCodes};
constexpr Command enter_fixed_do_mode{174, OperationCommand, kFixState, kFixStateCodes};

}  // namespace device_commands
