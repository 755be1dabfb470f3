# Shared by the scripts beside it. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(
  clang-19 lld-19 libstdc++-12-dev cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri libegl1 fonts-quicksand
  libbox2d-dev nlohmann-json3-dev libpugixml-dev libcurl4-openssl-dev ca-certificates libssl-dev libfmt-dev
  libbenchmark-dev libgtest-dev libgmock-dev libcpp-httplib-dev tzdata
)

# Installs those of the named Debian packages that are missing.
install_missing() {
  local package missing=() sudo=()
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Abbrev}\n' "$package" 2>/dev/null | grep -q '^ii' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...]: all targets when none is named.
build() {
  local preset=$1
  shift
  install_missing "${build_packages[@]}"
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
  ninja -C "$root/build/$preset" "$@" >&2
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  (cd "$root" && ctest --preset "$1" --parallel "$(nproc)" "${@:2}")
}
