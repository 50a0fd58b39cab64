# cmake -DLOCALES=dir -P make_locale.cmake: compiles ru_RU.UTF-8 into dir for the checks of the
# Russian pages. Without the locale sources (Debian package locales) nothing is made, and those
# pages are checked under C.UTF-8 instead, which typesets Cyrillic all the same.
set(locale ${LOCALES}/ru_RU.UTF-8)
if(EXISTS ${locale}/LC_CTYPE)
  return()
endif()
find_program(LOCALEDEF localedef)
if(LOCALEDEF)
  file(MAKE_DIRECTORY ${LOCALES})
  # localedef may exit non-zero for mere warnings about the sources; the files it wrote decide.
  execute_process(COMMAND ${LOCALEDEF} -i ru_RU -f UTF-8 ${locale}
    OUTPUT_QUIET ERROR_VARIABLE errors)
endif()
if(NOT EXISTS ${locale}/LC_CTYPE)
  message(STATUS "no ru_RU.UTF-8 could be made (${errors}); the Russian pages are checked "
                 "under C.UTF-8")
endif()
