# Sourced by scripts/run: configures and builds the programs, showing the build's progress and,
# when it fails, the compiler's errors (the script then stops, non-zero).
#   pav_configure PRESET          configure the preset; its output is shown only when it fails
#   pav_build DIR TARGET...       build the targets in DIR with ninja's own status (on a terminal
#                                 one updating line); on stderr, so stdout is the program's alone
pav_configure() {
  local log
  log=$(mktemp)
  if ! cmake --preset "$1" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "scripts/run: configuring the $1 build failed (above)" >&2
    exit 1
  fi
  rm -f "$log"
}

pav_build() {
  local dir=$1
  shift
  echo "scripts/run: building $* in $dir (-j $jobs)" >&2
  if ! cmake --build "$dir" -j "$jobs" --target "$@" >&2; then
    echo "scripts/run: the build failed: the compiler's errors are above (exit 1)" >&2
    exit 1
  fi
}
