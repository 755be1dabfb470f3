file(CONFIGURE OUTPUT empty.cpp CONTENT "")

# Most of a file's compile time goes into the standard library, so it is parsed once for all targets.
if(PINFALL_PRECOMPILE)
  add_library(standard_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_precompile_headers(standard_headers PRIVATE ${PROJECT_SOURCE_DIR}/cmake/standard_headers.h)
endif()

function(pinfall_precompile target)
  if(PINFALL_PRECOMPILE)
    target_precompile_headers(${target} REUSE_FROM standard_headers)
  endif()
endfunction()

# Every source file below a folder, except a program's entry point.
function(pinfall_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} ${PROJECT_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# pinfall_library(FOLDER [USES libraries...] [HIDES libraries...]) makes the library `pinfall_FOLDER`.
# What it hides appears in none of its headers.
function(pinfall_library folder)
  cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
  pinfall_sources(sources ${folder})
  add_library(pinfall_${folder} STATIC ${sources})
  target_include_directories(pinfall_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(pinfall_${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
  pinfall_precompile(pinfall_${folder})
endfunction()

# pinfall_program(NAME FOLDER) makes a program of the folder's main.cpp and its library.
function(pinfall_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE pinfall_${folder})
  pinfall_precompile(${name})
endfunction()
