// The density calibration factors (commands 198 and 199), the pressure compensation (204 and
// 205) and the meter factors (208 and 209).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// The temperature coefficient is `DCoef` in transaction 0 and `DT` in transaction 1.
template <const char16_t* Coefficient>
constexpr DataItem kDensityReply[] = {kResponseCode, kDeviceStatus, var(u"D1"),      var(u"K1"),
                                      var(u"D2"),    var(u"K2"),    var(Coefficient)};
// These are named arrays, not literals, because a pointer template argument must point to an
// object with linkage. A string literal cannot be used there.
constexpr char16_t kDCoef[] = u"DCoef";
constexpr char16_t kDT[] = u"DT";
// Each kDensityReply instantiation is a separate array. Transaction 0 ends with DCoef and
// transaction 1 ends with DT, and both share the other five items.
constexpr Transaction kReadDensity[] = {readOf(kDensityReply<kDCoef>), readOf(kDensityReply<kDT>)};
// Each write's request is the six D and K values followed by that transaction's temperature
// coefficient.
constexpr Transaction kWriteDensity[] = {writeOf(kDensityReply<kDCoef>), writeOf(kDensityReply<kDT>)};
// There are range codes for D1, D2, K1, K2 and the temperature correction. One list serves both
// transactions.
constexpr ResponseCode kWriteDensityCodes[] = {
    kNoSpecificError, kTooFewDataBytes, kFieldDeviceError, kInWriteProtectMode,       kD1OutOfRange,
    kD2OutOfRange,    kK1OutOfRange,    kK2OutOfRange,     kTempCorrectionOutOfRange, kAccessRestricted,
};

// The pressure unit stands twice.
constexpr DataItem kPressureReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"flow_pres_factor"),
    var(u"dens_pres_factor"),
    info(var(u"pres_digital_units")),
    var(u"zero_pres_factor"),
    var(u"enable_pres_comp"),
    var(u"static_pressure"),
    info(var(u"pres_digital_units")),
};
// The request is the seven items after the status pair, so pres_digital_units is sent twice: once
// after dens_pres_factor and once after static_pressure.
constexpr Transaction kWritePressure[] = {writeOf(kPressureReply)};
constexpr Transaction kReadPressure[] = {readOf(kPressureReply)};
// This is the only list in this file with kInvalidUnitSelection and kInvalidPressureOption, which
// matches the unit and enable items in the request.
constexpr ResponseCode kWritePressureCodes[] = {
    kNoSpecificError,
    kInvalidUnitSelection,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    kZeroPressureTooLow,
    kDensityPressureCorrectionOutOfRange,
    kFlowPressureCorrectionOutOfRange,
    kInvalidPressureOption,
    kStaticPressureOutOfRange,
    kAccessRestricted,
};

constexpr DataItem kMeterFactorsReply[] = {kResponseCode, kDeviceStatus, var(u"mass_rate_factor"), var(u"dens_factor"),
                                           var(u"vol_rate_factor")};
// The request is mass_rate_factor, dens_factor and vol_rate_factor, in that order.
constexpr Transaction kWriteMeterFactors[] = {writeOf(kMeterFactorsReply)};
constexpr Transaction kReadMeterFactors[] = {readOf(kMeterFactorsReply)};
// There is one range code for each of the three factors.
constexpr ResponseCode kWriteMeterFactorsCodes[] = {
    kNoSpecificError,          kTooFewDataBytes,         kFieldDeviceError,           kInWriteProtectMode,
    kMassRateFactorOutOfRange, kDensityFactorOutOfRange, kVolumeRateFactorOutOfRange, kAccessRestricted,
};

}  // namespace

// Each read uses the shared kReadCodes.
constexpr Command read_density_parameters{198, OperationRead, kReadDensity, kReadCodes};
constexpr Command write_density_parameters{199, OperationWrite, kWriteDensity, kWriteDensityCodes};
constexpr Command write_pressure_compensation_factors{204, OperationWrite, kWritePressure, kWritePressureCodes};
constexpr Command read_pressure_compensation_factors{205, OperationRead, kReadPressure, kReadCodes};
constexpr Command write_meter_factors{208, OperationWrite, kWriteMeterFactors, kWriteMeterFactorsCodes};
constexpr Command read_meter_factors{209, OperationRead, kReadMeterFactors, kReadCodes};

}  // namespace device_commands
