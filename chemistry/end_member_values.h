#pragma once

#include "chemistry/running_total_values.h"
#include "chemistry/slots.h"

// The nineteen spinel end-members (end_member_slot order), scaled to sum to 8 (eight formula
// units per unit cell).
class end_member_values : public running_total_values<end_member_slot_count>
{
};
