/*
 * Joins the review, upload and hot key menu binding tables into one kMenus table and publishes it,
 * constant-initialized, as kBindings.
 */
#include "items/menus/menu_tree_3.h"

#include "items/menus/menu_tree_3_hot_key.h"
#include "items/menus/menu_tree_3_review.h"
#include "items/menus/menu_tree_3_upload.h"
#include "items/recipes/family.h"

namespace menu_tree_3 {
namespace {

constexpr auto kMenus = joined(review::kMenus, upload::kMenus, hot_key::kMenus);

}  // namespace

constinit const items::SubsystemBindings kBindings{.menus = kMenus};

}  // namespace menu_tree_3
