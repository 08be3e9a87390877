// Every text that the package hands the host through a text setter, found in the traces of
// computing every registered item, is a well-formed multilingual text.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "catalogue/catalogue.h"
#include "refhost/host.h"
#include "shell/data_model.h"
#include "text_validator.h"

namespace {

struct SetterText {
    std::u16string text;
    TextExceptions allowed;
};

// The setters whose argument is a user-visible text.
const std::set<std::string> kTextSetters{
    "IDDVariable.Label",        "IDDVariable.Help",
    "IDDVariable.ConstantUnit", "IDDEnumEntry.Description",
    "IDDEnumEntry.Help",        "IDDBitEnumEntry.Description",
    "IDDBitEnumEntry.Help",     "IDDMember.Description",
    "IDDMember.Help",           "IDDArrayElement.Description",
    "IDDArrayElement.Help",     "IDDResponseCode.Description",
    "IDDResponseCode.Help",     "IDDMenu.Label",
    "IDDItemCollection.Label",  "IDDArray.Label",
    "IDDEditDisplay.Label",     "IDDMethod.Label",
    "IDDMethod.Help",
};

// The variables whose helps open German and French with the numeric tags.
const std::set<std::u16string_view> kNumericTagHelps{u"flow_pres_factor", u"dens_pres_factor", u"zero_pres_factor"};

// The text of a traced text-setter call of the item's computation, as the package passed it.
std::optional<SetterText> setterText(std::u16string_view item, std::string_view line) {
    while (line.starts_with("> ")) line.remove_prefix(2);
    const auto open = line.find("(\"");
    if (open == line.npos || !line.ends_with("\")") || !kTextSetters.count(std::string(line.substr(0, open))))
        return std::nullopt;
    std::string text;
    for (std::size_t i = open + 2; i + 2 < line.size(); ++i) {
        if (line[i] != '\\') {
            text += line[i];
            continue;
        }
        switch (line[++i]) {
            case 'r':
                text += '\r';
                break;
            case 'n':
                text += '\n';
                break;
            default:
                text += line[i];
        }
    }
    // Only the helps of three variables may open German and French with the numeric tags.
    const bool numeric = line.starts_with("IDDVariable.Help") && kNumericTagHelps.count(item);
    return SetterText{from_utf8(text), {.numericTags = numeric, .repeatedTags = false}};
}

TEST(PackageTexts, EveryTextHandedToTheHostIsWellFormed) {
    refhost::Host host;
    ASSERT_EQ(host.register_classes(), S_OK);
    auto model = make_com<shell::DDDataModel>();
    host.load(model.get());
    ASSERT_EQ(host.init_all(), S_OK);
    std::size_t texts = 0;
    for (ItemKind kind : catalogue::kAllKinds) {
        for (std::u16string_view name : catalogue::names_of(kind)) {
            if (!host.find(LONG(kind), name)) continue;
            host.clear_trace();
            EXPECT_EQ(host.compute(LONG(kind), name), S_OK) << to_utf8(name);
            for (const std::string& line : host.trace()) {
                const auto t = setterText(name, line);
                if (!t) continue;
                ++texts;
                EXPECT_EQ(textProblem(t->text, t->allowed), std::nullopt) << to_utf8(name) << ": " << line;
            }
        }
    }
    EXPECT_GT(texts, 0u);
}

}  // namespace
