# The Debian package: `cpack -G DEB` (or just `cpack`) in a build tree
# makes tintrax_VERSION_ARCH.deb of what `cmake --install` installs, under
# /usr. The libraries it needs are found in the built executable by
# dpkg-shlibdeps (from dpkg-dev, with the file utility); the fonts are
# named here, since the program only asks for them by family at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintrax)
# All four parts: CPack's default is only the first three.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tintrax developers")
set(CPACK_PACKAGE_CONTACT ${TINTRAX_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shades one triangle with smooth shading, stage by stage")
set(CPACK_PACKAGE_DESCRIPTION [[
Tintrax shades one triangle with smooth (intensity-interpolation) shading
and paints it pixel by pixel into its window, for people who learn and
teach computer graphics. Every stage writes a plain text file, so the
intermediate results can be read and compared; a headless render mode
does the same work without a window.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
# The program is shipped without its symbol table, as Debian ships it.
set(CPACK_STRIP_FILES ON)
# Two packages of the same sources are the same bytes: every time in the
# package is SOURCE_DATE_EPOCH, which PackageTime.cmake takes from the
# commit, or from dist/changelog without one, when it is not set.
set(CPACK_TINTRAX_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/PackageTime.cmake)
# Nor does the packager's umask show: the staged files and the package's
# own members get fixed modes.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/PackageModes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/PackageModes.cmake)
include(CPack)
