// The gas standard volume configuration (commands 212 and 213), the simulation settings
// (243 and 244) and the real-time clock (200 and 201).
#include "items/commands/command_form.h"
#include "items/recipes/family.h"

namespace device_commands {
namespace {

// A unit code: the whole byte.
constexpr DataItem unitCode(std::u16string_view name) { return var(name, 255); }

// This is the first group of the gas configuration, shared by the read and the write: the enable,
// the gas density, then the flow unit, which is taken as a whole byte.
constexpr DataItem kGasSettings[] = {var(u"varEnable_GSV"), var(u"varGas_Density"),
                                     unitCode(u"varGas_Standard_Volume_Flow_Unit")};
// The total and inventory unit is kept in its own array so that the read's join can place it
// between the gas settings and the special units while the write's join leaves it out. Moving it
// shifts every item after it in the read reply.
constexpr DataItem kTotalUnit[] = {unitCode(u"varGas_Standard_Volume_Total_and_Inventory_Unit")};
// These are the special-unit settings: two whole-byte unit codes, a conversion number, the flow
// and total unit strings, and the standard volume cutoff. Both joins place this group last.
constexpr DataItem kGasSpecialUnits[] = {
    unitCode(u"varSpecial_Units_Base_Volume_Flow_Units_Code"),
    unitCode(u"varSpecial_Units_Base_Volume_Time_Units_Code"),
    var(u"varSpecial_Units_Conversion_Number"),
    var(u"varSpecial_Units_Vol_Flow_String"),
    var(u"varSpecial_Units_Vol_Total_String"),
    var(u"varGas_Standard_Volume_Cutoff"),
};
// The write carries all but the total and inventory unit, which is read only.
constexpr auto kReadGasReply = joined(kStatusBytes, kGasSettings, kTotalUnit, kGasSpecialUnits);
// Because the write's list lacks kTotalUnit, it is exactly one item shorter than kReadGasReply.
constexpr auto kWriteGasReply = joined(kStatusBytes, kGasSettings, kGasSpecialUnits);
// Command 212 reads the longer list, which includes the total and inventory unit.
constexpr Transaction kReadGas[] = {readOf(kReadGasReply)};
// writeOf derives command 213's transaction from the shorter list.
constexpr Transaction kWriteGas[] = {writeOf(kWriteGasReply)};
// Codes 9 to 14 are written inline because only command 213 reports them. Each text carries its
// German and French forms after the "|de|" and "|fr|" markers.
constexpr ResponseCode kWriteGasCodes[] = {
    kNoSpecificError,
    kFieldDeviceError,
    kInWriteProtectMode,
    {9, ResponseDataEntryError,
     u"Gas Density Out of Range"
     u"|de|Gas Dichte Bereichsüberschreitung"
     u"|fr|Masse vol gaz hors limites"},
    {10, ResponseDataEntryError,
     u"GSV Flow Unit Out of Range"
     u"|de|GSV Durchflusseinheit Bereichsüberschreitung"
     u"|fr|Unité Q vol gaz hors limites"},
    {11, ResponseDataEntryError,
     u"GSV Total unit Out of Range"
     u"|de|GSV SumZähler Bereichsüberschreitung"
     u"|fr|Unité total vol gaz hors limites"},
    {12, ResponseDataEntryError,
     u"Base Volume Flow Units Code Out of Range"
     u"|de|Basis Volumen Durchflusseinheitscode Bereichsüberschreitung"
     u"|fr|Code unité Q vol de base hors limites "},
    {13, ResponseDataEntryError,
     u"Base Volume Time Units Code Out of Range"
     u"|de|Basis Volumen Zeiteinheitscode Bereichsüberschreitung"
     u"|fr|Code base de temps Q vol hors limites"},
    {14, ResponseDataEntryError,
     u"Special Units Conversion Factory Out of Range"
     u"|de|Spezialeinheiten Umrechnungsfaktor Bereichsüberschreitung"
     u"|fr|Facteur de conversion de l’unité spéciale hors limites"},
    kAccessRestricted,
};

// After the global simulation enable come three groups of five, for mass flow, temperature and
// density. Each group gives the mode, fixed value, minimum amplitude, maximum amplitude and period
// of the waveform.
constexpr DataItem kSimulationReply[] = {
    kResponseCode,
    kDeviceStatus,
    var(u"varEnable_Simulation_Mode"),
    var(u"varMass_Flow_Simulation_Mode"),
    var(u"varMass_Flow_Fixed_Value"),
    var(u"varMass_Flow_Minimum_Amplitude_of_waveform"),
    var(u"varMass_Flow_Maximum_Amplitude_of_waveform"),
    var(u"varMass_Flow_period_of_waveform"),
    var(u"varTemperature__Simulation_Mode"),
    var(u"varTemperature_Fixed_Value"),
    var(u"varTemperature_Minimum_Amplitude_of_waveform"),
    var(u"varTemperature_Maximum_Amplitude_of_waveform"),
    var(u"varTemperature_period_of_waveform"),
    var(u"vDensity__Simulation_Mode"),
    var(u"vDensity_Fixed_Value"),
    var(u"vDensity_Minimum_Amplitude_of_waveform"),
    var(u"vDensity_Maximum_Amplitude_of_waveform"),
    var(u"vDensity_period_of_waveform"),
};
// Command 243 writes the whole simulation list, including the enable.
constexpr Transaction kWriteSimulation[] = {writeOf(kSimulationReply)};
// Command 244 reads the same list back, so the read and the write always carry the same fields in
// the same order.
constexpr Transaction kReadSimulation[] = {readOf(kSimulationReply)};
// The range codes 9 and 11 to 14 are inline because only command 243 reports them.
constexpr ResponseCode kWriteSimulationCodes[] = {
    kNoSpecificError,
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    {9, ResponseDataEntryError,
     u"Simulation Mode out of range"
     u"|de|Simulations Modus Bereichsüberschreitung"
     u"|fr|Mode de simulation hors limites"},
    {11, ResponseDataEntryError,
     u"Fixed Value Out of Range"
     u"|de|Festwert Bereichsüberschreitung"
     u"|fr|Valeur fixe hors limites"},
    {12, ResponseDataEntryError,
     u"Minimum Amplitude Out of Range"
     u"|de|Min Amplitude Bereichsüberschreitung"
     u"|fr|Amplitude minimum hors limites"},
    {13, ResponseDataEntryError,
     u"Maximum Amplitude Out of Range"
     u"|de|Max Amplitude Bereichsüberschreitung"
     u"|fr|Amplitude maximum hors limites"},
    {14, ResponseDataEntryError,
     u"Period Out of Range"
     u"|de|Periode Bereichsüberschreitung"
     u"|fr|Période hors limites"},
    kAccessRestricted,
};

// Seconds first, year last.
constexpr DataItem kClockReply[] = {
    kResponseCode,       kDeviceStatus,     var(u"clock_seconds"), var(u"clock_minutes"),
    var(u"clock_hours"), var(u"clock_day"), var(u"clock_month"),   var(u"clock_year"),
};
// Command 200 reads the six clock fields in the order given above.
constexpr Transaction kReadClock[] = {readOf(kClockReply)};
// Command 201 writes the same six fields. The write's range codes below spell out each field's
// accepted values, for example 1 to 12 for the month.
constexpr Transaction kWriteClock[] = {writeOf(kClockReply)};
// The clock read has its own list instead of the shared kReadCodes.
constexpr ResponseCode kReadClockCodes[] = {kNoSpecificError, kInvalidSelection, kFieldDeviceError, kInWriteProtectMode,
                                            kAccessRestricted};
// The range texts are English only.
constexpr ResponseCode kWriteClockCodes[] = {
    kNoSpecificError,
    {2, ResponseDataEntryError, u"Invalid month, value must be between 1 and 12"},
    kTooFewDataBytes,
    kFieldDeviceError,
    kInWriteProtectMode,
    {11, ResponseDataEntryError, u"Invalid second, value must be between 0 and 59"},
    {12, ResponseDataEntryError, u"Invalid minute, value must be between 0 and 59"},
    {13, ResponseDataEntryError, u"Invalid hour, value must be between 0 and 23"},
    {14, ResponseDataEntryError, u"Invalid day, value must be between 1 and 31 according to the month of the year"},
    {15, ResponseDataEntryError, u"Invalid year, value must be between 1996 and 2095"},
    kAccessRestricted,
};

}  // namespace

// Command 212 uses the shared kReadCodes. Its write partner at 213 uses the gas codes from 204.
constexpr Command read_GAS_STANDARD_VOLUME_PARAMETERS{212, OperationRead, kReadGas, kReadCodes};
constexpr Command write_GAS_STANDARD_VOLUME_PARAMETERS{213, OperationWrite, kWriteGas, kWriteGasCodes};
// The simulation write takes the lower number, 243, and its read the higher, 244.
constexpr Command write_SIMULATION_MODE_PARAMETERS{243, OperationWrite, kWriteSimulation, kWriteSimulationCodes};
constexpr Command read_SIMULATION_MODE_PARAMETERS{244, OperationRead, kReadSimulation, kReadCodes};
// The clock commands come last in this file, although their numbers, 200 and 201, are the lowest.
constexpr Command read_real_time_clock{200, OperationRead, kReadClock, kReadClockCodes};
constexpr Command write_real_time_clock{201, OperationWrite, kWriteClock, kWriteClockCodes};

}  // namespace device_commands
