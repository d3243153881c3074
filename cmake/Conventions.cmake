# How every target of the project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror
    # Game formulas round the same on every processor only if no multiply and add are fused.
    -ffp-contract=off)

set(MIRABOLT_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(MIRABOLT_SANITIZERS)
    add_compile_options(-fsanitize=${MIRABOLT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${MIRABOLT_SANITIZERS})
endif()

# The sources of a folder and its subfolders.
function(mirabolt_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()
