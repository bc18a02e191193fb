# Run by cpack twice, so that the packager's umask does not show in the
# package: under 077 the folders the install makes on its way would be
# drwx------, which hides the menu entry and the copyright from every
# other user of a machine that installs the package, and the package's
# own members would be recorded as 0600, so that two packages of one
# source tree would differ.
#
# Before the package is made (CPACK_PACKAGE_FILES not yet set), every
# entry of the staging tree gets the mode of a Debian package: folders and
# the program 0755, every other file 0644. After it is made, the mode
# field of each member of the .deb's ar archive (debian-binary,
# control.tar.gz, data.tar.gz) is set to 100644, as dpkg-deb writes it.

function(tintrax_fix_staged_modes tree)
    set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true "${tree}/*")
    foreach(entry IN LISTS entries)
        if(IS_SYMLINK "${entry}")
            continue()
        elseif(IS_DIRECTORY "${entry}" OR entry MATCHES "/bin/[^/]+$")
            file(CHMOD "${entry}" PERMISSIONS ${folder_mode})
        else()
            file(CHMOD "${entry}" PERMISSIONS ${file_mode})
        endif()
    endforeach()
endfunction()

# An ar archive is "!<arch>\n" and then, for each member, a 60-byte header
# (name 16, time 12, owner 6, group 6, mode 8, size 10, "`\n") and the
# member's bytes, padded to an even length.
function(tintrax_fix_archive_member_modes archive work_dir)
    set(mode_field "${work_dir}/tintrax-ar-mode")
    file(WRITE "${mode_field}" "100644  ")
    file(SIZE "${archive}" archive_size)
    set(header 8)
    while(header LESS archive_size)
        math(EXPR mode_offset "${header} + 40")
        math(EXPR size_offset "${header} + 48")
        file(READ "${archive}" size_field OFFSET ${size_offset} LIMIT 10)
        execute_process(COMMAND dd "of=${archive}" bs=1 seek=${mode_offset} conv=notrunc status=none
            INPUT_FILE "${mode_field}" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "CPack: could not set the modes of ${archive}'s members")
        endif()
        string(STRIP "${size_field}" member_size)
        math(EXPR header "${header} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
    file(REMOVE "${mode_field}")
endfunction()

if(DEFINED CPACK_PACKAGE_FILES)
    foreach(package IN LISTS CPACK_PACKAGE_FILES)
        tintrax_fix_archive_member_modes("${package}" "${CPACK_TOPLEVEL_DIRECTORY}")
    endforeach()
else()
    tintrax_fix_staged_modes("${CPACK_TEMPORARY_DIRECTORY}")
endif()
