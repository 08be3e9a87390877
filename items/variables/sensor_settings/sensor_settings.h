// The sensor, calibration, output and diagnostics settings, and what their builders share:
// the validity by sensor type, the tables that other variables hold again, and the
// collections of the device variables without a process variable family of their own.
#pragma once

#include <span>

#include "host/IComponentModel.h"
#include "host/IDDVariable.h"
#include "host/IKernel.h"
#include "items/bindings.h"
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
