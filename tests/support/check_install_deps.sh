#!/usr/bin/env bash
# tools/install-deps against stand-ins of dpkg, dpkg-query and apt-get that
# record what they are asked: a package counts as installed only for the
# machine's own architecture (or the one its name gives), also when a second
# architecture lists it twice; the architecture of a package named with one is
# added; and nothing is installed when apt would remove a package for another
# architecture's library.
#   check_install_deps.sh TOOLS_DIR
set -euo pipefail
tools=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_install_deps: $*" >&2
  exit 1
}

# The stand-ins. Every package is installed for amd64 but those in
# $STATE/missing; those in $STATE/arm64 are installed for arm64 too, those in
# $STATE/arm64-only for arm64 alone. The apt plan is $STATE/plan.
mkdir "$work/bin"
cat >"$work/bin/dpkg" <<'EOF'
#!/usr/bin/env bash
case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$STATE/foreign" 2>/dev/null || true ;;
  --add-architecture) echo "$2" >>"$STATE/foreign"; echo "dpkg $*" >>"$STATE/calls" ;;
esac
EOF
cat >"$work/bin/dpkg-query" <<'EOF'
#!/usr/bin/env bash
format=${2#-f=}
name=${3%%:*}
wanted=
[[ $3 == *:* ]] && wanted=${3##*:}
listed() { grep -qx "$name" "$STATE/$1" 2>/dev/null; }
architectures=()
if ! listed missing && ! listed arm64-only; then architectures+=(amd64); fi
if listed arm64 || listed arm64-only; then architectures+=(arm64); fi
found=1
for architecture in "${architectures[@]}"; do
  [[ -z $wanted || $wanted == "$architecture" ]] || continue
  line=${format//'${Status}'/install ok installed}
  printf '%b' "${line//'${Architecture}'/$architecture}"
  found=0
done
exit $found
EOF
cat >"$work/bin/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$STATE/calls"
if [[ " $* " == *" -s "* ]]; then cat "$STATE/plan" 2>/dev/null || true; fi
EOF
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$work/bin/sudo"
chmod +x "$work/bin/"*

# One case: the state's files as "name=lines" (lines split at commas, "_"
# for a space), the extra packages, then what must hold of the calls (grep
# patterns, or !pattern for one that must not match) and the exit status.
run_case() {
  local title=$1 files=$2 extra=$3 expect=$4 status=$5
  local state="$work/$title"
  mkdir "$state"
  local file
  for file in $files; do
    tr ',_' '\n ' <<<"${file#*=}" >"$state/${file%%=*}"
  done
  touch "$state/calls"
  local actual=0
  # shellcheck disable=SC2086
  STATE=$state PATH="$work/bin:$PATH" "$tools/install-deps" $extra >"$state/out" 2>&1 || actual=$?
  [[ $actual == "$status" ]] ||
    fail "$title: exit status $actual, not $status: $(cat "$state/out")"
  local pattern
  for pattern in $expect; do
    if [[ $pattern == !* ]]; then
      ! grep -q -- "${pattern#!}" "$state/calls" || fail "$title: called $(cat "$state/calls")"
    else
      grep -q -- "$pattern" "$state/calls" || fail "$title: no call like $pattern: $(cat "$state/calls")"
    fi
  done
}

run_case listed-twice "arm64=libplist-dev,libsdl2-dev" "" "!apt-get" 0
run_case arm64-only "arm64-only=libplist-dev" "" "apt-get.update apt-get.install.-y.*libplist-dev" 0
run_case named-architecture "arm64=libsdl2-dev" "libsdl2-dev:arm64 libplist-dev:arm64" \
  "dpkg.--add-architecture.arm64 apt-get.install.-y.-q.--no-install-recommends.libplist-dev:arm64$" 0
run_case removal-refused "plan=Remv_libjack0_[1:0.126.0-2]" "libsdl2-mixer-dev:arm64" \
  "apt-get.install.-s !apt-get.install.-y" 1
# The machine's own packages install as they always did, unchecked.
run_case native-unchecked "missing=cmake plan=Remv_libjack0_[1:0.126.0-2]" "" \
  "!apt-get.install.-s apt-get.install.-y.*cmake" 0
echo "check_install_deps: installed packages read per architecture, removals refused"
