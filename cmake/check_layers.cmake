# Holds every #include "folder/..." under SRC to the rules in RULES (lines
# "folder: dep dep ..."): a file may include its own folder and the folders
# its folder declares, nothing else. A folder without a rule is refused too.
# Usage: cmake -DSRC=<src dir> -DRULES=<rules file> -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${RULES} rule_lines)
set(folders "")
foreach(line IN LISTS rule_lines)
  if(line MATCHES "^([a-z_]+):(.*)$")
    set(folder ${CMAKE_MATCH_1})
    string(STRIP "${CMAKE_MATCH_2}" uses)
    separate_arguments(uses)
    set(allowed_${folder} ${folder} ${uses})
    list(APPEND folders ${folder})
  endif()
endforeach()

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(faults 0)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" folder ${source})
  if(NOT folder IN_LIST folders)
    message("${source}: the folder '${folder}' has no library declaring what it may use")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
  foreach(inc IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([a-z_]+)/.*" "\\1" target ${inc})
    if(NOT target IN_LIST allowed_${folder})
      message("${source}: includes ${target}/, which ${folder}/ may not use")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) break the layers")
endif()
