// The frequency output: its scaling (commands 135 and 136), fixed frequency mode (145) and
// maximum pulse width (169 and 170). The factors and the units code are those of the
// tertiary variable, found when the command is built.
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// A member of the tertiary variable's collection, element 3 of `dynamic_variables`.
constexpr DataItem tertiary(std::u16string_view member, const ReferenceSite& site) {
    return resolved(elementMember(u"dynamic_variables", {.constant = 3}, member, site));
}

// A reply with the scaling, the references of the five tertiary items at their lines
// (column 48). A write's request is the scaling alone, with the request's lines.
template <int HzFreq, int Units, int HzRate, int PulsesUnit, int UnitsPulse>
constexpr DataItem kScaling[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"fo_scaling_method"),
    tertiary(u"HZFREQ", kAt<HzFreq, 48>),
    info(tertiary(u"DIGITAL_UNITS", kAt<Units, 48>)),
    tertiary(u"HZRATE", kAt<HzRate, 48>),
    tertiary(u"PULSES_UNIT", kAt<PulsesUnit, 48>),
    tertiary(u"UNITS_PULSE", kAt<UnitsPulse, 48>),
    var(u"fo_polarity"),
    var(u"fo_power"),
};

constexpr Transaction kWriteFactors[] = {
    {writeOf(kScaling<241, 242, 243, 244, 245>).request, kScaling<253, 254, 255, 256, 257>}};
constexpr ResponseCode kWriteFactorsCodes[] = {
    kNoSpecificError,           kInvalidSelection,    kTooFewDataBytes,        kFieldDeviceError,
    kInWriteProtectMode,        kFrequencyOutOfRange, kFoRateFactorOutOfRange, kFoPulsesPerUnitOutOfRange,
    kFoUnitsPerPulseOutOfRange, kInvalidPolarity,     kPowerOutOfRange,        kAccessRestricted,
};
constexpr Transaction kReadFactors[] = {readOf(kScaling<291, 292, 293, 294, 295>)};

constexpr DataItem kFixedFrequencyReply[] = {kResponseCode, kDeviceStatus, var(u"fixfreq")};
constexpr Transaction kFixedFrequency[] = {writeOf(kFixedFrequencyReply)};
constexpr ResponseCode kFixedFrequencyCodes[] = {
    kNoSpecificError,  kValueTooHigh,       kValueTooLow, kTooFewDataBytes,
    kFieldDeviceError, kInWriteProtectMode, kFoDisabled,  kAccessRestricted,
};

constexpr DataItem kPulseWidthReply[] = {kResponseCode, kDeviceStatus, var(u"pulse_width")};
constexpr Transaction kWritePulseWidth[] = {writeOf(kPulseWidthReply)};
constexpr Transaction kReadPulseWidth[] = {readOf(kPulseWidthReply)};
constexpr ResponseCode kWritePulseWidthCodes[] = {kNoSpecificError,    kTooFewDataBytes,      kFieldDeviceError,
                                                  kInWriteProtectMode, kPulseWidthOutOfRange, kAccessRestricted};

}  // namespace

constexpr Command write_frequency_output_factors{135, OperationWrite, kWriteFactors, kWriteFactorsCodes};
constexpr Command read_frequency_output_factors{136, OperationRead, kReadFactors, kReadCodes};
constexpr Command enter_fixed_freq_mode{145, OperationCommand, kFixedFrequency, kFixedFrequencyCodes};
constexpr Command write_max_pulse_width{169, OperationWrite, kWritePulseWidth, kWritePulseWidthCodes};
constexpr Command read_max_pulse_width{170, OperationRead, kReadPulseWidth, kReadCodes};

}  // namespace device_commands
