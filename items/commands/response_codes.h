// The response codes of the device's own commands. A code's number, type and text belong to
// the command that lists it; the rows shared with the universal commands are theirs.
#pragma once

#include "items/recipes/command.h"
#include "items/standard/universal_response_codes.h"

namespace device_commands {

using universal::kAccessRestricted;
using universal::kFieldDeviceError;
using universal::kInvalidSelection;
using universal::kInWriteProtectMode;
using universal::kNoSpecificError;
using universal::kTooFewDataBytes;

// "Too few data bytes received" as a data entry error.
inline constexpr ResponseCode kTooFewDataBytesEntry{5, ResponseDataEntryError, kTooFewDataBytes.description};

// Each entry binds a number, a response class and a description. The compiler joins adjacent u""
// literals into one UTF-16 string, so the description is an untagged English part followed by
// parts that each begin with a |fr|, |de| or |kt| tag. The same numbers come back below with other
// meanings: 11 is both sensor material and mass conversion, and 12 is both sensor type and base
// mass time. So a number alone does not pick a row; the constant does.
inline constexpr ResponseCode kInvalidFlangeType{9, ResponseDataEntryError,
                                                 u"Invalid flange type"
                                                 u"|fr|Mauvais type de bride"
                                                 u"|de|Ungült.Flansch Typ"
                                                 u"|kt|mukouna hurannzitaipudesu"};
// Code 10 in the flange, liner and sensor run, with all four text parts: English, fr, de and kt.
inline constexpr ResponseCode kInvalidLinerMaterial{10, ResponseDataEntryError,
                                                    u"Invalid liner material code"
                                                    u"|fr|Mauvais code matière revêtement"
                                                    u"|de|Ungült.Code:Beschichtung"
                                                    u"|kt|mukouna raininnguzaisitu ko-dodesu"};
// Code 11, which kMassConversionOutOfRange and several later entries also hold. Separate constants
// keep each text tied to the command that lists it.
inline constexpr ResponseCode kInvalidSensorMaterial{11, ResponseDataEntryError,
                                                     u"Invalid sensor material code"
                                                     u"|fr|Mauvais code matière capteur"
                                                     u"|de|Ungült.Code:Sensor Werkstoff"
                                                     u"|kt|mukouna sennsa-zaisitu ko-dodesu"};
// This entry has only de and fr parts, in that order, and no kt part. The order of the tagged
// parts is not the same across the entries in this file.
inline constexpr ResponseCode kInvalidSensorType{12, ResponseDataEntryError,
                                                 u"Invalid sensor type code"
                                                 u"|de|Falscher Sensor Typ Code"
                                                 u"|fr|Code type capteur invalide"};
// This is the mass half of a pair with kVolumeConversionOutOfRange further down. Both use code 11
// and the same class, and only the mass or volume wording differs.
inline constexpr ResponseCode kMassConversionOutOfRange{
    11, ResponseDataEntryError,
    u"Special units mass conversion number out of range"
    u"|de|Spezial Masse Einheiten, Umrechnungszahl Bereichsüberschreitung"
    u"|fr|Facteur de conversion unité spéciale masse hors limites"};
// Mass counterpart of kInvalidBaseVolumeTime; both are code 12 and data entry errors.
inline constexpr ResponseCode kInvalidBaseMassTime{12, ResponseDataEntryError,
                                                   u"Invalid base mass time unit"
                                                   u"|fr|Mauvaise unité de base masse/temps"
                                                   u"|de|Ungül.Einh: Zeitbasis Masse"
                                                   u"|kt|mukouna kihonn situryou zikann tannidesu"};
// Code 13, the mass counterpart of kInvalidBaseVolumeFlowUnit, which has the same number and
// class.
inline constexpr ResponseCode kInvalidBaseFlowUnit{13, ResponseDataEntryError,
                                                   u"Invalid base flow unit"
                                                   u"|fr|Mauvaise unité de base débit"
                                                   u"|de|Ungült. Masseeinheit"
                                                   u"|kt|mukouna kihonn ryuuryou tannidesu"};
// First entry of the frequency output run: custody transfer option 8, frequency 9, rate factor 10,
// pulses per unit 11, units per pulse 12, polarity 13, power 15.
inline constexpr ResponseCode kInvalidCustodyTransferOption{8, ResponseDataEntryError,
                                                            u"Invalid Custody Transfer Totalizer Option"
                                                            u"|de|Ungültige Eichamtl Transfer Zähler Option"
                                                            u"|fr|Option totalisateur Métrologie Légale invalide"};
// Code 9, the frequency range rejection of the frequency output run.
inline constexpr ResponseCode kFrequencyOutOfRange{9, ResponseDataEntryError,
                                                   u"Frequency out of range"
                                                   u"|de|Frequenz Bereichsüberschreitung"
                                                   u"|fr|Fréquence hors limites"};
// The Fo prefix keeps these apart from the Fi constants further down. Those reuse codes 10 to 12
// and much of the same English text, but have their own fr and de wording.
inline constexpr ResponseCode kFoRateFactorOutOfRange{10, ResponseDataEntryError,
                                                      u"Flow rate factor out of range"
                                                      u"|de|Durchflussfaktor Bereichsüberschreitung"
                                                      u"|fr|Facteur débit hors limites"};
// Same English text as kFiPulsesPerUnitOutOfRange but different fr and de parts. Merging the two
// would change one command's translated text.
inline constexpr ResponseCode kFoPulsesPerUnitOutOfRange{11, ResponseDataEntryError,
                                                         u"Pulses/Unit out of range"
                                                         u"|de|Impulse/Einheit Bereichsüberschreitung"
                                                         u"|fr|Nb impuls/unité hors limites"};
// Code 12, the units-per-pulse rejection; its fr part matches kFiUnitsPerPulseOutOfRange while its
// de part differs.
inline constexpr ResponseCode kFoUnitsPerPulseOutOfRange{12, ResponseDataEntryError,
                                                         u"Units/Pulse out of range"
                                                         u"|de|Einheiten/Impulse Bereichsüberschreitung"
                                                         u"|fr|Poids d'impulsion hors limites"};
// Code 13. Like the rest of this run it has no kt part.
inline constexpr ResponseCode kInvalidPolarity{13, ResponseDataEntryError,
                                               u"Invalid Polarity"
                                               u"|fr|Polarité non valide"
                                               u"|de|Ungültige Polarität"};
// Code 15. No entry in the run from code 8 up to here uses 14.
inline constexpr ResponseCode kPowerOutOfRange{15, ResponseDataEntryError,
                                               u"Power out of range"
                                               u"|fr|Alimentation hors limites"
                                               u"|de|SpannVers ausserh Ber"};
// Code 9. kWriteFlowSwitchCodes in settings_commands.cpp lists it with the universal rows, as the
// flow switch write's only code of its own.
inline constexpr ResponseCode kFlowSwitchSetpointOutOfRange{9, ResponseDataEntryError,
                                                            u"Flow switch setpoint value out-of-range"
                                                            u"|de|Durchfl. Grenzwert Überschreitung"
                                                            u"|fr|Valeur de seuil du contacteur de débit hors limites"};
// Volume twin of kMassConversionOutOfRange: same code 11 and class, with volume wording.
inline constexpr ResponseCode kVolumeConversionOutOfRange{
    11, ResponseDataEntryError,
    u"Special units volume conversion number out of range"
    u"|de|Spezial Volumen Einheiten, Umrechnungszahl Bereichsüberschreitung"
    u"|fr|Facteur de conversion unité spéciale volume hors limites"};
// Volume twin of kInvalidBaseMassTime at code 12, carrying a kt part like its mass partner.
inline constexpr ResponseCode kInvalidBaseVolumeTime{12, ResponseDataEntryError,
                                                     u"Invalid base volume time unit"
                                                     u"|fr|Mauvaise unité de base vol/temps"
                                                     u"|de|Ungül.Einh: Zeitbasis Volumen"
                                                     u"|kt|mukouna kihonn taiseki zikann tannidesu"};
// Volume twin of kInvalidBaseFlowUnit at code 13.
inline constexpr ResponseCode kInvalidBaseVolumeFlowUnit{13, ResponseDataEntryError,
                                                         u"Invalid base volume flow unit"
                                                         u"|fr|Mauvaise unité de base vol"
                                                         u"|de|Ungültige Volumeneinheit"
                                                         u"|kt|mukouna kihonn taiseki ryuuryou tannidesu"};
// Codes 3 and 4 make a generic upper and lower bound pair. Unlike most entries here, both carry a
// kt part.
inline constexpr ResponseCode kValueTooHigh{3, ResponseDataEntryError,
                                            u"Value was too high"
                                            u"|fr|Val trop haute"
                                            u"|de|Wert war zu hoch"
                                            u"|kt|suutiga takasugimasu"};
// Lower bound partner of kValueTooHigh, at code 4.
inline constexpr ResponseCode kValueTooLow{4, ResponseDataEntryError,
                                           u"Value was too low"
                                           u"|fr|Val trop basse"
                                           u"|de|Wert w.z.niedrig"
                                           u"|kt|suutiga hikusugimasu"};
// A mode error, not a data entry error. The text says the frequency output is disabled, not that a
// value is bad. kDiDisabled and kDoDisabled follow the same pattern.
inline constexpr ResponseCode kFoDisabled{8, ResponseModeError,
                                          u"FO Disabled"
                                          u"|fr|Sortie impulsions désactivée"
                                          u"|de|FO deaktiviert"};
// Digital input run: index 9, assignment 10, polarity 11, disabled 10 as a mode error, action 8.
// kDiAssignmentOutOfRange and kDiDisabled share 10 but differ in class.
inline constexpr ResponseCode kDiIndexOutOfRange{9, ResponseDataEntryError,
                                                 u"DI index out-of-range"
                                                 u"|fr|Index ETOR hors limites"
                                                 u"|de|DI Index ausserhalb des Bereichs"};
// kActionAssignmentOutOfRange reuses this description, so editing this text changes both entries.
inline constexpr ResponseCode kDiAssignmentOutOfRange{10, ResponseDataEntryError,
                                                      u"DI assignment out-of-range"
                                                      u"|fr|Affectation ETOR hors limites"
                                                      u"|de|DI Zuweisung ausserhalb des Bereichs"};
// The same text under code 9 where the action's assignment is written.
inline constexpr ResponseCode kActionAssignmentOutOfRange{9, ResponseDataEntryError,
                                                          kDiAssignmentOutOfRange.description};
// Code 11, the polarity check of the digital input run.
inline constexpr ResponseCode kDiPolarityOutOfRange{11, ResponseDataEntryError,
                                                    u"DI polarity out-of-range"
                                                    u"|fr|Niveau d'activation de l'entrée TOR hors limites"
                                                    u"|de|DI Polarität ausserh Ber"};
// Code 10 as a ResponseModeError. It has the same number as kDiAssignmentOutOfRange but a
// different class.
inline constexpr ResponseCode kDiDisabled{10, ResponseModeError,
                                          u"DI Disabled"
                                          u"|fr|Entrée TOR désactivée"
                                          u"|de|DI deaktiviert"};
// Code 8, the lowest number of the digital input run.
inline constexpr ResponseCode kDiActionInvalid{8, ResponseDataEntryError,
                                               u"DI action invalid"
                                               u"|fr|Action entrée TOR non valable"
                                               u"|de|DI Aktion ungültig"};
// Code 2, a low number like kValueTooHigh and kValueTooLow, here a data entry error for the
// scaling method.
inline constexpr ResponseCode kScalingMethodOutOfRange{2, ResponseDataEntryError,
                                                       u"Scaling Method out of range"
                                                       u"|fr|Mode de réglage hors limites"
                                                       u"|de|Skalierart ausserh Ber"};
// Frequency input run: frequency factor 9, rate factor 10, pulses per unit 11, units per pulse 12,
// K factor 13, flow rate units 14.
inline constexpr ResponseCode kFiFreqFactorOutOfRange{9, ResponseDataEntryError,
                                                      u"Freq Factor out of range"
                                                      u"|fr|Facteur fréquence hors limites"
                                                      u"|de|Freq Fakt ausserh Ber"};
// Matches kFoRateFactorOutOfRange at code 10 and in its fr part, but the English capitalisation
// and the de part differ.
inline constexpr ResponseCode kFiRateFactorOutOfRange{10, ResponseDataEntryError,
                                                      u"Flow Rate Factor out of range"
                                                      u"|fr|Facteur débit hors limites"
                                                      u"|de|Durchfl Fakt ausserh Ber"};
// Code 11, with the same English text as kFoPulsesPerUnitOutOfRange and its own fr and de parts.
inline constexpr ResponseCode kFiPulsesPerUnitOutOfRange{11, ResponseDataEntryError,
                                                         u"Pulses/Unit out of range"
                                                         u"|fr|Nombre d'impulsions/unité hors limites"
                                                         u"|de|Pulse/Einh ausserh Ber"};
// Code 12, sharing its English and fr parts with kFoUnitsPerPulseOutOfRange but with its own de
// part.
inline constexpr ResponseCode kFiUnitsPerPulseOutOfRange{12, ResponseDataEntryError,
                                                         u"Units/Pulse out of range"
                                                         u"|fr|Poids d'impulsion hors limites"
                                                         u"|de|Einh/Pulse ausserh Ber"};
// Code 13, the K factor check of the frequency input run.
inline constexpr ResponseCode kKFactorOutOfRange{13, ResponseDataEntryError,
                                                 u"K Factor out of range"
                                                 u"|fr|Facteur K hors limites"
                                                 u"|de|K Factor ausserh Ber"};
// Code 14, the highest number of the frequency input run.
inline constexpr ResponseCode kFlowRateUnitsOutOfRange{14, ResponseDataEntryError,
                                                       u"Flow Rate Units out of range"
                                                       u"|fr|Unité débit hors limites"
                                                       u"|de|Durchfl Einh ausserh Ber"};
// Code 12 with a kt part: a format rejection rather than a range one.
inline constexpr ResponseCode kIncorrectFormat{12, ResponseDataEntryError,
                                               u"Incorrect format"
                                               u"|fr|Format incorrect"
                                               u"|de|Falsches Format"
                                               u"|kt|fwo-maltutoga tigaimasu"};
// Slug and density run: high limit 9, low limit 10, slug duration 11, cutoff 12, cutoff units 13.
// These first three list de before fr.
inline constexpr ResponseCode kDensityHighLimitOutOfRange{9, ResponseDataEntryError,
                                                          u"Density high limit out of range"
                                                          u"|de|Dichte-Obergrenze Bereichsüberschreitung"
                                                          u"|fr|Limite haute écoulement biphasique hors limites"};
// Code 10, the partner of the high limit entry just above.
inline constexpr ResponseCode kDensityLowLimitOutOfRange{10, ResponseDataEntryError,
                                                         u"Density low limit out of range"
                                                         u"|de|Dichte-Untergrenze Bereichsüberschreitung"
                                                         u"|fr|Limite basse écoulement biphasique hors limites"};
// Code 11, the duration check of the slug run.
inline constexpr ResponseCode kSlugDurationOutOfRange{11, ResponseDataEntryError,
                                                      u"Slug duration out of range"
                                                      u"|de|Schwalldauer Bereichsüberschreitung"
                                                      u"|fr|Durée écoulement biphasique hors limites"};
// Its French part is our own wording.
inline constexpr ResponseCode kDensityCutoffOutOfRange{12, ResponseDataEntryError,
                                                       u"Density cutoff out of range"
                                                       u"|fr|Seuil coupure Mvol hors limites"
                                                       u"|de|Dichteabbruch ausserhalb de Bereichs"};
// Code 13, the units partner of kDensityCutoffOutOfRange at 12.
inline constexpr ResponseCode kInvalidDensityCutoffUnits{13, ResponseDataEntryError,
                                                         u"Invalid density cutoff units"
                                                         u"|fr|Unité seuil coupure Mvol non valide"
                                                         u"|de|Ungültige Einheiten Dichteabbruch"};
// Printer run: type 8, data bits 9.
inline constexpr ResponseCode kPrinterTypeInvalid{8, ResponseDataEntryError,
                                                  u"Printer Type invalid"
                                                  u"|fr|Type d'imprimante non valable"
                                                  u"|de|Druckertyp ungültig"};
// Code 9, the data bits range rejection that follows the printer type check at 8.
inline constexpr ResponseCode kDataBitsOutOfRange{9, ResponseDataEntryError,
                                                  u"Data Bits out of range"
                                                  u"|fr|Nombre de bits de données hors limites"
                                                  u"|de|Data Bits ausserh Ber"};
// Density constants run: temperature gradient 9, frequency constant 1 at 10, constant 2 at 11,
// flow temperature 12, flow frequency 13. The fr parts here are short abbreviations.
inline constexpr ResponseCode kDensityTempGradientOutOfRange{9, ResponseDataEntryError,
                                                             u"Density Temp. Gradient out-of-range"
                                                             u"|de|Dichte Temp. Bereichsüberschreitung"
                                                             u"|fr|DTG hors limites"};
// Code 10, frequency constant 1.
inline constexpr ResponseCode kDensityFrequency1OutOfRange{10, ResponseDataEntryError,
                                                           u"Density Frequency Constant 1 out-of-range"
                                                           u"|de|Dichte Freq. Konst. 1 Bereichsüberschreitung"
                                                           u"|fr|DFQ1 hors limites"};
// Code 11, frequency constant 2, laid out the same way as constant 1.
inline constexpr ResponseCode kDensityFrequency2OutOfRange{11, ResponseDataEntryError,
                                                           u"Density Frequency Constant 2 out-of-range"
                                                           u"|de|Dichte Freq. Konst. 2 Bereichsüberschreitung"
                                                           u"|fr|DFQ2 hors limites"};
// Code 12; its English text names a flow temperature constant.
inline constexpr ResponseCode kFlowTemperatureOutOfRange{12, ResponseDataEntryError,
                                                         u"Flow Temperature Constant out-of-range"
                                                         u"|de|Mediumtemp. Konst. Bereichsüberschreitung"
                                                         u"|fr|FTG hors limites"};
// Code 13, the last of the density constants run.
inline constexpr ResponseCode kFlowFrequencyOutOfRange{13, ResponseDataEntryError,
                                                       u"Flow Frequency Constant out-of-range"
                                                       u"|de|DurchflussFreq. Konst. Bereichsüberschreitung"
                                                       u"|fr|FFQ hors limites"};
// Code 9, the zeroing time limit.
inline constexpr ResponseCode kZeroingTimeOutOfRange{9, ResponseDataEntryError,
                                                     u"Maximum zeroing time out of range"
                                                     u"|de|Nullpunktjustierung Bereichsüberschreitung"
                                                     u"|fr|Durée maximum auto-zéro hors limites"};
// Code 9, the maximum pulse width limit.
inline constexpr ResponseCode kPulseWidthOutOfRange{9, ResponseDataEntryError,
                                                    u"Maximum pulse width out of range"
                                                    u"|de|Max. Pulseweite Bereichsüberschreitung"
                                                    u"|fr|Largeur maximum d'impulsion hors limites"};
// Discrete output run: index 9, polarity 10, fault indication 11, state 10, disabled 11 as a mode
// error.
inline constexpr ResponseCode kDoIndexOutOfRange{9, ResponseDataEntryError,
                                                 u"DO index out-of-range"
                                                 u"|de|Binär Index Bereichsüberschreitung"
                                                 u"|fr|Index STOR hors limites"};
// Code 10, the same number as kDoStateOutOfRange but a different check.
inline constexpr ResponseCode kDoPolarityOutOfRange{10, ResponseDataEntryError,
                                                    u"DO polarity out-of-range"
                                                    u"|fr|Polarité de la sortie TOR hors limites"
                                                    u"|de|DO Polarität ausserh Ber"};
// Code 11, the same number and class as kDiPolarityOutOfRange, with different text.
inline constexpr ResponseCode kFaultIndicationInvalid{11, ResponseDataEntryError,
                                                      u"Fault Indication Invalid"
                                                      u"|de|Störanzeige ungültig"
                                                      u"|fr|Indication de défaut non valide"};
// Code 10 for the output state value.
inline constexpr ResponseCode kDoStateOutOfRange{10, ResponseDataEntryError,
                                                 u"DO state out-of-range"
                                                 u"|fr|Etat STOR hors limites"
                                                 u"|de|DO Status ausserhalb des Bereichs"};
// Code 11 as a ResponseModeError, matching kFoDisabled and kDiDisabled in class.
inline constexpr ResponseCode kDoDisabled{11, ResponseModeError,
                                          u"DO Disabled"
                                          u"|fr|Sortie TOR désactivée"
                                          u"|de|DO deaktiviert"};

}  // namespace device_commands
