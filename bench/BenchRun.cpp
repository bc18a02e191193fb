/*
 * Runs the registered benchmarks with a BenchDirectory as current directory; a bad argument
 * returns 1 before that directory is made.
 */
#include "bench/BenchRun.h"

#include "bench/BenchDirectory.h"

#include <benchmark/benchmark.h>

int RunBenchmarks(int argc, char** argv)
{
    // Initialize removes the flags it knows, so whatever remains is unrecognized.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const BenchDirectory directory;
    benchmark::AddCustomContext("stage_file_directory", directory.Path().string());
    benchmark::AddCustomContext("stage_file_system", directory.FileSystemName());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
