#!/usr/bin/env bash
# Makes the Debian package from the build and checks its files and its control fields.
# Usage: package_test.sh CPACK BUILD_DIR VERSION "PROGRAM..." PAGE_SUFFIX [ARCHITECTURE]
# The architecture is that of this machine unless a cross build names its target's. Where lintian
# is installed, the package must give it no error and no warning.
set -euo pipefail
cpack=$1 build=$2 version=$3 programs=$4 page_suffix=$5 architecture=${6:-}
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg >/dev/null; then
  echo "SKIP: dpkg-deb is not installed; Debian packages are made on Debian"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
[ -n "$architecture" ] || architecture=$(dpkg --print-architecture)
deb=$work/quadrect-checker_${version}_$architecture.deb
[ -f "$deb" ] || fail "no $(basename "$deb") was made: $(ls "$work")"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | LC_ALL=C sort >"$work/files"
doc=./usr/share/doc/quadrect-checker
{
  for program in $programs; do
    echo "./usr/bin/$program"
    echo "./usr/share/man/man1/$program.1$page_suffix"
  done
  echo "$doc/changelog$page_suffix" "$doc/copyright" ./usr/share/lintian/overrides/quadrect-checker
} | tr ' ' '\n' | LC_ALL=C sort >"$work/expected"
diff "$work/expected" "$work/files" || fail "the package holds other files"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quadrect-checker ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)', not utils"
for name in Maintainer; do
  [ -n "$(field "$name")" ] || fail "$name is empty"
done
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -gt 1 ] || fail "Description has no long part"
for program in $programs; do
  grep -q "^  - $program: [a-z]" <<<"$description" ||
    fail "Description does not name $program with its summary: $description"
done
too_long=$(awk 'length > 80' <<<"$description")
[ -z "$too_long" ] || fail "Description has lines longer than 80 columns: $too_long"

# Depends lists the shared libraries the programs load: nothing when both are static.
command -v readelf >/dev/null || fail "readelf (binutils) is needed to tell static programs"
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
dynamic=""
for program in $programs; do
  if readelf -d "$work/root/usr/bin/$program" 2>/dev/null | grep -q '(NEEDED)'; then
    dynamic+=" $program"
  fi
done
depends=$(field Depends)
if [ -z "$dynamic" ]; then
  [ -z "$depends" ] || fail "the programs are static, yet Depends is '$depends'"
  # Static programs carry the C and C++ libraries' code, which Built-Using names.
  [[ "$(field Built-Using)" =~ ^glibc\ \(=\ [^\)]+\),\ gcc-[0-9]+\ \(=\ [^\)]+\)$ ]] ||
    fail "Built-Using is '$(field Built-Using)', not glibc's and gcc's source versions"
else
  [ -n "$depends" ] ||
    fail "Depends is empty though$dynamic load shared libraries (dpkg-shlibdeps and file missing?)"
fi
for program in $programs; do
  ! readelf -S "$work/root/usr/bin/$program" | grep -q '\.comment' ||
    fail "$program keeps its .comment section"
done
# The override's reasons may name only what the package holds.
override=$work/root/usr/share/lintian/overrides/quadrect-checker
! grep -qi 'readme' "$override" || fail "the lintian override points at a README the package lacks"

if command -v lintian >/dev/null; then
  report=$(lintian --fail-on error,warning "$deb" 2>&1) ||
    { echo "$report" >&2; fail "lintian reports errors or warnings"; }
else
  echo "lintian is not installed (scripts/bootstrap installs it): the package was not linted"
fi
