// Code-table variables: an enumerated variable that carries nothing but its rows.
#pragma once

#include "items/recipes/variable.h"

// The reserved rows with which most standard tables end. Every enumeration that holds one
// of these values as a row of its own uses the same text for it.
inline constexpr Text kNotUsedText =
    u"Not used"
    u"|fr|Non utilisé"
    u"|de|Nicht verwendet"
    u"|kt|siyousinai";
inline constexpr Text kNoneText =
    u"None"
    u"|fr|Néant"
    u"|de|Kein"
    u"|kt|nasi";
inline constexpr Text kUnknownText =
    u"Unknown"
    u"|fr|Inconnu"
    u"|de|Unbekannt"
    u"|kt|mikakuninn";
inline constexpr Text kSpclText =
    u"Spcl"
    u"|fr|Spécial"
    u"|de|Sonder"
    u"|kt|supesyaru";

inline constexpr EnumRow kReservedCodeRows[] = {
    {250, kNotUsedText, u""},
    {251, kNoneText, u""},
    {252, kUnknownText, u""},
    {253, kSpclText, u""},
};

// Enumerated type of size 1 with the table's highest value and its rows in table order,
// then the class flags cleared and class flag 12 set.
void codeTable(VarBuild& b, std::span<const EnumRow> rows);
