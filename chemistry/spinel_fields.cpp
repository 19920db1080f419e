#include "chemistry/spinel_fields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace
{

// Source of both tables: the coordinates of the diagram templates SpinelTrivalentTernary and
// SpinelFeBivariate of the open-source pyrolite library (morganjwilliams/pyrolite, MIT licence),
// which draw Stevens' triangle and the bivariate diagram of Deer, Howie and Zussman. Copied
// vertex for vertex, in the same order; every coordinate is a multiple of 12.5 and so exact.

// (Cr, Al, Fe3) in atomic per cent.
const classification_field cr_al_fe3_fields[] = {
    {"Chromite", 4, {{100, 0, 0}, {75, 25, 0}, {50, 25, 25}, {75, 0, 25}}},
    {"Ferrian chromite", 4, {{75, 0, 25}, {50, 0, 50}, {25, 25, 50}, {37.5, 37.5, 25}}},
    {"Cr-magnetite", 4, {{50, 0, 50}, {25, 25, 50}, {12.5, 12.5, 75}, {25, 0, 75}}},
    {"Magnetite", 3, {{0, 25, 75}, {25, 0, 75}, {0, 0, 100}}},
    {"Al-magnetite", 4, {{0, 25, 75}, {12.5, 12.5, 75}, {25, 25, 50}, {0, 50, 50}}},
    {"Ferrian picotite", 4, {{0, 75, 25}, {37.5, 37.5, 25}, {25, 25, 50}, {0, 50, 50}}},
    {"Hercynite", 4, {{0, 100, 0}, {0, 75, 25}, {25, 50, 25}, {25, 75, 0}}},
    {"Picotite", 4, {{25, 75, 0}, {25, 50, 25}, {37.5, 37.5, 25}, {50, 50, 0}}},
    {"Al-chromite", 4, {{50, 50, 0}, {37.5, 37.5, 25}, {50, 25, 25}, {75, 25, 0}}},
};

// (100 Fe2/(Mg + Fe2), 100 Fe3/(Al + Fe3)).
const classification_field fe_bivariate_fields[] = {
    {"Magnesioferrite", 4, {{0, 75, 0}, {0, 100, 0}, {50, 100, 0}, {50, 75, 0}}},
    {"Magnetite", 4, {{50, 75, 0}, {50, 100, 0}, {100, 100, 0}, {100, 75, 0}}},
    {"Ferrian spinel", 4, {{0, 25, 0}, {0, 75, 0}, {25, 75, 0}, {25, 25, 0}}},
    {"Ferrian pleonaste", 4, {{25, 25, 0}, {25, 75, 0}, {75, 75, 0}, {75, 25, 0}}},
    {"Al-magnetite", 4, {{75, 75, 0}, {100, 75, 0}, {100, 50, 0}, {75, 50, 0}}},
    {"Ferrian picotite", 4, {{75, 50, 0}, {100, 50, 0}, {100, 25, 0}, {75, 25, 0}}},
    {"Spinel", 4, {{0, 0, 0}, {0, 25, 0}, {25, 25, 0}, {25, 0, 0}}},
    {"Pleonaste", 4, {{25, 0, 0}, {25, 25, 0}, {75, 25, 0}, {75, 0, 0}}},
    {"Hercynite", 4, {{75, 0, 0}, {75, 25, 0}, {100, 25, 0}, {100, 0, 0}}},
};

// Twice the signed area of the triangle (a, b, p): positive when p lies left of the line from a
// to b, negative right of it, zero on it.
double side_of(const field_vertex &a, const field_vertex &b, double x, double y)
{
    return (b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y);
}

// Whether the point lies within field_outline_tolerance of the segment from a to b.
bool near_segment(const field_vertex &a, const field_vertex &b, double x, double y)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double along = ((x - a.x) * dx + (y - a.y) * dy) / (dx * dx + dy * dy);
    const double t = std::clamp(along, 0.0, 1.0);
    const double off_x = x - (a.x + t * dx), off_y = y - (a.y + t * dy);
    return off_x * off_x + off_y * off_y <= field_outline_tolerance * field_outline_tolerance;
}

