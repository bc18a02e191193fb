// The stage file writers in their plain form: one fprintf per line with the
// formats the files are defined by. The fast writers are held against them
// byte for byte, and the benchmarks measure against them.
#pragma once

namespace core {

// Each writes the current tables into its file in the current directory and
// returns false when the file could not be opened, written or closed.

// Plots every outline point with intensity 0 and writes "Tintrax.out".
bool WriteOutlineFileLiteral();

// Writes "int1.out" from g_vertex and g_intensity.
bool WriteIntensityFileLiteral();

// Writes "koncni.out" from g_spans[1..g_spanCount].
bool WriteSpanFileLiteral();

}  // namespace core
