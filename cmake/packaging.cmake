# The Debian package (cmake --workflow --preset package): problab_<version>_<arch>.deb in the
# build folder. dpkg-shlibdeps names what the binaries link: libc alone, with the version they
# were built against, since the C++ run time and libgcc are linked in. What they need without
# linking it goes into PROBLAB_DEB_EXTRA_DEPENDS: libpng, opened with dlopen when a picture is
# encoded or read, is added there by graphkit/CMakeLists.txt.
set(PROBLAB_DEB_EXTRA_DEPENDS "" CACHE STRING
    "Debian dependencies that dpkg-shlibdeps cannot see, a ;-list such as \"libpng16-16 (>= 1.6.2)\"")
set(PROBLAB_DEB_MAINTAINER "problab maintainers <problab@example.org>" CACHE STRING
    "Maintainer field of the Debian package: the lab sets its own address here")
# The Debian revision: a rebuild of the same sources (for a security update of the C++ run time
# that is linked in, say) raises it, so that apt sees the package as newer.
set(PROBLAB_DEB_REVISION "1" CACHE STRING "Debian revision of the package (1.0.0-REVISION)")
set(PROBLAB_DEB_VERSION "${PROJECT_VERSION}-${PROBLAB_DEB_REVISION}")

# The documents every Debian package carries: its copyright and its changelog.
set(_problab_debian ${PROJECT_SOURCE_DIR}/cmake/debian)
install(FILES ${_problab_debian}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(${_problab_debian}/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
find_program(PROBLAB_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
  COMMAND ${PROBLAB_GZIP} -9nkf changelog
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/debian
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
# A package with a Debian revision is not native: its changelog is changelog.Debian.
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME changelog.Debian.gz)
install(FILES ${_problab_debian}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME problab)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME problab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${PROBLAB_DEB_REVISION})
set(CPACK_PACKAGE_CONTACT "${PROBLAB_DEB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "laboratory works in probability theory and statistics")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"eight interactive console programs of a university laboratory of
probability theory and mathematical statistics, with Russian screens and
dialogues: the least-squares approximation practicum (a text and a graphics
edition) with the generator of its variant files, and the laboratory works on
reliability, the identification of a distribution law, Kolmogorov's and the
omega-square test, tests of independence and the order of a regression.

The programs run in any terminal of 80 x 24 or more, in UTF-8 or a legacy
codeset, and show their pictures as sixel or kitty images, or as Unicode
braille. One command, problab, lists the works and starts them; problab serve
serves them in browser tabs, and the package's problab-serve service, off until
enabled, runs that server under its own system user.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PROBLAB_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN PROBLAB_DEB_EXTRA_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# What the server adds, where it is built (cmake/serve.cmake).
list(JOIN PROBLAB_DEB_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROBLAB_DEB_CONTROL_EXTRA})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

# A local apt repository of the package (cmake --workflow --preset repo): the lab's machines name
# the folder in their sources, and apt upgrade brings each new build. Signed with the key of the
# administrator's gpg keyring named in PROBLAB_REPO_KEY, unsigned without one.
set(PROBLAB_REPO_DIR "${PROJECT_BINARY_DIR}/apt-repository" CACHE PATH
    "Folder made into a local apt repository by the apt_repository target")
set(PROBLAB_REPO_KEY "" CACHE STRING
    "gpg key (id, fingerprint or address) that signs the local apt repository; empty: unsigned")
find_program(PROBLAB_DPKG dpkg)
if(PROBLAB_DPKG)
  execute_process(COMMAND ${PROBLAB_DPKG} --print-architecture
                  OUTPUT_VARIABLE _problab_arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_custom_target(apt_repository
    COMMAND ${CMAKE_COMMAND} -E env PROBLAB_REPO_KEY=${PROBLAB_REPO_KEY}
            ${PROJECT_SOURCE_DIR}/tools/apt_repository ${PROBLAB_REPO_DIR}
            ${PROJECT_BINARY_DIR}/problab_${PROBLAB_DEB_VERSION}_${_problab_arch}.deb
    VERBATIM)
endif()
