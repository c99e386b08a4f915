enable_testing()

brisklane_glob(test_sources tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "^tests/fuzz/")
set(support_sources ${test_sources})
list(FILTER support_sources INCLUDE REGEX "^tests/support/")

find_package(GTest REQUIRED)
brisklane_add_program(unit_tests ${test_sources} tools/local_backend/LocalBackend.cpp
    tools/local_backend/LocalBackend.Races.cpp tools/playtest/Veils.cpp tools/playtest/Sight.cpp
    tools/playtest/ListValues.cpp tools/playtest/TextFitValues.cpp tools/playtest/ReadingValues.cpp
    tools/playtest/ShotChecks.cpp tools/playtest/PriceValues.cpp tools/playtest/Extensions.cpp)
target_include_directories(unit_tests PRIVATE tests tools)
target_link_libraries(unit_tests PRIVATE GTest::gmock PkgConfig::HttpServer)
target_precompile_headers(unit_tests PRIVATE <Precompiled.h> <gtest/gtest.h> <gmock/gmock.h>)
set_source_files_properties(${support_sources} PROPERTIES COMPILE_DEFINITIONS
    "BRISKLANE_TESTS_DIR=\"${PROJECT_SOURCE_DIR}/tests\"")

# The tests already run side by side on every core, so the software renderer draws on few threads in each. It keeps
# what it generates in a folder of the build's own, so that it can keep programs in binary form wherever the tests
# run, even where the home folder cannot be written.
set(driver_cache ${PROJECT_BINARY_DIR}/test-output/driver-cache)
file(MAKE_DIRECTORY ${driver_cache})
# A test that hangs fails once it has run for a quarter of an hour. The sanitizers' builds run the same work several
# times slower (the thread sanitizer's the most, and more still on a loaded machine), so their limits are as many
# times longer: the time that a test takes there is the instrument's, not a hang. A script's own limit on a launch is
# scaled by BRISKLANE_TIME_SCALE, and ./test gives its run of the unit tests the same limit as ctest.
set(time_scale 1)
if(BRISKLANE_SANITIZE OR BRISKLANE_SANITIZE_THREADS)
    set(time_scale 3)
endif()
math(EXPR test_time_limit "900 * ${time_scale}")
set(test_environment BRISKLANE_TIME_SCALE=${time_scale} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=3
    BRISKLANE_BIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY} MESA_SHADER_CACHE_DIR=${driver_cache}
    MESA_SHADER_CACHE_DISABLE=false)
if(BRISKLANE_SANITIZE)
    find_program(SYMBOLIZER NAMES llvm-symbolizer-19 llvm-symbolizer addr2line REQUIRED)
    list(APPEND test_environment ASAN_SYMBOLIZER_PATH=${SYMBOLIZER} UBSAN_OPTIONS=print_stacktrace=1
        LSAN_OPTIONS=print_suppressions=0:suppressions=${PROJECT_SOURCE_DIR}/cmake/sanitizer-leaks.txt)
endif()
if(BRISKLANE_SANITIZE_THREADS)
    find_program(SYMBOLIZER NAMES llvm-symbolizer-19 llvm-symbolizer addr2line REQUIRED)
    list(APPEND test_environment
        TSAN_OPTIONS=external_symbolizer_path=${SYMBOLIZER}:report_signal_unsafe=0:history_size=4:print_suppressions=0:suppressions=${PROJECT_SOURCE_DIR}/cmake/sanitizer-threads.txt)
endif()

