// The device variable codes: the index of each element of `transmitter_variables`, the number
// by which every item names one device variable. 52 names a device variable that the array
// lacks; 251 names none.
#pragma once

#include "platform/com.h"

namespace device_variable_codes {

// The element indexes of `transmitter_variables`, in ascending order with 251 last.
inline constexpr SHORT kTransmitterVariables[45] = {
    0,  1,  2,  3,  4,  5,  6,  7,  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,  29,
    30, 31, 32, 33, 46, 47, 48, 49, 50, 51, 53, 55, 56, 62, 63, 64, 69, 91, 92, 93, 94, 251,
};

}  // namespace device_variable_codes
