// Fault output setup, fault indicators and levels, analog output cutoffs, calibration inputs
// and meter factors.
#include <optional>

#include "items/variables/sensor_settings/sensor_settings.h"
#include "package_build.h"
#include "reference_world.h"
#include "variable_build.h"

using namespace refhost;

namespace {

using SensorOutputs = PackageBuild;

// Step order shared by settable floats whose unit is set as a constant: "unit" comes right after
// "class" and before "label".
const std::vector<std::string> kSettableFloat = {"help", "class",   "unit", "label",
                                                 "type", "display", "edit", "handling"};
// Like kSettableFloat but without the "unit" step. The cutoffs and the meter factors use it, and
// their constant unit is expected to stay null.
const std::vector<std::string> kUnitlessFloat = {"help", "class", "label", "type", "display", "edit", "handling"};
// Fault indicators end with an "actions" step. dig_comm_fault_code lists its steps inline without
// "actions", which matches its missing edit action further down.
const std::vector<std::string> kFaultCode = {"help", "class", "label", "type", "handling", "actions"};

// Each variable must run exactly its listed steps in the listed order, with its class codes. The
// display and edit formats, units, labels, helps, limits and type details are then checked on the
// built items.
TEST_F(SensorOutputs, EachVariableRunsItsStepsInItsOrder) {
    // Each row gives the variable name, its expected step names in order, its class codes and a
    // flag. LMV_fault_timeout lists "unit" before "class", so it cannot reuse kSettableFloat.
    checkSteps({
        {"LMV_fault_timeout", {"help", "unit", "class", "label", "type", "display", "edit", "handling"}, {11, 0}, true},
        {"ao_1_fault_code", kFaultCode, {11, 0}, true},
        {"ao_2_fault_code", kFaultCode, {11, 0}, true},
        {"fo_fault_code", kFaultCode, {11, 0}, true},
        {"dig_comm_fault_code", {"help", "class", "label", "type", "handling"}, {11, 0}, true},
        {"ao_1_fault_level", kSettableFloat, {4}, true},
        {"ao_2_fault_level", kSettableFloat, {4}, true},
        {"fo_fault_level", kSettableFloat, {4}, true},
        {"ma_1_cutoff", kUnitlessFloat, {0}, true},
        {"ma_2_cutoff", kUnitlessFloat, {0}, true},
        {"cutoff_code", {"label", "type", "handling", "class"}, {12}, true},
        {"tempcal", {"help", "class", "label", "type", "handling"}, {2}, true},
        {"temp_for_cal", {"help", "class", "type", "display", "edit", "label", "handling"}, {12}, true},
        {"density_for_cal", {"class", "type", "display", "edit", "unit", "label", "handling"}, {12}, true},
        {"densityfd_for_cal", {"class", "type", "display", "edit", "unit", "label", "handling"}, {12}, true},
        {"point_code", {"class", "type", "display", "edit", "label", "handling"}, {12}, true},
        {"mass_rate_factor", kUnitlessFloat, {0}, true},
        {"vol_rate_factor", kUnitlessFloat, {0}, true},
        {"dens_factor", kUnitlessFloat, {0}, true},
    });
    // Display and edit formats, passed as they stand.
    const std::pair<const char*, const char*> formats[] = {
        {"LMV_fault_timeout", "2d"},  {"ao_1_fault_level", "4.2f"}, {"ao_2_fault_level", "4.2f"},
        {"fo_fault_level", "5.2f"},   {"ma_1_cutoff", ".4f"},       {"ma_2_cutoff", ".4f"},
        {"temp_for_cal", "6.2f"},     {"density_for_cal", "6.5f"},  {"point_code", "1d"},
        {"mass_rate_factor", "5.4f"}, {"dens_factor", "5.4f"},
    };
    // traceOf builds the variable before its formats are read. Every row expects the same string
    // for display and edit, so one column serves both.
    for (const auto& [name, format] : formats) {
        traceOf(name);
        EXPECT_EQ(display(name), format) << name;
        EXPECT_EQ(edit(name), format) << name;
    }
    // Units and labels set, also where empty; helps only where the item has one.
    const std::tuple<const char*, std::optional<const char*>, std::optional<const char*>> texts[] = {
        {"LMV_fault_timeout", "s|kt|.b.s.e.", "Fault Timeout|de|Fehler Zeitüberschreitung|fr|Temporis. défaut"},
        {"fo_fault_level", "Hz|kt|.b.Hz.e.", "FO Fault Value|de|FO Fehlerwert|fr|Fréq de défaut SI"},
        {"ao_2_fault_level", "mA|kt|.b.mA.e.", "mA2 Fault Value|de|mA2 Fehlerwert|fr|Niv de défaut mA2"},
        {"ma_2_cutoff", std::nullopt, "SV AO cutoff|de|Schleichmenge Var2|fr|Coup bas débit mA2"},
        {"tempcal", std::nullopt, "Temp cal factr|de|Temp.kal.faktor |fr|Coeff. température"},
        {"density_for_cal", "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e.", ""},
        {"point_code", std::nullopt, ""},
        {"cutoff_code", std::nullopt, "Cutoff typ|fr|Type coupure|de|Abschaltart|kt|kaltutoohu taipu"},
        {"dens_factor", std::nullopt, "Dens factor|de|Dichtefaktor|fr|Fact masse vol"},
    };
    // A missing unit means constant_unit must stay null, not empty. An empty label string means
    // the label was set to "". A missing label compares as "" through value_or.
    for (const auto& [name, unit, label] : texts) {
        const Variable& v = variable(name);
        // For example, ma_2_cutoff has no unit, so is_null() must be true, while density_for_cal
        // must hold exactly its given unit text.
        EXPECT_EQ(v.constant_unit.is_null(), !unit) << name;
        if (unit) {
            EXPECT_EQ(to_utf8(v.constant_unit.view()), *unit) << name;
        }
        EXPECT_EQ(to_utf8(v.label.view()), label.value_or("")) << name;
    }
    // These four items have no help at all, so it must stay null rather than be set to an empty
    // string.
    for (const char* name : {"cutoff_code", "density_for_cal", "densityfd_for_cal", "point_code"})
        EXPECT_TRUE(variable(name).help.is_null()) << name;
    // Paired outputs share one help text: the first and frequency fault codes here, and the two mA
    // cutoffs on the next line.
    EXPECT_EQ(variable("ao_1_fault_code").help.view(), variable("fo_fault_code").help.view());
    EXPECT_EQ(variable("ma_1_cutoff").help.view(), variable("ma_2_cutoff").help.view());
    // No limits anywhere: the ranges stand in the helps only.
    for (const char* name : {"ao_1_fault_level", "fo_fault_level", "mass_rate_factor", "vol_rate_factor"}) {
        // An empty min_value or max_value means no limit was attached to the float type.
        EXPECT_TRUE(type(name).min_value.empty()) << name;
        EXPECT_TRUE(type(name).max_value.empty()) << name;
    }
    // The calibration text: ASCII of 14 characters and nothing more on its type.
    EXPECT_EQ(type("tempcal").kind, TypeAscii);
    EXPECT_EQ(type("tempcal").size, 14);
    EXPECT_EQ(type("tempcal").scaling_factor.vt, VT_EMPTY);
    EXPECT_TRUE(type("tempcal").display_format.is_null());
    // point_code is a one-byte unsigned type, as opposed to the floats around it.
    EXPECT_EQ(type("point_code").kind, TypeUnsigned);
    EXPECT_EQ(type("point_code").size, 1);
    // densityfd_for_cal is checked by checkTwins against density_for_cal, whose step list above is
    // the same.
    checkTwins({{"densityfd_for_cal", "density_for_cal"}});
}

// The full trace of ao_2_fault_code must equal the expected lines: help, classes, label,
// enumeration, handling and the edit action, in that order.
TEST_F(SensorOutputs, FaultIndicatorTracesItsEnumerationThenItsNotice) {
    const auto trace = traceOf("ao_2_fault_code");
    ExpectedTrace e;
    e.help(variable("ao_2_fault_code").help.view());
    e.classes({11, 0});
    e.label(
        u"AO2 Fault indicator"
        u"|de|AO2 Fehleranzeige"
        u"|fr|Indic défaut MA2");
    // The rows come from sensor_settings::kOutputFaultCodeRows, the same table the three analog
    // and frequency outputs share in the next test.
    e.enumeration(sensor_settings::kOutputFaultCodeRows, 4);
    e.handling({HandlingRead, HandlingWrite});
    // The edit action is traced last, after handling, and names the method must_send_fault_level.
    e.editActions({"must_send_fault_level"});
    EXPECT_EQ(trace, e.lines);
}

// Each fault indicator becomes an enumerated type holding its exact codes and texts. Only those
// with notice set get one edit action.
TEST_F(SensorOutputs, FaultIndicatorsHoldTheirCodes) {
    struct Case {
        const char* name;
        std::vector<std::pair<LONG, const char*>> rows;
        bool notice;
    };
    // The output codes skip 2, so four rows run from 0 to 4.
    const std::vector<std::pair<LONG, const char*>> outputRows = {
        {0, "Upscale|fr|Valeur haute|de|Aufwärts"},
        {1, "Downscale|fr|Valeur basse|de|Abwärts"},
        {3, "Intrnl zero|fr|Zéro interne|de|Interner Meßanf.|kt|naizou zero"},
        {4, "None|fr|Néant|de|Kein|kt|nasi"},
    };
    // The digital communication indicator has six consecutive codes, 0 to 5, and no edit action.
    const Case cases[] = {
        {"ao_1_fault_code", outputRows, true},
        {"ao_2_fault_code", outputRows, true},
        {"fo_fault_code", outputRows, true},
        {"dig_comm_fault_code",
         {{0, "Upscale|fr|Valeur haute|de|Aufwärts"},
          {1, "Downscale|fr|Valeur basse|de|Abwärts"},
          {2, "IntZero-All 0|de|Intern Alles auf 0|fr|Zéro int-Tout à 0"},
          {3, "Not-a-Number|de|Keine Nummer|fr|IEEE NaN"},
          {4, "IntZero-Flow 0|de|Intern Durchfluss auf 0|fr|Zéro int-débit nul"},
          {5, "None|fr|Néant|de|Kein|kt|nasi"}},
         false},
    };
    // Each case builds the variable twice and then inspects what the second build left.
    for (const Case& c : cases) {
        // Twice: the second build leaves the same entries and one edit action.
        traceOf(c.name);
        // A second build must not duplicate enum entries or actions: the size checks below still
        // expect the counts of a single build.
        traceOf(c.name);
        const VarType& t = type(c.name);
        EXPECT_EQ(t.kind, TypeEnumerated) << c.name;
        // The maximum is the last code, not the row count. For outputRows that is 4 from four
        // rows; for dig_comm_fault_code it is 5 from six rows.
        EXPECT_EQ(t.max_enum_value, c.rows.back().first) << c.name;
        ASSERT_EQ(t.enum_entries.size(), c.rows.size()) << c.name;
        for (const auto& [value, text] : c.rows) {
            // at() is given the code itself, so entries are addressed by code (3 and 4 for
            // outputRows), not by row position.
            const auto* entry = impl<EnumEntry>(t.enum_entries.at(value));
            EXPECT_EQ(to_utf8(entry->description.view()), text) << c.name << value;
            EXPECT_EQ(to_utf8(entry->help.view()), "") << c.name << value;
        }
        const auto* actions = impl<RefList>(variable(c.name).edit_actions);
        // edit_actions is non-null exactly when the case expects a notice. Cases without one skip
        // the remaining checks.
        ASSERT_EQ(actions != nullptr, c.notice) << c.name;
        if (!actions) continue;
        ASSERT_EQ(actions->entries.size(), 1u) << c.name;
        EXPECT_EQ(refName(actions->entries[0].get()), "must_send_fault_level");
        // The single action must reference must_send_fault_level as a method item.
        EXPECT_EQ(impl<ItemRef>(actions->entries[0])->kind, KindMethod);
    }
}

// fo_fault_level runs every step of a settable float, including a constant unit and both formats,
// in the traced order.
TEST_F(SensorOutputs, SettableFloatTracesEveryStep) {
    const auto trace = traceOf("fo_fault_level");
    ExpectedTrace e;
    e.help(variable("fo_fault_level").help.view());
    e.classes({4});
    // The unit is passed as one literal string, with the tagged parts kept as they stand.
    e.call("IDDVariable.ConstantUnit(\"Hz|kt|.b.Hz.e.\")");
    e.label(
        u"FO Fault Value"
        u"|de|FO Fehlerwert"
        u"|fr|Fréq de défaut SI");
    e.floatType();
    e.format("DisplayFormat", "5.2f");
    e.format("EditFormat", "5.2f");
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(trace, e.lines);
}

// Each array lists its collections at indexes 0, 1, 2 and 3, with each element's description and
// an empty help. No label is set on the array.
TEST_F(SensorOutputs, ArraysNameTheirCollectionsByIndex) {
    struct Case {
        const char* array;
        std::vector<std::pair<const char*, const char*>> elements;  // item, description, at indexes 0, 1, ...
    };
    // The four fault setups all share this one description text.
    const char* none = "None|fr|Néant|de|Kein|kt|nasi";
    const char* ao1 = "AO1 Cutoff|fr|Coupure SA1|de|Abschaltpkt AA1|kt|.b.AO1 .e.kaltutoohu";
    const char* ao2 = "AO2 Cutoff|fr|Coupure SA2|de|Abschaltpkt AA2|kt|.b.AO2 .e.kaltutoohu";
    const Case cases[] = {
        {"fault_setup",
         {{"ao_1_fault_setup", none},
          {"fo_fault_setup", none},
          {"dig_comm_fault_setup", none},
          {"ao_2_fault_setup", none}}},
        {"cutoff",
         {{"analog_cutoff_one", ao1},
          {"mass_flow", "Mass flo|fr|Débit massique|de|Massefluß"},
          {"vol_flow", "Vol flo|fr|Débit volumique|de|Volumenfluß"},
          {"analog_cutoff_two", ao2}}},
    };
    // Each array is computed twice with the trace cleared in between, so the checks see only the
    // second build's package calls.
    for (const Case& c : cases) {
        const std::u16string name = from_utf8(c.array);
        ASSERT_EQ(host->compute(KindArray, name), S_OK);
        host->clear_trace();
        ASSERT_EQ(host->compute(KindArray, name), S_OK);
        // If a label were set, its call would come before the element list was created. Creating
        // the list first shows no label step ran.
        EXPECT_EQ(packageCalls(*host).front(), "Create(DDArrayElementList)#1") << "no label: " << c.array;
        const Array& a = *host->find<Array>(name);
        EXPECT_TRUE(a.label.is_null()) << c.array;
        const auto& list = impl<ArrayElementList>(a.elements)->entries;
        ASSERT_EQ(list.size(), c.elements.size()) << c.array;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& element = *impl<ArrayElement>(list[i]);
            // Each element's index equals its position in the list: 0 for the first entry, 3 for
            // the fourth.
            EXPECT_EQ(element.index, SHORT(i)) << c.array;
            EXPECT_EQ(refName(element.reference.get()), c.elements[i].first) << c.array;
            EXPECT_EQ(impl<ItemRef>(element.reference)->kind, KindCollection) << c.array;
            EXPECT_EQ(to_utf8(element.description.view()), c.elements[i].second) << c.array;
            EXPECT_EQ(to_utf8(element.help.view()), "") << c.array;
        }
    }
    // The cutoff collections are computed on their own so their labels can be compared with the
    // array element descriptions above.
    for (const char* collection : {"analog_cutoff_one", "analog_cutoff_two"}) {
        ASSERT_EQ(host->compute(KindCollection, from_utf8(collection)), S_OK);
    }
    EXPECT_EQ(label("analog_cutoff_one"), ao1);
    EXPECT_EQ(label("analog_cutoff_two"), ao2);
}

