// What every build of the benchmark executable does once its platform is
// set up: run the registered benchmarks in a fresh temporary directory.
#pragma once

int RunBenchmarks(int argc, char** argv);
