#include "chemistry/oxide_values.h"

oxide_values::oxide_values()
{
    values_.fill(unset);
}

QString oxide_values::shown_name() const
{
    return nameless_line > 0 ? QStringLiteral("line %1").arg(nameless_line) : name;
}
