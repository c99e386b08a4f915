# The files that match, at any depth, relative to the project's root. The build notices when the list changes.
function(brisklane_glob result)
    file(GLOB_RECURSE files RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(brisklane_add_objects name)
    add_library(${name} OBJECT ${ARGN})
    target_link_libraries(${name} PRIVATE dependencies)
endfunction()

# A program made of the given sources and the whole game. The engine comes first, so that the linker keeps its
# optimised copy of each inline function.
function(brisklane_add_program name)
    add_executable(${name} $<TARGET_OBJECTS:engine> $<TARGET_OBJECTS:game> ${ARGN})
    target_link_libraries(${name} PRIVATE dependencies)
    add_dependencies(${name} generated_content)
endfunction()