// Each fault setup collection pairs a FAULT_CODE member with a FAULT_VAL member. The references
// follow the order of the collection names. The digital communication setup's level refers to
// unknown_float.
TEST_F(SensorOutputs, FaultSetupsPairEachIndicatorWithItsLevel) {
    checkCollections({"ao_1_fault_setup", "fo_fault_setup", "dig_comm_fault_setup", "ao_2_fault_setup"},
                     {
                         {"FAULT_CODE", {"ao_1_fault_code", "fo_fault_code", "dig_comm_fault_code", "ao_2_fault_code"}},
                         {"FAULT_VAL", {"ao_1_fault_level", "fo_fault_level", "unknown_float", "ao_2_fault_level"}},
                     });
    const std::pair<const char*, const char*> labels[] = {
        {"ao_1_fault_setup", "AO1 Fault Setup|de|AO1 Fehler Einstellung|fr|Config défaut MA1"},
        {"ao_2_fault_setup", "AO2 Fault Setup|de|AO2 Fehler Einstellung|fr|Config défaut MA2"},
        {"fo_fault_setup", "FO Fault Setup|de|FO Fehler Einstellung|fr|Config défaut SI"},
        {"dig_comm_fault_setup", "Dig. Comm Fault Setup|de|Dig. Komm. Fehler Einstellung|fr|Confg déf comm num"},
    };
    // Each collection gets its own label, but the member descriptions at positions 0 and 1 are the
    // same for all four.
    for (const auto& [collection, text] : labels) {
        ASSERT_EQ(host->compute(KindCollection, from_utf8(collection)), S_OK);
        EXPECT_EQ(label(collection), text);
        EXPECT_EQ(description(collection, 0), "Fault Code") << collection;
        EXPECT_EQ(description(collection, 1), "Fault Level") << collection;
    }
}

