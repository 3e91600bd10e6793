#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the result the way a Linux desktop and
# Debian see it. One check per run, so that CTest names what failed:
#
#   check-install.sh CHECK BUILD_DIR
#
#   files      every file where the desktop looks for it, and the names that tie them together
#              (desktop entry -> program and icon, metainfo -> desktop entry, MIME type -> entry);
#              the udev rule example in the package's documentation, and no rule put to work
#   desktop    desktop-file-validate: no error, warning or hint
#   appstream  appstreamcli validate --no-net --strict (errors, warnings and infos fail; only
#              pedantic notes are tolerated), and validate-tree over the installed tree
#   mime       the MIME package is well-formed XML, update-mime-database takes it without a word,
#              *.clf maps to chanedit's type and nothing else, and that type opens chanedit
#   man        every man page renders without a warning, has a whatis line, and names every
#              option of its program's --help
#   package    the Debian package built by CPack holds exactly the installed files, with its
#              library dependencies, lpc21isp and dtv-scan-tables recommended and the
#              project's version
#
# Environment: CMAKE and CPACK, the build's own commands (default: from PATH); PROJECT_VERSION,
# the version the package must carry.
set -uo pipefail

check=${1:?usage: check-install.sh CHECK BUILD_DIR}
build=${2:?usage: check-install.sh CHECK BUILD_DIR}
cmake=${CMAKE:-cmake}
cpack=${CPACK:-cpack}

programs=(chanedit fwsend fwbasic tarvisk-sim)
desktop_ids=(org.tarvisktools.chanedit org.tarvisktools.fwsend org.tarvisktools.fwbasic)
# Programs whose --help is compared with their man page (they print it without a window and
# without a display).
help_programs=(chanedit tarvisk-sim fwsend fwbasic)
clf_glob='*.clf'
udev_example=share/doc/tarvisk-tools/examples/99-tarvisk-usb-serial-low-latency.rules

