// The local display's update period, language and alarm screen password, and the fields of
// the real-time clock.
#include "items/variables/diagnostics/diagnostics.h"
#include "items/variables/process_variable.h"

using process_variable::kReadWrite;
using process_variable::OwnEnumeration;
using process_variable::ownEnumeration;

namespace diagnostics {
namespace {

// Label, help, class flag 3, the unit, an unsigned integer of 2 bytes from 100 to 10000, read
// and write. Both language parts of the help end in a blank.
void Update_Period(VarBuild& b) {
    b.label(
        u"Update Period"
        u"|de|Aktualisierungs Periode"
        u"|fr|Période de rafraîchissement");
    b.help(
        u"The period in which the process variables on the local display are updated. (in msec)"
        u"|de|Die Periode in der die Prozessvariablen auf dem lokalen Display aktualisiert werten (ms) "
        u"|fr|Période de rafraîchissement de l’affichage des grandeurs mesurées sur l’indicateur (en ms) ");
    b.classes({3});
    b.constantUnit(
        u"msec"
        u"|de|ms"
        u"|fr|ms");
    b.unsignedType(2);
    b.minValue(Variant::i2(100));
    b.maxValue(Variant::i2(10000));
    b.handling({HandlingRead, HandlingWrite});
}

// No row has the value 3.
// clang-format off
constexpr EnumRow kDisplayLanguageRows[] = {
    {0, u"English" u"|fr|Anglais" u"|de|Englisch" u"|kt|eigo", u""},
    {1, u"German" u"|fr|Allemand" u"|de|Deutsch" u"|kt|doitugo", u""},
    {2, u"French" u"|fr|Français" u"|de|Französisch" u"|kt|hurannsugo", u""},
    {4, u"Spanish" u"|fr|Espagnol" u"|de|Spanisch" u"|kt|supeinngo", u""},
};
// clang-format on

// Class flag 3, label, help, the rows, read and write.
void Language(VarBuild& b) {
    b.classes({3});
    b.label(
        u"Display Language"
        u"|de|Displaysprache"
        u"|fr|Langue indicateur");
    b.help(
        u"Current display language"
        u"|de|Aktuelle Displaysprache"
        u"|fr|Langue d'affichage sur l'indicateur");
    b.enumeration(kDisplayLanguageRows);
    b.handling({HandlingRead, HandlingWrite});
}

constexpr OwnEnumeration alarm_screen_password_enable{
    u"Alarm screen password Enable/Disable"
    u"|de|Passwort Alarmanzeige aktivieren/deaktivieren"
    u"|fr|Activation/désactivation du mot de passe pour accéder à l'écran des alarmes",
    0,
    {},
    u"Alarm Screen Password"
    u"|de|Passwort Alarmanzeige"
    u"|fr|Mot de passe écran alarmes",
    kDisabledEnabledRows,
    kReadWrite};

// A clock field: label, help, class flag 9, read and write, an unsigned integer of its size,
// its minimum and maximum.
struct ClockField {
    Text label;
    Text help;
    SHORT size;
    SHORT min;
    SHORT max;
};

void clockField(VarBuild& b, const ClockField& f) {
    b.label(f.label);
    b.help(f.help);
    b.classes({9});
    b.handling({HandlingRead, HandlingWrite});
    b.unsignedType(f.size);
    b.minValue(Variant::i2(f.min));
    b.maxValue(Variant::i2(f.max));
}

constexpr ClockField clock_seconds{u"Seconds", u"Displays the transmitter’s current second value.", 1, 0, 59};
constexpr ClockField clock_minutes{u"Minutes", u"Displays the transmitter’s current minute value.", 1, 0, 59};
constexpr ClockField clock_hours{u"Hours", u"Displays the transmitter’s current hour value.", 1, 0, 23};
constexpr ClockField clock_day{u"Day", u"Displays the transmitter’s current day value.", 1, 1, 31};
constexpr ClockField clock_month{u"Month", u"Displays the transmitter’s current month value.", 1, 1, 12};
constexpr ClockField clock_year{u"Year", u"Displays the transmitter’s current year value.", 2, 1996, 2095};

constexpr shell::Binding<shell::VarBuilder> kVariables[] = {
    {u"Update_Period", variableBuilder<Update_Period>},
    {u"Language", variableBuilder<Language>},
    {u"alarm_screen_password_enable", variableBuilder<ownEnumeration, alarm_screen_password_enable>},
    {u"clock_seconds", variableBuilder<clockField, clock_seconds>},
    {u"clock_minutes", variableBuilder<clockField, clock_minutes>},
    {u"clock_hours", variableBuilder<clockField, clock_hours>},
    {u"clock_day", variableBuilder<clockField, clock_day>},
    {u"clock_month", variableBuilder<clockField, clock_month>},
    {u"clock_year", variableBuilder<clockField, clock_year>},
};

}  // namespace

constinit const items::SubsystemBindings kDisplayClockPart{.variables = kVariables};

}  // namespace diagnostics
