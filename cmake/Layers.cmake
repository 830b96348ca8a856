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
endfunction()
