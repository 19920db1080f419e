#pragma once

#include "diagrams/diagram_data.h"

#include <QIODevice>

// Draws the diagram into the open `device`, 1600 x 1200 px: as SVG (vector, one circle element
// per marker) or as PNG. Returns false when the drawing or the encoding failed; a write error of
// the device itself shows in the device (a QSaveFile's commit() fails).
bool write_diagram(QIODevice &device, const diagram_data &data, diagram_format format);
