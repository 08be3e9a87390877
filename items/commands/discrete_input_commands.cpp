// The discrete inputs: polarity (commands 147 and 148) and state (149) of the input that
// `di_index` selects when the command is built, and the assignment of discretes to actions
// (150 and 151).
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

constexpr DataItem kDiIndex = indexVariable(u"di_index");

// A member of the selected input's collection.
constexpr DataItem input(std::u16string_view member, const ReferenceSite& site) {
    return resolved(elementMember(u"di_setup", {.variable = u"di_index"}, member, site));
}

// A reply with the selected input's member, its reference at the line and column given.
template <int Line, int Column>
constexpr DataItem kPolarity[] = {kResponseCode, kDeviceStatus, kDiIndex, input(u"POLARITY", kAt<Line, Column>)};

constexpr Transaction kReadPolarity[] = {indexedReadOf(kPolarity<513, 29>)};
constexpr Transaction kWritePolarity[] = {{writeOf(kPolarity<534, 29>).request, kPolarity<540, 29>}};
constexpr ResponseCode kWritePolarityCodes[] = {
    kNoSpecificError,   kInvalidSelection,       kFieldDeviceError,     kInWriteProtectMode,
    kDiIndexOutOfRange, kDiAssignmentOutOfRange, kDiPolarityOutOfRange, kAccessRestricted,
};

constexpr DataItem kStateReply[] = {kResponseCode, kDeviceStatus, kDiIndex, input(u"DISCRETE_STATE", kAt<571, 66>)};
constexpr Transaction kReadState[] = {indexedReadOf(kStateReply)};
constexpr ResponseCode kReadStateCodes[] = {kNoSpecificError, kFieldDeviceError, kDiIndexOutOfRange, kDiDisabled,
                                            kAccessRestricted};

constexpr DataItem kActionReply[] = {kResponseCode, kDeviceStatus, info(var(u"discrete_action_code")),
                                     var(u"discrete_assignment_code")};
constexpr Transaction kReadAction[] = {indexedReadOf(kActionReply)};
constexpr Transaction kWriteAction[] = {writeOf(kActionReply)};
constexpr ResponseCode kReadActionCodes[] = {kNoSpecificError, kTooFewDataBytes, kFieldDeviceError, kDiActionInvalid,
                                             kAccessRestricted};
constexpr ResponseCode kWriteActionCodes[] = {
    kNoSpecificError, kInvalidSelection,           kFieldDeviceError, kInWriteProtectMode,
    kDiActionInvalid, kActionAssignmentOutOfRange, kAccessRestricted,
};

}  // namespace

constexpr Command read_discrete_input_assignment{147, OperationRead, kReadPolarity, kDiIndexReadCodes};
constexpr Command write_discrete_input_assignment{148, OperationWrite, kWritePolarity, kWritePolarityCodes};
constexpr Command read_discrete_input_state{149, OperationRead, kReadState, kReadStateCodes};
constexpr Command read_discrete_input_action_assignment{150, OperationRead, kReadAction, kReadActionCodes};
constexpr Command write_discrete_input_action_assignment{151, OperationWrite, kWriteAction, kWriteActionCodes};

}  // namespace device_commands