// The smallest rectangle around a field: a point outside it is outside the field, which spares
// the edge tests of most fields for most points (the indices file looks up two points per
// sample).
struct bounding_box {
    double min_x = 0.0, max_x = 0.0, min_y = 0.0, max_y = 0.0;

    // Widened by the tolerance of the outline.
    bool holds(double x, double y) const
    {
        return min_x - field_outline_tolerance <= x && x <= max_x + field_outline_tolerance &&
               min_y - field_outline_tolerance <= y && y <= max_y + field_outline_tolerance;
    }
};

template <std::size_t count>
std::array<bounding_box, count> boxes_of(const classification_field (&fields)[count])
{
    std::array<bounding_box, count> boxes;
    for (std::size_t f = 0; f < count; ++f) {
        const classification_field &field = fields[f];
        bounding_box &box = boxes[f];
        box = {field.vertices[0].x, field.vertices[0].x, field.vertices[0].y, field.vertices[0].y};
        for (int i = 1; i < field.vertex_count; ++i) {
            box.min_x = std::min(box.min_x, field.vertices[i].x);
            box.max_x = std::max(box.max_x, field.vertices[i].x);
            box.min_y = std::min(box.min_y, field.vertices[i].y);
            box.max_y = std::max(box.max_y, field.vertices[i].y);
        }
    }
    return boxes;
}

const std::array<bounding_box, std::size(cr_al_fe3_fields)> &cr_al_fe3_boxes()
{
    static const auto boxes = boxes_of(cr_al_fe3_fields);
    return boxes;
}

const std::array<bounding_box, std::size(fe_bivariate_fields)> &fe_bivariate_boxes()
{
    static const auto boxes = boxes_of(fe_bivariate_fields);
    return boxes;
}

} // namespace

// A point near the outline is inside; otherwise the winding number of the outline around the
// point decides. Works for any simple polygon, whatever its direction.
bool field_contains(const classification_field &field, double x, double y)
{
    for (int i = 0; i < field.vertex_count; ++i) {
        if (near_segment(field.vertices[i], field.vertices[(i + 1) % field.vertex_count], x, y))
            return true;
    }
    int winding = 0;
    for (int i = 0; i < field.vertex_count; ++i) {
        const field_vertex &a = field.vertices[i];
        const field_vertex &b = field.vertices[(i + 1) % field.vertex_count];
        const double side = side_of(a, b, x, y);
        if (a.y <= y) {
            if (b.y > y && side > 0.0)
                ++winding; // an upward edge with the point on its left
        } else if (b.y <= y && side < 0.0) {
            --winding; // a downward edge with the point on its right
        }
    }
    return winding != 0;
}

field_table fields_of(field_diagram diagram)
{
    if (diagram == field_diagram::cr_al_fe3)
        return {cr_al_fe3_fields, int(std::size(cr_al_fe3_fields))};
    return {fe_bivariate_fields, int(std::size(fe_bivariate_fields))};
}

int field_containing(field_diagram diagram, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return -1;
    const field_table table = fields_of(diagram);
    const bounding_box *const boxes = diagram == field_diagram::cr_al_fe3
                                          ? cr_al_fe3_boxes().data()
                                          : fe_bivariate_boxes().data();
    for (int index = 0; index < table.count; ++index) {
        if (boxes[index].holds(x, y) && field_contains(table.fields[index], x, y))
            return index;
    }
    return -1;
}

ternary_point ternary_percent(double cr_fraction, double al_fraction)
{
    const double cr = 100.0 * cr_fraction;
    const double al = 100.0 * al_fraction;
    // s + (100 - s) rounds to 100 exactly for any s from 0 to a little above 100: 100 - s is
    // exact from 50 up, and below 50 its rounding error is under half a unit of 100.
    return {cr, al, 100.0 - (cr + al)};
}

const char *field_name(field_diagram diagram, int index)
{
    const field_table table = fields_of(diagram);
    if (index < 0 || index >= table.count)
        return "";
    return table.fields[index].name;
}
