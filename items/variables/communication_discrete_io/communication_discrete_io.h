// The settings of the device's communication ports, printer and polling, its API and pressure
// compensation, its alarm severities, its discrete outputs and inputs with the arrays and
// collections that reach them by number, and its discrete actions; and what their builders share.
#pragma once

#include <optional>
#include <utility>

#include "items/bindings.h"
#include "items/recipes/code_table.h"
#include "items/recipes/variable.h"

namespace communication_discrete_io {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kCompensationPart, kCommunicationPart, kAlarmsActionsPart, kDiscreteOutputsPart,
    kDiscreteInputsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {
    &kCompensationPart, &kCommunicationPart, &kAlarmsActionsPart, &kDiscreteOutputsPart, &kDiscreteInputsPart,
};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The switch of a feature: 0 Disabled, 1 Enabled, German before French.
inline constexpr EnumRow kDisabledEnabledRows[] = {
    {0,
     u"Disabled"
     u"|de|nicht aktiv"
     u"|fr|Désactivé",
     u""},
    {1,
     u"Enabled"
     u"|de|aktiv"
     u"|fr|Activé",
     u""},
};

// What a discrete output can be assigned to; the discrete actions take their sources' texts
// from it.
// clang-format off
inline constexpr EnumRow kDiscreteOutputAssignmentRows[] = {
    {57, u"Discrete Event 1" u"|fr|Discrete Event 1" u"|de|Ereignis 1", u""},
    {58, u"Discrete Event 2" u"|fr|Discrete Event 2" u"|de|Ereignis 2", u""},
    {59, u"Discrete Event 3" u"|fr|Discrete Event 3" u"|de|Ereignis 3", u""},
    {60, u"Discrete Event 4" u"|fr|Discrete Event 4" u"|de|Ereignis 4", u""},
    {61, u"Discrete Event 5" u"|fr|Discrete Event 5" u"|de|Ereignis 5", u""},
    {101, u"Flow Switch" u"|de|Durchfl. Grenzwert" u"|fr|Contacteur débit", u""},
    {102, u"Forward/Reverse" u"|fr|Sens d'écoulement" u"|de|Vorw/Rückwärts", u""},
    {103, u"Cal in progress" u"|fr|Etalonnage en cours" u"|de|Kalibrierung läuft", u""},
    {104, u"Fault" u"|fr|Défaut" u"|de|Defekt" u"|kt|kosyou", u""},
    {105, u"Batch Timeout" u"|fr|Absence produit" u"|de|Batch Timeout", u""},
    {106, u"Batching" u"|fr|Livraison en cours" u"|de|Batch läuft", u""},
    {107, u"Batch End Warning" u"|fr|Préannonce de fin de livraison" u"|de|Batch End Warn", u""},
    {108, u"Batch Overrun" u"|fr|Excès de livraison" u"|de|Batch Overrun", u""},
    {109, u"Batch Pump On" u"|fr|Pompe actionnée" u"|de|Batch Pumpe Ein", u""},
    {110, u"Batch Primary Valve On" u"|fr|Vanne petit débit actionnée" u"|de|Batch Pri Ventil Ein", u""},
    {111, u"Batch Secondary Valve On" u"|fr|Vanne grand débit actionnée" u"|de|Batch Sec Ventil Ein", u""},
    {157, u"PPI Readback Error", u""},
    {251, kNoneText, u""},
};
// clang-format on

// The row of that value.
constexpr EnumRow discreteOutputAssignment(LONG value) {
    for (const EnumRow& row : kDiscreteOutputAssignmentRows)
        if (row.value == value) return row;
    throw "no such discrete output assignment";
}

// An index that reaches an output's or an input's setup by number: class flag 12, label, the
// index type over the array; no help, no handling.
struct SetupIndex {
    Text label;
    Text array;
};
inline void setupIndex(VarBuild& b, const SetupIndex& v) {
    b.classes({12});
    b.label(v.label);
    b.indexType(v.array);
}

// An unsigned integer setting: help, one class flag, label, the unsigned type of its size
// with the arithmetic defaults, its own display and edit format where it has one, then its
// limits where it has them, read and write.
struct UnsignedSetting {
    Text help;
    LONG classFlag;
    Text label;
    SHORT size;
    std::optional<Text> format = std::nullopt;
    std::optional<std::pair<SHORT, SHORT>> limits = std::nullopt;
};
void unsignedSetting(VarBuild& b, const UnsignedSetting& v);
}  // namespace communication_discrete_io