// ---- Index variables and the cutoff collections in a world of the tests' own.

shell::CollectionBuilder cutoffCollection(std::u16string_view name) {
    // Scans the collection bindings of every subsystem and returns the builder of the first one
    // with this name. Returns nullptr when no subsystem binds it.
    for (const items::SubsystemBindings* s : items::subsystems())
        for (const auto& b : s->collections)
            if (b.name == name) return b.fn;
    return nullptr;
}

// Fixture with a host and reference world of its own, for building items from hand-made worlds
// instead of the PackageBuild fixture.
class SensorOutputsWorld : public ::testing::Test {
protected:
    // Class registration must succeed before anything is built on the host.
    void SetUp() override { ASSERT_EQ(host.register_classes(), S_OK); }

    // Reads the valid indexes of the variable's type. Each must be a VT_I2 variant, and they are
    // returned in stored order.
    std::vector<SHORT> validIndexes(const Variable& var) const {
        std::vector<SHORT> out;
        for (const auto& v : impl<ValueList>(impl<VarType>(var.type)->valid_indexes)->entries) {
            EXPECT_EQ(v.vt, VT_I2);
            out.push_back(v.iVal);
        }
        return out;
    }
    // Returns the i-th member of a collection. at() fails on a position past the end instead of
    // reading beyond it.
    const Member& member(const refhost::Collection& c, std::size_t i) const {
        return *impl<Member>(impl<MemberList>(c.members)->entries.at(i));
    }

