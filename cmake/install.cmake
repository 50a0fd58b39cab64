# Where an installed suite puts its files. The eight programs live off the PATH in a private
# folder; the launcher in bin/ finds them through the relative path between the two, so that an
# installed tree runs wherever it is moved.
include(GNUInstallDirs)

set(PROBLAB_INSTALL_PROGRAMDIR "${CMAKE_INSTALL_LIBEXECDIR}/problab" CACHE STRING
    "Folder of the eight programs, relative to the installation prefix")

function(problab_full_install_path dir out)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
problab_full_install_path("${CMAKE_INSTALL_BINDIR}" _problab_bindir)
problab_full_install_path("${PROBLAB_INSTALL_PROGRAMDIR}" _problab_programdir)
file(RELATIVE_PATH PROBLAB_PROGRAMDIR_FROM_BINDIR "${_problab_bindir}" "${_problab_programdir}")
if(PROBLAB_PROGRAMDIR_FROM_BINDIR STREQUAL "")
  set(PROBLAB_PROGRAMDIR_FROM_BINDIR ".")
endif()

# The build tree has the same shape: the launcher in bin/ beside the programs, and the private
# folder a link back to bin/, so that build/bin/problab runs the programs just built.
cmake_path(ABSOLUTE_PATH PROBLAB_PROGRAMDIR_FROM_BINDIR BASE_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
           NORMALIZE OUTPUT_VARIABLE _problab_build_programdir)
cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${_problab_build_programdir}" NORMALIZE _problab_inside)
if(NOT PROBLAB_PROGRAMDIR_FROM_BINDIR STREQUAL "." AND _problab_inside)
  cmake_path(GET _problab_build_programdir PARENT_PATH _problab_link_parent)
  file(MAKE_DIRECTORY "${_problab_link_parent}")
  file(RELATIVE_PATH _problab_link_target "${_problab_link_parent}" "${CMAKE_BINARY_DIR}/bin")
  file(CREATE_LINK "${_problab_link_target}" "${_problab_build_programdir}" SYMBOLIC)
elseif(NOT _problab_inside)
  message(WARNING "problab: the program folder lies outside the build tree as seen from bin/; "
                  "build/bin/problab will not find the programs (the installed tree will)")
endif()

# Called once every program exists.
function(problab_install_programs)
  get_property(programs GLOBAL PROPERTY PROBLAB_PROGRAMS)
  install(TARGETS ${programs} RUNTIME DESTINATION ${PROBLAB_INSTALL_PROGRAMDIR})
endfunction()
