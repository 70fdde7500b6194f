#!/usr/bin/env bash
# Makes the Debian package from the build and checks its files and its control fields.
# Usage: package_test.sh CPACK BUILD_DIR VERSION PAGE_SUFFIX [ARCHITECTURE]
# The architecture is that of this machine unless a cross build names its target's.
set -euo pipefail
cpack=$1 build=$2 version=$3 page_suffix=$4 architecture=${5:-}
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

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }' | sort >"$work/files"
printf '%s\n' ./usr/bin/checker ./usr/bin/quadrect \
  "./usr/share/man/man1/checker.1$page_suffix" "./usr/share/man/man1/quadrect.1$page_suffix" \
  >"$work/expected"
diff "$work/expected" "$work/files" || fail "the package holds other files"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quadrect-checker ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is '$(field Architecture)'"
for name in Maintainer Section; do
  [ -n "$(field "$name")" ] || fail "$name is empty"
done
description=$(field Description)
[ "$(printf '%s\n' "$description" | wc -l)" -gt 1 ] || fail "Description has no long part"

# Depends lists the shared libraries the programs load: nothing when both are static.
command -v readelf >/dev/null || fail "readelf (binutils) is needed to tell static programs"
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
dynamic=""
for program in checker quadrect; do
  if readelf -d "$work/root/usr/bin/$program" 2>/dev/null | grep -q '(NEEDED)'; then
    dynamic+=" $program"
  fi
done
depends=$(field Depends)
if [ -z "$dynamic" ]; then
  [ -z "$depends" ] || fail "both programs are static, yet Depends is '$depends'"
else
  [ -n "$depends" ] ||
    fail "Depends is empty though$dynamic load shared libraries (dpkg-shlibdeps and file missing?)"
fi
