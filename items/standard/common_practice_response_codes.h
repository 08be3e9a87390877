// The response texts of the common-practice commands, one table: a text that several commands
// list stands here once. A code belongs to its command, so one text may come with different
// codes and types; the combinations the commands use follow the texts.
#pragma once

#include "items/recipes/command.h"
#include "items/standard/universal_response_codes.h"

namespace common_practice {
namespace text {

// Texts the universal commands list as well.
inline constexpr Text kNoSpecificError = universal::kNoSpecificError.description;
// Each of these aliases the description of the universal code with the same name, so a
// common-practice code and its universal counterpart show one and the same text.
inline constexpr Text kInvalidSelection = universal::kInvalidSelection.description;
inline constexpr Text kTooFewDataBytes = universal::kTooFewDataBytes.description;
inline constexpr Text kFieldDeviceError = universal::kFieldDeviceError.description;
inline constexpr Text kInWriteProtectMode = universal::kInWriteProtectMode.description;
inline constexpr Text kUpdateFail = universal::kUpdateFail.description;
inline constexpr Text kAccessRestricted = universal::kAccessRestricted.description;

// Each text is the English wording followed by alternatives, each introduced by a |tag| marker. In
// every text defined in this namespace, the tags are fr, de and kt, in that order.
inline constexpr Text kValueTooHigh =
    u"Value was too high"
    u"|fr|Val trop haute"
    u"|de|Wert war zu hoch"
    u"|kt|suutiga takasugimasu";
inline constexpr Text kValueTooLow =
    u"Value was too low"
    u"|fr|Val trop basse"
    u"|de|Wert w.z.niedrig"
    u"|kt|suutiga hikusugimasu";
inline constexpr Text kSetToNearestValue =
    u"Set to nearest possible value"
    u"|fr|Prend la plus proche val possible"
    u"|de|Auf nächstmögl.Wert gesetzt"
    u"|kt|tikai ataini seltutosimasu";
inline constexpr Text kUpdateInProgress =
    u"Update In progress"
    u"|fr|Mise à jour en cours"
    u"|de|Aktualis.in Arbeit"
    u"|kt|altupude-to ziltukoutyuudesu";
inline constexpr Text kLowerRangeValueTooHigh =
    u"Lower range value too high"
    u"|fr|Val basse éch trop haute"
    u"|de|Meßanfang zu hoch"
    u"|kt|.b.Lower .e.rennzino ataiga takasugimasu";
inline constexpr Text kAppliedProcessTooHigh =
    u"Applied process too high"
    u"|fr|Entrée appliquée trop haute"
    u"|de|Anwendungsprozeß zu hoch"
    u"|kt|nyuuryokutiga takasugimasu";
inline constexpr Text kNotInFixedCurrentMode =
    u"Not in fixed current mode"
    u"|fr|Pas en mode courant constant"
    u"|de|Stromausg.ni.auf Festwert"
    u"|kt|kotei dennryuumo-doni naltuteimasenn";
inline constexpr Text kNotInAnalogOutputMode =
    u"Not in analog output mode"
    u"|fr|Pas en mode sortie analogique"
    u"|de|Analogausgang nicht aktiv"
    u"|kt|anarogusyuturyokumo-doni naltuteimasenn";
inline constexpr Text kLowerRangeValueTooLow =
    u"Lower range value too low"
    u"|fr|Val basse éch trop basse"
    u"|de|Meßanfang zu niedrig"
    u"|kt|.b.Lower .e.rennzino ataiga hikusugimasu";
inline constexpr Text kAppliedProcessTooLow =
    u"Applied process too low"
    u"|fr|Entrée appliquée trop basse"
    u"|de|Anwendungsprozeß z.tief"
    u"|kt|nyuuryokutiga hikusugimasu";
inline constexpr Text kUpperRangeValueTooHigh =
    u"Upper range value too high"
    u"|fr|Valeur haute éch trop haute"
    u"|de|Meßende zu hoch"
    u"|kt|.b.Upper .e.rennzino ataiga takasugimasu";
inline constexpr Text kInMultidropMode =
    u"In multidrop mode"
    u"|fr|En mode multipoint"
    u"|de|Multikommunikat."
    u"|kt|marutidoroltupu mo-doni naltuteimasu";
inline constexpr Text kInvalidDeviceVariableCode =
    u"Invalid field device variable code"
    u"|fr|Mauvais code variable d'instrument"
    u"|de|Ungült.Code:Feldgeräte Variable"
    u"|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu";
inline constexpr Text kUpperRangeValueTooLow =
    u"Upper range value too low"
    u"|fr|Valeur haute éch trop basse"
    u"|de|Meßende zu niedrig"
    u"|kt|.b.Upper .e.rennzino ataiga hikusugimasu";
inline constexpr Text kInvalidUnit =
    u"Invalid unit"
    u"|fr|Mauvaise unité"
    u"|de|Ungült.phys.Einh"
    u"|kt|mukouna tannidesu";
inline constexpr Text kRangeValuesOutOfLimits =
    u"Lower range value and upper range value out of limits"
    u"|fr|Valeurs haute et basse éch hors limites"
    u"|de|Meßanfang und -ende außerhalb Meßgrenzen"
    u"|kt|.b.Lower .e.rennzino ataito .b.Upper .e.rennzino ataiga rimiltutowo koeteimasu";
inline constexpr Text kSpanTooSmall =
    u"Span too small"
    u"|fr|Etendue de mesure réglée trop petite"
    u"|de|Meßsp.zu klein"
    u"|kt|supannwo hirogetekudasai";
inline constexpr Text kInvalidAnalogOutputNumber =
    u"Invalid analog output number code"
    u"|fr|Mauvais code numéro sortie analogique"
    u"|de|Ungült.Code:Nummer Analogausgang"
    u"|kt|mukouna anarogusyuturyoku nannba-ko-dodesu";

}  // namespace text

using universal::kInvalidSelection;
using universal::kNoSpecificError;
// This is code 2 typed as a misc error, with the universal invalid-selection text. The read
// commands 54, 60, 63 and 70 list it in place of universal::kInvalidSelection, which the write
// lists keep.
inline constexpr ResponseCode kInvalidSelectionInRead{2, ResponseMiscError, text::kInvalidSelection};
// Codes 3 and 4 share one type and differ only in code and text.
inline constexpr ResponseCode kValueTooHigh{3, ResponseDataEntryError, text::kValueTooHigh};
inline constexpr ResponseCode kValueTooLow{4, ResponseDataEntryError, text::kValueTooLow};
using universal::kFieldDeviceError;
using universal::kInWriteProtectMode;
using universal::kTooFewDataBytes;
// Code 8 has two meanings. kDampingWriteCodes and kWritePvDampingValueCodes pick
// kSetToNearestValue, so in those commands code 8 is a data-entry warning with that text.
inline constexpr ResponseCode kSetToNearestValue{8, ResponseDataEntryWarning, text::kSetToNearestValue};
inline constexpr ResponseCode kUpdateInProgress{8, ResponseMiscWarning, text::kUpdateInProgress};
using universal::kUpdateFail;
// Code 9 has four meanings across types: a data-entry error for the lower range value, a process
// error for the applied process, and two mode errors. Commands 35 and 65 use the first, 43 the
// second, 45 and 46 the third, and 67 and 68 the fourth.
inline constexpr ResponseCode kLowerRangeValueTooHigh{9, ResponseDataEntryError, text::kLowerRangeValueTooHigh};
inline constexpr ResponseCode kAppliedProcessTooHigh{9, ResponseProcessError, text::kAppliedProcessTooHigh};
inline constexpr ResponseCode kNotInFixedCurrentMode{9, ResponseModeError, text::kNotInFixedCurrentMode};
inline constexpr ResponseCode kNotInAnalogOutputMode{9, ResponseModeError, text::kNotInAnalogOutputMode};
// Code 10 splits the same way, between the range commands 35 and 65 and command 43.
inline constexpr ResponseCode kLowerRangeValueTooLow{10, ResponseDataEntryError, text::kLowerRangeValueTooLow};
inline constexpr ResponseCode kAppliedProcessTooLow{10, ResponseProcessError, text::kAppliedProcessTooLow};
inline constexpr ResponseCode kUpperRangeValueTooHigh{11, ResponseDataEntryError, text::kUpperRangeValueTooHigh};
// Code 11 means upper range value too high for commands 35 and 65, and in multidrop mode for 40,
// 45, 46 and 66 to 68. A third meaning, invalid device variable code, is defined next as a
// data-entry error.
inline constexpr ResponseCode kInMultidropMode{11, ResponseModeError, text::kInMultidropMode};
inline constexpr ResponseCode kInvalidDeviceVariableCode{11, ResponseDataEntryError, text::kInvalidDeviceVariableCode};
inline constexpr ResponseCode kUpperRangeValueTooLow{12, ResponseDataEntryError, text::kUpperRangeValueTooLow};
// kInvalidUnit is code 12, sharing its number with upper range value too low. kInvalidUnit28 puts
// the same text under code 28. Command 65 lists the code-28 form, because in its list 12 already
// means upper range value too low.
inline constexpr ResponseCode kInvalidUnit{12, ResponseDataEntryError, text::kInvalidUnit};
inline constexpr ResponseCode kInvalidUnit28{28, ResponseDataEntryError, text::kInvalidUnit};
inline constexpr ResponseCode kRangeValuesOutOfLimits{13, ResponseDataEntryError, text::kRangeValuesOutOfLimits};
inline constexpr ResponseCode kSpanTooSmall{14, ResponseDataEntryError, text::kSpanTooSmall};
inline constexpr ResponseCode kInvalidAnalogOutputNumber{15, ResponseDataEntryError, text::kInvalidAnalogOutputNumber};
using universal::kAccessRestricted;

// Lists that several commands share.
inline constexpr ResponseCode kSelectionWriteCodes[] = {kNoSpecificError,  kInvalidSelection,   kTooFewDataBytes,
                                                        kFieldDeviceError, kInWriteProtectMode, kAccessRestricted};
// kBasicCodes holds only the three failures that every code list in these files also contains.
inline constexpr ResponseCode kBasicCodes[] = {kNoSpecificError, kFieldDeviceError, kAccessRestricted};
// This list is kSelectionWriteCodes plus value too high, value too low and set-to-nearest-value.
// It backs command 64, while command 34 has its own list without kInvalidSelection.
inline constexpr ResponseCode kDampingWriteCodes[] = {kNoSpecificError,    kInvalidSelection,  kValueTooHigh,
                                                      kValueTooLow,        kTooFewDataBytes,   kFieldDeviceError,
                                                      kInWriteProtectMode, kSetToNearestValue, kAccessRestricted};
// This list backs commands 54, 63 and 70. Each of them sends a variable or output code and can
// reject it with kInvalidSelectionInRead.
inline constexpr ResponseCode kInformationCodes[] = {kNoSpecificError, kInvalidSelectionInRead, kTooFewDataBytes,
                                                     kFieldDeviceError, kAccessRestricted};

}  // namespace common_practice
