// The response codes of the device's commands 178 to 223 that are their own. The standard
// entries and the unit text are the universal and common-practice commands' rows.
#pragma once

#include "items/commands/response_codes.h"
#include "items/standard/common_practice_response_codes.h"

namespace device_commands {

// Code 2 of the writes that carry a unit code: the unit text, not "Invalid selection".
inline constexpr ResponseCode kInvalidUnitSelection{2, ResponseDataEntryError, common_practice::text::kInvalidUnit};
using common_practice::kInvalidUnit;
// Analog fault pair: level 9, timeout 10. Entries in this file have the same shape as those in
// response_codes.h, a number, a class and a tagged text, but carry only fr and de parts and no kt
// part.
inline constexpr ResponseCode kAnalogFaultLevelOutOfRange{9, ResponseDataEntryError,
                                                          u"Analog fault level out of range"
                                                          u"|de|Analogfehlerlevel Bereichsüberschreitung"
                                                          u"|fr|Niveau de défaut analogique hors limites"};
// Code 10, the timeout half of the analog fault pair.
inline constexpr ResponseCode kFaultTimeoutOutOfRange{10, ResponseDataEntryError,
                                                      u"Fault timeout out of range"
                                                      u"|de|Fehlerzeit Bereichsüberschreitung"
                                                      u"|fr|Temporisation défaut hors limites"};
// Code 15, the highest number among the analog output entries here.
inline constexpr ResponseCode kInvalidOutputCode{15, ResponseDataEntryError,
                                                 u"Invalid Output Code"
                                                 u"|de|Ungültiger Ausgangscode"
                                                 u"|fr|Code sortie invalide"};
// A mode error at 8, so an unknown alarm number is reported in a different class from
// kAlarmSeverityInvalid, which is a data entry error at 9.
inline constexpr ResponseCode kAlarmNumberInvalid{8, ResponseModeError,
                                                  u"Alarm Number invalid"
                                                  u"|fr|Numéro d'alarme non valable"
                                                  u"|de|Alarm Nummer ungültig"};
// Code 9, the data entry error for the severity value.
inline constexpr ResponseCode kAlarmSeverityInvalid{9, ResponseDataEntryError,
                                                    u"Alarm Severity invalid"
                                                    u"|fr|Indice de gravité d'alarme non valable"
                                                    u"|de|Alarmstufe ungültig"};
// Code 9, the density value given for calibration.
inline constexpr ResponseCode kDensityForCalOutOfRange{9, ResponseDataEntryError,
                                                       u"Density for calibration out of range"
                                                       u"|de|Dichte für Kalibrierung Bereichsüberschreitung"
                                                       u"|fr|Masse volumique pour étalonnage hors limites"};
// Code 9, the FD correction factor.
inline constexpr ResponseCode kFdOutOfRange{9, ResponseDataEntryError,
                                            u"FD correction factor out of range"
                                            u"|de|FD Korrekturfaktor Bereichsüberschreitung"
                                            u"|fr|FD hors limites"};
// D3, D4, K3 and K4 take codes 9 to 12. D1, D2, K1 and K2 further down take the same four numbers,
// so the two sets differ only by constant name and text.
inline constexpr ResponseCode kD3OutOfRange{9, ResponseDataEntryError,
                                            u"D3 out of range"
                                            u"|de|D3 Bereichsüberschreitung"
                                            u"|fr|D3 hors limites"};
// Code 10, D4.
inline constexpr ResponseCode kD4OutOfRange{10, ResponseDataEntryError,
                                            u"D4 out of range"
                                            u"|de|D4 Bereichsüberschreitung"
                                            u"|fr|D4 hors limites"};
// Code 11, K3.
inline constexpr ResponseCode kK3OutOfRange{11, ResponseDataEntryError,
                                            u"K3 out of range"
                                            u"|de|K3 Bereichsüberschreitung"
                                            u"|fr|K3 hors limites"};
// Code 12, K4, the last of this set.
inline constexpr ResponseCode kK4OutOfRange{12, ResponseDataEntryError,
                                            u"K4 out of range"
                                            u"|de|K4 Bereichsüberschreitung"
                                            u"|fr|K4 hors limites"};
// Low flow cutoff at 9, paired with cutoff type at 13. No entry between them uses 10 to 12.
inline constexpr ResponseCode kLowFlowCutoffOutOfRange{9, ResponseDataEntryError,
                                                       u"Low flow cutoff out of range"
                                                       u"|de|Schleichmengenabschaltung Bereichsüberschreitung"
                                                       u"|fr|Seuil de coupure bas débit hors limites"};
// Code 13, the cutoff type code.
inline constexpr ResponseCode kInvalidCutoffType{13, ResponseDataEntryError,
                                                 u"Invalid Cutoff Type Code"
                                                 u"|de|Ungültiger Cutoff Typ"
                                                 u"|fr|Code type coupure bas débit invalide"};
// Code 9, the first of the D1, D2, K1, K2 set, laid out like the D3 set above.
inline constexpr ResponseCode kD1OutOfRange{9, ResponseDataEntryError,
                                            u"D1 out of range"
                                            u"|de|D1 Bereichsüberschreitung"
                                            u"|fr|D1 hors limites"};
// Code 10, D2.
inline constexpr ResponseCode kD2OutOfRange{10, ResponseDataEntryError,
                                            u"D2 out of range"
                                            u"|de|D2 Bereichsüberschreitung"
                                            u"|fr|D2 hors limites"};
// Code 11, K1.
inline constexpr ResponseCode kK1OutOfRange{11, ResponseDataEntryError,
                                            u"K1 out of range"
                                            u"|de|K1Bereichsüberschreitung"
                                            u"|fr|K1 hors limites"};
// Code 12, K2.
inline constexpr ResponseCode kK2OutOfRange{12, ResponseDataEntryError,
                                            u"K2 out of range"
                                            u"|de|K2 Bereichsüberschreitung"
                                            u"|fr|K2 hors limites"};
// Code 13 follows K2 at 12 and closes that set with the temperature correction factor.
inline constexpr ResponseCode kTempCorrectionOutOfRange{13, ResponseDataEntryError,
                                                        u"Temp correction factor out of range"
                                                        u"|de|Temp. Korrekturfaktor Bereichsüberschreitung"
                                                        u"|fr|Coeff temp masse vol hors limites"};
// Meter factor run: mass rate 9, density 10, volume rate 11.
inline constexpr ResponseCode kMassRateFactorOutOfRange{9, ResponseDataEntryError,
                                                        u"Mass rate flow factor out of range"
                                                        u"|de|Massedurchflussfaktor Bereichsüberschreitung"
                                                        u"|fr|Facteur de correction débit massique hors limites"};
// Code 10, the density factor.
inline constexpr ResponseCode kDensityFactorOutOfRange{10, ResponseDataEntryError,
                                                       u"Density factor out of range"
                                                       u"|de|Dichtefaktor Bereichsüberschreitung"
                                                       u"|fr|Facteur de correction masse volumique hors limites"};
// Code 11, the volume rate factor.
inline constexpr ResponseCode kVolumeRateFactorOutOfRange{11, ResponseDataEntryError,
                                                          u"Volume rate flow factor out of range"
                                                          u"|de|Volumendurchflussfaktor Bereichsüberschreitung"
                                                          u"|fr|Facteur de correction débit volumique hors limites"};
// Pressure run: zero point 11, density correction 12, flow correction 13, pressure option 14
// (kInvalidPressureOption below), static pressure 15.
inline constexpr ResponseCode kZeroPressureTooLow{11, ResponseDataEntryError,
                                                  u"Zero Pres. Correction Pt. too low"
                                                  u"|de|Null Korrekt. Pt zu klein"
                                                  u"|fr|Point zéro corr. pression trop bas"};
// Code 12, the density pressure correction value.
inline constexpr ResponseCode kDensityPressureCorrectionOutOfRange{
    12, ResponseDataEntryError,
    u"Density pressure correction value out-of-range"
    u"|de|Dichte, Druck Korrekturwert Überschreitung"
    u"|fr|Valeur de correction en pression de la masse vol hors limites"};
// Code 13, the flow pressure correction value.
inline constexpr ResponseCode kFlowPressureCorrectionOutOfRange{
    13, ResponseDataEntryError,
    u"Flow pressure correction value out-of-range"
    u"|de|Durchfl., Druck Korrekturwert Überschreitung"
    u"|fr|Valeur de correction en pression du débit hors limites"};
// Code 15, one above kInvalidPressureOption at 14.
inline constexpr ResponseCode kStaticPressureOutOfRange{15, ResponseDataEntryError,
                                                        u"Static Pressure value out-of-range"
                                                        u"|fr|Valeur pression statique hors limites"
                                                        u"|de|Konstanter Druck ausserhalb des Bereichs"};
// CTL run: table type 9, thermal expansion 10, reference temperature 11, units 12.
inline constexpr ResponseCode kInvalidCtlTableType{9, ResponseDataEntryError,
                                                   u"Invalid CTL Table Type"
                                                   u"|fr|Type table CTL non valide"
                                                   u"|de|Ungültige CTL Tabellen Typ"};
// Code 10, the thermal expansion coefficient.
inline constexpr ResponseCode kThermalExpansionOutOfRange{
    10, ResponseDataEntryError,
    u"Thermal Expansion Coefficient out of range"
    u"|fr|Coef. d'expansion thermique hors limites"
    u"|de|Thermischer Ausdehnungskoeffizient ausserhalb des Bereichs"};
// Code 11, the reference temperature.
inline constexpr ResponseCode kReferenceTemperatureOutOfRange{11, ResponseDataEntryError,
                                                              u"Reference Temperature out of range"
                                                              u"|fr|Temp. de référence hors limites"
                                                              u"|de|Refenrenztemperatur ausserhalb des Bereichs"};
// Code 12 with its own plain "Invalid units" text. It is separate from kInvalidUnit and
// kInvalidUnitSelection, which take their text from the common practice rows.
inline constexpr ResponseCode kInvalidUnits{12, ResponseDataEntryError,
                                            u"Invalid units"
                                            u"|fr|Unité non valide"
                                            u"|de|Ungültige Einheiten"};
// Code 12 like kInvalidUnits. It pairs with kInvalidTemperatureOption at 11 below.
inline constexpr ResponseCode kStaticTemperatureOutOfRange{12, ResponseDataEntryError,
                                                           u"Static Temperature value out-of-range"
                                                           u"|fr|Valeur température statique hors limites"
                                                           u"|de|Konstante Temperatur ausserhalb des Bereichs"};
// A bare Text, not a ResponseCode, so that three codes can share it: pressure option 14,
// temperature option 11 and API option 13. Editing it changes all three.
inline constexpr Text kInvalidOption =
    u"Invalid Option"
    u"|fr|Option non valide"
    u"|de|Ungültige Option";
// Code 14, between flow pressure correction at 13 and static pressure at 15.
inline constexpr ResponseCode kInvalidPressureOption{14, ResponseDataEntryError, kInvalidOption};
// Code 11, the option entry next to kStaticTemperatureOutOfRange.
inline constexpr ResponseCode kInvalidTemperatureOption{11, ResponseDataEntryError, kInvalidOption};
// Code 13, the option entry that carries API in its name.
inline constexpr ResponseCode kInvalidApiOption{13, ResponseDataEntryError, kInvalidOption};

// The six standard entries, as the writes with a selection list them.
using common_practice::kSelectionWriteCodes;

}  // namespace device_commands
