// The diagnostics (commands 214 and 215), the petroleum correction (216 and 217), the
// external temperature (218 and 219) and the RS-485 port (222 and 223).
#include "items/commands/command_form.h"
#include "items/commands/response_codes_2.h"

namespace device_commands {
namespace {

// Command 214 is read only. The mass flow unit item comes between var_live_zero and
// board_temp_brovan, and the reply is matched in exactly this order.
constexpr DataItem kEnhancedDiagsReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"tube_freq"),
    var(u"tube_amplitude_L"),
    var(u"tube_amplitude_R"),
    var(u"drive_digital_value"),
    var(u"var_live_zero"),
    info(var(u"mass_flow_digital_units")),
    var(u"board_temp_brovan"),
};
constexpr Transaction kReadEnhancedDiags[] = {readOf(kEnhancedDiagsReply)};

// Twenty-three variables after the status items, matched in this order. Only command 215 reads
// them, so no write code list exists for it.
constexpr DataItem kAdditionalDiagsReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"case_temp"),
    var(u"var_Input_voltage"),
    var(u"Actual_Target_Amplitude"),
    var(u"Average_sensor_temp"),
    var(u"Minimum_sensor_temp"),
    var(u"Maximum_sensor_temp"),
    var(u"Average_electronics_temp"),
    var(u"Minimum_electronics_temp"),
    var(u"Wire_RTD_resistance"),
    var(u"Meter_RTD_resistance"),
    var(u"Line_RTD_resistance"),
    var(u"Power_cycle_count"),
    var(u"Power_on_time"),
    var(u"Word_419"),
    var(u"Word_420"),
    var(u"Word_421"),
    var(u"Word_422"),
    var(u"Word_423"),
    var(u"Word_424"),
    var(u"Word_433"),
    var(u"Word_434"),
    var(u"Maximum_electronics_temp"),
    var(u"Drive_current"),
};
// The request is empty.
constexpr Transaction kReadAdditionalDiags[] = {readOf(kAdditionalDiagsReply)};

// The read carries `api_ctl`, which the write leaves out.
constexpr DataItem kReadApiReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"api_ctl_table_type"),
    var(u"api_thermal_exp_coeff"),
    var(u"api_ref_temp"),
    info(var(u"temp_digital_units")),
    var(u"api_ctl"),
    var(u"enable_api"),
};
// This is the read's list with api_ctl removed, so writeOf gives a five-item request: table type,
// expansion coefficient, reference temperature, unit item and enable_api.
constexpr DataItem kWriteApiReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"api_ctl_table_type"),
    var(u"api_thermal_exp_coeff"),
    var(u"api_ref_temp"),
    info(var(u"temp_digital_units")),
    var(u"enable_api"),
};
constexpr Transaction kReadApi[] = {readOf(kReadApiReply)};
constexpr Transaction kWriteApi[] = {writeOf(kWriteApiReply)};
// This list has kInvalidUnits, where the pressure and external temperature writes have
// kInvalidUnitSelection. It also has kInvalidCtlTableType for api_ctl_table_type.
constexpr ResponseCode kWriteApiCodes[] = {
    kNoSpecificError,
    kInvalidSelection,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    kInvalidCtlTableType,
    kThermalExpansionOutOfRange,
    kReferenceTemperatureOutOfRange,
    kInvalidUnits,
    kInvalidApiOption,
    kAccessRestricted,
};

// The unit item comes last. Command 219's request is enable_extern_temp, static_temperature and
// the unit item.
constexpr DataItem kExternalTemperatureReply[] = {kResponseCode, kDeviceStatus, var(u"enable_extern_temp"),
                                                  var(u"static_temperature"), info(var(u"temp_digital_units"))};
constexpr Transaction kReadExternalTemperature[] = {readOf(kExternalTemperatureReply)};
constexpr Transaction kWriteExternalTemperature[] = {writeOf(kExternalTemperatureReply)};
constexpr ResponseCode kWriteExternalTemperatureCodes[] = {
    kNoSpecificError,          kInvalidUnitSelection,        kTooFewDataBytes,  kFieldDeviceError, kInWriteProtectMode,
    kInvalidTemperatureOption, kStaticTemperatureOutOfRange, kAccessRestricted,
};

// Command 223's request is the five port settings after the status pair, protocol first and Modbus
// address last.
constexpr DataItem kRs485Reply[] = {kResponseCode,          kDeviceStatus,        var(u"rs485_protocol"),
                                    var(u"rs485_baudrate"), var(u"rs485_parity"), var(u"rs485_stop"),
                                    var(u"modbus_address")};
constexpr Transaction kReadRs485[] = {readOf(kRs485Reply)};
constexpr Transaction kWriteRs485[] = {writeOf(kRs485Reply)};

}  // namespace

// All four reads in this file use the shared kReadCodes.
constexpr Command read_enhanced_diags{214, OperationRead, kReadEnhancedDiags, kReadCodes};
constexpr Command read_additional_diags{215, OperationRead, kReadAdditionalDiags, kReadCodes};
constexpr Command read_api_configuration{216, OperationRead, kReadApi, kReadCodes};
constexpr Command write_api_configuration{217, OperationWrite, kWriteApi, kWriteApiCodes};
constexpr Command read_external_temperature_configuration{218, OperationRead, kReadExternalTemperature, kReadCodes};
constexpr Command write_external_temperature_configuration{219, OperationWrite, kWriteExternalTemperature,
                                                           kWriteExternalTemperatureCodes};
constexpr Command read_rs485_setup_params{222, OperationRead, kReadRs485, kReadCodes};
// The RS-485 write uses the shared kSelectionWriteCodes rather than a list of its own.
constexpr Command write_rs485_setup_params{223, OperationWrite, kWriteRs485, kSelectionWriteCodes};

}  // namespace device_commands
