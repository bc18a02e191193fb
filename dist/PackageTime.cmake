# Read by cpack before it makes a package: every time written into the
# package is SOURCE_DATE_EPOCH, so that it comes from the sources and not
# from the moment or the machine of the build. When the environment does
# not set it, it is the time of the commit the sources are at; where there
# is no commit to ask (a release tarball, or a machine without git), it is
# the date of the newest entry of dist/changelog, as Debian's own tools
# take it from debian/changelog. A time that is not the commit's is said.

# Days from 1970-01-01 to the date YEAR-MONTH-DAY of the proleptic
# Gregorian calendar (the civil-from-days inverse, with years that begin
# in March so that the leap day comes last).
function(tintrax_days_since_epoch year month day out)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR shifted_month "${month} + 9")
    else()
        math(EXPR shifted_month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

# The seconds since the epoch of the newest entry of a Debian changelog:
# its first trailer line, " -- Name <address>  Wed, 23 Dec 2026 12:00:00 +0000".
# Empty when the file has no such line.
function(tintrax_changelog_time changelog out)
    set(${out} "" PARENT_SCOPE)
    file(STRINGS ${changelog} trailer REGEX "^ -- .*  " LIMIT_COUNT 1)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    if(NOT trailer MATCHES
            "  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
        return()
    endif()
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(hour ${CMAKE_MATCH_4})
    set(minute ${CMAKE_MATCH_5})
    set(second ${CMAKE_MATCH_6})
    set(offset_sign ${CMAKE_MATCH_7})
    set(offset_hours ${CMAKE_MATCH_8})
    set(offset_minutes ${CMAKE_MATCH_9})
    list(FIND months ${CMAKE_MATCH_2} month)
    if(month EQUAL -1)
        return()
    endif()
    math(EXPR month "${month} + 1")
    # math() reads a leading zero as a decimal digit, so "08" is eight.
    tintrax_days_since_epoch(${year} ${month} ${day} days)
    math(EXPR time "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second}
        - (${offset_sign}1) * (${offset_hours} * 3600 + ${offset_minutes} * 60)")
    set(${out} ${time} PARENT_SCOPE)
endfunction()

# The commit time of the sources when they are a git checkout of their own:
# a tarball unpacked inside some other repository must not take that
# repository's last commit.
function(tintrax_commit_time source out)
    set(${out} "" PARENT_SCOPE)
    execute_process(COMMAND git -C "${source}" rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0)
        return()
    endif()
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${source}" source)
    if(NOT top STREQUAL source)
        return()
    endif()
    execute_process(COMMAND git -C "${source}" log -1 --format=%ct
        OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND time MATCHES "^[0-9]+$")
        set(${out} ${time} PARENT_SCOPE)
    endif()
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    message(STATUS "CPack: the package's times are SOURCE_DATE_EPOCH from the environment ($ENV{SOURCE_DATE_EPOCH})")
else()
    tintrax_commit_time("${CPACK_TINTRAX_SOURCE_DIR}" commit_time)
    if(commit_time)
        set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    else()
        tintrax_changelog_time("${CPACK_TINTRAX_SOURCE_DIR}/dist/changelog" changelog_time)
        if(changelog_time)
            set(ENV{SOURCE_DATE_EPOCH} ${changelog_time})
            message(STATUS "CPack: no git commit to date the package by; its times are those of "
                "dist/changelog's newest entry (${changelog_time})")
        else()
            message(WARNING "CPack: neither a git commit nor dist/changelog dates the package; "
                "its times are those of the build")
        endif()
    endif()
endif()
