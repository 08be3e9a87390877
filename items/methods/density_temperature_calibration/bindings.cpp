/*
 * Binds the seven density and temperature calibration method names to attribute builders and
 * method bodies reached through calibration_methods.h. kMethods and kBodies list the same names in
 * the same order, and kBindings exports both tables.
 */
#include "items/methods/density_temperature_calibration/calibration_methods.h"

namespace density_temperature_calibration {
namespace {

// Each name here needs a matching entry in kBodies, so that a method has both a builder and a
// body.
constexpr shell::Binding<shell::MethodBuilder> kMethods[] = {
    {u"dencal_a", MethodAttrs_dencal_a},
    {u"dencal_b", MethodAttrs_dencal_b},
    {u"dencal_c", MethodAttrs_dencal_c},
    {u"dencal_d", MethodAttrs_dencal_d},
    {u"dencal_fd", MethodAttrs_dencal_fd},
    {u"temp_offset_cal", MethodAttrs_temp_offset_cal},
    {u"temp_slope_cal", MethodAttrs_temp_slope_cal},
};

constexpr shell::Binding<shell::MethodBody> kBodies[] = {
    {u"dencal_a", MethodBody_dencal_a},
    {u"dencal_b", MethodBody_dencal_b},
    {u"dencal_c", MethodBody_dencal_c},
    {u"dencal_d", MethodBody_dencal_d},
    {u"dencal_fd", MethodBody_dencal_fd},
    {u"temp_offset_cal", MethodBody_temp_offset_cal},
    {u"temp_slope_cal", MethodBody_temp_slope_cal},
};

}  // namespace

// Exports both tables, initialized at compile time because of constinit.
constinit const items::SubsystemBindings kBindings{.methods = kMethods, .method_bodies = kBodies};

}  // namespace density_temperature_calibration
