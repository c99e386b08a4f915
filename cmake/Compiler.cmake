# Flags that every target shares.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Line tables are enough for stack traces, and keep objects small and links short.
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
# A release puts each function and datum in a section of its own, for the link to leave out those never used.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG -ffunction-sections -fdata-sections")

add_compile_options(
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-missing-designated-field-initializers -Wno-sign-compare -Wno-mismatched-tags
    -ffp-contract=off # a seeded run must come out the same in every preset
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL
    BRISKLANE_DEVELOPMENT=$<BOOL:${BRISKLANE_DEVELOPMENT}>)
# The program exports none of its symbols, whose table would stay in memory all along: a stack trace reads them from
# its file (engine/core/Symbols.h). It needs only the libraries whose functions it calls: another one's start-up
# would run and stay mapped for nothing. A release folds the functions that compile to the same code, where nothing
# compares their addresses, leaves out those that nothing calls, and keeps the code that runs only at start-up
# together, so that it fills a few pages of memory rather than a part of almost every one.
add_link_options(-fuse-ld=mold -Wl,--as-needed
    $<$<CONFIG:Release>:-Wl,--icf=safe,--gc-sections,-z,keep-text-section-prefix>)

# The instruments of the sanitizers' presets, which the playtests' samples of built code are compiled with too
# (cmake/Tests.cmake).
set(instrument_options)
if(BRISKLANE_SANITIZE)
    # The coverage counters guide the fuzzers, which this preset builds with the sanitizers.
    list(APPEND instrument_options -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer -fsanitize-blacklist=${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignores.txt)
    add_link_options(-fsanitize=address,undefined)
endif()
if(BRISKLANE_SANITIZE_THREADS)
    list(APPEND instrument_options -fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
add_compile_options(${instrument_options})

set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/cached-compile ${PROJECT_SOURCE_DIR})
# CMake's default also names the header's source by its absolute path, which would tie cache entries to one checkout.
set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
