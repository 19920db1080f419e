#include "chemistry/validation_ratios.h"

void calculate_validation_ratios(const end_member_values &end_members, ratio_values &ratios)
{
    for (int slot = 0; slot < ratio_values::slot_count; ++slot) {
        const ratio_definition &ratio = ratio_table[slot];
        ratios.set_value(slot,
                         end_members.value(ratio.numerator) / end_members.value(ratio.denominator));
    }
}
