#include "uncertainty/oxide_sigma.h"

#include <cmath>

namespace
{

// A stated or computed σ that is usable: finite and above 0; anything else is no uncertainty.
double usable(double sigma)
{
    return std::isfinite(sigma) && sigma > 0.0 ? sigma : 0.0;
}

} // namespace

oxide_sigmas sigmas_of(const oxide_values &analysis, const stated_sigmas &stated,
                       const sigma_model &model)
{
    oxide_sigmas sigmas{};
    for (int i = 0; i < oxide_slot_count; ++i) {
        const double content = analysis.value(i);
        const double stated_value = stated.value[std::size_t(i)];
        double sigma = 0.0;
        switch (stated.source[std::size_t(i)]) {
        case sigma_source::not_analysed:
            break;
        case sigma_source::absolute:
            sigma = stated_value;
            break;
        case sigma_source::relative_percent:
            sigma = content > 0.0 ? stated_value / 100.0 * content : 0.0;
            break;
        case sigma_source::model: {
            const double share = model.relative_percent / 100.0 * content;
            sigma =
                std::sqrt(share * share + model.floor_weight_percent * model.floor_weight_percent);
            break;
        }
        }
        sigmas[std::size_t(i)] = usable(sigma);
    }
    if (analysis.value(Fe2O3) == 0.0)
        sigmas[Fe2O3] = 0.0;
    return sigmas;
}
