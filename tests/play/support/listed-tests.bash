# listed_tests ARGUMENT...: ctest's listing of the build's tests (--show-only and the like), read from a copy of the
# build's list of tests. ctest writes a log of its own beside the list that it reads, and one written into the build
# would take the place of the log of the run that the calling playtest is part of, whose figures CI counts from it.
listed_tests() {
    rm -rf listing && mkdir -p listing
    cp "$BRISKLANE_BIN/../CTestTestfile.cmake" listing/
    ctest --test-dir listing "$@"
}
