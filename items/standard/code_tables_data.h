// Rows of the standard code tables and the status bytes.
// clang-format off
#pragma once

#include "items/recipes/bit_enum.h"
#include "items/recipes/code_table.h"

// unique_device_type_code
inline constexpr EnumRow kDeviceTypeCodeRows[] = {
    {0, u"ASCII Term" u"|fr|Term ASCII" u"|kt|.b.ASCII Term.e.", u""},
    kReservedCodeRows[3],
    {254, u"Expansion" u"|fr|Expansion" u"|de|Expansion" u"|kt|kakutyou", u""},
};

// tarnwick_model_code
inline constexpr EnumRow kTarnwickModelCodeRows[] = {
    {1, u"Model 1", u""},
    {2, u"Model 2 Pressure" u"|kt|.b.Model 2 .e.aturyoku", u""},
    {3, u"Model 3 Temperature" u"|fr|Modèle 3 Température" u"|de|Modell 3 Temperatur" u"|kt|.b.Model 3 .e.onndo", u""},
    {4, u"Model 4", u""},
    {5, u"Model 5 Flow" u"|kt|.b.Model 5 .e.ryuuryou", u""},
    {6, u"Model 6 Pressure" u"|fr|Modèle 6 Pression" u"|de|Modell 6 Druck" u"|kt|.b.Model 6 .e.aturyoku", u""},
    {11, u"Model 11", u""},
    {12, u"Model 12 Level" u"|kt|.b.Model 12 .e.reberu", u""},
    {13, u"Model 13 Flow" u"|fr|Modèle 13 Débit" u"|de|Modell 13 Durchfluss" u"|kt|.b.Model 13 .e.ryuuryou", u""},
    {14, u"Model 14", u""},
    {15, u"Model 15 Temperature" u"|kt|.b.Model 15 .e.onndo", u""},
    {16, u"Model 16 Level" u"|fr|Modèle 16 Niveau" u"|de|Modell 16 Füllstand" u"|kt|.b.Model 16 .e.reberu", u""},
    {17, u"Model 17", u""},
    {18, u"Model 18 Pressure" u"|kt|.b.Model 18 .e.aturyoku", u""},
    {19,
     u"Model 19 Temperature" u"|fr|Modèle 19 Température" u"|de|Modell 19 Temperatur" u"|kt|.b.Model 19 .e.onndo",
     u""},
    {20, u"Model 20", u""},
    {21, u"Model 21 Flow" u"|kt|.b.Model 21 .e.ryuuryou", u""},
    {22, u"Model 22 Pressure" u"|fr|Modèle 22 Pression" u"|de|Modell 22 Druck" u"|kt|.b.Model 22 .e.aturyoku", u""},
    {23, u"Model 23", u""},
    {24, u"Model 24 Level" u"|kt|.b.Model 24 .e.reberu", u""},
    {25, u"Model 25 Flow" u"|fr|Modèle 25 Débit" u"|de|Modell 25 Durchfluss" u"|kt|.b.Model 25 .e.ryuuryou", u""},
    {26, u"Model 26", u""},
    {27, u"Model 27 Temperature" u"|kt|.b.Model 27 .e.onndo", u""},
    {28, u"Model 28 Level" u"|fr|Modèle 28 Niveau" u"|de|Modell 28 Füllstand" u"|kt|.b.Model 28 .e.reberu", u""},
    {29, u"Model 29", u""},
    {30, u"Model 30 Pressure" u"|kt|.b.Model 30 .e.aturyoku", u""},
    {31,
     u"Model 31 Temperature" u"|fr|Modèle 31 Température" u"|de|Modell 31 Temperatur" u"|kt|.b.Model 31 .e.onndo",
     u""},
    {32, u"Model 32", u""},
    {33, u"Model 33 Flow" u"|kt|.b.Model 33 .e.ryuuryou", u""},
    {34, u"Model 34 Pressure" u"|fr|Modèle 34 Pression" u"|de|Modell 34 Druck" u"|kt|.b.Model 34 .e.aturyoku", u""},
    {35, u"Model 35", u""},
    {36, u"Model 36 Level" u"|kt|.b.Model 36 .e.reberu", u""},
    {37, u"Model 37 Flow" u"|fr|Modèle 37 Débit" u"|de|Modell 37 Durchfluss" u"|kt|.b.Model 37 .e.ryuuryou", u""},
    {38, u"Model 38", u""},
    {39, u"Model 39 Temperature" u"|kt|.b.Model 39 .e.onndo", u""},
    {40, u"Model 40 Level" u"|fr|Modèle 40 Niveau" u"|de|Modell 40 Füllstand" u"|kt|.b.Model 40 .e.reberu", u""},
    {41, u"Model 41", u""},
    {42, u"Model 42 Pressure" u"|kt|.b.Model 42 .e.aturyoku", u""},
    {45,
     u"Model 45 Temperature" u"|fr|Modèle 45 Température" u"|de|Modell 45 Temperatur" u"|kt|.b.Model 45 .e.onndo",
     u""},
};

// tarnwick_analytical_model_code
inline constexpr EnumRow kTarnwickAnalyticalModelCodeRows[] = {
    {6, u"Analyzer 6", u""},
    {7, u"Analyzer 7 Pressure" u"|kt|.b.Analyzer 7 .e.aturyoku", u""},
    {10,
     u"Analyzer 10 Temperature"
     u"|fr|Analyseur 10 Température"
     u"|de|Analysator 10 Temperatur"
     u"|kt|.b.Analyzer 10 .e.onndo",
     u""},
    {11, u"Analyzer 11", u""},
    {20, u"Analyzer 20 Flow" u"|kt|.b.Analyzer 20 .e.ryuuryou", u""},
    {21,
     u"Analyzer 21 Pressure" u"|fr|Analyseur 21 Pression" u"|de|Analysator 21 Druck" u"|kt|.b.Analyzer 21 .e.aturyoku",
     u""},
    {80, u"Analyzer 80", u""},
    {81, u"Analyzer 81 Level" u"|kt|.b.Analyzer 81 .e.reberu", u""},
};

// brenlow_model_code
inline constexpr EnumRow kBrenlowModelCodeRows[] = {
    {8, u"Meter 8", u""},
    {9, u"Meter 9 Pressure" u"|kt|.b.Meter 9 .e.aturyoku", u""},
    {15,
     u"Meter 15 Temperature" u"|fr|Appareil 15 Température" u"|de|Messgerät 15 Temperatur" u"|kt|.b.Meter 15 .e.onndo",
     u""},
};

// velmora_model_code
inline constexpr EnumRow kVelmoraModelCodeRows[] = {
    {65, u"Orvik Mass flo" u"|fr|Sér. Orvik" u"|de|Orvik Massefluss", u""},
};

