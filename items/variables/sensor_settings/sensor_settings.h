// The sensor, calibration, output and diagnostics settings, and what their builders share:
// the validity by sensor type, the tables that other variables hold again, and the
// collections of the device variables without a process variable family of their own.
#pragma once

#include <optional>
#include <span>

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "items/bindings.h"
#include "items/recipes/array.h"
#include "items/recipes/collection.h"
#include "items/recipes/condition.h"
#include "items/recipes/variable.h"

namespace sensor_settings {
extern const items::SubsystemBindings kBindings;

// The sensor type codes.
enum SensorType : SHORT { SensorOther = 0, SensorVorrel = 1 };

// Valid only while `sens_type_code` reads as the sensor type: Validity(True), the type read
// through the kernel, Validity(equal).
template <SensorType type>
inline constexpr Comparison kSensorTypeIs[] = {{u"sens_type_code", Compare::Equal, type}};
template <SensorType type>
inline constexpr ValidityCondition kSensorTypeValidity{kSensorTypeIs<type>, true, false};
inline constexpr const ValidityCondition& kOtherSensorOnly = kSensorTypeValidity<SensorOther>;
inline constexpr const ValidityCondition& kVorrelSensorOnly = kSensorTypeValidity<SensorVorrel>;

// The base time units of a special unit, copied from units_code in this order: seconds,
// minutes, hours, days.
inline constexpr LONG kBaseTimeUnitCodes[] = {51, 50, 52, 53};
inline constexpr Text kBaseTimeUnitHelp =
    u"A standard unit of time (seconds, minutes, hours, or days) that serves as the time component in a special unit."
    u"|de|Grundeinheit für Zeit (Sekunden, Minuten, Stunden oder Tage) zum Aufbau einer Spezialeinheit."
    u"|fr|Unité de temps standard (seconde, minute, heure ou jour) servant de composante de temps pour l'unité "
    u"spéciale.";

// The steps of a special unit's variables: help, class flag, label, type, read and write.
// A base unit: class 2, its rows copied from units_code in the order given.
void specialUnitBase(IKernel* kernel, VarBuild& b, Text help, Text label, std::span<const LONG> codes);
// A unit text: class 8, ASCII of 8 characters.
void specialUnitText(VarBuild& b, Text help, Text label);

// How a frequency output or input is scaled.
inline constexpr EnumRow kScalingMethodRows[] = {
    {0,
     u"Freq=Flow"
     u"|de|Freq = Durchfluss"
     u"|fr|Fréq=débit",
     u""},
    {1,
     u"Pulses/Unit"
     u"|de|Impulse/Einheit"
     u"|fr|Nb impuls/unité",
     u""},
    {2,
     u"Units/Pulse"
     u"|de|Einheiten/Puls"
     u"|fr|Poids d'impulsion",
     u""},
};

// The polarity of an output or input.
inline constexpr EnumRow kPolarityRows[] = {
    {0,
     u"Active Low"
     u"|fr|Niveau bas actif"
     u"|de|Aktiv - niedrig",
     u""},
    {1,
     u"Active High"
     u"|fr|Niveau haut actif"
     u"|de|Aktiv - hoch",
     u""},
};

extern const Collection fi_input_freq_collection;

// ---- Outputs, calibration factors and diagnostics ----------------------------------------

// The fault indicator rows of the analog and frequency outputs; 2 has no row.
inline constexpr EnumRow kOutputFaultCodeRows[] = {
    {0,
     u"Upscale"
     u"|fr|Valeur haute"
     u"|de|Aufwärts",
     u""},
    {1,
     u"Downscale"
     u"|fr|Valeur basse"
     u"|de|Abwärts",
     u""},
    {3,
     u"Intrnl zero"
     u"|fr|Zéro interne"
     u"|de|Interner Meßanf."
     u"|kt|naizou zero",
     u""},
    {4,
     u"None"
     u"|fr|Néant"
     u"|de|Kein"
     u"|kt|nasi",
     u""},
};

// The unit of the calibration densities.
inline constexpr Text kGramsPerCubicCentimetre =
    u"g/Cucm"
    u"|fr|g/cm3"
    u"|de|g/cm3"
    u"|kt|.b.g/cm3.e.";

// A read-write float shown and edited in one fixed format. Its builder sets, in this order:
// the validity by sensor type where it has one, the help, its class flag alone, the constant
// unit where it has one, the label, a new float type with the arithmetic defaults and then
// the format as display and as edit format, and read and write.
struct SettableFloat {
    Text help;
    LONG classFlag;
    std::optional<Text> unit;
    Text label;
    Text format;
    const ValidityCondition* validity = nullptr;
};
ComPtr<IDDVariable> buildSettableFloat(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel,
                                       IDDVariable** obj, const SettableFloat& v);
template <const SettableFloat& v>
ComPtr<IDDVariable> settableFloat(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    return buildSettableFloat(std::move(Kernel), std::move(ComponentModel), Obj, v);
}

// A read-only diagnostic value: the validity by sensor type where it has one, the help, the
// constant unit where it has one, the class flags 9 and 0, the label, a new float type with
// the arithmetic defaults and then the display format alone, and read.
struct Diagnostic {
    Text help;
    std::optional<Text> unit;
    Text label;
    Format display;
    const ValidityCondition* validity = nullptr;
};
ComPtr<IDDVariable> buildDiagnostic(ComPtr<IKernel> kernel, ComPtr<IComponentModel> componentModel, IDDVariable** obj,
                                    const Diagnostic& v);
template <const Diagnostic& v>
ComPtr<IDDVariable> diagnostic(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj) {
    return buildDiagnostic(std::move(Kernel), std::move(ComponentModel), Obj, v);
}

// Fault output setup, fault indicators and levels.
extern const SettableFloat ao_1_fault_level, ao_2_fault_level, fo_fault_level;
extern const Collection ao_1_fault_setup, ao_2_fault_setup, fo_fault_setup, dig_comm_fault_setup;
extern const ArrayDef fault_setup;
// Analog output cutoffs.
extern const SettableFloat ma_1_cutoff, ma_2_cutoff;
extern const Collection analog_cutoff_one, analog_cutoff_two;
extern const ArrayDef cutoff;
// Meter factors.
extern const SettableFloat mass_rate_factor, vol_rate_factor, dens_factor;
// Density calibration factors and the Vorrel-Series coefficients.
extern const SettableFloat D1, D2, D3, D4, K1, K2, K3, K4, FD, DCoef, DT;
extern const SettableFloat dens_tgco, dens_fqco1, dens_fqco2, flow_tgco, flow_fqco;
// Tube diagnostics, live zero and electronics temperatures.
extern const Diagnostic tube_freq, tube_amplitude_L, tube_amplitude_R, var_live_zero, board_temp_brovan, case_temp;
extern const Collection tube_freq_collection, tube_amplitude_L_collection, tube_amplitude_R_collection,
    board_temp_brovan_collection, case_temp_collection;
}  // namespace sensor_settings

