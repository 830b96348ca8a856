# ANTLR 4: the runtime from Debian's package, the recogniser generated at
# build time from language/MatlabExpr.g4 with Debian's `antlr4` tool.
find_package(antlr4-runtime REQUIRED)
find_program(ANTLR4_TOOL antlr4 REQUIRED)
find_program(JAVA_PROGRAM java REQUIRED)

add_library(nuvrel_antlr INTERFACE)
target_include_directories(nuvrel_antlr SYSTEM INTERFACE ${ANTLR4_INCLUDE_DIR})
target_link_libraries(nuvrel_antlr INTERFACE antlr4_shared)

function(nuvrel_add_grammar target)
  set(grammar ${CMAKE_SOURCE_DIR}/language/MatlabExpr.g4)
  if(NOT EXISTS ${grammar})
    return()
  endif()
  set(out ${CMAKE_BINARY_DIR}/generated/language)
  set(generated
    ${out}/MatlabExprLexer.cpp ${out}/MatlabExprLexer.h
    ${out}/MatlabExprParser.cpp ${out}/MatlabExprParser.h
    ${out}/MatlabExprVisitor.cpp ${out}/MatlabExprVisitor.h
    ${out}/MatlabExprBaseVisitor.cpp ${out}/MatlabExprBaseVisitor.h)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${ANTLR4_TOOL} -Dlanguage=Cpp -visitor -no-listener -o ${out} -Xexact-output-dir ${grammar}
    DEPENDS ${grammar}
    COMMENT "Generating the MatlabExpr recogniser"
    VERBATIM)
  target_sources(${target} PRIVATE ${generated})
  target_include_directories(${target} PUBLIC ${out})
  # Generated code is not ours to warn about.
  set_source_files_properties(${generated} PROPERTIES
    COMPILE_OPTIONS "-w" SKIP_PRECOMPILE_HEADERS ON SKIP_AUTOMOC ON)
endfunction()
