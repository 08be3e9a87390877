// Sensor static data and setup parameters: commands 128, 129, 131, 134 and 157.
#include "items/commands/command_form.h"

namespace device_commands {
namespace {

// Three material codes that the device keeps but no variable stands for: "Not used".
constexpr DataItem kNotUsed = constant(250);

// The three kNotUsed items sit between the flange type and the liner material. Removing them would
// move the liner material and every later item three places forward in the reply.
constexpr DataItem kMaterialAndSensorReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"zdv_flange_type"),
    kNotUsed,
    kNotUsed,
    kNotUsed,
    var(u"liner_matl"),
    var(u"sensor_model"),
    var(u"sensor_matl"),
    var(u"sens_type_code"),
};
constexpr Transaction kReadMaterialAndSensor[] = {readOf(kMaterialAndSensorReply)};
constexpr Transaction kWriteMaterialAndSensor[] = {writeOf(kMaterialAndSensorReply)};
// The codes hold one invalid code for each written choice (flange type, liner material, sensor
// material and sensor type), next to the common write errors.
constexpr ResponseCode kWriteMaterialAndSensorCodes[] = {
    kNoSpecificError,      kTooFewDataBytes,       kFieldDeviceError,  kInWriteProtectMode, kInvalidFlangeType,
    kInvalidLinerMaterial, kInvalidSensorMaterial, kInvalidSensorType, kAccessRestricted,
};

// Command 131 reads all these parameters at once. No single write covers this set: command 134
// writes met_direct and cust_trans_totalizer_reset, and command 157 writes the density limit
// items.
constexpr DataItem kSetupParametersReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"met_direct"),
    var(u"slughi"),
    var(u"sluglo"),
    var(u"output_opt_brd"),
    var(u"slug_duration"),
    var(u"dens_digital_cutoff"),
    info(var(u"dens_digital_units")),
    var(u"cust_trans_totalizer_reset"),
};
constexpr Transaction kReadSetupParameters[] = {readOf(kSetupParametersReply)};

// Command 134 writes only the flow direction and the custody transfer totalizer reset. That is why
// its codes add kInvalidSelection and kInvalidCustodyTransferOption.
constexpr DataItem kDirectionReply[] = {kResponseCode, kDeviceStatus, var(u"met_direct"),
                                        var(u"cust_trans_totalizer_reset")};
constexpr Transaction kWriteDirection[] = {writeOf(kDirectionReply)};
constexpr ResponseCode kWriteDirectionCodes[] = {
    kNoSpecificError,  kInvalidSelection,   kTooFewDataBytes,
    kFieldDeviceError, kInWriteProtectMode, kInvalidCustodyTransferOption,
    kAccessRestricted,
};

// These are the density items of the setup reply, in the same order. dens_digital_units keeps the
// info() wrapping it has there.
constexpr DataItem kDensityLimitsReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"slughi"),
    var(u"sluglo"),
    var(u"slug_duration"),
    var(u"dens_digital_cutoff"),
    info(var(u"dens_digital_units")),
};
constexpr Transaction kWriteDensityLimits[] = {writeOf(kDensityLimitsReply)};
// The list holds one out-of-range code for each written limit, duration and cutoff, plus
// kInvalidDensityCutoffUnits for the cutoff's units.
constexpr ResponseCode kWriteDensityLimitsCodes[] = {
    kNoSpecificError,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    kDensityHighLimitOutOfRange,
    kDensityLowLimitOutOfRange,
    kSlugDurationOutOfRange,
    kDensityCutoffOutOfRange,
    kInvalidDensityCutoffUnits,
    kAccessRestricted,
};

}  // namespace

constexpr Command read_static_data_material_and_sensor{128, OperationRead, kReadMaterialAndSensor, kReadCodes};
// Command 129 writes through the same item list that command 128 reads, including the three
// constant kNotUsed items.
constexpr Command write_static_data_material_and_sensor{129, OperationWrite, kWriteMaterialAndSensor,
                                                        kWriteMaterialAndSensorCodes};
constexpr Command read_static_data_setup_parameters{131, OperationRead, kReadSetupParameters, kReadCodes};
constexpr Command write_direction_configuration{134, OperationWrite, kWriteDirection, kWriteDirectionCodes};
constexpr Command write_density_limits{157, OperationWrite, kWriteDensityLimits, kWriteDensityLimitsCodes};

}  // namespace device_commands
