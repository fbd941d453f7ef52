# Shared by the project's commands, which source it. Nothing here reads standard input.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(g++ make cmake libsdl2-dev)
test_packages=("${program_packages[@]}" libgtest-dev libgmock-dev libx11-dev libxtst-dev xvfb
  x11-xkb-utils)

say() { echo "$*" >&2; }

# need PACKAGE...: installs those that are missing. Where it cannot, `build` names them on failure.
need() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    unchecked_packages=$*
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]} ..."
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable package source is no reason to give up on the others.
  "${as_root[@]}" apt-get update -qq </dev/null >&2 || true
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2; then
    say "That failed. As root, run: apt-get install ${missing[*]}"
    exit 1
  fi
}

# quietly COMMAND...: shows the output only if the command fails, and then gives up.
quietly() {
  local output
  output=$("$@" 2>&1 </dev/null) && return
  say "$output"
  [[ -z ${unchecked_packages-} ]] ||
    say "This needs your system's counterparts of the Debian packages $unchecked_packages."
  exit 1
}

# build DIRECTORY TARGET [CMAKE_OPTION...]
build() {
  local directory=$1 target=$2
  shift 2
  if (($#)) || [[ ! -f $directory/Makefile ]]; then
    quietly cmake -S "$root" -B "$directory" -G "Unix Makefiles" "$@"
  fi
  quietly cmake --build "$directory" --target "$target" --parallel "$(getconf _NPROCESSORS_ONLN)"
}
