#include "uncertainty/quality_flags.h"

#include "chemistry/spinel_indices.h"

#include <QStringList>

#include <cmath>

quality_flags analysis_flags(const oxide_values &analysis, const cation_values &cations,
                             const oxide_values &recalculated)
{
    quality_flags flags = 0;
    if (analysis.value(SiO2) > silica_limit_weight_percent)
        flags |= flag_silica;
    const double total = recalculated.total();
    if (!(total >= total_low_weight_percent && total <= total_high_weight_percent))
        flags |= flag_total;
    if (!(std::fabs(cation_charge(cations) - 8.0) <= charge_tolerance))
        flags |= flag_charge;
    for (int i = 0; i < oxide_values::slot_count; ++i) {
        if (analysis.value(i) < 0.0)
            flags |= flag_negative;
    }
    return flags;
}

QString flags_text(quality_flags flags)
{
    static const struct {
        quality_flag flag;
        const char *code;
    } codes[] = {{flag_silica, "SiO2"},
                 {flag_total, "total"},
                 {flag_charge, "charge"},
                 {flag_negative, "negative"},
                 {flag_draws, "draws"}};
    QStringList texts;
    for (const auto &code : codes) {
        if (flags & code.flag)
            texts << QLatin1String(code.code);
    }
    return texts.join(QLatin1Char(' '));
}
