// The API correction (its table, expansion coefficient, reference temperature and switch) and the
// pressure and external temperature compensation (factors, switches, static values).
#include "items/variables/communication_discrete_io/communication_discrete_io.h"
#include "items/variables/process_variable.h"

namespace communication_discrete_io {
namespace {

using namespace process_variable;

// clang-format off
constexpr EnumRow kCtlTableRows[] = {
    {17, u"Table 5A" u"|de|Tabelle 5A", u""},
    {18, u"Table 5B" u"|de|Tabelle 5B", u""},
    {19, u"Table 5D" u"|de|Tabelle 5D", u""},
    {36, u"Table 6C" u"|de|Tabelle 6C", u""},
    {49, u"Table 23A" u"|de|Tabelle 23A", u""},
    {50, u"Table 23B" u"|de|Tabelle 23B", u""},
    {51, u"Table 23D" u"|de|Tabelle 23D", u""},
    {68, u"Table 24C" u"|de|Tabelle 24C", u""},
    {81, u"Table 53A" u"|de|Tabelle 53A", u""},
    {82, u"Table 53B" u"|de|Tabelle 53B", u""},
    {83, u"Table 53D" u"|de|Tabelle 53D", u""},
    {100, u"Table 54C" u"|de|Tabelle 54C", u""},
};
// clang-format on

constexpr OwnEnumeration api_ctl_table_type{
    u"This parameter allows you to select the 2540 CTL Table Type for API."
    u"|fr|Ce paramètre permet de sélectionner le type de table API CTL 2540."
    u"|de|Dieser Parameter ermöglicht die Auswahl des 2540 CTL-Tabellentyps für API.",
    8,
    std::nullopt,
    u"API 2540 CTL Table Type"
    u"|fr|Type Table CTL API 2540"
    u"|de|API 2540 CTL Tabelle Typ",
    kCtlTableRows,
    kReadWrite};

// The second field is 0 in every definition in this file. The slot that flow_pres_factor fills
// with "% per psi" is empty here. The format ".5f" gives five decimals, so 0.00045 shows as
// 0.00045 and 0.000451234 as 0.00045.
constexpr SettableFloat api_thermal_exp_coeff{
    u"This parameter allows you to select the Thermal Expansion Coefficient API.  The units are the inverse of the "
    u"temperature user units."
    u"|fr|Ce paramètre permet de sélectionner le coefficient d'expansion thermique API. L'unité est l'inverse de "
    u"l'unité de température choisie par l'utilisateur."
    u"|de|Dieser Parameter ermöglicht die Auswahl des thermischen Ausdehnungskoeffizienten API. Die Einheiten sind "
    u"die Kehrwerte der Benutzereinheiten für Temperatur.",
    0, std::nullopt,
    u"API Thermal Expansion Coefficient"
    u"|fr|Coefficient d'expansion thermique API"
    u"|de|API thermischer Ausdehnungskoeffizient",
    u".5f"};

// The format "4.1f" gives one decimal in a width of four, so 60 shows as 60.0.
constexpr SettableFloat api_ref_temp{
    u"This parameter allows you to select the Reference Termperature for API.  The units must be the same as the "
    u"temperature user units."
    u"|fr|Ce paramètre permet de sélectionner la température de référence API. L'unité doit être la même que "
    u"l'unité de température choisie par l'utilisateur."
    u"|de|Dieser Parameter ermöglicht die Auswahl der Referenztemperatur für API. Diese Einheiten müssen gleich den "
    u"Benutzereinheiten für die Temperatur sein.",
    0, std::nullopt,
    u"API Reference Temperature"
    u"|fr|Température de référence API"
    u"|de|API Referenztemperatur",
    u"4.1f"};

// Stores 0 for disabled and 1 for enabled through the shared kDisabledEnabledRows.
constexpr OwnEnumeration enable_api{
    u"This parameter allows you to enable/disable the api feature"
    u"|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité API."
    u"|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der API-Funktion.",
    0,
    std::nullopt,
    u"Enable API"
    u"|fr|Activer API"
    u"|de|API aktiv",
    kDisabledEnabledRows,
    kReadWrite};

// The helps of the three factors tag German "|049" and French "|033".
constexpr SettableFloat flow_pres_factor{
    u"Pressure compensation factor applied to flow rate (% change per PSI)."
    u"|049Faktor zur Druckkompensation bei der Durchflußmessung (%Änderung pro PSI)."
    u"|033Coefficient de correction des effets de la pression sur le débit (% de variation du débit par PSI).",
    0,
    u"% per psi"
    u"|fr|% par psi",
    u"Flow factr"
    u"|de|Komp.faktor Durchfl."
    u"|fr|Coef corr débit",
    u"9.8f"};

// Its unit text carries German and French, while flow_pres_factor's carries only French. The
// format "10.7f" keeps seven decimals.
constexpr SettableFloat dens_pres_factor{
    u"Pressure compensation factor applied to density (g/Cucm change per PSI)."
    u"|049Faktor zur Druckkompensation bei der Dichtemessung (Änderung in g/cm3 pro PSI)."
    u"|033Coefficient de correction des effets de la pression sur la masse volumique (g/cm3 de variation par PSI).",
    0,
    u"g/Cucm per psi"
    u"|de|g/Cucm pro psi"
    u"|fr|g/cm3 par psi",
    u"Dens factr"
    u"|de|Komp.faktor Dichte"
    u"|fr|Coef corr masse vol",
    u"10.7f"};

// No unit text. The format "6.2f" shows 14.7 as " 14.70".
constexpr SettableFloat zero_pres_factor{
    u"Pressure at which flow calibration was performed."
    u"|049Druck bei dem die Durchflußkalibration durchgeführt wurde."
    u"|033Pression à laquelle l'étalonnage en débit a été réalisé.",
    0, std::nullopt,
    u"Flowcal pressure"
    u"|de|Kalibrationsdruck"
    u"|fr|Press d'étal débit",
    u"6.2f"};

// Stores 0 for disabled and 1 for enabled, the same rows as enable_api.
constexpr OwnEnumeration enable_pres_comp{
    u"This parameter allows you to enable/disable the pressure correction feature"
    u"|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité de correction en pression."
    u"|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der Funktion Druckkorrektur.",
    0,
    std::nullopt,
    u"Enable Pressure Comp"
    u"|fr|Activer corr pression"
    u"|de|Druck Kompensation aktiv",
    kDisabledEnabledRows,
    kReadWrite};

// No unit text, with the same "6.2f" format as zero_pres_factor.
constexpr SettableFloat static_pressure{
    u"This parameter allows you to enter a static pressure when using the pressure correction feature"
    u"|fr|Ce paramètre permet de spécifier une pression statique lorsque la fonctionnalité de correction en pression "
    u"est utilisée."
    u"|de|Dieser Parameter ermöglicht die Eingabe des konstanten Drucks, wenn die Funktion Druckkorrektur benutzt "
    u"wird.",
    0, std::nullopt,
    u"Static Pressure"
    u"|fr|Pression statique"
    u"|de|Konstanter Druck",
    u"6.2f"};

// Stores 0 for disabled and 1 for enabled, like the other switches in this file.
constexpr OwnEnumeration enable_extern_temp{
    u"This parameter allows you to enable/disable the external temperature feature"
    u"|fr|Ce paramètre permet d'actionner ou de désactionner la fonctionnalité de température externe."
    u"|de|Dieser Parameter ermöglicht das Aktivieren/Deaktivieren der Funktion Externe Temperatur.",
    0,
    std::nullopt,
    u"Enable Ext Temp"
    u"|fr|Activer temp ext"
    u"|de|Ext. Temp. aktiv",
    kDisabledEnabledRows,
    kReadWrite};

// No unit text; format "6.2f", as static_pressure uses.
constexpr SettableFloat static_temperature{
    u"This parameter allows you to enter a static temperature when using the external temperature feature"
    u"|fr|Ce paramètre permet de spécifier une température statique lorsque la fonctionnalité de température "
    u"externe est utilisée."
    u"|de|Dieser Parameter ermöglicht die Eingabe einer konstanten Temperatur, wenn die Funktion Externe Temperatur "
    u"benutzt wird.",
    0, std::nullopt,
    u"Static Temperature"
    u"|fr|Température statique"
    u"|de|Konstante Temperatur",
    u"6.2f"};

// The float definitions go to settableFloat and the switches and table to ownEnumeration; each
// recipe has to match its definition's type.
constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"api_ctl_table_type", variableBuilder<ownEnumeration, api_ctl_table_type>},
    {u"api_thermal_exp_coeff", variableBuilder<settableFloat, api_thermal_exp_coeff>},
    {u"api_ref_temp", variableBuilder<settableFloat, api_ref_temp>},
    {u"enable_api", variableBuilder<ownEnumeration, enable_api>},
    {u"flow_pres_factor", variableBuilder<settableFloat, flow_pres_factor>},
    {u"dens_pres_factor", variableBuilder<settableFloat, dens_pres_factor>},
    {u"zero_pres_factor", variableBuilder<settableFloat, zero_pres_factor>},
    {u"enable_pres_comp", variableBuilder<ownEnumeration, enable_pres_comp>},
    {u"static_pressure", variableBuilder<settableFloat, static_pressure>},
    {u"enable_extern_temp", variableBuilder<ownEnumeration, enable_extern_temp>},
    {u"static_temperature", variableBuilder<settableFloat, static_temperature>},
};

}  // namespace

// Only variables are set; this is the first entry of the header's kParts.
constinit const items::SubsystemBindings kCompensationPart{.variables = kVariables};

}  // namespace communication_discrete_io
