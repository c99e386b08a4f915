# What ./run, ./test and .ci/run share. Source it from the project's root.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; make sure that you have what packages.txt lists." >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: the build's files, brought up to date with the sources found, which a test's list depends on.
configure() {
    if [[ -f build/$1/build.ninja ]]; then
        ninja -C "build/$1" build.ninja >/dev/null
    else
        cmake --preset "$1" --log-level=WARNING >/dev/null
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset" || return
    cmake --build --preset "$preset" --target "${@:-all}"
}
