# cmake -DSOURCE_DIR=... -P check_layers.cmake: reads the includes ("folder/...") of every
# folder's code and fails naming each one that reaches a folder not below it in the table, and
# each folder of code that the table does not place. Arrows point down only: a layer that must
# see what happens above it offers an observer instead. A folder's tests/ are not read: a test
# may use the harness and the code it checks wherever that lives.
cmake_minimum_required(VERSION 3.25)


# may_FOLDER: the folders that the code of FOLDER may include besides its own.

# The base and the graphics
set(may_runtime "")
set(may_suite runtime)
set(may_graphkit runtime)
set(may_console runtime)
set(may_leastsqr runtime)
set(may_graphsession console graphkit runtime)
# The units the programs share
set(may_ioerrors console runtime)
set(may_labkit console runtime)
set(may_textmenu console runtime)
set(may_practicum ioerrors leastsqr console runtime)
# The record, above everything a program runs on and below the programs
set(may_record graphsession console graphkit suite runtime)
# The programs: their units, the record, and what they run on
set(program_base record suite console runtime)
set(may_fittext practicum ${program_base})
set(may_fitgraph practicum ioerrors graphsession graphkit ${program_base})
set(may_vargen ioerrors ${program_base})
set(may_lab1 ${program_base})
set(may_lab3 labkit graphsession graphkit ${program_base})
set(may_lab5 labkit textmenu graphsession graphkit ${program_base})
set(may_lab6 labkit textmenu graphsession graphkit ${program_base})
set(may_lab7 labkit graphsession graphkit ${program_base})
# The commands that start the programs as processes, and link none of them
set(may_launcher record suite runtime)
set(may_serve launcher class suite runtime)
# The class is the server's and the teacher's: it knows the suite's table of works, not how a
# work runs or is recorded.
set(may_class suite runtime)
# The tests' harness and the tools that run the programs
set(may_testsupport console graphkit runtime)
set(may_bench lab1 testsupport)
set(may_fuzz testsupport runtime)

file(GLOB folders LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(found "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder} OR folder MATCHES "^(build|\\.)")
    continue()
  endif()
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER files EXCLUDE REGEX "^${SOURCE_DIR}/${folder}/(.*/)?tests/")
  if(NOT files)
    continue()
  endif()
  if(NOT DEFINED may_${folder})
    string(APPEND found "\n  ${folder}/: a folder of code that the table of layers does not place")
    continue()
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z0-9_]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[^\"]*\"([a-z0-9_]+)/.*" "\\1" to "${line}")
      if(to STREQUAL folder OR to IN_LIST may_${folder})
        continue()
      endif()
      file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
      string(APPEND found "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "an include points up or across the layers:${found}")
endif()
