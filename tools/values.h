// Values that the user puts into the reference host's value store: --set NAME=VALUE.
#pragma once

#include <string>
#include <string_view>

#include "platform/variant.h"

namespace ddhost {

struct Setting {
    std::string name;  // as the user typed it
    Variant value;
};

// NAME=VALUE: a whole number becomes a 32-bit integer, a number with a point or an exponent
// a double, anything else text. A Failure (one line) when it is not of that form.
Setting parse_setting(std::string_view arg);

}  // namespace ddhost