# The playtests that hold the checks of the built objects compile samples of their own with clang++-19 (the ways
# around each door, and sound code beside them). In a sanitizer's preset they find a compiler of that name that adds
# the preset's instruments to each object that names no sanitizer itself, so that every check is tried on objects
# built as that preset builds them, and must find there what it finds in the development build's, and no more.
if(instrument_options)
    set(instrumented_compiler ${PROJECT_BINARY_DIR}/instrumented-compiler)
    list(JOIN instrument_options " " joined_options)
    file(CONFIGURE OUTPUT ${instrumented_compiler}/clang++-19 @ONLY CONTENT [[#!/bin/sh
# clang++-19 as this preset compiles the game: an object that names no sanitizer of its own gets its instruments.
case " $* " in
*" -fsanitize="*) ;;
*" -c "*) exec "@CMAKE_CXX_COMPILER@" "$@" @joined_options@ ;;
esac
exec "@CMAKE_CXX_COMPILER@" "$@"
]])
    file(CHMOD ${instrumented_compiler}/clang++-19 PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
        GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()

# Each test runs in a folder of its own below build/<preset>/test-output, where its screenshots stay. A sanitizer's
# report fails the test that produced it, however the process that made it ended (tools/scripts/sanitizer-reports).
function(brisklane_add_test name program)
    set(folder ${PROJECT_BINARY_DIR}/test-output/${name})
    file(MAKE_DIRECTORY ${folder})
    # Marks the folder as a test's own, which tools/scripts/sanitizer-reports empties before each run of that test.
    file(TOUCH ${folder}/.test-folder)
    if(TARGET ${program})
        set(program $<TARGET_FILE:${program}>)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/scripts/sanitizer-reports ${program} ${ARGN}
        WORKING_DIRECTORY ${folder})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${test_time_limit} ENVIRONMENT "${test_environment}")
    if(instrument_options)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${instrumented_compiler}")
    endif()
endfunction()

# A process for each folder of tests/ with a source of its own: one for each test would cost more than the tests
# themselves. A test that no folder's run takes (one in tests/support/) fails TestRun.EveryTestLiesInAFolderThatRuns.
set(test_folders ${test_sources})
list(FILTER test_folders INCLUDE REGEX "^tests/.+/[^/]*\\.cpp$")
list(FILTER test_folders EXCLUDE REGEX "^tests/support/")
list(TRANSFORM test_folders REPLACE "^tests/(.+)/[^/]*$" "\\1")
list(REMOVE_DUPLICATES test_folders)
foreach(folder IN LISTS test_folders)
    brisklane_add_test(unit/${folder} unit_tests --folder=${folder})
endforeach()
list(JOIN test_folders "," joined_test_folders)
set_source_files_properties(tests/tools/TestRunTest.cpp PROPERTIES COMPILE_DEFINITIONS
    "BRISKLANE_TEST_FOLDERS=\"${joined_test_folders}\"")

brisklane_add_test(content playtest --check-content)

# A .play file is a playtest; a .sh file is one that needs several launches or a server.
brisklane_glob(scripts tests/play/*.play tests/play/*.sh)
foreach(script IN LISTS scripts)
    string(REGEX REPLACE "^tests/(.+)\\.(play|sh)$" "\\1" name ${script})
    if(script MATCHES "\\.play$")
        brisklane_add_test(${name} playtest ${PROJECT_SOURCE_DIR}/${script})
    else()
        brisklane_add_test(${name} bash -euo pipefail -O inherit_errexit ${PROJECT_SOURCE_DIR}/${script})
    endif()
endforeach()
# The long forms of these play for an hour or more; each of their games has a time limit of its own.
set_tests_properties(play/monkey play/kills play/memory play/memory-modes play/four-weeks PROPERTIES TIMEOUT 0)

# Each tests/fuzz/NAME.cpp is a libFuzzer program, fuzz_NAME. With the sanitizers the whole game is instrumented to
# guide it; elsewhere only the harness is, and the test replays the seeds in tests/fuzz/seeds/NAME with some mutations.
brisklane_glob(fuzzers tests/fuzz/*.cpp)
foreach(fuzzer IN LISTS fuzzers)
    get_filename_component(name ${fuzzer} NAME_WE)
    brisklane_add_program(fuzz_${name} ${fuzzer})
    target_include_directories(fuzz_${name} PRIVATE tests/fuzz)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    brisklane_add_test(fuzz/${name} ${PROJECT_SOURCE_DIR}/tools/scripts/fuzz --replay $<TARGET_FILE:fuzz_${name}> 3000)
endforeach()
