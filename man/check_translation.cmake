# cmake -DORIGINAL=page -DTRANSLATION=page -P check_translation.cmake: fails when a translated
# page names other environment variables or options than the English one, which is what an
# English change not carried over to the translation most often leaves behind.
function(names_of page out)
  file(READ ${page} text)
  string(REGEX MATCHALL "PROBLAB_[A-Z_]+|LANG|LC_[A-Z]+|TMPDIR|\\\\-\\\\-[a-z]+" names "${text}")
  list(REMOVE_DUPLICATES names)
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()
names_of(${ORIGINAL} original)
names_of(${TRANSLATION} translation)
if(NOT original STREQUAL translation)
  set(missing ${original})
  list(REMOVE_ITEM missing ${translation})
  set(extra ${translation})
  list(REMOVE_ITEM extra ${original})
  message(FATAL_ERROR "${TRANSLATION} does not follow ${ORIGINAL}: "
                      "it lacks [${missing}] and adds [${extra}]")
endif()
