// RShift and LShift: logical shifts of an 8-, 16- or 32-bit integer held in a VARIANT, within
// the value's own width. A negative count shifts the other way; a count of 0 copies the value
// of any type; any other type raises "wrong data type" (E_INVALIDARG, source
// "BinaryShift.RShift" or "BinaryShift.LShift", as the routine that tests the type).
#pragma once

#include "platform/variant.h"

namespace shell {

Variant RShift(const VARIANT& Value, LONG Count);
Variant LShift(const VARIANT& Value, LONG Count);

}  // namespace shell
