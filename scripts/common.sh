# Shared steps of scripts/run, scripts/test and scripts/bench: install what is missing, then build.

QUILLHAVEN_PACKAGES=(
    qt6-base-dev qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libqt6sql6-sqlite
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qtquick-shapes
    qml6-module-qtquick-dialogs qml6-module-qtquick-templates qml6-module-qtqml-workerscript
    qml6-module-qtquick-window qml6-module-qttest qml6-module-qtqml qml6-module-qtqml-models qt6-qpa-plugins
    qml6-module-qt-labs-folderlistmodel
    libsodium-dev libsecret-1-dev gnome-keyring dbus qt6-httpserver-dev qt6-websockets-dev
    ninja-build cmake g++ lld xvfb xauth pkg-config libbenchmark-dev libsqlite3-dev fonts-noto-color-emoji fonts-dejavu-core
    python3 fonts-lohit-deva at-spi2-core python3-pyatspi
)

# Only for scripts/fuzz: clang 14 with libFuzzer and the sanitizer runtimes (libclang-rt-14-dev holds
# libclang_rt.fuzzer-x86_64.a). The program's own build stays on GCC.
QUILLHAVEN_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# Installs the packages of the named list (QUILLHAVEN_PACKAGES when none is named) that are missing.
install_packages() {
    local -n wanted=${1:-QUILLHAVEN_PACKAGES}
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

# build_project <folder> [targets...]: every target when none are named. In CI (CI set) a compiler warning in
# our own code fails the build.
build_project() {
    local build_dir=$1
    shift
    # Outside CI the folder keeps whatever it was configured with, so switching never rebuilds everything.
    local werror=()
    if [ -n "${CI:-}" ]; then
        werror=(-DQUILLHAVEN_WERROR=ON)
    fi
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${QUILLHAVEN_BUILD_TYPE:-RelWithDebInfo}" "${werror[@]}"
    cmake --build "$build_dir" ${1:+--target "$@"}
}
