# cmake -DSOURCE_DIR=... -P check_layers.cmake: fails naming every file of a layer that includes
# a header of a layer above it (or beside it, where the two must stay apart). Arrows point down
# only: a layer that must see what happens above it offers an observer instead.
set(layers runtime suite graphkit console graphsession record class)
set(units leastsqr labkit ioerrors textmenu practicum)
set(programs fittext fitgraph vargen lab1 lab3 lab5 lab6 lab7 launcher)
set(not_below_runtime suite graphkit console graphsession record)
set(not_below_suite graphkit console graphsession record)
set(not_below_graphkit console graphsession record)
set(not_below_console graphkit graphsession record)
set(not_below_graphsession record)
set(not_below_record ${units} ${programs})
# The class is the server's and the teacher's: it knows the suite's table of works, not how a
# work runs or is recorded.
set(not_below_class graphkit console graphsession record ${units} ${programs})

set(found "")
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  string(JOIN "|" above ${not_below_${layer}})
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${above})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "an include points up a layer:${found}")
endif()
