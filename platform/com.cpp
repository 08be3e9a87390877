/*
 * Formats a GUID as its upper-case braced text.
 */
#include "platform/com.h"

#include <cstdio>

std::string guid_to_string(const GUID& g) {
    char buf[39];
    // Braces, 32 hex digits and four dashes make 38 characters; buf's 39th holds the terminator.
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1),
                  unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                  g.Data4[5], g.Data4[6], g.Data4[7]);
    return std::string(buf, 38);
}
