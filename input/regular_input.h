#pragma once

#include <QString>

// Whether `input_path` names a regular file in a folder, one the result files can be written
// beside and that can be read twice. False for a pipe, a device or a socket, and for a name of
// an open stream of the process (/dev/stdin, /dev/fd/N, /proc/self/fd/N): such a name stands
// for whatever the stream is, a redirected regular file included, and its folder is no place
// for result files.
bool is_regular_input_file(const QString &input_path);
