// The whole package loaded in a fresh reference host, and checks of its process variable
// families written as tables: each builder's steps, the ladders, the copied unit rows, the
// twins and the collections.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"
#include "refhost/objects.h"
#include "tests/support/package_test.h"

// The descriptions of the standard members of the process variable collections, in their
// order, as the flow collections give them.
extern const std::vector<std::string> kStandardDescriptions;

class PackageBuild : public PackageTest {
protected:
    // The package's own calls of one build of the variable.
    std::vector<std::string> traceOf(std::string_view name);
    refhost::Variable& variable(std::string_view name) const;
    refhost::VarType& type(std::string_view name) const;
    std::string display(std::string_view name) const;
    std::string edit(std::string_view name) const;

    // A builder's recipe steps, its class flags in the order set and whether it is writable.
    struct StepCase {
        const char* name;
        std::vector<std::string> steps;
        std::vector<LONG> classes;
        bool writable;
    };
    void checkSteps(const std::vector<StepCase>& cases);

    // One value of a ladder's operand and the format it gives after so many rungs tried; the
    // builders that take it as display format only, and as display and edit format.
    struct LadderCase {
        const char* operand;
        Variant limit;
        const char* format;
        int rungsTried;
    };
    void checkLadder(const std::vector<LadderCase>& cases, const std::vector<const char*>& displayOnly,
                     const std::vector<const char*>& displayAndEdit);
    // The cases of a ladder over the thresholds 1000, 100, 10 and 1 with its five formats: at
    // and between the thresholds, zero, a negative value, no value, null, a text that reads as
    // a number and one that does not.
    static std::vector<LadderCase> thresholdCases(const char* operand, const std::array<const char*, 5>& formats);

    // A unit variable: its rows in the order stored, those copied from units_code, its
    // highest value and whether it is writable with its edit action.
    struct UnitCase {
        const char* name;
        std::vector<LONG> order;
        std::vector<LONG> copied;
        LONG highest;
        bool writable;
    };
    void checkUnits(const std::vector<UnitCase>& cases);

    // Each builder against the one it is built as: the same trace and attributes.
    void checkTwins(const std::vector<std::pair<const char*, const char*>>& twins);

    // Collections as columns of a table: per member its name and the item that each
    // collection names ("" where the collection has no such member). Each collection is
    // built twice; the second build must leave its members, once each, in table order.
    struct MemberRow {
        const char* member;
        std::vector<const char*> items;
    };
    void checkCollections(const std::vector<const char*>& collections, const std::vector<MemberRow>& rows);
    std::string label(const char* collection) const;
    std::string description(const char* collection, std::size_t member) const;

    // A collection's members as a build leaves them: name, referenced item, description.
    struct BuiltMember {
        std::string name, item, description;
        bool operator==(const BuiltMember&) const = default;
    };
    std::vector<BuiltMember> membersOf(const char* collection);
    // The name of what the array's element names through the member, resolved as a command's
    // reference is, or "(none)".
    std::string throughArray(std::u16string_view array, SHORT index, std::u16string_view member);
};
