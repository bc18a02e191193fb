# Read by cpack before it makes a package: without SOURCE_DATE_EPOCH in the
# environment, the time of the commit the sources are at, so that every
# time written into the package comes from the sources and not from the
# moment of the build. Outside a git checkout the times stay those of the
# files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_TINTRAX_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    endif()
endif()
