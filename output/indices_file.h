#pragma once

#include "chemistry/spinel_indices.h"
#include "output/byte_buffer.h"
#include "output/result_lines.h"

#include <QIODevice>
#include <QString>

// The indices file of the run named from `base_path`: the base path followed by "_Indices.csv".
QString indices_file_path(const QString &base_path);

// Writes the lines of an indices file (output/indices_lines.h) into an open device: the header
// line before the first sample, then one line per sample, gathered and written in large blocks.
// The device is the caller's: it opens it, and decides when the file takes its name (a
// QSaveFile, committed only once every result file of the run is written).
class indices_writer
{
public:
    // `semicolon_separated`: the input's convention, as for the other result files: ";" and
    // decimal commas, otherwise "," and decimal points.
    indices_writer(QIODevice &device, bool semicolon_separated);

    indices_writer(const indices_writer &) = delete;
    indices_writer &operator=(const indices_writer &) = delete;

    void write_sample(const QString &name, const spinel_indices &indices);

    // Writes out what is still gathered (the header too, when no sample came). Returns false
    // when any write to the device failed or fell short, now or before; the device's
    // errorString() then says why.
    bool finish();

private:
    void write_header_once();
    void write_pending();

    QIODevice &device_;
    line_convention convention_;
    byte_buffer pending_;
    bool header_written_ = false;
    bool write_failed_ = false;
};
