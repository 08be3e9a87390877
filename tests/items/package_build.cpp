/*
 * Runs the package's variable and collection builds in the fixture's host and checks each result
 * two ways: through the call trace the build leaves and through the objects it stores. traceOf
 * clears the host's trace, computes one variable and keeps only the package's own calls. The
 * helpers in the anonymous namespace reduce such a trace to recipe steps, flags set true and read
 * counts of an operand. The check methods take tables of cases, build each named item, then read
 * back the built variable, its type, its enum entries or its collection members through variable,
 * type and impl. checkLadder sets an operand's value on the host before each round of builds, so
 * every build in that round reads the same value.
 */
#include "package_build.h"

#include <algorithm>

#include "items/recipes/reference.h"
#include "items/standard/code_tables_data.h"
#include "reference_world.h"
#include "shell/data_model.h"
#include "variable_build.h"

using namespace refhost;

const std::vector<std::string> kStandardDescriptions = {
    "Unit|fr|Unité|de|Phys.Einheit",
    "",
    "Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu",
    "Damp|fr|Amort|de|Dämpfung|kt|dannpinngu",
    "Snsr s/n|fr|N° série capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.",
    "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto",
    "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.",
    "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.",
    "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann",
    "AO unit|fr|Unité SA|de|Einheit AA|kt|.b.AO .e.tanni",
    "AO|fr|AO|de|Analogausgang|kt|.b.AO.e.",
    "AO added damp|fr|Amort ajouté SA|de|AA Zus.Dämpfung|kt|.b.AO .e.tuika dannpinngu",
    "AO hi end pt|fr|Borne sup SA|de|AA ob. Endpkt|kt|.b.AO .e.haienndo poinnto",
    "AO lo end pt|fr|Borne inf SA|de|AA unt. Endpkt.|kt|.b.AO .e.ro-enndo poinnto",
    "URV|fr|VHE|de|Meßende|kt|.b.URV.e.",
    "LRV|fr|VBE|de|Meßanfang|kt|.b.LRV.e.",
    "Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni",
    "% rnge|fr|% éch|de|% Meßspanne|kt|% rennzi",
    "AO Alrm typ|fr|Type al SA|de|An.ausg.Alarmtyp|kt|.b.AO .e.ara-mutaipu",
    "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu",
    "AO cutoff|de|Schleichmenge Strom|fr|coup bas débit SA",
    "AO2 cutoff",
    "Freq factr|fr|Facteur fréq|de|Frequenzfaktor|kt|syuuhasuu fwakuta-",
    "Rate factr|fr|Facteur débit|de|Fakt.Durchfl.rate|kt|re-to fwakuta-",
    "Pulses/Unit|de|Impulse/Einheit|fr|Nb impuls/unité",
    "Units/Pulse|de|Einheiten/Puls|fr|Poids d'impulsion",
};

