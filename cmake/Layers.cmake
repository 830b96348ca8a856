# One static library per layer folder. The folder is globbed, so a new file
# needs no edit here; an empty folder still forms a library.
function(nuvrel_add_layer layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${layer}/*.cpp ${CMAKE_SOURCE_DIR}/${layer}/*.h)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/app/main.cpp)
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/layers/${layer}_empty.cpp)
    if(NOT EXISTS ${sources})
      file(WRITE ${sources} "// The ${layer} folder has no sources yet.\n")
    endif()
  endif()
  add_library(nuvrel_${layer} STATIC ${sources})
  target_include_directories(nuvrel_${layer} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  nuvrel_unity_batches(nuvrel_${layer})
endfunction()

# With NUVREL_UNITY_BUILD, compiles a target's sources in batches of eight;
# scripts/unity_groups.py keeps two files that define the same file-local
# name out of one batch, and names the files that compile on their own.
# The batches are worked out when CMake configures, so an edited source
# configures again.
function(nuvrel_unity_batches target)
  if(NOT NUVREL_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "^${CMAKE_BINARY_DIR}")
  list(TRANSFORM sources PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")
  execute_process(
    COMMAND ${NUVREL_PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/unity_groups.py 8 ${sources}
    OUTPUT_VARIABLE batches RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "scripts/unity_groups.py failed for ${target}")
  endif()
  string(REPLACE "\n" ";" batches "${batches}")
  foreach(line IN LISTS batches)
    if(line MATCHES "^([0-9]+)\t(.+)$")
      set_property(SOURCE ${CMAKE_MATCH_2} PROPERTY UNITY_GROUP ${target}_${CMAKE_MATCH_1})
    elseif(line MATCHES "^-\t(.+)$")
      set_property(SOURCE ${CMAKE_MATCH_1} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
endfunction()
