#pragma once

// The classification fields of two classical spinel diagrams, compiled into the program.
//
// Cr–Al–Fe3+ triangle (Stevens 1944, American Mineralogist 29:1–34, as commonly drawn): a vertex
// is (x, y, z) = (Cr, Al, Fe3) in atomic per cent of the three trivalent cations, so x + y + z is
// 100; Cr is at the top, Al at the lower left, Fe3+ at the lower right.
//
// Fe bivariate diagram (Deer, Howie and Zussman, Rock-forming Minerals): a vertex is
// (x, y) = (100 Fe2/(Mg + Fe2), 100 Fe3/(Al + Fe3)), in per cent; z is unused (0).
//
// The fields of each diagram tile it. Their order is fixed: a point on a boundary shared by two
// fields takes the first of them. A point computed from an analysis lands a rounding step or so
// off the edge it lies on (a spinel without ferric iron lies on the Cr–Al side), so a point
// within field_outline_tolerance of a field's outline belongs to the field.

// In per cent, the unit of the vertices.
constexpr double field_outline_tolerance = 1e-9;

enum class field_diagram { cr_al_fe3, fe_bivariate };

struct field_vertex {
    double x;
    double y;
    double z;
};

struct classification_field {
    const char *name;
    int vertex_count;
    // In drawing order; only the first vertex_count are used.
    field_vertex vertices[4];
};

// The fields of one diagram, in their fixed order.
struct field_table {
    const classification_field *fields;
    int count;
};

field_table fields_of(field_diagram diagram);

// Whether `field` contains the point (x, y), its outline (within field_outline_tolerance)
// included.
bool field_contains(const classification_field &field, double x, double y);

// The index in fields_of(diagram) of the first field that contains the point (x, y), boundaries
// included, or -1 when no field does: a point outside the diagram, or an x or y that is NaN or
// infinite. For the triangle, x and y are Cr and Al in per cent (Fe3 is what they leave of 100).
int field_containing(field_diagram diagram, double x, double y);

// A point of the Cr–Al–Fe3+ triangle in atomic per cent of Cr + Al + Fe3.
struct ternary_point {
    double cr;
    double al;
    double fe3;
};

// The point whose Cr and Al are `cr_fraction` and `al_fraction` of Cr + Al + Fe3: Fe3 is what
// Cr and Al leave of 100, so that (cr + al) + fe3 is 100 exactly. A NaN fraction gives NaN.
ternary_point ternary_percent(double cr_fraction, double al_fraction);

// The name of field `index` of `diagram`; an empty string for -1 or any index outside the table.
const char *field_name(field_diagram diagram, int index);