namespace {

// The recipe steps that a trace shows, in order, each once where its calls follow one another.
std::vector<std::string> steps(const std::vector<std::string>& trace) {
    // Each trace line maps to at most one step by its call prefix; a line that matches none leaves
    // step empty and is skipped.
    std::vector<std::string> out;
    for (const std::string& l : trace) {
        std::string step;
        if (l.starts_with("IDDVariable.Validity("))
            step = "validity";
        else if (l.starts_with("IDDVariable.Help("))
            step = "help";
        else if (l.starts_with("IDDVarClassSet.Flag("))
            step = "class";
        else if (l.starts_with("IDDVariable.ConstantUnit("))
            step = "unit";
        else if (l.starts_with("IDDVariable.Label("))
            step = "label";
        else if (l.starts_with("Create(DDFloatType)") || l.starts_with("IDDVarType.Kind("))
            step = "type";
        else if (l.starts_with("IDDVarType.DisplayFormat(") && l != "IDDVarType.DisplayFormat(\"%G\")")
            step = "display";
        else if (l.starts_with("IDDVarType.EditFormat(") && l != "IDDVarType.EditFormat(\"%G\")")
            step = "edit";
        else if (l.starts_with("IDDVariable.Handling("))
            step = "handling";
        else if (l.starts_with("IDDVariable.EditActions("))
            step = "actions";
        // Only a change of step is kept: validity, validity, help gives validity, help, while
        // validity, help, validity keeps all three.
        if (!step.empty() && (out.empty() || out.back() != step)) out.push_back(step);
    }
    return out;
}

// The flags set true in a trace, in the order set.
std::vector<LONG> flagsSet(const std::vector<std::string>& trace, const std::string& prefix) {
    std::vector<LONG> out;
    for (const std::string& l : trace)
        if (l.starts_with(prefix) && l.ends_with(", true)")) out.push_back(std::stol(l.substr(prefix.size())));
    return out;
}

// Counts exact trace lines that initialise an item reference to the operand with 0 as the second
// argument; a line with any other second argument, such as the 8 used for an array, is not
// counted.
long reads(const std::vector<std::string>& trace, const char* operand) {
    return std::ranges::count(trace, "IDDItemRef.Init(\"" + std::string(operand) + "\", 0)");
}

// The expected Handling flags in the order set: read alone, or read then write for a writable
// variable.
std::vector<LONG> handlingOf(bool writable) {
    return writable ? std::vector<LONG>{HandlingRead, HandlingWrite} : std::vector<LONG>{HandlingRead};
}

}  // namespace

std::vector<std::string> PackageBuild::traceOf(std::string_view name) {
    // Clearing first makes the returned trace hold only this computation's calls. A failed compute
    // is recorded with EXPECT, so the caller still gets the trace and goes on with its checks.
    host->clear_trace();
    EXPECT_EQ(host->compute(KindVariable, from_utf8(name)), S_OK) << name;
    return packageCalls(*host);
}

Variable& PackageBuild::variable(std::string_view name) const { return *host->find<Variable>(from_utf8(name)); }
// The type is reached through the built variable's type reference, so it reflects the last
// computation of that variable.
VarType& PackageBuild::type(std::string_view name) const { return *impl<VarType>(variable(name).type); }
// Reads the built type's format text, converted to UTF-8 for comparison with the tables' narrow
// strings.
std::string PackageBuild::display(std::string_view name) const { return to_utf8(type(name).display_format.view()); }
std::string PackageBuild::edit(std::string_view name) const { return to_utf8(type(name).edit_format.view()); }

void PackageBuild::checkSteps(const std::vector<StepCase>& cases) {
    for (const StepCase& c : cases) {
        // One build per case; steps, class flags and handling flags are all read from the same
        // trace.
        const auto trace = traceOf(c.name);
        EXPECT_EQ(steps(trace), c.steps) << c.name;
        EXPECT_EQ(flagsSet(trace, "IDDVarClassSet.Flag("), c.classes) << c.name;
        EXPECT_EQ(flagsSet(trace, "IDDVariable.Handling("), handlingOf(c.writable)) << c.name;
    }
}

void PackageBuild::checkLadder(const std::vector<LadderCase>& cases, const std::vector<const char*>& displayOnly,
                               const std::vector<const char*>& displayAndEdit) {
    for (const LadderCase& c : cases) {
        // A prefix for every failure message of the case: operand "x", format "%.1f" and 2 rungs
        // give "x giving %.1f after 2 rungs: ".
        const std::string at =
            std::string(c.operand) + " giving " + c.format + " after " + std::to_string(c.rungsTried) + " rungs: ";
        // The value is set once per case, before any builder in either list is built, so all of
        // them read the same value.
        host->set_value(from_utf8(c.operand), c.limit);
        for (const char* name : displayOnly) {
            const auto trace = traceOf(name);
            EXPECT_EQ(display(name), c.format) << at << name;
            EXPECT_EQ(edit(name), "%G") << at << name;
            // A display-only builder must leave the edit format at "%G" and read the operand once
            // per rung tried.
            EXPECT_EQ(reads(trace, c.operand), c.rungsTried) << at << name;
        }
        for (const char* name : displayAndEdit) {
            const auto trace = traceOf(name);
            EXPECT_EQ(display(name), c.format) << at << name;
            EXPECT_EQ(edit(name), c.format) << at << name;
            // Here the ladder is expected to run once for each of the two formats, so the operand
            // is read twice per rung: 3 rungs tried give 6 reads.
            EXPECT_EQ(reads(trace, c.operand), 2 * c.rungsTried) << at << name;
        }
    }
}

