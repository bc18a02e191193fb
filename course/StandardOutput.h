// What the program prints must reach standard output, or the run says so:
// a full disk behind it (/dev/full) must not pass for success.
#pragma once

// Flushes standard output. When that fails, tells why on standard error and
// returns the write failure's status in place of success; a status that
// already tells something graver is kept.
int FinishStandardOutput(int status);
