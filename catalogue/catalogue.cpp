#include "catalogue/catalogue.h"

#include <algorithm>

#include "catalogue/names.h"

namespace catalogue {

std::span<const std::u16string_view> names_of(Kind kind) noexcept {
    switch (kind) {
        case Kind::Variable:
            return kVariableNames;
        case Kind::Command:
            return kCommandNames;
        case Kind::Menu:
            return kMenuNames;
        case Kind::EditDisplay:
            return kEditDisplayNames;
        case Kind::Method:
            return kMethodNames;
        case Kind::RefreshRelation:
            return kRefreshRelationNames;
        case Kind::UnitRelation:
            return kUnitRelationNames;
        case Kind::WriteAsOneRelation:
            return kWriteAsOneRelationNames;
        case Kind::Array:
            return kArrayNames;
        case Kind::Collection:
            return kCollectionNames;
    }
    return {};
}

std::optional<Kind> kind_of(std::u16string_view name) noexcept {
    for (Kind kind : kAllKinds) {
        const auto names = names_of(kind);
        if (std::find(names.begin(), names.end(), name) != names.end()) return kind;
    }
    return std::nullopt;
}

}  // namespace catalogue
