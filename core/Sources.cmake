# The core's sources, listed once for the program's build and the fuzzing
# build beside it. Paths are relative to this folder.
set(tintrax_core_sources
    stages/OutlineTracer.cpp
    stages/PlotPoint.cpp
    stages/ScanlineOrdering.cpp
    stages/ScanlineSelection.cpp
    stages/Scene.cpp
    stages/SceneReset.cpp
    stages/SpanBuilder.cpp
    stages/SpanLayout.cpp
    stages/VertexIntensities.cpp
    stages/WorkBound.cpp
    files/HugePages.cpp
    files/SignalCleanup.cpp
    files/StageFault.cpp
    files/StageFile.cpp
    files/StageTemporary.cpp
    text/MessageText.cpp
    text/NumberText.cpp
    comparison/LineDifference.cpp
    comparison/ReferenceComparison.cpp
    comparison/StageFileComparison.cpp
    comparison/StageLineMeaning.cpp)
set(tintrax_core_literal_sources
    literal/LiteralStages.cpp
    literal/ScanlineOrderingLiteral.cpp)