    // host is declared before world, so it is constructed first and is already alive when world is
    // initialised with it.
    Host host;
    ReferenceWorld world{host};
};

// An index variable takes its array's element indexes in list order, including gaps, repeats and
// an empty list. Only cutoff_code changes the preset handling.
TEST_F(SensorOutputsWorld, IndexVariablesTakeTheirArraysElementIndexesInListOrder) {
    struct Case {
        const char16_t* variable;
        const char16_t* array;
        std::vector<std::pair<SHORT, std::u16string>> elements;
    };
    // Cases cover the plain order, a shuffled list with gap 7 and a repeated 3, and empty arrays.
    const Case cases[] = {
        {u"fault_index", u"fault_setup", {{0, u"a"}, {1, u"b"}, {2, u"c"}, {3, u"d"}}},
        {u"fault_index", u"fault_setup", {{3, u"d"}, {7, u"x"}, {1, u"b"}, {3, u"d"}}},
        {u"fault_index", u"fault_setup", {}},
        {u"cutoff_code", u"cutoff", {{0, u"a"}, {1, u"b"}, {2, u"c"}, {3, u"d"}}},
        {u"cutoff_code", u"cutoff", {{2, u"c"}}},
        {u"cutoff_code", u"cutoff", {}},
    };
    // Each case uses a fresh host and world, so no array or variable carries over from the
    // previous case.
    for (const Case& c : cases) {
        Host h;
        ASSERT_EQ(h.register_classes(), S_OK);
        ReferenceWorld w(h);
        Array& array = w.array(c.array, c.elements);
        Variable& var = w.variable(c.variable);
        // The handling is preset to read true and write false, so the test can tell whether the
        // build leaves it or overwrites it.
        var.handling = {{0, VARIANT_TRUE}, {1, VARIANT_FALSE}};
        ASSERT_EQ(build(h, boundVariable(c.variable), var), S_OK);
        const VarType& t = *impl<VarType>(var.type);
        EXPECT_EQ(t.kind, TypeIndex);
        EXPECT_EQ(t.size, 1);
        // The type must point at the very array object the world created, not at a copy.
        EXPECT_EQ(t.indexed_array.get(), &array);
        std::vector<SHORT> expected;
        // The expected list keeps the order and repeats of the elements. For the second case it is
        // {3, 7, 1, 3}.
        for (const auto& [index, target] : c.elements) expected.push_back(index);
        EXPECT_EQ(validIndexes(var), expected) << to_utf8(c.variable);
        EXPECT_TRUE(var.help.is_null());
        // fault_index keeps its handling and gets a fixed label. cutoff_code ends with both
        // handling entries set to true.
        if (std::u16string_view(c.variable) == u"fault_index") {
            // Neither reset nor set: the handling stays as the host object held it.
            EXPECT_EQ(var.handling, (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}, {1, VARIANT_FALSE}}));
            // No Handling call appears in the trace, confirming the preset map was left untouched
            // rather than rewritten with equal values.
            EXPECT_EQ(std::ranges::count_if(
                          h.trace(), [](const std::string& l) { return l.starts_with("IDDVariable.Handling("); }),
                      0);
            EXPECT_EQ(to_utf8(var.label.view()), "Output Type|de|Ausgangs Typ|fr|Type sortie");
        } else {
            EXPECT_EQ(var.handling, (std::map<LONG, VARIANT_BOOL>{{0, VARIANT_TRUE}, {1, VARIANT_TRUE}}));
        }
    }
}