failures=0
fail() {
  echo "FAIL [$check]: $*" >&2
  failures=$((failures + 1))
}
# Stops at once: without the tool the check cannot run at all.
need() {
  command -v "$1" >/dev/null && return
  echo "FAIL [$check]: the command $1 is missing (package $2; scripts/deps.sh installs it)" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
prefix=$root/usr
apps=$prefix/share/applications
icons=$prefix/share/icons/hicolor/scalable/apps
metainfo=$prefix/share/metainfo
mime_packages=$prefix/share/mime/packages
man1=$prefix/share/man/man1

if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAIL [$check]: cmake --install $build --prefix $prefix failed" >&2
  exit 1
fi

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() {
  awk -v key="$2" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
  ' "$1"
}

# The result of an XPath expression over an XML file (empty when it does not apply).
xpath() {
  xmllint --xpath "$2" "$1" 2>/dev/null
}

check_files() {
  need xmllint libxml2-utils
  local p id desktop icon info exec types type
  for p in "${programs[@]}"; do
    [[ -f "$prefix/bin/$p" && -x "$prefix/bin/$p" ]] || fail "bin/$p is missing or not executable"
    [ -f "$man1/$p.1.gz" ] || fail "share/man/man1/$p.1.gz is missing"
  done
  for id in "${desktop_ids[@]}"; do
    desktop=$apps/$id.desktop
    icon=$icons/$id.svg
    info=$metainfo/$id.metainfo.xml
    if [ ! -f "$desktop" ]; then
      fail "share/applications/$id.desktop is missing"
    else
      [ "$(desktop_key "$desktop" Icon)" = "$id" ] ||
        fail "$id.desktop: Icon= is '$(desktop_key "$desktop" Icon)', not its own id '$id'"
      exec=$(desktop_key "$desktop" Exec)
      exec=${exec%% *}
      [[ -n "$exec" && -x "$prefix/bin/$exec" ]] ||
        fail "$id.desktop: Exec= starts '$exec', which is not an installed program in bin/"
    fi
    if [ ! -f "$icon" ]; then
      fail "share/icons/hicolor/scalable/apps/$id.svg is missing"
    elif ! xmllint --noout "$icon" 2>"$work/err"; then
      fail "$id.svg is not well-formed XML: $(cat "$work/err")"
    elif [ "$(xpath "$icon" 'local-name(/*)')" != svg ]; then
      fail "$id.svg: the root element is not <svg>"
    fi
    if [ ! -f "$info" ]; then
      fail "share/metainfo/$id.metainfo.xml is missing"
    else
      [ "$(xpath "$info" 'string(/component/id)')" = "$id" ] ||
        fail "$id.metainfo.xml: <id> is '$(xpath "$info" 'string(/component/id)')', not '$id'"
      [ "$(xpath "$info" 'string(/component/launchable[@type="desktop-id"])')" = "$id.desktop" ] ||
        fail "$id.metainfo.xml: its desktop-id launchable is not $id.desktop"
    fi
  done
  # Every MIME type a desktop entry opens is defined by an installed MIME package.
  for desktop in "$apps"/*.desktop; do
    types=$(desktop_key "$desktop" MimeType)
    for type in ${types//;/ }; do
      grep -l -s -F "type=\"$type\"" "$mime_packages"/*.xml >/dev/null ||
        fail "$(basename "$desktop"): MimeType $type is defined by no file in share/mime/packages"
    done
  done
  [ -n "$(desktop_key "$apps/org.tarvisktools.chanedit.desktop" MimeType 2>/dev/null)" ] ||
    fail "org.tarvisktools.chanedit.desktop names no MimeType, so no file manager opens .clf files with it"
  # The low-latency udev rule is an example for the person to copy, never enabled by the install.
  if [ ! -f "$prefix/$udev_example" ]; then
    fail "$udev_example is missing"
  elif ! grep -q -E '^ACTION=="add", SUBSYSTEM=="usb-serial", .*ATTR\{latency_timer\}="1"$' \
    "$prefix/$udev_example"; then
    fail "$udev_example sets no latency_timer of 1 ms"
  fi
  local rules
  rules=$(find "$root" -path '*/udev/rules.d/*' 2>/dev/null)
  [ -z "$rules" ] || fail "the install puts udev rules to work: $rules"
}

check_desktop() {
  need desktop-file-validate desktop-file-utils
  local id out
  for id in "${desktop_ids[@]}"; do
    [ -f "$apps/$id.desktop" ] || { fail "share/applications/$id.desktop is missing"; continue; }
    # Hints are printed too; any line at all counts.
    if ! out=$(desktop-file-validate "$apps/$id.desktop" 2>&1) || [ -n "$out" ]; then
      fail "desktop-file-validate $id.desktop:"$'\n'"$out"
    fi
  done
}

check_appstream() {
  need appstreamcli appstream
  local id out
  for id in "${desktop_ids[@]}"; do
    [ -f "$metainfo/$id.metainfo.xml" ] || { fail "share/metainfo/$id.metainfo.xml is missing"; continue; }
    out=$(appstreamcli validate --no-net --strict "$metainfo/$id.metainfo.xml" 2>&1) ||
      fail "appstreamcli validate $id.metainfo.xml:"$'\n'"$out"
  done
  # The whole tree: each metainfo file together with the desktop entry it launches.
  out=$(appstreamcli validate-tree --no-net --strict "$root" 2>&1) ||
    fail "appstreamcli validate-tree over the installed files:"$'\n'"$out"
}

check_mime() {
  need xmllint libxml2-utils
  need update-mime-database shared-mime-info
  need update-desktop-database desktop-file-utils
  local system_types=/usr/share/mime/packages/freedesktop.org.xml
  [ -f "$system_types" ] || { fail "$system_types is missing (package shared-mime-info)"; return; }
  local f type db=$work/data/mime out globbed
  shopt -s nullglob
  local packages=("$mime_packages"/*.xml)
  ((${#packages[@]})) || { fail "share/mime/packages holds no MIME package"; return; }
  for f in "${packages[@]}"; do
    xmllint --noout "$f" 2>"$work/err" || fail "$(basename "$f") is not well-formed XML: $(cat "$work/err")"
  done

  # The type that chanedit's desktop entry opens is the one that *.clf files get.
  type=$(desktop_key "$apps/org.tarvisktools.chanedit.desktop" MimeType)
  type=${type%%;*}
  [ -n "$type" ] || { fail "org.tarvisktools.chanedit.desktop names no MimeType"; return; }

  # A MIME database of the system's own types and ours, built the way the package's trigger does.
  mkdir -p "$db/packages"
  cp "$system_types" "${packages[@]}" "$db/packages/"
  # (It warns about a database outside the XDG data folders: this one is inside them.)
  XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$work/data update-mime-database "$db" >"$work/out" 2>"$work/err"
  if [ -s "$work/err" ]; then
    fail "update-mime-database complains:"$'\n'"$(cat "$work/err")"
  fi
  globbed=$(awk -F: -v glob="$clf_glob" '$3 == glob { print $2 }' "$db/globs2" 2>/dev/null)
  [ "$globbed" = "$type" ] ||
    fail "the MIME database maps $clf_glob to '${globbed//$'\n'/, }', not to chanedit's type $type"
  [ -f "$db/${type}.xml" ] || fail "the MIME database has no entry $type"

  # The desktop's cache of which program opens which type names chanedit for it.
  mkdir -p "$work/applications"
  cp "$apps"/*.desktop "$work/applications/"
  if ! out=$(update-desktop-database "$work/applications" 2>&1) || [ -n "$out" ]; then
    fail "update-desktop-database complains:"$'\n'"$out"
  fi
  grep -q -x -F "$type=org.tarvisktools.chanedit.desktop;" "$work/applications/mimeinfo.cache" ||
    fail "mimeinfo.cache does not open $type with org.tarvisktools.chanedit.desktop:"$'\n'"$(cat "$work/applications/mimeinfo.cache")"
}

check_man() {
  need man man-db
  need lexgrog man-db
  local p page whatis option
  for p in "${programs[@]}"; do
    page=$man1/$p.1.gz
    [ -f "$page" ] || { fail "share/man/man1/$p.1.gz is missing"; continue; }
    # What Debian's lintian runs: any word on standard error is a fault of the page.
    LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
      man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$work/err"
    [ -s "$work/err" ] && fail "$p.1 renders with warnings:"$'\n'"$(cat "$work/err")"
    # The NAME line that whatis and apropos read.
    if ! whatis=$(lexgrog "$page" 2>&1); then
      fail "$p.1 has no NAME line that lexgrog can read: $whatis"
    elif [[ "$whatis" != *": \"$p - "* ]]; then
      fail "$p.1: the NAME line is $whatis, which does not start with '$p - '"
    fi
  done
  for p in "${help_programs[@]}"; do
    page=$man1/$p.1.gz
    [ -f "$page" ] || continue
    if ! "$prefix/bin/$p" --help >"$work/help" 2>&1; then
      fail "$p --help failed:"$'\n'"$(cat "$work/help")"
      continue
    fi
    # The page writes an option as roff does (\-\-name); a longer name does not count. The page
    # is unpacked once: grep -q leaving a pipe early would fail zcat's next write (pipefail).
    zcat "$page" >"$work/page"
    while read -r option; do
      grep -q -E -- "${option//-/\\\\-}(\$|[^a-z0-9\\])" "$work/page" ||
        fail "$p --help names $option, its man page does not"
    done < <(grep -o -E -- '--[a-z][a-z0-9-]*' "$work/help" | sort -u)
  done
}

check_package() {
  need dpkg-deb dpkg
  need dpkg-shlibdeps dpkg-dev
  local out=$work/package deb control
  if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$work/cpack.log" 2>&1; then
    fail "cpack failed:"$'\n'"$(cat "$work/cpack.log")"
    return
  fi
  shopt -s nullglob
  local debs=("$out"/*.deb)
  ((${#debs[@]} == 1)) || { fail "cpack made ${#debs[@]} .deb files, not one: ${debs[*]}"; return; }
  deb=${debs[0]}

  # Files and links, not folders: the package's under /usr, the install's under the prefix.
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$work/in-package"
  (cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"
  if ! diff -u "$work/installed" "$work/in-package" >"$work/diff"; then
    fail "the package's files differ from the install's (- install only, + package only):"$'\n'"$(cat "$work/diff")"
  fi

  control=$(dpkg-deb -f "$deb" Depends Recommends Version)
  grep -q '^Depends:.*libqt6widgets6' <<<"$control" ||
    fail "Depends does not name the Qt libraries (dpkg-shlibdeps did not run?):"$'\n'"$control"
  grep -q '^Recommends:.*\blpc21isp\b' <<<"$control" || fail "lpc21isp is not recommended:"$'\n'"$control"
  grep -q '^Recommends:.*\bdtv-scan-tables\b' <<<"$control" ||
    fail "dtv-scan-tables is not recommended:"$'\n'"$control"
  if [ -n "${PROJECT_VERSION:-}" ]; then
    grep -q -x -F "Version: $PROJECT_VERSION" <<<"$control" ||
      fail "the package's version is not the project's $PROJECT_VERSION:"$'\n'"$control"
  fi
}

case "$check" in
  files | desktop | appstream | mime | man | package) "check_$check" ;;
  *)
    echo "check-install.sh: unknown check '$check'" >&2
    exit 2
    ;;
esac

if ((failures)); then
  echo "$check: $failures problem(s) with the installed files (installed by: cmake --install $build)" >&2
  exit 1
fi
echo "$check: OK"
