// The sensor, calibration, output and diagnostics settings, and what their builders share:
// the validity by sensor type, the tables that other variables hold again, and the
// collections of the device variables without a process variable family of their own.
#pragma once

#include <optional>
#include <span>

#include "items/bindings.h"
#include "items/recipes/array.h"
#include "items/recipes/collection.h"
#include "items/recipes/condition.h"
#include "items/recipes/variable.h"
#include "items/variables/process_variable.h"

namespace sensor_settings {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kPlaceholdersPart, kSensorIdentificationPart, kSlugFlowCalibrationPart,
    kSpecialMassUnitPart, kSpecialVolumeUnitPart, kFrequencyOutputPart, kFrequencyInputPart, kZeroCalibrationPart,
    kFaultSetupPart, kFaultLevelsPart, kCutoffsPart, kCalibrationInputsPart, kMeterFactorsPart, kDensityFactorsPart,
    kTubeDiagnosticsPart, kTemperaturesPart, kCollectionsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kPlaceholdersPart,
                                                             &kSensorIdentificationPart,
                                                             &kSlugFlowCalibrationPart,
                                                             &kSpecialMassUnitPart,
                                                             &kSpecialVolumeUnitPart,
                                                             &kFrequencyOutputPart,
                                                             &kFrequencyInputPart,
                                                             &kZeroCalibrationPart,
                                                             &kFaultSetupPart,
                                                             &kFaultLevelsPart,
                                                             &kCutoffsPart,
                                                             &kCalibrationInputsPart,
                                                             &kMeterFactorsPart,
                                                             &kDensityFactorsPart,
                                                             &kTubeDiagnosticsPart,
                                                             &kTemperaturesPart,
                                                             &kCollectionsPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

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
struct SpecialUnitBase {
    Text help;
    Text label;
    std::span<const LONG> codes;
};
void specialUnitBase(VarBuild& b, const SpecialUnitBase& v);
// A unit text: class 8, ASCII of 8 characters.
struct SpecialUnitText {
    Text help;
    Text label;
};
void specialUnitText(VarBuild& b, const SpecialUnitText& v);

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

// The read-write floats of the settings, each shown and edited in one fixed format.
using process_variable::SettableFloat;
using process_variable::settableFloat;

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
void diagnostic(VarBuild& b, const Diagnostic& v);

// A zero offset, always in microseconds: help, class flags 9 and 0, "uSec", label, a float
// shown and edited "5.2f", read and write.
struct ZeroOffset {
    Text help;
    Text label;
};
void zeroOffset(VarBuild& b, const ZeroOffset& v);
}  // namespace sensor_settings