// analog_cutoff_one gets a fixed DIGITAL_CUTOFF member. Its DIGITAL_UNITS member is resolved
// through element 1 of dynamic_variables and that collection's DIGITAL_UNITS member.
TEST_F(SensorOutputsWorld, CutoffUnitIsTheDynamicVariablesUnitMemberTracedInItsOrder) {
    world.dynamicVariables();
    refhost::Collection& one = world.collection(u"analog_cutoff_one", {});
    ASSERT_EQ(build(host, cutoffCollection(u"analog_cutoff_one"), one), S_OK);
    // For the first member, Help comes before the list Add. For the units member, Add comes first
    // and Help is traced last, so the comparison also checks that order.
    const std::vector<std::string> expected = {
        "IDDItemCollection.Label(\"AO1 Cutoff|fr|Coupure SA1|de|Abschaltpkt AA1|kt|.b.AO1 .e.kaltutoohu\")",
        "Create(DDMemberList)#1",
        "IDDItemCollection.Members(DDMemberList#1)",
        "Create(DDMember)#2",
        "IDDMember.Name(\"DIGITAL_CUTOFF\")",
        "Create(DDItemRef)#3",
        "IDDItemRef.Init(\"ma_1_cutoff\", 0)",
        "IDDMember.Reference(DDItemRef#3)",
        "IDDMember.Description(\"Cutoff|fr|Coupure|de|Abschaltung|kt|kaltutoohu\")",
        "IDDMember.Help(\"\")",
        "IDDItemCollection.Members()",
        "IDDMemberList.Add(DDMember#2)",
        "Create(DDMember)#4",
        "IDDMember.Name(\"DIGITAL_UNITS\")",
        "Create(DDItemRef)#5",
        "IDDItemRef.Init(\"dynamic_variables\", 8)",
        "IKernel.GetArray(DDItemRef#5)",
        "IDDArray.Item()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray#6, VT_I2 1)",
        "IDDItem.Collection()",
        "IKernel.GetCollectionMember(DDItemCollection#7, VT_BSTR \"DIGITAL_UNITS\")",
        "IDDItem.ItemRef()",
        "IDDMember.Reference(DDItemRef#8)",
        "IDDMember.Description(\"Unit|fr|Unité|de|Phys.Einheit\")",
        "IDDItemCollection.Members()",
        "IDDMemberList.Add(DDMember#4)",
        "IDDMember.Help(\"\")",
    };
    // Both sides pass through joinedWithoutNumbers before being compared.
    EXPECT_EQ(joinedWithoutNumbers(packageCalls(host)), joinedWithoutNumbers(expected));
    // The units reference names the member found through the array: pv, then DIGITAL_UNITS.
    EXPECT_EQ(refName(member(one, 1).reference.get()), "pv.DIGITAL_UNITS");
    EXPECT_TRUE(loggedMessages(host).empty());
}

