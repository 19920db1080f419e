#include "output/fixed_number.h"

QString fixed_number(double x, int decimals)
{
    return QString::number(x, 'f', decimals);
}
