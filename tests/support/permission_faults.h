#pragma once

// Faults that need file permissions to hold (a file without read permission, a read-only
// folder). Root is not refused by them: its capabilities override file permissions. So that
// these cases run where the tests run as root (CI), such a case runs again in a child process
// of the test program without those capabilities, where the kernel refuses as it refuses any
// user, and the case passes when the child passes it.
//
//     if (!file_permissions_hold())
//         return rerun_where_permissions_hold();

#include <QString>

// Whether this process is refused a file that its permissions forbid it to read.
bool file_permissions_hold();

// Runs the current test function's current row in a child process of this test program that
// cannot override file permissions (root without CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH, or
// the user nobody where those cannot be dropped), and
// fails the current test, with the child's output, unless the child passes that row. A child
// where permissions still do not hold fails too: the case is never skipped.
void rerun_where_permissions_hold();