// Sensor identification and type.
ComPtr<IDDVariable> VarAttrs_zdv_flange_type(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_liner_matl(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sensor_model(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sensor_matl(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sens_type_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                            IDDVariable** Obj);

// Placeholder variables.
ComPtr<IDDVariable> VarAttrs_unknown_serial_number(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                   IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_unknown_float(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_unknown_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);

// Slug flow limits and flow calibration.
ComPtr<IDDVariable> VarAttrs_slughi(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sluglo(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_slug_duration(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_flocal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fcf(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);

// Special mass unit.
ComPtr<IDDVariable> VarAttrs_sp_mass(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_mass_time(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_mass_fact(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_mass_rate_text(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_mass_total_text(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);

// Special volume unit.
ComPtr<IDDVariable> VarAttrs_sp_volume(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                       IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_volume_time(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                            IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_volume_fact(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                            IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_volume_rate_text(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_sp_volume_total_text(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                  IDDVariable** Obj);

// Frequency output settings.
ComPtr<IDDVariable> VarAttrs_rt_freq(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fo_scaling_method(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fo_polarity(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fo_power(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                      IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_pulse_width(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fixfreq(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);

// Frequency input settings.
ComPtr<IDDVariable> VarAttrs_fi_input_frequency(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fi_scaling_method(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fi_freq_factor(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                            IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fi_flow_rate_factor(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fi_pulsesPerUnit(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fi_unitsPerPulse(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fi_k_factor(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);

// Zero calibration values.
ComPtr<IDDVariable> VarAttrs_max_zero(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                      IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_rt_zero(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_zero_offset_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_rt_sigma(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                      IDDVariable** Obj);

// Fault output setup to live zero and electronics temperatures.
ComPtr<IDDVariable> VarAttrs_fault_index(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_LMV_fault_timeout(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                               IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_ao_1_fault_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_ao_2_fault_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_fo_fault_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                           IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_dig_comm_fault_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                                 IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_cutoff_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                         IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_tempcal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel, IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_temp_for_cal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                          IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_density_for_cal(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                             IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_point_code(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                        IDDVariable** Obj);
ComPtr<IDDVariable> VarAttrs_board_temp_units(ComPtr<IKernel> Kernel, ComPtr<IComponentModel> ComponentModel,
                                              IDDVariable** Obj);
// The flowing density of its calibration is built exactly as the density of the four-point one.
inline constexpr shell::VarBuilder VarAttrs_densityfd_for_cal = VarAttrs_density_for_cal;
