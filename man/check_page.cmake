# cmake -DMAN=man -DPAGE=file -P check_page.cmake: fails when man warns about the page or
# typesets it as nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings -E UTF-8 -l ${PAGE}
  OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT warnings STREQUAL "" OR NOT text MATCHES "NAME")
  message(FATAL_ERROR "man ${PAGE}: exit ${code}\n${warnings}")
endif()
