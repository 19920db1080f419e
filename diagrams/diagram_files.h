#pragma once

#include "diagrams/diagram_data.h"

#include <QIODevice>
#include <QString>

#include <array>

enum class diagram_format { svg, png };

constexpr std::array<diagram_format, 2> all_diagram_formats = {diagram_format::svg,
                                                               diagram_format::png};

// "svg" or "png".
QString diagram_format_name(diagram_format format);

// The diagram's file of the run named from `base_path`: the base path, the diagram's suffix
// and the format's extension ("/data/run1" gives "/data/run1_CrAlFe3.svg").
QString diagram_file_path(const QString &base_path, diagram_kind kind, diagram_format format);

// Draws the diagram into the open `device`, 1600 x 1200 px: as SVG (vector, one circle element
// per marker) or as PNG. Returns false when the drawing or the encoding failed; a write error of
// the device itself shows in the device (a QSaveFile's commit() fails).
bool write_diagram(QIODevice &device, const diagram_data &data, diagram_format format);