std::vector<PackageBuild::LadderCase> PackageBuild::thresholdCases(const char* operand,
                                                                   const std::array<const char*, 5>& formats) {
    // Only a value above a threshold passes it: 1000.5 stops at the first rung with formats[0],
    // 1000 itself goes on to formats[1] after 2 rungs, and 100 gives formats[2] after 3. Zero,
    // 0.5, -2500, an empty or null variant and the text "1500 kg" all try the 4 rungs and end at
    // formats[4]. The text "150.5" gives formats[1], as 150 does.
    return {
        {operand, Variant::r8(1000.5), formats[0], 1},      {operand, Variant::i4(1000), formats[1], 2},
        {operand, Variant::r8(150), formats[1], 2},         {operand, Variant::i2(100), formats[2], 3},
        {operand, Variant::r8(50), formats[2], 3},          {operand, Variant::r8(10), formats[3], 4},
        {operand, Variant::r8(5), formats[3], 4},           {operand, Variant::i4(1), formats[4], 4},
        {operand, Variant::r8(0.5), formats[4], 4},         {operand, Variant::i4(0), formats[4], 4},
        {operand, Variant::r8(-2500), formats[4], 4},       {operand, Variant(), formats[4], 4},
        {operand, Variant::null(), formats[4], 4},          {operand, Variant::str(u"150.5"), formats[1], 2},
        {operand, Variant::str(u"1500 kg"), formats[4], 4},
    };
}

void PackageBuild::checkUnits(const std::vector<UnitCase>& cases) {
    for (const UnitCase& c : cases) {
        const auto trace = traceOf(c.name);
        std::vector<LONG> stored;
        for (const std::string& line : trace)
            if (line.starts_with("IDDVarType.EnumEntry(") && line.find(", DDEnumEntry#") != line.npos)
                stored.push_back(std::stol(line.substr(21)));
        EXPECT_EQ(stored, c.order) << c.name;
        auto& t = type(c.name);
        // The highest value must match, and the type must hold exactly as many entries as the
        // expected order, so no entry is stored beyond those listed.
        EXPECT_EQ(t.max_enum_value, c.highest) << c.name;
        EXPECT_EQ(t.enum_entries.size(), c.order.size()) << c.name;
        // Each copied row must be read from units_code once, so the number of reads equals the
        // number of copied codes.
        EXPECT_EQ(reads(trace, "units_code"), std::ptrdiff_t(c.copied.size())) << c.name;
        for (LONG code : c.copied) {
            // The expected description comes from the row of kUnitsCodeRows with the same value; a
            // code missing there ends the test before the entry is read with at().
            const auto row = std::ranges::find(kUnitsCodeRows, code, &EnumRow::value);
            ASSERT_NE(row, std::end(kUnitsCodeRows)) << code;
            EXPECT_EQ(impl<EnumEntry>(t.enum_entries.at(code))->description.view(), row->description) << code;
        }
        // Every entry, copied or not, must carry an empty help.
        for (const auto& [value, entry] : t.enum_entries) EXPECT_EQ(impl<EnumEntry>(entry)->help.view(), u"") << value;
        EXPECT_EQ(flagsSet(trace, "IDDVariable.Handling("), handlingOf(c.writable)) << c.name;
        // Edit actions must exist exactly when the variable is writable. A read-only variable ends
        // the case here, and a writable one must hold the single action must_send_units.
        auto* actions = impl<RefList>(variable(c.name).edit_actions);
        ASSERT_EQ(actions != nullptr, c.writable) << c.name;
        if (!actions) continue;
        ASSERT_EQ(actions->entries.size(), 1u) << c.name;
        EXPECT_EQ(refName(actions->entries[0].get()), "must_send_units") << c.name;
    }
}

