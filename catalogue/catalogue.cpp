/*
 * Maps each item kind to its name list from catalogue/names.h, and maps a name back to its kind by
 * walking kAllKinds in order and searching each list from the front.
 */
#include "catalogue/catalogue.h"

#include <algorithm>

#include "catalogue/names.h"

namespace catalogue {

std::span<const std::u16string_view> names_of(ItemKind kind) noexcept {
    switch (kind) {
        case KindVariable:
            return kVariableNames;
        case KindCommand:
            return kCommandNames;
        case KindMenu:
            return kMenuNames;
        case KindEditDisplay:
            return kEditDisplayNames;
        case KindMethod:
            return kMethodNames;
        case KindRefreshRelation:
            return kRefreshRelationNames;
        case KindUnitRelation:
            return kUnitRelationNames;
        case KindWriteAsOneRelation:
            return kWriteAsOneRelationNames;
        case KindArray:
            return kArrayNames;
        case KindCollection:
            return kCollectionNames;
    }
    // Reached only for a value that matches no case above, so such a value gets an empty span.
    return {};
}

std::optional<ItemKind> kind_of(std::u16string_view name) noexcept {
    for (ItemKind kind : kAllKinds) {
        const auto names = names_of(kind);
        // If a name appeared in two lists, the kind that comes first in kAllKinds would win.
        if (std::find(names.begin(), names.end(), name) != names.end()) return kind;
    }
    return std::nullopt;
}

}  // namespace catalogue
