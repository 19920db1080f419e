#pragma once

#include "chemistry/running_total_values.h"

// The nineteen spinel end-members, scaled to sum to 8 (eight formula units per unit cell).
// Slot order: MgAl2O4, FeAl2O4, MnAl2O4, ZnAl2O4, MgFe2O4, FeFe2O4, MnFe2O4, ZnFe2O4, NiFe2O4,
// MgCr2O4, FeCr2O4, MnCr2O4, ZnCr2O4, NiCr2O4, MgV2O4, FeV2O4, MnV2O4, Mg2TiO4, Fe2TiO4.
class end_member_values : public running_total_values<19>
{
};