// When the units member cannot be resolved, each failure is logged and the member keeps its name,
// description and empty help, but gets no reference.
TEST_F(SensorOutputsWorld, CutoffUnitThatCannotBeResolvedIsLoggedAndLeftWithoutReference) {
    // one and two are the messages expected for the first and second cutoff collections.
    const std::string one = deviceDdMessage("orvikvar_r7.dd", 6094, 41, "reference evaluates to Nothing");
    const std::string two = deviceDdMessage("orvikvar_r7.dd", 6104, 41, "reference evaluates to Nothing");
    struct Case {
        const char* what;
        const char16_t* collection;
        std::function<void(ReferenceWorld&)> dynamicVariables;
        std::vector<std::string> logged;
        const char* units;  // what DIGITAL_UNITS refers to
        const char* unitsDescription;
    };
    const char* oneUnit = "Unit|fr|Unité|de|Phys.Einheit";
    const char* twoUnit = "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";
    // Each case states what is wrong with the dynamic variables, the messages expected in order,
    // the units reference name and the units description.
    const Case cases[] = {
        {"found",
         u"analog_cutoff_two",
         [](ReferenceWorld& w) { w.dynamicVariables(); },
         {},
         "sv.DIGITAL_UNITS",
         twoUnit},
        {"no element 1",
         u"analog_cutoff_one",
         [](ReferenceWorld& w) {
             // The array holds only element 2, so the lookup of element 1 for the first cutoff
             // fails and the same message is logged twice.
             w.collectionOfVariables(u"sv", kDynamicMembers);
             w.array(u"dynamic_variables", {{2, u"sv"}});
         },
         {one, one},
         "(none)",
         oneUnit},
        {"no element 2",
         u"analog_cutoff_two",
         [](ReferenceWorld& w) {
             w.collectionOfVariables(u"pv", kDynamicMembers);
             w.array(u"dynamic_variables", {{1, u"pv"}});
         },
         {two, two},
         "(none)",
         twoUnit},
        {"element 2 without units",
         u"analog_cutoff_two",
         [](ReferenceWorld& w) {
             // Element 2 exists but its collection lacks DIGITAL_UNITS, so only the member lookup
             // fails and one message is logged.
             w.collectionOfVariables(u"sv", {u"DIGITAL_VALUE"});
             w.array(u"dynamic_variables", {{2, u"sv"}});
         },
         {two},
         "(none)",
         twoUnit},
        {"units of any kind",
         u"analog_cutoff_one",
         [](ReferenceWorld& w) {
             // DIGITAL_UNITS here refers to a collection named odd. It is taken without any log,
             // so the units reference need not be a variable.
             w.collection(u"odd", {});
             w.collection(u"pv", {{u"DIGITAL_UNITS", u"odd", KindCollection}});
             w.array(u"dynamic_variables", {{1, u"pv"}});
         },
         {},
         "odd",
         oneUnit},
        {"empty array",
         u"analog_cutoff_one",
         [](ReferenceWorld& w) { w.array(u"dynamic_variables", {}); },
         {one, one},
         "(none)",
         oneUnit},
    };
    // Each case builds in a fresh host and world. The case sets up the dynamic variables before
    // the cutoff collection is created.
    for (const Case& c : cases) {
        Host h;
        ASSERT_EQ(h.register_classes(), S_OK);
        ReferenceWorld w(h);
        c.dynamicVariables(w);
        refhost::Collection& collection = w.collection(c.collection, {});
        ASSERT_EQ(build(h, cutoffCollection(c.collection), collection), S_OK) << c.what;
        EXPECT_EQ(loggedMessages(h), c.logged) << c.what;
        // Both members stay, in order, the unit complete but for its reference.
        ASSERT_EQ(impl<MemberList>(collection.members)->entries.size(), 2u) << c.what;
        EXPECT_EQ(to_utf8(member(collection, 0).name.view()), "DIGITAL_CUTOFF") << c.what;
        const Member& units = member(collection, 1);
        EXPECT_EQ(to_utf8(units.name.view()), "DIGITAL_UNITS") << c.what;
        EXPECT_EQ(refName(units.reference.get()), c.units) << c.what;
        EXPECT_EQ(to_utf8(units.description.view()), c.unitsDescription) << c.what;
        // The help is set to an empty string rather than left null, even when no reference was
        // found.
        EXPECT_FALSE(units.help.is_null()) << c.what;
        EXPECT_EQ(to_utf8(units.help.view()), "") << c.what;
        // A missing element or member reads the error log afresh for each report.
        EXPECT_EQ(std::ranges::count(h.trace(), "IComponentModel.ErrorLog()"), std::ptrdiff_t(c.logged.size()))
            << c.what;
    }
}

// The units reference is resolved again on every build. Renaming the array element's target from
// pv to other moves the reference on the next build without adding members.
TEST_F(SensorOutputsWorld, CutoffUnitFollowsTheDynamicVariableOfEachBuild) {
    world.collectionOfVariables(u"pv", kDynamicMembers);
    world.collectionOfVariables(u"other", kDynamicMembers);
    Array& dynamic = world.array(u"dynamic_variables", {{1, u"pv"}});
    refhost::Collection& one = world.collection(u"analog_cutoff_one", {});
    ASSERT_EQ(build(host, cutoffCollection(u"analog_cutoff_one"), one), S_OK);
    EXPECT_EQ(refName(member(one, 1).reference.get()), "pv.DIGITAL_UNITS");
    // Renames the reference of the single element (index 1) in place, so the same world now points
    // to other.
    impl<ItemRef>(impl<ArrayElement>(impl<ArrayElementList>(dynamic.elements)->entries[0])->reference)->name =
        Bstr(u"other");
    ASSERT_EQ(build(host, cutoffCollection(u"analog_cutoff_one"), one), S_OK);
    EXPECT_EQ(refName(member(one, 1).reference.get()), "other.DIGITAL_UNITS");
    // A rebuild replaces the members instead of appending, so the count stays at 2.
    EXPECT_EQ(impl<MemberList>(one.members)->entries.size(), 2u);
    // The second output's cutoff has an empty description, which is set.
    refhost::Collection& two = world.collection(u"analog_cutoff_two", {});
    ASSERT_EQ(build(host, cutoffCollection(u"analog_cutoff_two"), two), S_OK);
    // The description is set to "", so it is not null even though it is empty.
    EXPECT_FALSE(member(two, 0).description.is_null());
    EXPECT_EQ(to_utf8(member(two, 0).description.view()), "");
    EXPECT_EQ(refName(member(two, 0).reference.get()), "ma_2_cutoff");
}

}  // namespace

// ---- Density calibration factors, Vorrel-Series coefficients and diagnostics.

