// What the program prints must reach standard output, or the run says so:
// a full disk behind it (/dev/full) must not pass for success.
#pragma once

// Flushes standard output. When that fails, tells why on standard error and
// returns the write failure's status in place of success; a status that
// already tells something graver is kept.
int FinishStandardOutput(int status);

// Gives standard output a buffer of its own, large enough for --help and a
// one-folder report, before anything is printed: their text then reaches
// the file at the flush, where a failed write's reason is still known.
// (Text beyond the buffer is written as it comes, and a failure there is
// told without its reason.)
void HoldStandardOutput();
