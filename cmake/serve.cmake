# problab serve and its page: the server needs Boost (Beast and Asio, header-only) and OpenSSL,
# the page node and npm. The works and the launcher need none of them, so the server is built
# only where they are found (or asked for with -DPROBLAB_SERVE=ON, which then fails clearly).
find_package(Boost 1.74 QUIET)
find_package(OpenSSL QUIET)
find_program(PROBLAB_NPM npm)
find_program(PROBLAB_NODE node)
if(Boost_FOUND AND OpenSSL_FOUND AND PROBLAB_NPM AND PROBLAB_NODE)
  set(_problab_serve_default ON)
else()
  set(_problab_serve_default OFF)
endif()
option(PROBLAB_SERVE "Build problab serve (Boost, OpenSSL, node and npm)" ${_problab_serve_default})
if(PROBLAB_SERVE AND NOT (Boost_FOUND AND OpenSSL_FOUND AND PROBLAB_NPM AND PROBLAB_NODE))
  message(FATAL_ERROR "problab: problab serve needs the Debian packages libboost-dev, "
                      "libssl-dev, nodejs and npm")
endif()

set(PROBLAB_INSTALL_WEBDIR "${CMAKE_INSTALL_DATADIR}/problab/web" CACHE STRING
    "Folder of the server's page, relative to the installation prefix")
# The server lives in the program folder and finds the launcher and its page from there.
problab_full_install_path("${PROBLAB_INSTALL_WEBDIR}" _problab_webdir)
file(RELATIVE_PATH PROBLAB_BINDIR_FROM_PROGRAMDIR "${_problab_programdir}" "${_problab_bindir}")
file(RELATIVE_PATH PROBLAB_WEBDIR_FROM_PROGRAMDIR "${_problab_programdir}" "${_problab_webdir}")

# The package's service: its unit (installed, never enabled by the package) and its system
# user, which the postinst makes with systemd-sysusers. The works run sandboxed where
# bubblewrap is installed, so the package recommends it.
set(PROBLAB_INSTALL_UNITDIR "lib/systemd/system" CACHE STRING
    "Folder of the systemd unit of problab serve, relative to the installation prefix")
set(PROBLAB_INSTALL_SYSUSERSDIR "lib/sysusers.d" CACHE STRING
    "Folder of the sysusers.d file of problab serve's user, relative to the installation prefix")
if(PROBLAB_SERVE)
  set(PROBLAB_DEB_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/serve/systemd/postinst)
  set(PROBLAB_DEB_RECOMMENDS bubblewrap)
endif()