namespace {

// Items valid only for one sensor type; DCoef is valid only for the others.
const std::vector<const char*> kVorrelOnly = {
    "D3", "D4", "K3", "K4", "DT", "dens_tgco", "dens_fqco1", "dens_fqco2", "flow_tgco", "flow_fqco", "case_temp"};
// Items built without reading sens_type_code, whose trace starts with their help.
const std::vector<const char*> kAnySensor = {"D1", "D2", "K1", "K2", "FD"};

// The stored sens_type_code decides which items come out valid. DCoef follows the opposite rule to
// kVorrelOnly, and kAnySensor never reads the code.
TEST_F(SensorOutputs, SensorTypeDecidesTheValidityOfEachBuild) {
    struct Case {
        // vorrel is the expected validity for kVorrelOnly items; other is the expected validity
        // for DCoef.
        std::optional<Variant> type;  // none: no value stored
        bool vorrel, other;
    };
    // No value and 0 make only DCoef valid. 1 and the real 1.0 make only kVorrelOnly valid. The
    // short 2 and -1 make neither valid.
    const Case cases[] = {
        {std::nullopt, false, true},    {Variant::i4(0), false, true},   {Variant::i4(1), true, false},
        {Variant::i2(2), false, false}, {Variant::r8(1.0), true, false}, {Variant::i4(-1), false, false},
    };
    // The host keeps stored values between cases, so the case with no value must come first,
    // before anything is set.
    for (const Case& c : cases) {
        if (c.type) host->set_value(u"sens_type_code", *c.type);
        // A checked item must start with Validity(true), read sens_type_code once, and call
        // Validity exactly twice.
        const auto check = [&](const char* name, bool valid) {
            const auto trace = traceOf(name);
            EXPECT_EQ(variable(name).validity == VARIANT_TRUE, valid) << name;
            ASSERT_GE(trace.size(), 2u);
            EXPECT_EQ(trace[0], "IDDVariable.Validity(true)") << name;
            EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"sens_type_code\", 0)"), 1) << name;
            EXPECT_EQ(std::ranges::count_if(
                          trace, [](const std::string& l) { return l.starts_with("IDDVariable.Validity("); }),
                      2)
                << name;
        };
        for (const char* name : kVorrelOnly) check(name, c.vorrel);
        check("DCoef", c.other);
        // These items must not read the sensor type and must begin their trace with their help.
        for (const char* name : kAnySensor) {
            const auto trace = traceOf(name);
            EXPECT_EQ(std::ranges::count(trace, "IDDItemRef.Init(\"sens_type_code\", 0)"), 0) << name;
            EXPECT_TRUE(trace.front().starts_with("IDDVariable.Help(")) << name;
        }
    }
}

