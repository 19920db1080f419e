#include "petrology/calibration_limits.h"

#include <iterator>
#include <limits>

namespace
{

constexpr double unbounded = std::numeric_limits<double>::infinity();

} // namespace

// As the papers state them. Coogan et al. (2014): 1250–1450 °C, Cr# 0–0.69, Fe3+ 0–0.11.
// Wan et al. (2008): 1250–1450 °C, Cr# 0.07–0.69, Fe3+ below 0.1 and Ti below 0.025, and
// unusable beyond Fe3/(Fe3 + Cr + Al) 0.15. Ballhaus et al. (1991): 1040–1300 °C, 0.3–2.7 GPa.
// Hellebrand et al. (2001): Cr# 0.10–0.60.
const calibration_limit calibration_limits[] = {
    {calibration::coogan2014, checked_quantity::temperature_c, 1250.0, 1450.0, "Coogan2014:T<1250",
     "Coogan2014:T>1450"},
    {calibration::coogan2014, checked_quantity::cr_number, 0.0, 0.69, "Coogan2014:Cr#<0",
     "Coogan2014:Cr#>0.69"},
    {calibration::coogan2014, checked_quantity::fe3, 0.0, 0.11, "Coogan2014:Fe3<0",
     "Coogan2014:Fe3>0.11"},
    {calibration::wan2008, checked_quantity::temperature_c, 1250.0, 1450.0, "Wan2008:T<1250",
     "Wan2008:T>1450"},
    {calibration::wan2008, checked_quantity::cr_number, 0.07, 0.69, "Wan2008:Cr#<0.07",
     "Wan2008:Cr#>0.69"},
    {calibration::wan2008, checked_quantity::fe3, -unbounded, 0.1, "", "Wan2008:Fe3>0.1"},
    {calibration::wan2008, checked_quantity::ti, -unbounded, 0.025, "", "Wan2008:Ti>0.025"},
    {calibration::wan2008, checked_quantity::fe3_over_cr_al_fe3, -unbounded, 0.15, "",
     "Wan2008:Fe3/(Cr+Al+Fe3)>0.15"},
    {calibration::ballhaus1991, checked_quantity::temperature_c, 1040.0, 1300.0,
     "Ballhaus1991:T<1040", "Ballhaus1991:T>1300"},
    {calibration::ballhaus1991, checked_quantity::pressure_gpa, 0.3, 2.7, "Ballhaus1991:P<0.3",
     "Ballhaus1991:P>2.7"},
    {calibration::hellebrand2001, checked_quantity::cr_number, 0.10, 0.60,
     "Hellebrand2001:Cr#<0.10", "Hellebrand2001:Cr#>0.60"},
};

const int calibration_limit_count = int(std::size(calibration_limits));

static_assert(std::size(calibration_limits) * 2 <= sizeof(calibration_flags) * 8,
              "two flag bits per limit");

calibration_flags flag_outside(calibration model, checked_quantity quantity, double value)
{
    calibration_flags flags = 0;
    for (int k = 0; k < calibration_limit_count; ++k) {
        const calibration_limit &limit = calibration_limits[k];
        if (limit.model != model || limit.quantity != quantity)
            continue;
        // NaN compares false both ways: no value is never flagged.
        if (value < limit.low)
            flags |= calibration_flags(1) << (2 * k);
        else if (value > limit.high)
            flags |= calibration_flags(1) << (2 * k + 1);
    }
    return flags;
}

QByteArray flag_texts(calibration_flags flags)
{
    QByteArray text;
    for (int k = 0; k < calibration_limit_count; ++k) {
        for (int side = 0; side < 2; ++side) {
            if ((flags & (calibration_flags(1) << (2 * k + side))) == 0)
                continue;
            if (!text.isEmpty())
                text += ' ';
            text += side == 0 ? calibration_limits[k].below_text : calibration_limits[k].above_text;
        }
    }
    return text;
}
