// The petroleum (API) corrected process variables: density, volume flow, volume total and
// inventory, average density and temperature, the temperature correction factor and the
// external temperature, with their collections.
#pragma once

#include "items/bindings.h"
#include "items/recipes/text.h"

namespace api_corrected {
// Each file's bindings, and the subsystem's, made of them.
extern const items::SubsystemBindings kVariablesPart, kCollectionsPart;
inline constexpr const items::SubsystemBindings* kParts[] = {&kVariablesPart, &kCollectionsPart};
inline constexpr items::SubsystemBindings kBindings{.parts = kParts};

// The labels that a family's values share with its collection.
inline constexpr Text kDensityLabel =
    u"TC Dens"
    u"|fr|Mvol CT"
    u"|de|TC Dichte";
inline constexpr Text kVolumeFlowLabel =
    u"TC Vol"
    u"|fr|Vol CT"
    u"|de|TC Vol.";
inline constexpr Text kVolumeTotalLabel =
    u"TC Vol totl"
    u"|fr|Tot part vol CT"
    u"|de|TC Volumen Zähler.";
inline constexpr Text kVolumeInventoryLabel =
    u"TC Vol inv"
    u"|fr|Tot gén vol CT"
    u"|de|TC Volumen Zähler nicht rückstellbarer";
inline constexpr Text kAverageDensityLabel =
    u"TC Avg Dens"
    u"|fr|Mvol moy CT"
    u"|de|TC Dichte Mittelw.";
inline constexpr Text kAverageTemperatureLabel =
    u"TC Avg Temp"
    u"|fr|Temp moy CT"
    u"|de|TC Temp. Mittelw.";
inline constexpr Text kCtlLabel = u"CTL";
}  // namespace api_corrected