// The density factors, coefficients and diagnostics each run their own step list. Their formats,
// units, labels and shared helps are then checked.
TEST_F(SensorOutputs, CalibrationFactorsAndDiagnosticsRunTheirSteps) {
    // Items whose validity depends on the sensor type run a "validity" step before all the
    // settable float steps.
    const std::vector<std::string> validFloat = {"validity", "help",    "class", "unit",    "label",
                                                 "type",     "display", "edit",  "handling"};
    // Diagnostics have no edit step and, unlike kSettableFloat, put "unit" before "class".
    const std::vector<std::string> diagnostic = {"help", "unit", "class", "label", "type", "display", "handling"};
    const std::vector<std::string> temperature = {"help", "class", "label", "type", "display", "handling"};
    checkSteps({
        {"D1", kSettableFloat, {0}, true},
        {"K2", kSettableFloat, {0}, true},
        {"FD", kSettableFloat, {0}, true},
        {"D4", validFloat, {0}, true},
        {"DCoef", validFloat, {0}, true},
        {"DT", validFloat, {0}, true},
        {"flow_fqco", validFloat, {0}, true},
        {"tube_freq", diagnostic, {9, 0}, false},
        {"tube_amplitude_L", diagnostic, {9, 0}, false},
        {"tube_amplitude_R", diagnostic, {9, 0}, false},
        {"var_live_zero", temperature, {9, 0}, false},
        {"board_temp_brovan", temperature, {9, 0}, false},
        {"case_temp", {"validity", "help", "class", "label", "type", "display", "handling"}, {9, 0}, false},
        {"board_temp_units", {"help", "class", "label", "type", "handling"}, {2}, false},
    });
    // The diagnostics read back "%G" as their edit format while their display format differs.
    const std::tuple<const char*, const char*, const char*> formats[] = {
        {"D2", "6.5f", "6.5f"},
        {"K3", "8.2f", "8.2f"},
        {"FD", "7.2f", "7.2f"},
        {"DCoef", "5.2f", "5.2f"},
        {"dens_fqco2", "6.2f", "6.2f"},
        {"tube_freq", "8.3f", "%G"},
        {"tube_amplitude_R", "8.3f", "%G"},
        {"board_temp_brovan", "6.2f", "%G"},
        {"case_temp", "6.2f", "%G"},
    };
    for (const auto& [name, display_, edit_] : formats) {
        traceOf(name);
        EXPECT_EQ(display(name), display_) << name;
        EXPECT_EQ(edit(name), edit_) << name;
    }
    // Only the unit column matters here. "" means the unit is set to empty; a missing value means
    // it stays null.
    const std::pair<const char*, std::optional<const char*>> units[] = {
        {"D1", "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {"D4", "g/Cucm|fr|g/cm3|de|g/cm3|kt|.b.g/cm3.e."},
        {"K1", "uSec"},
        {"K4", "uSec"},
        {"FD", ""},
        {"DCoef", ""},
        {"DT", ""},
        {"dens_tgco", ""},
        {"flow_fqco", ""},
        {"tube_freq", "Hz|kt|.b.Hz.e."},
        {"tube_amplitude_L", "V"},
        {"var_live_zero", std::nullopt},
        {"board_temp_brovan", std::nullopt},
        {"case_temp", std::nullopt},
        {"mass_rate_factor", std::nullopt},
    };
    for (const auto& [name, unit] : units) {
        traceOf(name);
        EXPECT_EQ(variable(name).constant_unit.is_null(), !unit) << name;
        if (unit) {
            EXPECT_EQ(to_utf8(variable(name).constant_unit.view()), *unit) << name;
        }
    }
    EXPECT_EQ(to_utf8(variable("DCoef").label.view()), "Temp coeff|de|Temp.koeff.|fr|Coef temp mass vol");
    EXPECT_EQ(to_utf8(variable("DT").label.view()), "DT");
    EXPECT_EQ(variable("DCoef").help.view(), variable("DT").help.view());
    EXPECT_EQ(variable("tube_amplitude_L").help.view(), variable("tube_amplitude_R").help.view());
    EXPECT_EQ(to_utf8(variable("tube_amplitude_R").label.view()), "RPO|fr|Det D");
}

TEST_F(SensorOutputs, CoefficientTracesItsSensorTypeFirst) {
    // sens_type_code is set to 1 and built first, so dens_fqco1 comes out valid.
    host->set_value(u"sens_type_code", Variant::i4(1));
    traceOf("sens_type_code");
    const auto trace = traceOf("dens_fqco1");
    ExpectedTrace e;
    // Validity is set to true, the operand is read, and validity is set to true again before the
    // help.
    e.call("IDDVariable.Validity(true)");
    e.operandRead("sens_type_code");
    e.call("IDDVariable.Validity(true)");
    e.help(variable("dens_fqco1").help.view());
    e.classes({0});
    e.call("IDDVariable.ConstantUnit(\"\")");
    e.label(u"DFQ1");
    e.floatType();
    e.format("DisplayFormat", "6.2f");
    e.format("EditFormat", "6.2f");
    e.handling({HandlingRead, HandlingWrite});
    EXPECT_EQ(trace, withoutNested(e.lines));
}

// The row gives the board temperature units' codes twice, the value 35 and the flag false for
// checkUnits.
TEST_F(SensorOutputs, BoardTemperatureUnitsAreCopiedFromUnitsCode) {
    checkUnits({{"board_temp_units", {32, 33, 34, 35}, {32, 33, 34, 35}, 35, false}});
    EXPECT_EQ(to_utf8(variable("board_temp_units").label.view()),
              "Temp unit|fr|Unité temp|de|Einh.Temperatur|kt|onndo tanni");
}

// Each device variable collection has nine members in the listed order. Only DIGITAL_VALUE, at
// position 1, has an empty description.
TEST_F(SensorOutputs, DeviceVariableCollectionsHoldNineMembers) {
    const std::vector<const char*> names = {"tube_freq_collection", "tube_amplitude_L_collection",
                                            "tube_amplitude_R_collection", "board_temp_brovan_collection",
                                            "case_temp_collection"};
    const char* u = "unknown_float";
    checkCollections(
        names,
        {
            {"DIGITAL_UNITS",
             {"unknown_units", "unknown_units", "unknown_units", "board_temp_units", "board_temp_units"}},
            {"DIGITAL_VALUE", {"tube_freq", "tube_amplitude_L", "tube_amplitude_R", "board_temp_brovan", "case_temp"}},
            {"DIGITAL_CUTOFF", {u, u, u, u, u}},
            {"DAMPING_VALUE", {u, u, u, u, u}},
            {"SENSOR_SERIAL_NUMBER",
             {"serial_number", "serial_number", "serial_number", "serial_number", "serial_number"}},
            {"SENSOR_UNITS", {"unknown_units", "unknown_units", "unknown_units", "unknown_units", "unknown_units"}},
            {"UPPER_SENSOR_LIMIT", {u, u, u, u, u}},
            {"LOWER_SENSOR_LIMIT", {u, u, u, u, u}},
            {"MINIMUM_SPAN", {u, u, u, u, u}},
        });
    const std::pair<const char*, const char*> labels[] = {
        {"tube_freq_collection", "Tube Frequency|de|Messrohrfrequenz|fr|Fréquence tube"},
        {"tube_amplitude_L_collection", "LPO|fr|Det G"},
        {"tube_amplitude_R_collection", "RPO|fr|Det D"},
        {"board_temp_brovan_collection", "Board Temperature|de|Board Temperatur|fr|Temp. de la carte"},
        {"case_temp_collection", "Meter Temp: Vorrel-Series|de|Gehäusetemp.: Vorrel-Serie|fr|Temp boît. Série Vorrel"},
    };
    for (const auto& [collection, text] : labels) {
        EXPECT_EQ(label(collection), text);
        // The description at position 1 must be empty and the other eight must not be.
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(description(collection, i).empty(), i == 1) << collection << i;
    }
}

}  // namespace

// In a world without sens_type_code the build of D3 returns E_POINTER. Validity stays true and
// help stays null, so the build stops before its help step.
TEST_F(SensorOutputsWorld, FailedSensorTypeReadLeavesTheVariableValid) {
    Variable& var = world.variable(u"D3");
    EXPECT_EQ(build(host, boundVariable(u"D3"), var), E_POINTER);
    EXPECT_EQ(var.validity, VARIANT_TRUE);
    EXPECT_TRUE(var.help.is_null());
}
