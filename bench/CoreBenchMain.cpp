// The benchmark executable of a build without Qt: the core's benchmarks only.
#include "bench/BenchRun.h"

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv);
}
