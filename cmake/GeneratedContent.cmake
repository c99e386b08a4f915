# Runs every tools/generators/*.py with the generated-content folder as its argument. A generator runs again when
# anything under tools/generators changes; modules that generators share go into a sub-folder.
set(BRISKLANE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${BRISKLANE_GENERATED_DIR} ${PROJECT_BINARY_DIR}/stamps)

file(GLOB generators CONFIGURE_DEPENDS tools/generators/*.py)
file(GLOB_RECURSE generator_inputs CONFIGURE_DEPENDS tools/generators/*)
set(stamps)
foreach(generator IN LISTS generators)
    cmake_path(GET generator STEM name)
    set(stamp ${PROJECT_BINARY_DIR}/stamps/${name})
    add_custom_command(OUTPUT ${stamp}
        COMMAND Python3::Interpreter -B ${generator} ${BRISKLANE_GENERATED_DIR}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator_inputs}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Generating content: ${name}")
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(generated_content ALL DEPENDS ${stamps})
