# Shared by the scripts in this folder, which source it.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing.
need_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; assuming that these are installed: $*" >&2
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [OPTION...]: prepares build/PRESET.
configure() {
  need_packages g++ cmake ninja-build libgtest-dev libgmock-dev
  cmake -S "$top" --preset "$@" >/dev/null
}

# build PRESET [TARGET...]: builds the targets, or everything. Shows the compiler's output only when it fails.
build() {
  local preset=$1
  shift
  configure "$preset"
  echo "Building in build/$preset" >&2
  if ! cmake --build "$top/build/$preset" --target "${@:-all}" >"$top/build/$preset/build.log" 2>&1; then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$top/build/$preset/build.log" >&2
    return 1
  fi
}