// units_code: in the order of the device description, by kind of quantity
inline constexpr EnumRow kUnitsCodeRows[] = {
    {32,
     u"degC" u"|fr|°C" u"|de|°C" u"|kt|.b.degC.e.",
     u"Degrees Celsius" u"|fr|Degrés Celsius" u"|de|Grad Celsius" u"|kt|.b.Deg .e.serusiusu"},
    {33,
     u"degF" u"|fr|°F" u"|de|°F" u"|kt|.b.degF.e.",
     u"Degrees Fahrenheit" u"|fr|Unité °F" u"|de|Einheit °F" u"|kt|tanni .b.degF.e."},
    {34,
     u"degR" u"|fr|°R" u"|de|°R" u"|kt|.b.degR.e.",
     u"Degrees Rankine" u"|fr|Unité °R" u"|de|Einheit °R" u"|kt|tanni .b.degR.e."},
    {35,
     u"Kelvin" u"|de|Kelvin" u"|kt|.b.Kelvin.e.",
     u"Degrees Kelvin" u"|fr|Unité Kelvin" u"|de|Kelvin" u"|kt|tanni .b.Kelvin.e."},
    {1,
     u"inH2O" u"|fr|inH20" u"|kt|.b.inH2O.e.",
     u"Inches of Water at 68 Degrees Fahrenheit"
     u"|fr|Pouces d'eau à 20°C (68°F)"
     u"|de|Inch Wassersäule bei 20°C (68°F)"
     u"|kt|innti suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {2,
     u"inHg" u"|fr|inHg" u"|kt|.b.inHg.e.",
     u"Inches of Mercury at 0 Degrees Celsius"
     u"|fr|Pouces de mercure à 0°C"
     u"|de|Inch Quecksilbersäule bei 0°C"
     u"|kt|innti suiginntyuu .b.at 0 deg .e.serusiusu"},
    {3,
     u"ftH2O" u"|kt|.b.ftH2O.e.",
     u"Feet of Water at 68 Degrees Fahrenheit"
     u"|fr|Pieds d'eau à 20°C (68°F)"
     u"|de|Fuß Wassersäule bei 20°C (68°F)"
     u"|kt|fwi-to suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {4,
     u"mmH2O" u"|kt|.b.mmH2O.e.",
     u"Millimeters of Water at 68 Degrees Fahrenheit"
     u"|fr|Millimètres d'eau à 20°C (68°F)"
     u"|de|Millimeter Wassersäule bei 20°C (68°F)"
     u"|kt|mirime-ta- suityuu .b.at 68 deg .e.fwa-rennhaito"},
    {5,
     u"mmHg" u"|kt|.b.mmHg.e.",
     u"Millimeters of Mercury at 0 Degrees Celsius"
     u"|fr|Millimètres de mercure à 0°C"
     u"|de|Millimeter Quecksilbersäule bei 0°C"
     u"|kt|mirime-ta- suiginntyuu .b.at 0 deg .e.serusiusu"},
    {6, u"psi" u"|kt|.b.psi.e.", u"Pounds Per Square Inch" u"|fr|Unité psi" u"|de|Einheit psi" u"|kt|tanni .b.psi.e."},
    {7, u"bar" u"|kt|.b.bar.e.", u"Bars" u"|fr|Unité bar" u"|de|Einheit bar" u"|kt|tanni .b.bar.e."},
    {8, u"mbar" u"|kt|.b.mbar.e.", u"Millibars" u"|fr|Unité mbar" u"|de|Einheit mbar" u"|kt|tanni .b.mbar.e."},
    {9,
     u"g/Sqcm" u"|fr|g/cm2" u"|de|g/cm2" u"|kt|.b.g/cm2.e.",
     u"Grams Per Square Centimeter" u"|fr|Unité g/cm2" u"|de|Einheit g/cm2" u"|kt|tanni .b.g/cm2.e."},
    {10,
     u"kg/Sqcm" u"|fr|kg/cm2" u"|de|kg/cm2" u"|kt|.b.kg/cm2.e.",
     u"Kilograms Per Square Centimeter" u"|fr|Unité kg/cm2" u"|de|Einheit kg/cm2" u"|kt|tanni .b.kg/cm2.e."},
    {11, u"Pa" u"|de|Pa" u"|kt|.b.Pa.e.", u"Pascals" u"|fr|Unité Pa" u"|de|Einheit Pa" u"|kt|tanni .b.Pa.e."},
    {12,
     u"kPa" u"|fr|kPa" u"|de|kPa" u"|kt|.b.kPa.e.",
     u"Kilopascals" u"|fr|Unité kPa" u"|de|Einheit kPa" u"|kt|tanni .b.kPa.e."},
    {13,
     u"torr" u"|de|Torr" u"|kt|.b.torr.e.",
     u"Torr @ 0 Degrees Celsius" u"|fr|torrs à 0°C" u"|de|Torr bei 0°C" u"|kt|to-ru .b.at 0 deg .e.serusiusu"},
    {14, u"atm" u"|de|atm" u"|kt|.b.atm.e.", u"Atmospheres" u"|fr|Unité atm" u"|de|Einheit atm" u"|kt|tanni .b.atm.e."},
    {145, u"inH2O @60DegF", u"Inches of Water at 60 Degrees Fahrenheit"},
    {237, u"MPa" u"|kt|.b.MPa.e.", u"Megapascals" u"|fr|Mégapascals" u"|de|Megapascal" u"|kt|megapasukaru"},
    {238,
     u"inH2O @4DegC" u"|fr|inH20 (4°C)" u"|de|inH2O (4°C)" u"|kt|.b.inH2O @4DegC.e.",
     u"Inches of Water at 4 Degrees Celsius"
     u"|fr|Pouces d'eau à 4°C"
     u"|de|Inch Wassersäule bei 4°C"
     u"|kt|innti suityuu .b.at 4 deg .e.serusiusu"},
    {239,
     u"mmH2O @4DegC" u"|fr|mmH20 (4°C)" u"|de|mmH2O (4°C)" u"|kt|.b.mmH2O @4DegC.e.",
     u"Millimeters of Water at 4 Degrees Celsius"
     u"|fr|Millimètres d'eau à 4°C"
     u"|de|Millimeter Wassersäule bei 4°C"
     u"|kt|mirime-ta- suityuu .b.at 4 deg .e.serusiusu"},
    {15,
     u"Cuft/min" u"|fr|ft3/min" u"|de|ft3/min" u"|kt|.b.ft3/min.e.",
     u"Cubic Feet Per Minute" u"|fr|Unité ft3/min" u"|de|Einheit ft3/min" u"|kt|tanni .b.ft3/min.e."},
    {16,
     u"gal/min" u"|de|Gal/min" u"|kt|.b.gal/min.e.",
     u"Gallons Per Minute" u"|fr|Unité gal/min" u"|de|Einheit Gal/min" u"|kt|tanni .b.gal/min.e."},
    {17,
     u"L/min" u"|fr|l/min" u"|de|l/min" u"|kt|.b.L/min.e.",
     u"Liters Per Minute" u"|fr|Unité l/min" u"|de|Einheit l/min" u"|kt|tanni .b.L/min.e."},
    {18,
     u"Impgal/min" u"|fr|ImpGal/min" u"|de|ImpGal/min" u"|kt|.b.Impgal/min.e.",
     u"Imperial Gallons Per Minute" u"|fr|Unité ImpGal/min" u"|de|Einheit ImpGal/min" u"|kt|tanni .b.Impgal/min.e."},
    {19,
     u"Cum/h" u"|fr|m3/h" u"|de|m3/h" u"|kt|.b.m3/h.e.",
     u"Cubic Meter Per Hour" u"|fr|Unité m3/h" u"|de|Einheit m3/h" u"|kt|tanni .b.m3/h.e."},
    {22,
     u"gal/s" u"|de|Gal/s" u"|kt|.b.gal/s.e.",
     u"Gallons Per Second" u"|fr|Unité gal/s" u"|de|Einheit Gal/s" u"|kt|tanni .b.gal/s.e."},
    {23,
     u"MMgal/d" u"|fr|MMgal/Jour" u"|de|Mgal/Tag" u"|kt|.b.MMgal/d.e.",
     u"Million Gallons Per Day" u"|fr|Unité MMgal/Jour" u"|de|Einheit Mgal/Tag" u"|kt|tanni .b.MMgal/d.e."},
    {24,
     u"L/s" u"|fr|l/s" u"|de|l/s" u"|kt|.b.L/s.e.",
     u"Liters Per Second" u"|fr|Unité l/s" u"|de|Einheit l/s" u"|kt|tanni .b.L/s.e."},
    {25,
     u"ML/d" u"|fr|ml/jour" u"|de|ml/Tag" u"|kt|.b.ML/d.e.",
     u"Million Liters Per Day" u"|fr|Unité ml/jour" u"|de|Einheit ml/Tag" u"|kt|tanni .b.ML/d.e."},
    {26,
     u"Cuft/s" u"|fr|ft3/s" u"|de|ft3/s" u"|kt|.b.ft3/s.e.",
     u"Cubic Feet Per Second" u"|fr|Unité ft3/s" u"|de|Einheit ft3/s" u"|kt|tanni .b.ft3/s.e."},
    {27,
     u"Cuft/d" u"|fr|ft3/jour" u"|de|ft3/Tag" u"|kt|.b.ft3/d.e.",
     u"Cubic Feet Per Day" u"|fr|Unité ft3/jour" u"|de|Einheit ft3/Tag" u"|kt|tanni .b.ft3/d.e."},
    {28,
     u"Cum/s" u"|fr|m3/s" u"|de|m3/s" u"|kt|.b.m3/s.e.",
     u"Cubic Meters Per Second" u"|fr|Unité m3/s" u"|de|Einheit m3/s" u"|kt|tanni .b.m3/s.e."},
    {29,
     u"Cum/d" u"|fr|m3/jour" u"|de|m3/Tag" u"|kt|.b.m3/d.e.",
     u"Cubic Meters Per Day" u"|fr|Unité m3/jour" u"|de|Einheit m3/Tag" u"|kt|tanni .b.m3/d.e."},
    {30,
     u"Impgal/h" u"|fr|ImpGal/h" u"|de|ImpGal/h" u"|kt|.b.Impgal/h.e.",
     u"Imperial Gallons Per Hour" u"|fr|Unité ImpGal/h" u"|de|Einheit ImpGal/h" u"|kt|tanni .b.Impgal/h.e."},
    {31,
     u"Impgal/d" u"|fr|ImpGal/jour" u"|de|ImpGal/Tag" u"|kt|.b.Impgal/d.e.",
     u"Imperial Gallons Per Day" u"|fr|Unité ImpGal/jour" u"|de|Einheit ImpGal/Tag" u"|kt|tanni .b.Impgal/d.e."},
    {121,
     u"NmlCum/h" u"|fr|m3n/h" u"|de|Nm3/h" u"|kt|.b.Nml m3/h.e.",
     u"Normal cubic meters (at 273.15 degrees Kelvin, 101.325 kilopascals) per hour."
     u"|fr|Mètres cubes normaux (273,15 °K, 101,325 kPa) par heure."
     u"|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde."
     u"|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {122,
     u"NmlL/h" u"|fr|ln/h" u"|de|Nl/h" u"|kt|.b.NmlL/h.e.",
     u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilo pascals)per hour."
     u"|fr|Litres normaux (273,15 °K, 101,325 kPa) par heure."
     u"|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal) pro Stunde."
     u"|kt|no-maru riltuta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru) pa- awa-."},
    {123,
     u"StdCuft/min" u"|fr|Stdft3/min" u"|de|Stdft3/min" u"|kt|.b.Std ft3/min.e.",
     u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere) per minute."
     u"|fr|Pieds cubes standard (32°F, 1 atm) par minute."
     u"|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck) pro Minute."
     u"|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm) .e.pa- miniltutu."},
    {130,
     u"Cuft/h" u"|fr|ft3/h" u"|de|ft3/h" u"|kt|.b.ft3/h.e.",
     u"Cubic Feet Per Hour" u"|fr|Unité ft3/h" u"|de|Einheit ft3/h" u"|kt|tanni .b.ft3/h.e."},
    {131,
     u"Cum/min" u"|fr|m3/min" u"|de|m3/min" u"|kt|.b.m3/min.e.",
     u"Cubic Meters Per Minute" u"|fr|Unité m3/min" u"|de|Einheit m3/min" u"|kt|tanni .b.m3/min.e."},
    {132,
     u"bbl/s" u"|kt|.b.bbl/s.e.",
     u"Barrels Per Second" u"|fr|Unité bbl/s" u"|de|Einheit bbl/s" u"|kt|tanni .b.bbl/s.e."},
    {133,
     u"bbl/min" u"|kt|.b.bbl/min.e.",
     u"Barrels Per Minute" u"|fr|Unité bbl/min" u"|de|Einheit bbl/min" u"|kt|tanni .b.bbl/min.e."},
    {134,
     u"bbl/h" u"|kt|.b.bbl/h.e.",
     u"Barrels Per Hour" u"|fr|Unité bbl/h" u"|de|Einheit bbl/h" u"|kt|tanni .b.bbl/h.e."},
    {135,
     u"bbl/d" u"|fr|bbl/jour" u"|de|bbl/Tag" u"|kt|.b.bbl/d.e.",
     u"Barrels Per Day" u"|fr|Unité bbl/jour" u"|de|Einheit bbl/Tag" u"|kt|tanni .b.bbl/d.e."},
    {136,
     u"gal/h" u"|de|Gal/h" u"|kt|.b.gal/h.e.",
     u"Gallons Per Hour" u"|fr|Unité gal/h" u"|de|Einheit Gal/h" u"|kt|tanni .b.gal/h.e."},
    {137,
     u"Impgal/s" u"|fr|ImpGal/s" u"|de|ImpGal/s" u"|kt|.b.Impgal/s.e.",
     u"Imperial Gallons Per Second" u"|fr|Unité ImpGal/s" u"|de|Einheit ImpGal/s" u"|kt|tanni .b.Impgal/s.e."},
    {138,
     u"L/h" u"|fr|l/h" u"|de|l/h" u"|kt|.b.L/h.e.",
     u"Liters Per Hour" u"|fr|Unité l/h" u"|de|Einheit l/h" u"|kt|tanni .b.L/h.e."},
    {235,
     u"gal/d" u"|fr|gal/jour" u"|de|Gal/Tag" u"|kt|.b.gal/d.e.",
     u"Gallons Per Day" u"|fr|Gallons par jour" u"|de|Gallonen pr.Tag" u"|kt|garonn pa- dei"},
    {20,
     u"ft/s" u"|de|ft/s" u"|kt|.b.ft/s.e.",
     u"Feet Per Second" u"|fr|Unité ft/s" u"|de|Einheit ft/s" u"|kt|tanni .b.ft/s.e."},
    {21,
     u"m/s" u"|de|m/s" u"|kt|.b.m/s.e.",
     u"Meters Per Second" u"|fr|Unité m/s" u"|de|Einheit m/s" u"|kt|tanni .b.m/s.e."},
    {114, u"in/s", u"Inches per Second- Unit for speed." u"|fr|Pouces par seconde" u"|de|Inch pro Sekunde"},
    {115, u"in/min", u"Inches per minute- Unit for speed." u"|fr|Pouces par minute" u"|de|Inch pro Minute"},
    {116, u"ft/min", u"Feet per Minute- Unit for speed." u"|fr|Pieds par minute" u"|de|Fuß pro Minute"},
    {120,
     u"m/h" u"|de|m/h" u"|kt|.b.m/h.e.",
     u"Meters Per Hour" u"|fr|Unité m/h" u"|de|Einheit m/h" u"|kt|tanni .b.m/h.e."},
    {40, u"gal" u"|de|Gal" u"|kt|.b.gal.e.", u"Gallons" u"|fr|Unité gal" u"|de|Einheit Gal" u"|kt|tanni .b.gal.e."},
    {41, u"L" u"|fr|l" u"|de|l" u"|kt|.b.L.e.", u"Liters" u"|fr|Unité l" u"|de|Einheit l" u"|kt|tanni .b.L.e."},
    {42,
     u"Impgal" u"|fr|ImpGal" u"|de|ImpGal" u"|kt|.b.Impgal.e.",
     u"Imperial Gallons" u"|fr|Unité ImpGal" u"|de|Einheit ImpGal" u"|kt|tanni .b.Impgal.e."},
    {43,
     u"Cum" u"|fr|m3" u"|de|m3" u"|kt|.b.m3.e.",
     u"Cubic Meters" u"|fr|Unité m3" u"|de|Einheit m3" u"|kt|tanni .b.m3.e."},
    {46, u"bbl" u"|fr|bbl" u"|kt|.b.bbl.e.", u"Barrels" u"|fr|Unité bbl" u"|de|Einheit bbl" u"|kt|tanni .b.bbl.e."},
    {110,
     u"bush" u"|fr|boisseau" u"|kt|.b.bush.e.",
     u"Bushels" u"|fr|Unité boisseau" u"|de|Einheit bush" u"|kt|tanni .b.bush.e."},
    {111,
     u"Cuyd" u"|fr|yd3" u"|de|yd3" u"|kt|.b.yd3.e.",
     u"Cubic Yards" u"|fr|Unité yd3" u"|de|Einheit yd3" u"|kt|tanni .b.yd3.e."},
    {112,
     u"Cuft" u"|fr|ft3" u"|de|ft3" u"|kt|.b.ft3.e.",
     u"Cubic Feet" u"|fr|Unité ft3" u"|de|Einheit ft3" u"|kt|tanni .b.ft3.e."},
    {113,
     u"Cuin" u"|fr|in3" u"|de|in3" u"|kt|.b.in3.e.",
     u"Cubic Inches" u"|fr|Unité in3" u"|de|Einheit in3" u"|kt|tanni .b.in3.e."},
    {124,
     u"bbl(liq)" u"|fr|bbl(liq)" u"|de|bbl(fl.)" u"|kt|.b.bbl(liq).e.",
     u"Liquid barrel." u"|fr|Unité bbl(liq)" u"|de|Einheit bbl(fl.)" u"|kt|tanni .b.bbl(liq).e."},
    {166,
     u"NmlCum" u"|fr|m3n" u"|de|Nm3" u"|kt|.b.Nml m3.e.",
     u"Normal cubic meter (at 273.15 degrees Kelvin, 101.325 kilopascals)."
     u"|fr|Mètres cubes dans les conditions normales (273,15 °Kelvin, 101,325 kPa)."
     u"|de|Normkubikmeter (bei 273,15 Kelvin, 101,325 Kilopascal)."
     u"|kt|no-maru kyu-biltuku me-ta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)."},
    {167,
     u"NmlL" u"|fr|ln" u"|de|Nl" u"|kt|.b.NmlL.e.",
     u"Normal liters (at 273.15 degrees Kelvin, 101.325 kilopascals)."
     u"|fr|Litres dans les conditions normales (273,15 °Kelvin, 101,325 kPa)."
     u"|de|Normliter (bei 273,15 Kelvin, 101,325 Kilopascal)."
     u"|kt|no-maru riltuta- (.b.at 273.15 deg .e.kerubinn, 101.325 kiropasukaru)."},
    {168,
     u"StdCuft" u"|fr|Stdft3" u"|de|Stdft3" u"|kt|.b.Std ft3.e.",
     u"Cubic feet (at 32 degrees Fahrenheit, 1 Atmosphere)."
     u"|fr|Pieds cubes standard (32°F, 1 atm)."
     u"|de|Cubic feet (bei 32 Grad Fahrenheit, Atmosph.druck.)"
     u"|kt|kyu-biltuku fwi-to (.b.at 32 deg .e.fwa-rennhaito, 1 .b.atm)..e."},
    {236,
     u"hL" u"|fr|hl" u"|de|hl" u"|kt|.b.hL.e.",
     u"Hectoliters" u"|fr|Hectolitres" u"|de|Hektoliter" u"|kt|hekutoriltuta-"},
    {44, u"ft" u"|de|ft" u"|kt|.b.ft.e.", u"Feet" u"|fr|Unité ft" u"|de|Einheit ft" u"|kt|tanni .b.ft.e."},
    {45, u"m" u"|de|m" u"|kt|.b.m.e.", u"Meters" u"|fr|Unité m" u"|de|Einheit m" u"|kt|tanni .b.m.e."},
    {47,
     u"in" u"|fr|en" u"|de|Zoll" u"|kt|.b.in.e.",
     u"Inches" u"|fr|Unité en" u"|de|Einheit Zoll" u"|kt|tanni .b.in.e."},
    {48, u"cm" u"|kt|.b.cm.e.", u"Centimeters" u"|fr|Unité cm" u"|de|Einheit cm" u"|kt|tanni .b.cm.e."},
    {49, u"mm" u"|kt|.b.mm.e.", u"Millimeters" u"|fr|Unité mm" u"|de|Einheit mm" u"|kt|tanni .b.mm.e."},
    {50, u"min" u"|de|Min." u"|kt|.b.min.e.", u"Minutes" u"|fr|Unité min" u"|de|Einheit Min." u"|kt|tanni .b.min.e."},
    {51, u"s" u"|kt|.b.s.e.", u"Seconds" u"|fr|Unité s" u"|de|Einheit s" u"|kt|tanni .b.s.e."},
    {52, u"h" u"|de|h" u"|kt|.b.h.e.", u"Hours" u"|fr|Unité h" u"|de|Einheit h" u"|kt|tanni .b.h.e."},
    {53, u"d" u"|fr|jour" u"|de|Tag" u"|kt|.b.d.e.", u"Days" u"|fr|Unité jour" u"|de|Einheit Tag" u"|kt|tanni .b.d.e."},
    {60, u"g" u"|de|g" u"|kt|.b.g.e.", u"Grams" u"|fr|Unité g" u"|de|Einheit g" u"|kt|tanni .b.g.e."},
    {61, u"kg" u"|kt|.b.kg.e.", u"Kilograms" u"|fr|Unité kg" u"|de|Einheit kg" u"|kt|tanni .b.kg.e."},
    {62,
     u"MetTon" u"|fr|t" u"|de|MetTon" u"|kt|.b.MetTon.e.",
     u"Metric Tons" u"|fr|Unité t" u"|de|Einheit MetTon" u"|kt|tanni .b.MetTon.e."},
    {63, u"lb" u"|de|lb" u"|kt|.b.lb.e.", u"Pounds" u"|fr|Unité lb" u"|de|Einheit lb" u"|kt|tanni .b.lb.e."},
    {64,
     u"STon" u"|fr|ShTon" u"|de|ShTon" u"|kt|.b.STon.e.",
     u"Short Tons (2000 Pounds)" u"|fr|Unité ShTon" u"|de|Einheit ShTon" u"|kt|tanni .b.STon.e."},
    {65,
     u"LTon" u"|de|LTon" u"|kt|.b.LTon.e.",
     u"Long Tons (2240 Pounds)" u"|fr|Unité LTon" u"|de|Einheit LTon" u"|kt|tanni .b.LTon.e."},
    {125,
     u"ounce" u"|fr|once" u"|de|Unze" u"|kt|.b.ounce.e.",
     u"Ounce of weight, on Earth (Avoirdupois)."
     u"|fr|Once de poids, sur terre (avoirdupoids)."
     u"|de|Gewichtsunze, auf Erde (Avoirdupois)."},
    {70, u"g/s" u"|kt|.b.g/s.e.", u"Grams Per Second" u"|fr|Unité g/s" u"|de|Einheit g/s" u"|kt|tanni .b.g/s.e."},
    {71,
     u"g/min" u"|de|g/min" u"|kt|.b.g/min.e.",
     u"Grams Per Minute" u"|fr|Unité g/min" u"|de|Einheit g/min" u"|kt|tanni .b.g/min.e."},
    {72,
     u"g/h" u"|de|g/h" u"|kt|.b.g/h.e.",
     u"Grams Per Hour" u"|fr|Unité g/h" u"|de|Einheit g/h" u"|kt|tanni .b.g/h.e."},
    {73,
     u"kg/s" u"|kt|.b.kg/s.e.",
     u"Kilograms Per Second" u"|fr|Unité kg/s" u"|de|Einheit kg/s" u"|kt|tanni .b.kg/s.e."},
    {74,
     u"kg/min" u"|kt|.b.kg/min.e.",
     u"Kilograms Per Minute" u"|fr|Unité kg/min" u"|de|Einheit kg/min" u"|kt|tanni .b.kg/min.e."},
    {75,
     u"kg/h" u"|de|kg/h" u"|kt|.b.kg/h.e.",
     u"Kilograms Per Hour" u"|fr|Unité kg/h" u"|de|Einheit kg/h" u"|kt|tanni .b.kg/h.e."},
    {76,
     u"kg/d" u"|fr|kg/jour" u"|de|kg/Tag" u"|kt|.b.kg/d.e.",
     u"Kilograms Per Day" u"|fr|Unité kg/jour" u"|de|Einheit kg/Tag" u"|kt|tanni .b.kg/d.e."},
    {77,
     u"MetTon/min" u"|fr|t/min" u"|de|MetTon/min" u"|kt|.b.MetTon/min.e.",
     u"Metric Tons Per Minute" u"|fr|Unité t/min" u"|de|Einheit MetTon/min" u"|kt|tanni .b.MetTon/min.e."},
    {78,
     u"MetTon/h" u"|fr|t/h" u"|de|MetTon/h" u"|kt|.b.MetTon/h.e.",
     u"Metric Tons Per Hour" u"|fr|Unité t/h" u"|de|Einheit MetTon/h" u"|kt|tanni .b.MetTon/h.e."},
    {79,
     u"MetTon/d" u"|fr|t/jour" u"|de|MetTon/Tag" u"|kt|.b.MetTon/d.e.",
     u"Metric Tons Per Day" u"|fr|Unité t/jour" u"|de|Einheit MetTon/Tag" u"|kt|tanni .b.MetTon/d.e."},
    {80,
     u"lb/s" u"|de|lb/s" u"|kt|.b.lb/s.e.",
     u"Pounds Per Second" u"|fr|Unité lb/s" u"|de|Einheit lb/s" u"|kt|tanni .b.lb/s.e."},
    {81,
     u"lb/min" u"|de|lb/min" u"|kt|.b.lb/min.e.",
     u"Pounds Per Minute" u"|fr|Unité lb/min" u"|de|Einheit lb/min" u"|kt|tanni .b.lb/min.e."},
    {82,
     u"lb/h" u"|de|lb/h" u"|kt|.b.lb/h.e.",
     u"Pounds Per Hour" u"|fr|Unité lb/h" u"|de|Einheit lb/h" u"|kt|tanni .b.lb/h.e."},
    {83,
     u"lb/d" u"|fr|lb/jour" u"|de|lb/Tag" u"|kt|.b.lb/d.e.",
     u"Pounds Per Day" u"|fr|Unité lb/jour" u"|de|Einheit lb/Tag" u"|kt|tanni .b.lb/d.e."},
    {84,
     u"STon/min" u"|fr|ShTon/min" u"|de|ShTon/min" u"|kt|.b.STon/min.e.",
     u"Short Tons (2000 Pounds) Per Minute" u"|fr|Unité ShTon/min" u"|de|Einheit ShTon/min" u"|kt|tanni .b.STon/min.e."},
    {85,
     u"STon/h" u"|fr|ShTon/h" u"|de|ShTon/h" u"|kt|.b.STon/h.e.",
     u"Short Tons (2000 Pounds) Per Hour" u"|fr|Unité ShTon/h" u"|de|Einheit ShTon/h" u"|kt|tanni .b.STon/h.e."},
    {86,
     u"STon/d" u"|fr|ShTon/jour" u"|de|ShTon/Tag" u"|kt|.b.STon/d.e.",
     u"Short Tons (2000 Pounds) Per Day" u"|fr|Unité ShTon/jour" u"|de|Einheit ShTon/Tag" u"|kt|tanni .b.STon/d.e."},
    {87,
     u"LTon/h" u"|de|LTon/h" u"|kt|.b.LTon/h.e.",
     u"Long Tons (2240 Pounds) Per Hour" u"|fr|Unité LTon/h" u"|de|Einheit LTon/h" u"|kt|tanni .b.LTon/h.e."},
    {88,
     u"LTon/d" u"|fr|LTon/jour" u"|de|LTon/Tag" u"|kt|.b.LTon/d.e.",
     u"Long Tons (2240 Pounds) Per Day" u"|fr|Unité LTon/jour" u"|de|Einheit LTon/Tag" u"|kt|tanni .b.LTon/d.e."},
    {90, u"SGU" u"|kt|.b.SGU.e.", u"Specific Gravity Units" u"|fr|Unité SGU" u"|de|Einheit SGU" u"|kt|tanni .b.SGU.e."},
    {91,
     u"g/Cucm" u"|fr|g/cm3" u"|de|g/cm3" u"|kt|.b.g/cm3.e.",
     u"Grams Per Cubic Centimeter" u"|fr|Unité g/cm3" u"|de|Einheit g/cm3" u"|kt|tanni .b.g/cm3.e."},
    {92,
     u"kg/Cum" u"|fr|kg/m3" u"|de|kg/m3" u"|kt|.b.kg/m3.e.",
     u"Kilograms Per Cubic Meter" u"|fr|Unité kg/m3" u"|de|Einheit kg/m3" u"|kt|tanni .b.kg/m3.e."},
    {93,
     u"lb/gal" u"|fr|lb/gal" u"|de|lb/Gal" u"|kt|.b.lb/gal.e.",
     u"Pounds Per Gallon" u"|fr|Unité lb/gal" u"|de|Einheit lb/Gal" u"|kt|tanni .b.lb/gal.e."},
    {94,
     u"lb/Cuft" u"|fr|lb/ft3" u"|de|lb/ft3" u"|kt|.b.lb/ft3.e.",
     u"Pounds Per Cubic Foot" u"|fr|Unité lb/ft3" u"|de|Einheit lb/ft3" u"|kt|tanni .b.lb/ft3.e."},
    {95,
     u"g/mL" u"|fr|g/ml" u"|de|g/ml" u"|kt|.b.g/mL.e.",
     u"Grams Per Milliliter" u"|fr|Unité g/ml" u"|de|Einheit g/ml" u"|kt|tanni .b.g/mL.e."},
    {96,
     u"kg/L" u"|fr|kg/l" u"|de|kg/l" u"|kt|.b.kg/L.e.",
     u"Kilograms Per liter" u"|fr|Unité kg/l" u"|de|Einheit kg/l" u"|kt|tanni .b.kg/L.e."},
    {97,
     u"g/L" u"|fr|g/l" u"|de|g/l" u"|kt|.b.g/L.e.",
     u"Grams Per Liter" u"|fr|Unité g/l" u"|de|Einheit g/l" u"|kt|tanni .b.g/L.e."},
    {98,
     u"lb/Cuin" u"|fr|lb/in3" u"|de|lb/in3" u"|kt|.b.lb/in3.e.",
     u"Pounds Per Cubic Inch" u"|fr|Unité lb/in3" u"|de|Einheit lb/in3" u"|kt|tanni .b.lb/in3.e."},
    {99,
     u"STon/Cuyd" u"|fr|ShTon/yd3" u"|de|ShTon/yd3" u"|kt|.b.STon/yd3.e.",
     u"Short Tons (2000 Pounds) Per Cubic Yard"
     u"|fr|Unité ShTon/yd3"
     u"|de|Einheit ShTon/yd3"
     u"|kt|tanni .b.STon/yd3.e."},
    {100,
     u"degTwad" u"|fr|°Twad" u"|kt|.b.degTwad.e.",
     u"Degrees Twaddell" u"|fr|Unité °Twad" u"|de|Einheit degTwad" u"|kt|tanni .b.degTwad.e."},
    {102,
     u"degBaum hv" u"|fr|°Baumé lrd" u"|kt|.b.degBaum hv.e.",
     u"Degrees Baume - Heavy" u"|fr|Unité °Baumé lrd" u"|de|Einheit degBaum hv" u"|kt|tanni .b.degBaum hv.e."},
    {103,
     u"degBaum lt" u"|fr|°Baumé lgr" u"|kt|.b.degBaum lt.e.",
     u"Degrees Baume - Light" u"|fr|Unité °Baumé lgr" u"|de|Einheit degBaum lt" u"|kt|tanni .b.degBaum lt.e."},
    {104,
     u"degAPI" u"|fr|°API" u"|kt|.b.degAPI.e.",
     u"Degrees API" u"|fr|Unité °API" u"|de|Einheit degAPI" u"|kt|tanni .b.degAPI.e."},
    {146, u"ug/L", u"Micrograms per Liter"},
    {147, u"ug/Cum", u"Micrograms per Cubic Meter"},
    {54, u"cSt" u"|kt|.b.cSt.e.", u"Centistokes" u"|fr|Unité cSt" u"|de|Einheit cSt" u"|kt|tanni .b.cSt.e."},
    {55,
     u"cP" u"|fr|cpoise" u"|de|cpoise" u"|kt|.b.cP.e.",
     u"Centipoise" u"|fr|Unité cpoise" u"|de|Einheit cpoise" u"|kt|tanni .b.cP.e."},
    {36, u"mV" u"|kt|.b.mV.e.", u"Millivolts" u"|fr|Unité mV" u"|de|Einheit mV" u"|kt|tanni .b.mV.e."},
    {58,
     u"V" u"|fr|Volt" u"|de|Volt" u"|kt|.b.V.e.",
     u"Volts" u"|fr|Unité Volt" u"|de|Einheit Volt" u"|kt|tanni .b.V.e."},
    {39, u"mA" u"|kt|.b.mA.e.", u"Milliamperes" u"|fr|Unité mA" u"|de|Einheit mA" u"|kt|tanni .b.mA.e."},
    {37, u"ohm" u"|de|Ohm" u"|kt|.b.ohm.e.", u"Ohms" u"|fr|Unité ohm" u"|de|Einheit Ohm" u"|kt|tanni .b.ohm.e."},
    {163, u"kO" u"|kt|.b.kO.e.", u"Kilo ohms" u"|de|Kiloohm" u"|kt|kiroo-mu"},
    {69, u"Nm", u"Newton meter- Unit for torque." u"|fr|Newtonmètre" u"|de|Newtonmeter"},
    {89,
     u"datherm" u"|fr|Datherm" u"|de|Datherm" u"|kt|.b.datherm.e.",
     u"Deka therm." u"|fr|Unité Datherm" u"|de|Einheit Datherm" u"|kt|tanni .b.datherm.e."},
    {126,
     u"ft lbf" u"|de|ft lbf" u"|kt|.b.ft lbf.e.",
     u"Foot pound force." u"|fr|Unité ft lbf" u"|de|Einheit ft lbf" u"|kt|tanni .b.ft lbf.e."},
    {128,
     u"kWh" u"|de|kWh" u"|kt|.b.kWh.e.",
     u"Kilo watt hours." u"|fr|Unité kWh" u"|de|Einheit kWh" u"|kt|tanni .b.kWh.e."},
    {164, u"MJ" u"|de|MJ" u"|kt|.b.MJ.e.", u"Mega Joules." u"|fr|Unité MJ" u"|de|Einheit MJ" u"|kt|tanni .b.MJ.e."},
    {165,
     u"Btu" u"|de|Btu" u"|kt|.b.Btu.e.",
     u"British thermal unit." u"|de|British thermal unit." u"|kt|igirisu onndo tanni."},
    {162,
     u"Mcal" u"|de|Mcal" u"|kt|.b.Mcal.e.",
     u"Mega calories." u"|fr|Unité Mcal" u"|de|Einheit Mcal" u"|kt|tanni .b.Mcal.e."},
    {127, u"kW" u"|de|kW" u"|kt|.b.kW.e.", u"Kilo watts." u"|fr|Unité kW" u"|de|Einheit kW" u"|kt|tanni .b.kW.e."},
    {129,
     u"hp" u"|de|PS" u"|kt|.b.hp.e.",
     u"UK Horsepower (550 ft lbf/s)."
     u"|fr|Horse-power (0,74570 kw)."
     u"|de|Pferdestärke (0,74570 kW)."
     u"|kt|.b.UK .e.bariki (550 .b.ft lbf/s)..e."},
    {140,
     u"Mcal/h" u"|de|Mcal/h" u"|kt|.b.Mcal/h.e.",
     u"Mega calories per hour." u"|fr|Unité Mcal/h" u"|de|Einheit Mcal/h" u"|kt|tanni .b.Mcal/h.e."},
    {141,
     u"MJ/h" u"|de|MJ/h" u"|kt|.b.MJ/h.e.",
     u"Mega Joules per hour." u"|fr|Unité MJ/h" u"|de|Einheit MJ/h" u"|kt|tanni .b.MJ/h.e."},
    {142,
     u"Btu/h" u"|de|Btu/h" u"|kt|.b.Btu/h.e.",
     u"British thermal unit per hour." u"|fr|Unité Btu/h" u"|de|Einheit Btu/h" u"|kt|tanni .b.Btu/h.e."},
    {117,
     u"deg/s" u"|fr|Degrés/s" u"|de|Grad/s",
     u"Degrees per Second- Unit for angular frequency."
     u"|fr|Degrés par seconde : unité de fréquence angulaire."
     u"|de|Grad pro Sekunde: Einheit für Winkelfrequenz."},
    {118,
     u"rev/s" u"|fr|t/s" u"|de|1/s",
     u"Revolutions per Second- Unit for rotation."
     u"|fr|Rotations par seconde : unité de rotation."
     u"|de|Umdrehungen pro Sekunde: Einheit für Rotation."},
    {119,
     u"rpm" u"|fr|t/min" u"|de|1/min",
     u"Revolutions per Minute- Unit for rotation."
     u"|fr|Rotations par minute : unité de rotation."
     u"|de|Umdrehungen pro Minute: Einheit für Rotation."},
    {38, u"Hz" u"|kt|.b.Hz.e.", u"Hertz" u"|fr|Hertz" u"|kt|herutu"},
    {56,
     u"uMho" u"|fr|µS" u"|de|uS" u"|kt|.b.uMho.e.",
     u"Microsiemens" u"|fr|Unité µS" u"|de|Einheit uS" u"|kt|tanni .b.uMho.e."},
    {57, u"%" u"|kt|%", u"Percent" u"|fr|Unité %" u"|de|Einheit %" u"|kt|tanni %"},
    {59, u"pH" u"|kt|.b.pH.e.", u"pH" u"|fr|Unité pH" u"|de|Einheit pH" u"|kt|tanni .b.pH.e."},
    {66,
     u"mS/cm" u"|kt|.b.mS/cm.e.",
     u"milli siemens per centimeter" u"|fr|Unité mS/cm" u"|de|Einheit mS/cm" u"|kt|tanni .b.mS/cm.e."},
    {67,
     u"uS/cm" u"|kt|.b.uS/cm.e.",
     u"Micro siemens per centimeter" u"|fr|Unité uS/cm" u"|de|Einheit uS/cm" u"|kt|tanni .b.uS/cm.e."},
    {68, u"N", u"Newton- Unit of force."},
    {101,
     u"degBrix" u"|fr|°Brix" u"|kt|.b.degBrix.e.",
     u"Degrees Brix" u"|fr|Unité °Brix" u"|de|Einheit degBrix" u"|kt|tanni .b.degBrix.e."},
    {105,
     u"% sol-wt" u"|fr|% mat sèche en poids" u"|de|% Festst.-Gewicht" u"|kt|% .b.sol-wt.e.",
     u"Percent Solids Per Weight"
     u"|fr|Unité % mat sèche en poids"
     u"|de|Einheit % Festst.-Gewicht"
     u"|kt|tanni % .b.sol-wt.e."},
    {106,
     u"% sol-vol" u"|fr|% mat sèche en vol" u"|de|% Festst.-Volumen" u"|kt|% .b.sol-vol.e.",
     u"Percent Solids Per Volume"
     u"|fr|Unité % mat sèche en vol"
     u"|de|Einheit % Festst.-Volumen"
     u"|kt|tanni % .b.sol-vol.e."},
    {107,
     u"degBall" u"|fr|°Ball" u"|kt|.b.degBall.e.",
     u"Degrees Balling" u"|fr|Unité °Ball" u"|de|Einheit degBall" u"|kt|tanni .b.degBall.e."},
    {108,
     u"proof/vol" u"|fr|titre vol" u"|kt|.b.proof/vol.e.",
     u"Proof Per Volume" u"|fr|Unité titre vol" u"|de|Einheit proof/vol" u"|kt|tanni .b.proof/vol.e."},
    {109,
     u"proof/mass" u"|fr|titre mass" u"|kt|.b.proof/mass.e.",
     u"Proof Per Mass" u"|fr|Unité titre mass" u"|de|Einheit proof/mass" u"|kt|tanni .b.proof/mass.e."},
    {139,
     u"ppm" u"|de|ppm" u"|kt|.b.ppm.e.",
     u"Parts per million." u"|fr|Unité ppm" u"|de|Einheit ppm" u"|kt|tanni .b.ppm.e."},
    {143,
     u"deg",
     u"Degrees- Unit of angular measurement."
     u"|fr|Degré : unité de mesure angulaire."
     u"|de|Grad: Einheit für Winkelmessung."},
    {144, u"rad", u"Radian- Unit of angular measurement."},
    {148, u"%Cs", u"Percent Consistency"},
    {149, u"Vol%", u"Volume Percent"},
    {154, u"mL/L", u"Mililiters per Liter"},
    {155, u"uL/L", u"Microliters per Liter"},
    {161, u"%LEL", u"Percent Lower Explosion Level"},
    {169, u"ppb", u"Parts per Billion"},
    {150,
     u"% Stm Qual" u"|fr|% qual vap" u"|de|% Dampfqualität" u"|kt|% .b.Stm Qual.e.",
     u"Percent Steam Quality" u"|fr|Unité % qual vap" u"|de|Einheit % Dampfqualität" u"|kt|tanni % .b.Stm Qual.e."},
    {151, u"ft.in16" u"|fr|ft.en16" u"|kt|.b.ft.in16.e.", u""},
    {152,
     u"Cuft/lb" u"|fr|ft3/lb" u"|de|ft3/lb" u"|kt|.b.ft3/lb.e.",
     u"Cubic Feet Per Pound" u"|fr|Unité ft3/lb" u"|de|Einheit ft3/lb" u"|kt|tanni .b.ft3/lb.e."},
    {153, u"pF" u"|kt|.b.pF.e.", u"Picofarads" u"|fr|Unité pF" u"|de|Einheit pF" u"|kt|tanni .b.pF.e."},
    {160,
     u"% plato" u"|fr|% Plato" u"|de|% plato" u"|kt|% .b.plato.e.",
     u"Percent Plato" u"|fr|Unité % Plato" u"|de|Einheit % plato" u"|kt|tanni % .b.plato.e."},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// transfer_function_code
