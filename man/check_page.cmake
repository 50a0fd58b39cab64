# cmake -DMAN=man -DPAGE=file -DHEADING=NAME [-DLANGUAGE=ru -DLOCALES=dir] -P check_page.cmake:
# fails when man warns about the page or typesets it as nothing (no HEADING in what it shows).
# A Russian page is read as a Russian user reads it, in ru_RU.UTF-8 from LOCALES when that was
# made, else in C.UTF-8.
set(locale)
if(LANGUAGE STREQUAL ru)
  if(EXISTS ${LOCALES}/ru_RU.UTF-8/LC_CTYPE)
    set(locale LOCPATH=${LOCALES} LC_ALL=ru_RU.UTF-8)
  else()
    set(locale LC_ALL=C.UTF-8)
  endif()
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${locale} ${MAN} --warnings -E UTF-8 -l ${PAGE}
  OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR NOT warnings STREQUAL "" OR NOT text MATCHES "${HEADING}")
  message(FATAL_ERROR "man ${PAGE} (${locale}): exit ${code}\n${warnings}")
endif()
