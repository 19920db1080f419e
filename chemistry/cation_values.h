#pragma once

#include "chemistry/running_total_values.h"
#include "chemistry/slots.h"

// Cation proportions per formula unit (3 cations, 4 oxygens), in oxide_slot order.
class cation_values : public running_total_values<oxide_slot_count>
{
};
