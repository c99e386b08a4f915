# named_by FILTER: the regular expression of the tests' names that ./test's FILTER names. It matches from the start of
# a name or of a part after a slash, so that `io` is unit/engine/io and not every name with "io" inside it, and
# `play/memory` is both memory tests. Source it from the project's root.
named_by() { echo "(^|/)(${1%/})"; }

# repository_path ARGUMENT [FOLDER]: the path from the project's root of the file or folder that ARGUMENT names, given
# from FOLDER (the current one by default) as a developer gives it: with or without `./`, absolute, from a folder below
# the root (`../test engine/io/Files.cpp`), with a slash after a folder, or from the root where FOLDER has no such
# path; `.` for the root. Fails for anything else, a name, a path outside the project, or one of the build or of git.
repository_path() {
    local candidate=$1 root path
    root=$(pwd -P)
    [[ $candidate == /* ]] || candidate=${2:-$PWD}/$candidate
    [[ -e $candidate || $1 == /* ]] || candidate=$root/$1
    [[ -e $candidate ]] || return 1
    path=$(realpath -- "$candidate") || return 1
    [[ $path == "$root" ]] && echo . && return
    [[ $path == "$root"/* ]] || return 1
    path=${path#"$root"/}
    [[ $path != build && $path != build/* && $path != .git && $path != .git/* ]] || return 1
    echo "$path"
}
