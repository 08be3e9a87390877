// What the device's own commands share: the status items that open every reply, the
// qualified items, the forms of a transaction, the code lists of the plain reads, and the
// positions of references in the commands' DD source.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "items/commands/commands.h"
#include "items/commands/response_codes.h"
#include "items/recipes/command.h"
#include "items/recipes/reference.h"

namespace device_commands {

inline constexpr DataItem kResponseCode = var(u"response_code");
inline constexpr DataItem kDeviceStatus = var(u"device_status");
inline constexpr DataItem kStatusBytes[] = {kResponseCode, kDeviceStatus};

// An index variable: INFO and INDEX.
constexpr DataItem indexVariable(std::u16string_view name) { return infoIndex(var(name)); }

// A member of the element of `array` that the index variable selects when the command is built.
constexpr DataItem selectedMember(std::u16string_view array, std::u16string_view index, std::u16string_view member,
                                  const ReferenceSite& site) {
    return resolved(elementMember(array, {.variable = index}, member, site));
}
// The element itself.
constexpr DataItem selectedElement(std::u16string_view array, std::u16string_view index, const ReferenceSite& site) {
    return resolved(arrayElement(array, {.variable = index}, site));
}

// A read: an empty request.
constexpr Transaction readOf(std::span<const DataItem> reply) { return {.reply = reply}; }
// A write or a command: the request holds the reply's items after the two status items.
constexpr Transaction writeOf(std::span<const DataItem> reply) { return {reply.subspan(2), reply}; }
// A read of one index's data: the request holds the reply's first item after the status items.
constexpr Transaction indexedReadOf(std::span<const DataItem> reply) { return {reply.subspan(2, 1), reply}; }

inline constexpr ResponseCode kReadCodes[] = {kNoSpecificError, kFieldDeviceError, kAccessRestricted};
// The writes of one text of a fixed format.
inline constexpr ResponseCode kFormattedTextWriteCodes[] = {kNoSpecificError,    kTooFewDataBytes, kFieldDeviceError,
                                                            kInWriteProtectMode, kIncorrectFormat, kAccessRestricted};

// A reference in the commands' DD source, at its line and column.
template <int Line, int Column>
inline constexpr ReferenceSite kAt = kSite<kDeviceDdFile<u"orvikcmd_r7.dd">, Line, Column>;

// Lists that several commands share.
// The action commands: one code in the request, echoed in the reply.
inline constexpr ResponseCode kControlCodes[] = {kNoSpecificError, kInvalidSelection, kTooFewDataBytes,
                                                 kFieldDeviceError, kAccessRestricted};
// The reads that list the discrete input index entry.
inline constexpr ResponseCode kDiIndexReadCodes[] = {kNoSpecificError, kFieldDeviceError, kDiIndexOutOfRange,
                                                     kAccessRestricted};

}  // namespace device_commands
