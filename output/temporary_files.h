#pragma once

// The temporary files of the result files being written by this process, listed so that a
// signal handler can remove them: after Ctrl+C or a termination request no half-written file
// is left behind. The list holds up to `listed_temporary_file_capacity` names at a time, far
// more than one run writes (one per result file); a file beyond that is not listed, and a
// signal would leave it under its temporary name.

constexpr int listed_temporary_file_capacity = 32;

// Lists the temporary file at `path` (as passed to the system). Returns the slot to give to
// unlist_temporary_file(), or -1 when the list is full.
int list_temporary_file(const char *path);

// Takes the file of `slot` off the list, once it is removed or renamed; -1 does nothing.
void unlist_temporary_file(int slot);

// Removes every listed file. Safe to call from a signal handler: it only reads paths that were
// complete before they were listed and calls unlink().
void remove_listed_temporary_files();
