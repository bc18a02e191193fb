// The stages of the two drawing commands in their plain form: the tables
// filled by the program's own stages, the files written by the plain
// writers and the outline ordered by the quadratic selection. The
// benchmarks measure the commands against these, and the tests hold the
// program's files against what they write. No bound is checked.
#pragma once

namespace core {

// "Prikazi trikotnik": the outline reset, traced, plotted through PlotPoint
// and written, the vertices lit and written, the outline ordered and
// written. False when a file could not be written.
bool ShowTriangleLiteral();

// "Sencenje": the spans built from the ordered outline and written. False
// when the file could not be written.
bool ShadeTriangleLiteral();

}  // namespace core