inline constexpr EnumRow kTransferFunctionCodeRows[] = {
    {0, u"Linear" u"|fr|Linéaire" u"|de|Linear" u"|kt|rinia", u"Linear" u"|fr|Linéaire" u"|kt|rinia"},
    {1,
     u"Sq root" u"|fr|Racine carrée" u"|de|Radiziert" u"|kt|sukuwhea ru-to",
     u"Square root" u"|fr|Racine carrée" u"|de|Radiziert" u"|kt|sukuwhea ru-to"},
    {2,
     u"Sq root to 3rd powr" u"|de|Rad:3. Potenz" u"|kt|sukuwhearu-to 3zi kinnzi",
     u"Square Root to the Third Power"
     u"|fr|Racine carrée à la puissance 3"
     u"|de|Radiziert zur dritten Potenz"
     u"|kt|sukuwhea ru-to 3zi kinnzi"},
    {3,
     u"Sq root to 5th powr" u"|de|Rad:5. Potenz" u"|kt|sukuwhearu-to 5zi kinnzi",
     u"Square Root to the Fifth Power"
     u"|fr|Racine carrée à la puissance 5"
     u"|de|Radiziert zur fünften Potenz"
     u"|kt|sukuwhea ru-to 5zi kinnzi"},
    {4,
     u"Spcl curve" u"|fr|Courbe spéc" u"|de|Sonderkurve" u"|kt|supesyaru ka-bu",
     u"Special curve" u"|fr|Courbe spéciale" u"|de|Sonderkurve" u"|kt|supesyaru ka-bu"},
    {5, u"Square" u"|fr|Carré" u"|de|Quadrat", u"Square"},
    {230, u"discrete (switch)", u"Discrete (Switch)- binary on/off"},
    {231,
     u"Sq root+ spcl curve" u"|fr|Rac carrée + cs" u"|de|Radiz.+ Sonderkurve" u"|kt|sukuwhea ru-to + supesyaru ka-bu",
     u"Square Root Plus Special Curve"
     u"|fr|Racine carrée plus courbe spéciale"
     u"|de|Radiziert plus Sonderkurve"
     u"|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
    {232,
     u"Sq R to 3rd P+SCurv" u"|fr|R carrée p 3 + cs" u"|de|Rad:3.Pot.+Sonderk." u"|kt|3zi kinnzi + supesyaru ka-bu",
     u"Square Root to the Third Power Plus Special Curve"
     u"|fr|Racine carrée à la puissance 3 plus courbe spéciale"
     u"|de|Radiziert zur dritten Potenz plus Sonderkurve"
     u"|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
    {233,
     u"Sq R to 5th P+SC" u"|fr|R carrée p 5 + cs" u"|de|Rad:5.Pot.+Sondk" u"|kt|5zi kinnzi + supesyaru ka-bu",
     u"Square Root to the Fifth Power Plus Special Curve"
     u"|fr|Racine carrée à la puissance 5 plus courbe spéciale"
     u"|de|Radiziert zur fünften Potenz plus Sonderkurve"
     u"|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// material_code
inline constexpr EnumRow kMaterialCodeRows[] = {
    {0,
     u"Carbon Steel" u"|fr|Acier carbone" u"|de|Stahl" u"|kt|ka-bonn suti-ru",
     u"Carbon Steel" u"|de|Stahl" u"|kt|ka-bonn suti-ru"},
    {1,
     u"304 SST" u"|fr|Inox 304" u"|de|Edelstahl 304" u"|kt|304 .b.SST.e.",
     u"304 Stainless Steel" u"|de|Edelstahl 304" u"|kt|304 sutennresu suti-ru"},
    {2,
     u"316 SST" u"|fr|Inox 316" u"|de|Edelstahl 316" u"|kt|316 .b.SST.e.",
     u"316 Stainless Steel" u"|de|Edelst. 316, 1.4401" u"|kt|316 sutennresu suti-ru"},
    {3, u"Hast-C" u"|de|Hast-C" u"|kt|hasuteroi-.b.C.e.", u"Hastelloy C" u"|kt|hasuteroi .b.C.e."},
    {4, u"Monel" u"|de|Monel" u"|kt|moneru", u"Monel" u"|kt|moneru"},
    {5,
     u"Tantalum" u"|fr|Tantale" u"|de|Tantal" u"|kt|tanntaru",
     u"Tantalum" u"|fr|Tantale" u"|de|Tantal" u"|kt|tanntaru"},
    {6, u"Titanium" u"|fr|Titane" u"|de|Titan" u"|kt|titann", u"Titanium" u"|fr|Titane" u"|de|Titan" u"|kt|titann"},
    {7,
     u"Pt-Ir" u"|de|Pt-Ir" u"|kt|haltukinn irizyuumu",
     u"Platinum-Iridium" u"|fr|Platine-iridium" u"|de|Platin-Iridium" u"|kt|haltukinn-irizyuumu"},
    {8, u"Alloy 20" u"|de|Alloy 20" u"|kt|aroi 20", u"Alloy 20" u"|kt|aroi 20"},
    {9,
     u"Co-Cr-Ni" u"|de|Ko-Cr-Ni" u"|kt|.b.Co-Cr-Ni.e.",
     u"Cobalt-Chromium-Nickel" u"|fr|Cobalt-chrome-nickel" u"|de|Kobalt-Chrom-Nickel" u"|kt|kobaruto-kuromu-niltukeru"},
    {10, u"PTFE" u"|de|PTFE" u"|kt|.b.PTFE.e.", u"PTFE(Teflon)" u"|fr|PTFE(téflon)" u"|kt|.b.PTFE(.e.tehuronn)"},
    {11, u"Viton" u"|de|Viton" u"|kt|baitonn", u"Viton" u"|kt|baitonn"},
    {12, u"Buna-N" u"|de|Buna-N" u"|kt|buna-.b.N.e.", u"Buna-N" u"|kt|buna-.b.N.e."},
    {13,
     u"Ethyl-Prop" u"|fr|Ethyl-prop" u"|de|Ethyl-Prop" u"|kt|etirenn puropirenn",
     u"Ethyl-Prop" u"|fr|Ethylène-propylène" u"|kt|etirenn-puropirenn"},
    {14,
     u"Urethane" u"|fr|Uréthanne" u"|de|Urethan" u"|kt|uretann",
     u"Urethane" u"|fr|Uréthanne" u"|de|Urethan" u"|kt|uretann"},
    {15,
     u"Gold monel" u"|fr|Or Monel" u"|de|Gold Monel" u"|kt|kinnmeltuki moneru",
     u"Gold monel alloy" u"|fr|Alliage or Monel" u"|de|Gold Monel Legierung" u"|kt|kinn moneru aroi"},
    {16, u"Tefzel" u"|de|Tefzel" u"|kt|tehuzeru", u"Tefzel" u"|kt|tehuzeru"},
    {17, u"Ryton" u"|de|Ryton" u"|kt|raitonn", u"Ryton" u"|kt|raitonn"},
    {18,
     u"Ceramic" u"|fr|Céramique" u"|de|Keramik" u"|kt|seramiltuku",
     u"Ceramic" u"|fr|Céramique" u"|de|Keramik" u"|kt|seramiltuku"},
    {19,
     u"316L SST" u"|fr|Acier fin 316L 1.4404" u"|de|Edelstahl 316L 1.4404" u"|kt|316.b.L SST.e.",
     u"316L Stainless Steel"
     u"|fr|Acier inoxydable 316L"
     u"|de|Edelst. 316L 1.4404"
     u"|kt|316.b.L .e.sutennresu suti-ru"},
    {20, u"PVC" u"|de|PVC" u"|kt|.b.PVC.e.", u"PVC" u"|kt|.b.PVC.e."},
    {21,
     u"Nitrile Rubber" u"|fr|Caoutchouc nitrile" u"|de|Nitrile Gummi" u"|kt|nitoriru gomu",
     u"Nitrile Rubber" u"|fr|Caoutchouc nitrile" u"|de|Nitril Gummi" u"|kt|nitoriru gomu"},
    {22, u"Kalrez" u"|de|Kalrez" u"|kt|karureltutu", u"Kalrez" u"|kt|karureltutu"},
    {23, u"Inconel" u"|de|Inconel" u"|kt|innkoneru", u"Inconel" u"|kt|innkoneru"},
    {24, u"Kynar" u"|de|Kynar" u"|kt|kaina-", u"Kynar" u"|kt|kaina-"},
    {25, u"Al" u"|de|Al" u"|kt|aruminiumu", u"Aluminum" u"|fr|Aluminium" u"|de|Aluminium" u"|kt|aruminiumu"},
    {26, u"Nickel" u"|de|Nickel" u"|kt|niltukeru", u"Nickel" u"|kt|niltukeru"},
    {27,
     u"FEP" u"|de|FEP" u"|kt|.b.FEP.e.",
     u"Perfluoraethylenpropylene." u"|fr|Poly(éthylène/propylène) perfluoré." u"|de|Perfluoräthylenpropylen."},
    {28,
     u"316 SST Ti" u"|fr|Inox 316 Ti" u"|de|1.4571" u"|kt|316 .b.SST Ti.e.",
     u"316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan."
     u"|fr|Acier inoxydable 316 Ti, chrome 16-18%, Nickel 10-14%, Molybdène 2-3%."
     u"|de|Edelstahl Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybdän."
     u"|kt|316 sutennresu suti-ru .b.Ti.e., 16-18% kuromu, 10-14% niltukeru, 2-3% moribudenn"},
    {30, u"Hast-C276" u"|de|Hast-C276" u"|kt|hasuteroi-.b.C276.e.", u"Hastelloy C 276" u"|kt|hasuteroi .b.C 276.e."},
    {31,
     u"4401" u"|kt|4401",
     u"4401- Material that may be referenced by Klinger compound No. C4401"
     u"|fr|4401 Matériau pouvant être référencé par Klinger compound No. C4401"
     u"|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf"
     u"|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
    {32,
     u"Thermotork" u"|kt|sa-moto-ku",
     u"Thermotork- Material trademarked by Armstrong World Industries Inc."
     u"|fr|Thermotork - matériau de marque déposée Armstrong World Industries Inc."
     u"|de|Thermotork - Material mit Warenzeichen von Armstrong World Industries Inc."
     u"|kt|sa-moto-ku- zaisitu, .b.Armstrong World Industries Inc..e.no tore-doma-kudesu"},
    {33,
     u"Grafoil" u"|kt|gurafwoiru",
     u"Grafoil- Material trademarked by Union Carbide"
     u"|fr|Grafoil - matériau de marque déposée Union Carbide"
     u"|de|Grafoil - Material mit Warenzeichen von Union Carbide"
     u"|kt|gurafwoiru- zaisitu, .b.Union Carbide.e.no tore-doma-kudesu"},
    {34,
     u"PTFE coated 316L SST"
     u"|fr|Revêtement PTFE 316L, acier inoxydable"
     u"|de|PTFE-beschichtet 316L Stainless Steel"
     u"|kt|.b.PTFE .e.ko-to 316.b.L SST.e.",
     u"Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon"
     u"|fr|Revêtement polytetrafluoroéthylène 316L acier inoxydable matériau ; PTFE connu aussi sous le nom de Téflon"
     u"|de|Polytetrafluoroethylen-beschichtet 316L Stainless steel - Material; PTFE auch unter dem Warenzeichen Teflon bekannt"
     u"|kt|poritetora huroroetirenn ko-to 316.b.L .e.sutennresu suti-ru- .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {35,
     u"Gold plated Hast C276"
     u"|fr|Hast C276, plaqué or"
     u"|de|Hast C276, vergoldet"
     u"|kt|kinnmeltuki hasuteroi .b.C276.e.",
     u"Gold plated Hastelloy C276- Material"
     u"|fr|Hastelloy C276, matériau, plaqué or"
     u"|de|Hastelloy C276, vergoldet - Material"
     u"|kt|kinnmeltuki hasuteroi .b.C276- .e.zaisitu"},
    {36,
     u"PTFE Glass" u"|fr|Verre PTFE" u"|de|PTFE Glas" u"|kt|garasu iri .b.PTFE.e.",
     u"Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon"
     u"|fr|Verre polytétrafluoroéthylène - matériau, PTFE ; PTFE rempli de verre, connu également sous le nom de Téflon"
     u"|de|Polytetrafluoroethylene Glass - Material, Glas-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt"
     u"|kt|poritetora huroroetirenn gurasu- zaisitu,garasu iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {37,
     u"PTFE Graphite" u"|fr|Graphite PTFE" u"|de|PTFE Graphit" u"|kt|gurafwaito iri .b.PTFE.e.",
     u"Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon"
     u"|fr|Graphite polytétrafluoroéthylène - matériau, PTFE; PTFE rempli de graphite, connu aussi sous le nom de Téflon"
     u"|de|Polytetrafluoroethylen Graphit - Material, Graphit-gefüllte PTFE; PTFE auch unter dem Warenzeichen Teflon bekannt"
     u"|kt|poritetora huroroetirenn gurafwaito- zaisitu,gurafwaito iri .b.PTFE.e., .b.PTFE.e.no tore-doma-kune-muha tehuronndesu"},
    {38, u"Aflas", u"Aflas"},
    {234,
     u"PTFE/Hastelloy",
     u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {235, u"SST CF-8M", u"Stainless Steel CF-8M."},
    {236, u"Hastelloy C/SST" u"|fr|Hast-C276/inox" u"|de|Hast-C276/Edelstahl", u"Hastelloy C/Stainless Steel."},
    {237, u"gold plated SST" u"|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"},
    {239, u"Monel-400" u"|de|Monel-400" u"|kt|moneru-400", u"Monel 400" u"|kt|moneru 400"},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// alarm_selection_code
inline constexpr EnumRow kAlarmSelectionCodeRows[] = {
    {0, u"Hi" u"|fr|Haut" u"|de|Hoch", u"High" u"|fr|Haut" u"|de|Hoch" u"|kt|hai"},
    {1, u"Lo" u"|fr|Bas" u"|de|Tief", u"Low" u"|fr|Bas" u"|de|Tief" u"|kt|ro-"},
    {239,
     u"Hold last out valu" u"|fr|Figer der val sortie" u"|de|L.Wert Ausg.geh." u"|kt|saisinn ho-rudoti",
     u"Hold Last Output Value"
     u"|fr|Conserver la dernière valeur de sortie"
     u"|de|Letzt.Wert Ausg.gehalt"
     u"|kt|saigono syuturyokutiwo ho-rudo"},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// write_protect_code
inline constexpr EnumRow kWriteProtectCodeRows[] = {
    {0,
     u"No" u"|fr|Non" u"|de|Nein" u"|kt|.b.No.e.",
     u"Not Write Protected"
     u"|fr|Non protégé en écriture"
     u"|de|Nicht schreibgesch."
     u"|kt|kakikomikinnsini naltuteimasenn"},
    {1,
     u"Yes" u"|fr|Oui" u"|de|Ja" u"|kt|.b.Yes.e.",
     u"Write Protected" u"|fr|Protégé en écriture" u"|de|Schreibgeschützt" u"|kt|kakikomikinnsi desu"},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// company_identification_code
inline constexpr EnumRow kCompanyIdentificationCodeRows[] = {
    {1, u"Manufacturer 1" u"|kt|.b.Manufacturer 1.e.", u""},
    {2, u"Manufacturer 2" u"|kt|.b.Manufacturer 2.e.", u""},
    {3, u"Manufacturer 3" u"|kt|.b.Manufacturer 3.e.", u""},
    {4, u"Manufacturer 4" u"|kt|.b.Manufacturer 4.e.", u""},
    {5, u"Manufacturer group A", u""},
    {6, u"Manufacturer 6" u"|kt|me-ka- roku", u""},
    {7, u"Manufacturer 7" u"|kt|.b.Manufacturer 7.e.", u""},
    {8, u"Manufacturer 8" u"|kt|.b.Manufacturer 8.e.", u""},
    {9, u"Manufacturer 9" u"|kt|.b.Manufacturer 9.e.", u""},
    {10, u"Manufacturer 10" u"|kt|me-ka- zyuu", u""},
    {11, u"Manufacturer 11" u"|kt|.b.Manufacturer 11.e.", u""},
    {12, u"Manufacturer 12" u"|kt|.b.Manufacturer 12.e.", u""},
    {13, u"Manufacturer 13" u"|kt|.b.Manufacturer 13.e.", u""},
    {14, u"Manufacturer 14" u"|kt|.b.Manufacturer 14.e.", u""},
    {15, u"Manufacturer 15" u"|kt|.b.Manufacturer 15.e.", u""},
    {16, u"Manufacturer 16" u"|kt|.b.Manufacturer 16.e.", u""},
    {17, u"Manufacturer 17" u"|kt|.b.Manufacturer 17.e.", u""},
    {18, u"Manufacturer group A", u""},
    {19, u"Manufacturer 19" u"|kt|me-ka- zyuukyuu", u""},
    {20, u"Manufacturer 20" u"|kt|.b.Manufacturer 20.e.", u""},
    {21, u"Manufacturer 21" u"|kt|me-ka- nizyuuiti", u""},
    {22, u"Manufacturer group A", u""},
    {23, u"Manufacturer 23" u"|kt|.b.Manufacturer 23.e.", u""},
    {24, u"Manufacturer 24" u"|kt|.b.Manufacturer 24.e.", u""},
    {25, u"Manufacturer 25" u"|kt|.b.Manufacturer 25.e.", u""},
    {26, u"Manufacturer 26" u"|kt|.b.Manufacturer 26.e.", u""},
    {27, u"Manufacturer 27" u"|kt|.b.Manufacturer 27.e.", u""},
    {28, u"Manufacturer 28" u"|kt|.b.Manufacturer 28.e.", u""},
    {29, u"Manufacturer 29" u"|kt|.b.Manufacturer .e.nizyuukyuu", u""},
    {30, u"Manufacturer 30" u"|kt|.b.Manufacturer 30.e.", u""},
    {31, u"Manufacturer 31" u"|kt|me-ka- sannzyuuiti", u""},
    {32, u"Manufacturer 32" u"|kt|.b.Manufacturer 32.e.", u""},
    {33, u"Manufacturer 33" u"|kt|.b.Manufacturer 33.e.", u""},
    {34, u"Manufacturer 34" u"|kt|me-ka- sannzyuuyonn", u""},
    {35, u"Manufacturer 35" u"|kt|.b.Manufacturer 35.e.", u""},
    {36, u"Manufacturer 36" u"|kt|.b.Manufacturer 36.e.", u""},
    {37, u"Manufacturer 37" u"|kt|.b.Manufacturer 37.e.", u""},
    {38, u"Manufacturer 38" u"|kt|me-ka- sannzyuuhati", u""},
    {39, u"Manufacturer 39", u""},
    {40, u"Manufacturer 40" u"|kt|.b.Manufacturer 40.e.", u""},
    {41, u"Manufacturer 41" u"|kt|.b.Manufacturer 41.e.", u""},
    {42, u"Manufacturer 42" u"|kt|me-ka- yonnzyuuni", u""},
    {43, u"Manufacturer 43" u"|kt|.b.Manufacturer 43.e.", u""},
    {44, u"Manufacturer 44" u"|kt|me-ka- yonnzyuuyonn", u""},
    {45, u"Manufacturer 45" u"|kt|.b.Manufacturer 45.e.", u""},
    {46, u"Manufacturer 46" u"|kt|me-ka- yonnzyuuroku", u""},
    {47, u"Manufacturer 47" u"|kt|.b.Manufacturer 47.e.", u""},
    {48, u"Manufacturer 48", u""},
    {49, u"Manufacturer 49" u"|kt|.b.Manufacturer 49.e.", u""},
    {50, u"Manufacturer 50" u"|kt|.b.Manufacturer 50.e.", u""},
    {51, u"Manufacturer 51", u""},
    {52, u"Manufacturer 52" u"|kt|.b.Manufacturer 52.e.", u""},
    {53, u"Manufacturer 53" u"|kt|me-ka- gozyuusann", u""},
    {54, u"Manufacturer 54" u"|kt|me-ka- gozyuuyonn", u""},
    {55, u"Manufacturer 55" u"|kt|me-ka- gozyuugo", u""},
    {56, u"Manufacturer 56" u"|kt|.b.Manufacturer 56.e.", u""},
    {57, u"Manufacturer 57" u"|kt|.b.Manufacturer 57.e.", u""},
    {58, u"Manufacturer 58" u"|kt|.b.Manufacturer 58.e.", u""},
    {59, u"Manufacturer 59" u"|kt|.b.Manufacturer 59.e.", u""},
    {60, u"Manufacturer 60" u"|kt|.b.Manufacturer 60.e.", u""},
    {61, u"Manufacturer 61" u"|kt|.b.Manufacturer 61.e.", u""},
    {62, u"Manufacturer 62" u"|kt|.b.Manufacturer 62.e.", u""},
    {63, u"Manufacturer 63", u""},
    {64, u"Manufacturer 64" u"|kt|.b.Manufacturer 64.e.", u""},
    {65, u"Manufacturer 65" u"|kt|.b.Manufacturer 65.e.", u""},
    {66, u"Manufacturer 66" u"|kt|.b.Manufacturer 66.e.", u""},
    {67, u"Manufacturer 67" u"|kt|.b.Manufacturer 67.e.", u""},
    {68, u"Manufacturer 68" u"|kt|.b.Manufacturer 68.e.", u""},
    {69, u"Manufacturer 69" u"|kt|.b.Manufacturer 69.e.", u""},
    {70, u"Manufacturer 70" u"|kt|.b.Manufacturer 70.e.", u""},
    {71, u"Manufacturer 71" u"|kt|.b.Manufacturer 71.e.", u""},
    {72, u"Manufacturer 72" u"|kt|.b.Manufacturer 72.e.", u""},
    {73, u"Manufacturer 73" u"|kt|.b.Manufacturer 73.e.", u""},
    {74, u"Manufacturer 74" u"|kt|.b.Manufacturer 74.e.", u""},
    {75, u"Manufacturer 75" u"|kt|.b.Manufacturer 75.e.", u""},
    {76, u"Manufacturer 76" u"|kt|.b.Manufacturer 76.e.", u""},
    {77, u"Manufacturer 77" u"|kt|.b.Manufacturer 77.e.", u""},
    {78, u"Manufacturer 78" u"|kt|.b.Manufacturer 78.e.", u""},
    {79, u"Manufacturer 79", u""},
    {80, u"Manufacturer 80" u"|kt|.b.Manufacturer 80.e.", u""},
    {81, u"Manufacturer 81" u"|kt|.b.Manufacturer 81.e.", u""},
    {82, u"Manufacturer 82" u"|kt|.b.Manufacturer 82.e.", u""},
    {83, u"Manufacturer 83" u"|kt|.b.Manufacturer 83.e.", u""},
    {84, u"Manufacturer 84" u"|kt|.b.Manufacturer 84.e.", u""},
    {85, u"Manufacturer 85" u"|kt|.b.Manufacturer 85.e.", u""},
    {86, u"Manufacturer 86" u"|kt|.b.Manufacturer 86.e.", u""},
    {87, u"Manufacturer 87", u""},
    {88, u"Manufacturer 88" u"|kt|.b.Manufacturer 88.e.", u""},
    {89, u"Manufacturer 89" u"|kt|.b.Manufacturer 89.e.", u""},
    {90, u"Manufacturer 90", u""},
    {91, u"Manufacturer 91", u""},
    {92, u"Manufacturer 92", u""},
    {93, u"Manufacturer 93", u""},
    {94, u"Manufacturer 94", u""},
    {95, u"Manufacturer 95", u""},
    {96, u"Manufacturer 96", u""},
    {97, u"Manufacturer 97", u""},
    {98, u"Manufacturer 98", u""},
    {99, u"Manufacturer 99", u""},
    {100, u"Manufacturer 100" u"|kt|me-ka- hyaku", u""},
    {101, u"Manufacturer 101", u""},
    {102, u"Manufacturer 102", u""},
    {103, u"Manufacturer 103", u""},
    {104, u"Manufacturer 104", u""},
    {105, u"Manufacturer 105", u""},
    {106, u"Manufacturer 106", u""},
    {107, u"Manufacturer 107", u""},
    {108, u"Manufacturer 108", u""},
    {109, u"Manufacturer 109", u""},
    {110, u"Manufacturer 110", u""},
    {111, u"Manufacturer 111", u""},
    {112, u"Manufacturer 112", u""},
    {113, u"Manufacturer 113", u""},
    {114, u"Manufacturer 114", u""},
    {115, u"Manufacturer 115", u""},
    {116, u"Manufacturer 116", u""},
    {117, u"Manufacturer 117", u""},
    {118, u"Manufacturer group B", u""},
    {119, u"Manufacturer 119", u""},
    {120, u"Manufacturer 120", u""},
    {121, u"Manufacturer 121", u""},
    {122, u"Manufacturer 122", u""},
    {123, u"Manufacturer 123", u""},
    {124, u"Manufacturer 124", u""},
    {125, u"Manufacturer 125", u""},
    {126, u"Manufacturer 126", u""},
    {127, u"Manufacturer 127", u""},
    {128, u"Manufacturer 128", u""},
    {129, u"Manufacturer 129", u""},
    {130, u"Manufacturer 130", u""},
    {131, u"Manufacturer 131", u""},
    {132, u"Manufacturer 132", u""},
    {133, u"Manufacturer 133", u""},
    {134, u"Manufacturer 134", u""},
    {135, u"Manufacturer 135", u""},
    {136, u"Manufacturer 136", u""},
    {137, u"Manufacturer group B", u""},
    {138, u"Manufacturer 138", u""},
    {139, u"Manufacturer 139", u""},
    {140, u"Manufacturer 140", u""},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// burst_mode_control_code
inline constexpr EnumRow kBurstModeControlCodeRows[] = {
    {0, u"Off" u"|fr|Arrêt" u"|de|Aus" u"|kt|.b.Off.e.", u""},
    {1, u"On" u"|fr|Marche" u"|de|Ein" u"|kt|.b.On.e.", u""},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// physical_signaling_codes
inline constexpr EnumRow kPhysicalSignalingCodesRows[] = {
    {0, u"Bell 202 current" u"|fr|Courant Bell 202" u"|de|Bell 202 Strom" u"|kt|.b.Bell 202 .e.dennryuu", u""},
    {1, u"Bell 202 voltage" u"|fr|Tension Bell 202" u"|de|Bell 202 Spannung" u"|kt|.b.Bell 202 .e.dennatu", u""},
    {2, u"RS-485" u"|fr|RS 485" u"|kt|.b.RS-485.e.", u""},
    {3,
     u"RS-232" u"|fr|RS 232" u"|de|RS-232" u"|kt|.b.RS-232.e.",
     u"Standards designation." u"|fr|Désignation standard." u"|de|Standard Schnittstelle." u"|kt|hyouzyunn meisyou"},
    {6, kSpclText, u""},
};

// flag_assignment
inline constexpr EnumRow kFlagAssignmentRows[] = {
    {1,
     u"Multisnsr dev" u"|fr|App multicapteur" u"|de|Mehrsensorengerät" u"|kt|marutisennsa- debaisu",
     u"Multi Sensor Field Device"
     u"|fr|Instrument multicapteur"
     u"|de|Mehrfachsensor Feldgerät"
     u"|kt|marutisennsa- fwi-rudodebaisu"},
    {2,
     u"Command #39, EEPROM cntrl, required"
     u"|fr|Cde 39, EEPROM req"
     u"|de|Befehl #39, EEPROM Steuerung benöt."
     u"|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto",
     u""},
    {4,
     u"Protocol bridge dev" u"|fr|Conv protocole" u"|de|Ger.z.Protokollums." u"|kt|purotokoru buriltuzi debaisu",
     u""},
};

// operating_mode_code
inline constexpr EnumRow kOperatingModeCodeRows[] = {
    {0, u"Normal" u"|fr|Normal" u"|kt|no-maru", u""},
    kReservedCodeRows[0],
    kReservedCodeRows[1],
    kReservedCodeRows[2],
    kReservedCodeRows[3],
};

// analog_output_numbers_code
inline constexpr EnumRow kAnalogOutputNumbersCodeRows[] = {
    {1,
     u"AO1" u"|fr|Sortie ana 1" u"|de|Analogausgang 1" u"|kt|.b.AO1.e.",
     u"Analog Output 1" u"|fr|Sortie analogique 1" u"|de|Analogausgang 1" u"|kt|anarogusyuturyoku 1"},
    {2,
     u"AO2" u"|fr|Sortie ana 2" u"|de|Analogausgang 2" u"|kt|.b.AO2.e.",
     u"Analog Output 2" u"|fr|Sortie analogique 2" u"|de|Analogausgang 2" u"|kt|anarogusyuturyoku 2"},
    {3,
     u"AO3" u"|fr|Sortie ana 3" u"|de|Analogausgang 3" u"|kt|.b.AO3.e.",
     u"Analog Output 3" u"|fr|Sortie analogique 3" u"|de|Analogausgang 3" u"|kt|anarogusyuturyoku 3"},
    {4,
     u"AO4" u"|fr|Sortie ana 4" u"|de|Analogausgang 4" u"|kt|.b.AO4.e.",
     u"Analog Output 4" u"|fr|Sortie analogique 4" u"|de|Analogausgang 4" u"|kt|anarogusyuturyoku 4"},
};

// response_code
inline constexpr Text kResponseCodeHelp =
    u"Command Specific Response Code- Data that is returned in the Field Device response, that indicates the relative success of the Command sent in the Host request. This information may relate to the Data of the Host request or to the command itself."
    u"|fr|Code de réponse propre à la commande- Information contenue dans la réponse de l'instrument indiquant le succès relatif de la commande contenue dans la requête de l'hôte. Cette information peut se rapporter aux données de la requête de l'hôte ou à la"
    u" commande elle-même."
    u"|de|Befehlspezifischer Antwortcode- Daten, die in der Antwort des Feldgerätes enthalten sind. Dies zeigt den Erfolg der vom Abfragemedium gestellten Anforderung. Die Daten können sich auf die Anforderung beziehen, oder auf den Befehl selbst.";
// Response code table with a single row, code 0, whose short label carries French, German and "kt"
// variants after the default text. Its help string is empty, as in most rows here. Unlike several
// tables above, such as the write protect, burst mode and operating mode tables, it has no
// kReservedCodeRows entries appended, so a response code other than 0 matches no row here.
// kResponseCodeHelp, just above, has only French and German segments after the default text, and
// its French part is split over two literals. Adjacent u"" literals join at compile time, so that
// split does not change the stored string.
inline constexpr EnumRow kResponseCodeRows[] = {
    {0, u"Success" u"|fr|Succès" u"|de|Erfolg" u"|kt|seikou", u""},
};

// comm_status
inline constexpr Text kCommStatusHelp =
    u"Communications Error Summary- The Field Device has detected the following error condition while attempting to receive the Host request. Therefore the Command was not accepted, and the Host request caused no change to occur in the Field Device."
    u"|fr|Compte rendu d'erreur de communication- L'instrument a détecté l'erreur suivante en tentant de recevoir la requête de l'hôte. La commande n'a donc pas été prise en compte et la requête de l'hôte n'a eu aucun effet sur l'instrument."
    u"|de|Summe Kommunikationsfehler- Das Feldgerät hat die folgenden Fehlerzustände festgestellt während des Versuchs die Anforderungen vom Abfragemedium zu empfangen. Deshalb wurden die Befehle nicht durchgeführt und die Daten im Feldgerät blieben unverändert."
    u"|kt|tuusinn era- naiyou - hosutonoyoukyuunitaisi fwi-rudodebaisuga tuginoyouna zyoutainotoki era-ninarimasu. komanndowo uketorenaitoki, hosutono youkyuunitasi fwi-rudodebaisuga hennkoudekinairibaaai.";
// Communication status byte, one BitRow per single-bit mask. Rows exist for 0x02, 0x08, 0x10, 0x20
// and 0x40; the masks 0x01 and 0x80 have no row in this table. Because each mask is one bit,
// several rows can apply to the same byte. For example, the value 0x18 has both the 0x08 and 0x10
// bits set, so it corresponds to the longitudinal parity and framing rows, while 0x01 sets no
// listed bit. All five rows pass the same statusClasses({0, 9}) argument. The 0x08 and 0x40 labels
// have no "kt" segment, unlike the other three.
inline constexpr BitRow kCommStatusBits[] = {
    {0x02,
     u"Buffer overflow" u"|fr|Débordement tampon" u"|de|Pufferüberlauf" u"|kt|baltufwa- o-ba-huro-",
     statusClasses({0, 9})},
    {0x08,
     u"Longitudinal parity error" u"|fr|Erreur parité longitudinale" u"|de|Längsparitätsfehler",
     statusClasses({0, 9})},
    {0x10,
     u"Framing error" u"|fr|Erreur trame" u"|de|Formfehler" u"|kt|hure-mu era-",
     statusClasses({0, 9})},
    {0x20,
     u"Overrun error" u"|fr|Erreur cadence" u"|de|Ueberlauffehler" u"|kt|o-ba-rann era-",
     statusClasses({0, 9})},
    {0x40,
     u"Vertical parity error" u"|fr|Erreur parité verticale" u"|de|Vertikalparitätsfehl",
     statusClasses({0, 9})},
};

// device_status
inline constexpr Text kDeviceStatusLabel = u"Device status|de|Gerätestatus";
// Help text for the device status byte, built from five adjacent u"" literals that the compiler
// joins into one Text. The result is the default English text followed by "|fr|", "|de|" and
// "|kt|" segments, in that order. Reordering or dropping a literal changes which language segment
// follows which. The label just above, kDeviceStatusLabel, carries only a "|de|" variant, so the
// label and the help text do not offer the same set of languages.
inline constexpr Text kDeviceStatusHelp =
    u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field Device relating to: its hardware / the validity of a variable / its operating status / an internal process."
    u"|fr|Etat d'instrument- Données indiquant que l'instrument a détecté, à son niveau, une ou plusieurs conditions relatives à son module électronique / à la validité d'une variable / à son état de fonctionnement / à un processus interne."
    u"|de|Status Feldgerät- Daten die anzeigen, daß das Feldgerät Zustandsveränderungen festgestellt hat in Verbindung mit: seinen Bauteilen /die Zulässigkeit von Variablen /seiner Arbeitsweise /ein interner Prozeß."
    u"|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuno ha-dowhea / bariaburuno zyoutai / opere-thinngu sute-tasu / naibusyorinitaisite kennsyutusareta konndhisyonnwo hyouzisimasu.";
// Device status byte table with eight rows, one for each bit from 0x01 up to 0x80 in ascending
// order. Any byte value therefore sets only bits that have a row, for example 0x41 sets the 0x40
// and 0x01 rows. The third field is built two ways. Rows 0x01 and 0x02 use outputClass(0, false,
// true), 0x04 uses outputClass(2, false, true), and 0x08 uses outputClass(2, true, false). The
// rest use statusClasses: {13} for 0x10 and 0x80, {5} for 0x20, and {5, 15} for 0x40. The 0x40
// label has no "kt" segment, unlike the other seven.
inline constexpr BitRow kDeviceStatusBits[] = {
    {0x01,
     u"Process applied to the primary variable is outside the operating limits of the field device"
     u"|fr|Variable primaire hors limites"
     u"|de|Prozeß der Hauptvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts"
     u"|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
     outputClass(0, false, true)},
    {0x02,
     u"Process applied to the non-primary variable is outside the operating limits of the field device"
     u"|fr|Variable non primaire hors lim."
     u"|de|Prozeß der Nebenvariablen ist außerhalb des Arbeitsbereiches des Feldgeräts"
     u"|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
     outputClass(0, false, true)},
    {0x04,
     u"Analog output 1 and its digital representation are outside the operating range limits, and not responding to input"
     u"|fr|Var prim & sortie analog 1 sat"
     u"|de|Analogausgang 1 und der digitale Wert sind außerhalb Meßbereich, keine Reaktion auf Eingangswert"
     u"|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, nyuuryokuni outousimasenn",
     outputClass(2, false, true)},
    {0x08,
     u"Analog output 1 and its digital representation are in fixed mode, and not responsive to input changes"
     u"|fr|Var prim & sortie analog 1 const"
     u"|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit Eingangswert"
     u"|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga hennkasitemo outousimasenn",
     outputClass(2, true, false)},
    {0x10,
     u"Field device has more status available"
     u"|fr|Il y a d'autres infos d'état"
     u"|de|Feldgerät hat mehr Statusinformationen"
     u"|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
     statusClasses({13})},
    {0x20,
     u"A reset or self test of the field device has occurred, or power has been removed and reapplied"
     u"|fr|Démarrage initial"
     u"|de|Feldgerät Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen"
     u"|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo irenaositekudasai",
     statusClasses({5})},
    {0x40,
     u"A modification has been made to the configuration of the field device"
     u"|fr|La configuration a changé"
     u"|de|Feldgerät Konfiguration wurde verändert",
     statusClasses({5, 15})},
    {0x80,
     u"Field device has malfunctioned due to a hardware error or failure"
     u"|fr|Mauvais fonctionnement instr."
     u"|de|Fehlfunktion Feldgerät: Gerätefehler oder Ausfall"
     u"|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
     statusClasses({13})},
};
