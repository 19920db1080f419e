#pragma once

// The spinel of the worked example, the analysis most figures of the tests refer to:
// Al2O3 61.99, FeO 24.68, MnO 0.11, MgO 13.7 wt.%.

#include "chemistry/oxide_values.h"
#include "chemistry/sample.h"

#include <QString>

// The analysis as the reader leaves it, named `name`: every slot stored once, in slot order,
// so its total is the plain sum of the fourteen values.
inline oxide_values worked_example_analysis(const QString &name = QString())
{
    double weight_percent[oxide_values::slot_count] = {};
    weight_percent[Al2O3] = 61.99;
    weight_percent[FeO] = 24.68;
    weight_percent[MnO] = 0.11;
    weight_percent[MgO] = 13.7;
    oxide_values analysis;
    analysis.name = name;
    for (int slot = 0; slot < oxide_values::slot_count; ++slot)
        analysis.set_value(slot, weight_percent[slot]);
    return analysis;
}

// The worked example as a sample named `name`, its results computed.
inline sample worked_example_sample(const QString &name)
{
    return sample(worked_example_analysis(name));
}
