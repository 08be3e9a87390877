/*
 * Turns what the reference host holds for arrays, collections and variables into plain value views
 * and lists that tests can compare with `==`. It also supplies expected traces and reduces traces
 * to named steps. `indexesOf` is built on `elementsOf`. `stepsOf` picks out only the trace lines a
 * builder's shape depends on.
 */
#include "item_views.h"

#include "reference_world.h"

using namespace refhost;

std::vector<ElementView> elementsOf(const refhost::Array& array) {
    std::vector<ElementView> out;
    // Walks the element list in stored order; descriptions and help are converted to UTF-8 and
    // each reference is reduced to the name it holds.
    for (const auto& e : impl<ArrayElementList>(array.elements)->entries) {
        auto* element = impl<ArrayElement>(e);
        out.push_back({element->index, to_utf8(element->description.get()), to_utf8(element->help.get()),
                       refName(element->reference.get())});
    }
    return out;
}

std::vector<SHORT> indexesOf(const refhost::Array& array) {
    std::vector<SHORT> out;
    for (const ElementView& e : elementsOf(array)) out.push_back(e.index);
    return out;
}

// Checks the type and the variant type of each value through EXPECT, so a mismatch is reported but
// the codes are still returned.
std::vector<SHORT> validIndexesOf(const refhost::Variable& variable) {
    auto* type = impl<VarType>(variable.type);
    EXPECT_EQ(type->kind, TypeIndex);
    EXPECT_EQ(type->size, 1);
    std::vector<SHORT> valid;
    for (const auto& v : impl<ValueList>(type->valid_indexes)->entries) {
        EXPECT_EQ(v.vt, VT_I2);
        valid.push_back(v.iVal);
    }
    return valid;
}

std::vector<MemberView> membersOf(const refhost::Collection& collection) {
    std::vector<MemberView> out;
    for (const auto& m : impl<MemberList>(collection.members)->entries) {
        auto* member = impl<Member>(m);
        // A member without a reference reports kind -1 in its view.
        auto* ref = impl<ItemRef>(member->reference);
        out.push_back({to_utf8(member->name.view()), to_utf8(member->description.view()), to_utf8(member->help.view()),
                       refName(member->reference.get()), ref ? ref->kind : -1});
    }
    return out;
}

std::vector<std::string> unitsMemberWithoutElement(const std::string& member, const std::string& array,
                                                   const std::string& variable, const std::string& value,
                                                   const std::string& message, const std::string& description) {
    // Built once because the trace repeats the same `LogError` line after each of the two
    // `ErrorLog` calls.
    const std::string logged = "IDDErrorLog.LogError(\"" + message + "\")";
    return {
        "Create(DDMemberList)",
        "IDDItemCollection.Members(DDMemberList)",
        "Create(DDMember)",
        "IDDMember.Name(\"" + member + "\")",
        "Create(DDItemRef)",
        "IDDItemRef.Init(\"" + array + "\", 8)",
        "IKernel.GetArray(DDItemRef)",
        "IDDArray.Item()",
        "Create(DDItemRef)",
        "IDDItemRef.Init(\"" + variable + "\", 0)",
        "IKernel.GetVariable(DDItemRef)",
        "IDDVariable.Value()",
        "IDDItem.Array()",
        "IKernel.GetArrayElement(DDArray, " + value + ")",
        "IComponentModel.ErrorLog()",
        logged,
        "IComponentModel.ErrorLog()",
        logged,
        "IDDMember.Description(\"" + description + "\")",
        "IDDItemCollection.Members()",
        "IDDMemberList.Add(DDMember)",
        "IDDMember.Help(\"\")",
    };
}

std::vector<std::string> stepsOf(const std::vector<std::string>& trace) {
    std::vector<std::string> steps;
    for (const std::string& line : trace) {
        // A line can match several tests; each match adds one step, in trace order.
        if (line.starts_with("IDDVariable.Help(")) steps.push_back("help");
        if (line.starts_with("IDDVariable.Label(")) steps.push_back("label");
        // Only the index type's kind call counts as the "index" step.
        if (line == "IDDVarType.Kind(6)") steps.push_back("index");
        // 20 is the length of "IDDVarClassSet.Flag(", so "IDDVarClassSet.Flag(7, true)" gives
        // "class 7". Flags set to false add no step.
        if (line.starts_with("IDDVarClassSet.Flag(") && line.ends_with(", true)"))
            steps.push_back("class " + line.substr(20, line.find(',') - 20));
        // 21 is the length of "IDDVariable.Handling(", so "IDDVariable.Handling(1, true)" gives
        // "handling 1".
        if (line.starts_with("IDDVariable.Handling(") && line.ends_with(", true)"))
            steps.push_back("handling " + line.substr(21, line.find(',') - 21));
    }
    return steps;
}
