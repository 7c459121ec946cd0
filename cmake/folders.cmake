# The folders of src/ as libraries, and the rules the layer check holds the
# includes to.
#
#   pos_folder(NAME USES dep...)  a static library of src/NAME/*.cpp
#   pos_area(NAME USES dep...)    the same for a folder of forms: an object
#                                 library, since forms register themselves by
#                                 name at start-up and every object file must
#                                 be linked for that
#   pos_rule(NAME USES dep...)    only the rule, for src/app
#   pos_link_areas(TARGET)        links every area into an executable
#   pos_write_layer_rules()       writes build/layer_rules.txt for the check
#
# A folder with no source file yet gets an interface library, so its
# dependents can already name it.

set(POS_AREAS "")
set(POS_LAYER_RULES "")

function(_pos_library name kind)
  cmake_parse_arguments(F "" "" "USES" ${ARGN})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  if(NOT files)
    add_library(pos_${name} INTERFACE)
    set(scope INTERFACE)
  else()
    add_library(pos_${name} ${kind} ${files})
    set(scope PUBLIC)
  endif()
  target_include_directories(pos_${name} ${scope} ${CMAKE_SOURCE_DIR}/src)
  foreach(dep IN LISTS F_USES)
    # Areas are linked by the executables themselves.
    if(NOT dep IN_LIST POS_AREAS)
      target_link_libraries(pos_${name} ${scope} pos_${dep})
    endif()
  endforeach()
  list(JOIN F_USES " " uses)
  set(POS_LAYER_RULES "${POS_LAYER_RULES}${name}: ${uses}\n" PARENT_SCOPE)
endfunction()

macro(pos_folder name)
  _pos_library(${name} STATIC ${ARGN})
endmacro()

# A folder built into an executable directly (src/app): only its rule.
function(pos_rule name)
  cmake_parse_arguments(F "" "" "USES" ${ARGN})
  list(JOIN F_USES " " uses)
  set(POS_LAYER_RULES "${POS_LAYER_RULES}${name}: ${uses}\n" PARENT_SCOPE)
endfunction()

macro(pos_area name)
  _pos_library(${name} OBJECT ${ARGN})
  list(APPEND POS_AREAS ${name})
endmacro()

function(pos_link_areas target)
  foreach(area IN LISTS POS_AREAS)
    target_link_libraries(${target} PRIVATE pos_${area})
  endforeach()
endfunction()

function(pos_write_layer_rules)
  file(WRITE ${CMAKE_BINARY_DIR}/layer_rules.txt "${POS_LAYER_RULES}")
endfunction()
