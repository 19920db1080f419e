#include "chemistry/oxide_values.h"

oxide_values::oxide_values()
{
    values_.fill(unset);
}
