#pragma once

#include "chemistry/running_total_values.h"

// Cation proportions per formula unit (3 cations, 4 oxygens), in oxide_table order.
class cation_values : public running_total_values<14>
{
};
