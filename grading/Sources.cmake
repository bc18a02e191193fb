# The grading engine's sources, listed once for the program's build and the
# fuzzing build beside it. Paths are relative to this folder.
set(tintrax_grading_sources
    ClassGrade.cpp
    ClassRun.cpp
    Diagnosis.cpp
    FormatDifference.cpp
    FoundFileReader.cpp
    LineDifference.cpp
    LineNumbers.cpp
    OpenFolder.cpp
    PixelSetFingerprint.cpp
    ReferenceComparison.cpp
    RosterFile.cpp
    SceneRecognition.cpp
    SpanDiagnosis.cpp
    SpreadWork.cpp
    StageFileComparison.cpp
    StageLineMeaning.cpp
    StageLineNumbers.cpp
    SubmissionFolder.cpp
    ValuePattern.cpp)
