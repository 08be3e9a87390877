// The standard code tables, the response code and the two status bytes.
#pragma once

#include "items/bindings.h"

namespace code_tables {

// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kCodeTablesPart, kStatusPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kCodeTablesPart, &kStatusPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

}  // namespace code_tables
