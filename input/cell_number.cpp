#include "input/cell_number.h"

double parse_cell_number(const QString &text)
{
    // QString::toDouble always converts in the C locale, whatever the user's settings, and
    // returns 0.0 or an infinity when it fails; the ok flag is not needed for that.
    return text.toDouble();
}
