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
set(test_environment SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=3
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

# Each test runs in a folder of its own below build/<preset>/test-output, where its screenshots stay.
function(brisklane_add_test name)
    set(folder ${PROJECT_BINARY_DIR}/test-output/${name})
    file(MAKE_DIRECTORY ${folder})
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${folder})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${test_environment}")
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