void PackageBuild::checkTwins(const std::vector<std::pair<const char*, const char*>>& twins) {
    // The base is built first and its trace kept as text; the twin's build then clears the trace
    // and must give the same text.
    for (const auto& [twin, base] : twins) {
        // Without the numbers of the objects: the host numbers each object as it first appears.
        const auto baseTrace = joinedWithoutNumbers(traceOf(base));
        EXPECT_EQ(joinedWithoutNumbers(traceOf(twin)), baseTrace) << twin;
        // Besides the trace, label, help and both formats must agree after both builds.
        EXPECT_EQ(variable(twin).label.view(), variable(base).label.view()) << twin;
        EXPECT_EQ(variable(twin).help.view(), variable(base).help.view()) << twin;
        EXPECT_EQ(display(twin), display(base)) << twin;
        EXPECT_EQ(edit(twin), edit(base)) << twin;
    }
}

void PackageBuild::checkCollections(const std::vector<const char*>& collections, const std::vector<MemberRow>& rows) {
    // Each collection is one column of the table: row.items[column] is the item that this
    // collection's member should name.
    for (std::size_t column = 0; column < collections.size(); ++column) {
        const std::u16string name = from_utf8(collections[column]);
        ASSERT_EQ(host->compute(KindCollection, name), S_OK);
        ASSERT_EQ(host->compute(KindCollection, name), S_OK);
        auto& list = *impl<MemberList>(host->find<refhost::Collection>(name)->members);
        // n walks the built member list in table order and moves on only for rows that this
        // collection has.
        std::size_t n = 0;
        for (const MemberRow& row : rows) {
            // A row whose item for this column is the empty text is skipped, and the collection
            // must not have that member.
            if (!*row.items.at(column)) continue;
            // Guards the index below, so a list shorter than the table fails here instead of
            // reading past its end.
            ASSERT_LT(n, list.entries.size()) << collections[column];
            auto& member = *impl<Member>(list.entries[n++]);
            EXPECT_EQ(to_utf8(member.name.view()), row.member) << collections[column];
            EXPECT_EQ(refName(member.reference.get()), row.items[column]) << collections[column] << row.member;
            EXPECT_EQ(impl<ItemRef>(member.reference)->kind, KindVariable);
            // Description and help must both be set, the help as an empty text rather than left
            // null.
            EXPECT_FALSE(member.description.is_null()) << collections[column] << row.member;
            EXPECT_FALSE(member.help.is_null());
            EXPECT_EQ(member.help.view(), u"");
        }
        // With every row seen, the list must hold no member beyond those the table gives this
        // column.
        EXPECT_EQ(list.entries.size(), n) << collections[column];
    }
}

std::string PackageBuild::label(const char* collection) const {
    return to_utf8(host->find<refhost::Collection>(from_utf8(collection))->label.view());
}

std::string PackageBuild::description(const char* collection, std::size_t member) const {
    // at() makes an index beyond the collection's members throw rather than read past the list.
    auto& list = *impl<MemberList>(host->find<refhost::Collection>(from_utf8(collection))->members);
    return to_utf8(impl<Member>(list.entries.at(member))->description.view());
}

std::vector<PackageBuild::BuiltMember> PackageBuild::membersOf(const char* collection) {
    const std::u16string name = from_utf8(collection);
    // One build, then each member is read back in list order, so a test can compare the whole
    // vector with an expected one.
    EXPECT_EQ(host->compute(KindCollection, name), S_OK) << collection;
    std::vector<BuiltMember> out;
    for (const auto& entry : impl<MemberList>(host->find<refhost::Collection>(name)->members)->entries) {
        const auto& m = *impl<Member>(entry);
        out.push_back({to_utf8(m.name.view()), refName(m.reference.get()), to_utf8(m.description.view())});
    }
    return out;
}

std::string PackageBuild::throughArray(std::u16string_view array, SHORT index, std::u16string_view member) {
    // The element is looked up by a constant index with no site and resolved with the rules a
    // command uses.
    return refName(resolveReference(host->kernel(), host->component_model(), elementMember(array, {index}, member, {}),
                                    kCommandReferenceRules)
                       .get());
}
