#!/usr/bin/env bash
# shellcheck disable=SC2317 # the recipes below are called by name, as "build_$library"
# Builds the libraries of the 64-bit Windows build (cross-compiled with Debian's mingw-w64) from
# Debian's own source packages and prints their prefix on its last line, for
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTESSEL_WINDOWS_DEPS=<prefix> ...
#
# The prefix lives outside the clone, in ${TESSEL_WINDOWS_CACHE:-/var/cache/brix-windows-deps}/<key>,
# where the key is a hash of this script, the toolchain file, the compiler and the source package
# versions: a later run with the same key returns at once. Each library is also kept on its own
# under parts/, keyed by its recipe, its source version and the libraries it builds on, so that a
# changed recipe rebuilds only that library and whatever depends on it. Everything is built in a
# temporary folder and renamed into place only when complete, so a failed run leaves no half cache.
#
# Zlib is Debian's own mingw build (libz-mingw-w64-dev), found in the toolchain's sysroot.
# Progress goes to standard error; each library's build log is kept under logs/.
set -euo pipefail

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
toolchain=$(cd "$script_dir/../cmake" && pwd)/mingw-w64.cmake
cache=${TESSEL_WINDOWS_CACHE:-/var/cache/brix-windows-deps}
jobs=${TESSEL_WINDOWS_JOBS:-2}
triplet=x86_64-w64-mingw32

# Debian source package of each library, in build order (the long wxWidgets build last, so that a
# fault in a short one shows at once).
libraries=(libpng libjpeg expat fmt sqlite googletest benchmark wxwidgets)
declare -A source_package=(
  [libpng]=libpng1.6 [libjpeg]=libjpeg-turbo [expat]=expat [wxwidgets]=wxwidgets3.2
  [fmt]=fmtlib [sqlite]=sqlite3 [googletest]=googletest [benchmark]=benchmark
)
declare -A depends_on=([wxwidgets]="libpng libjpeg expat")

say() { echo "windows-deps: $*" >&2; }

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local packages=(
    gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev libz-mingw-w64-dev wine64 wine
    dpkg-dev patch xz-utils gcc make cmake pkg-config tcl time
  )
  local missing=() package status
  for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$package")
  done
  if ((${#missing[@]})); then
    say "installing ${missing[*]}"
    as_root apt-get update >&2
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y --no-install-recommends "${missing[@]}" >&2
  fi
}

# apt-get source needs deb-src entries: add them, in files of their own, for the Debian archives
# the system already installs from (deb822 stanzas and one-line entries alike).
source_list=/etc/apt/sources.list.d/brix-windows-deps-src

write_source_list() {
  local file stanzas="" lines=""
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -e "$file" && "$file" != "$source_list.sources" ]] || continue
    stanzas+=$(awk -v RS= '/(^|\n)Types:([^\n]* )?deb( |\n|$)/ && /URIs:[^\n]*debian/ {
      sub(/Types:[^\n]*/, "Types: deb-src"); print; print "" }' "$file")$'\n'
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -e "$file" && "$file" != "$source_list.list" ]] || continue
    lines+=$(sed -n 's/^deb\([ \t].*debian.*\)/deb-src\1/p' "$file")$'\n'
  done
  [[ -n "${stanzas//[[:space:]]/}${lines//[[:space:]]/}" ]] || {
    say "no Debian archive in the apt sources to take source packages from"
    exit 1
  }
  local header='# Source packages for scripts/windows-deps.sh (Windows builds of the libraries).'
  if [[ -n "${stanzas//[[:space:]]/}" ]]; then
    say "adding deb-src entries in $source_list.sources"
    printf '%s\n\n%s' "$header" "$stanzas" | as_root tee "$source_list.sources" >/dev/null
  fi
  if [[ -n "${lines//[[:space:]]/}" ]]; then
    say "adding deb-src entries in $source_list.list"
    printf '%s\n%s' "$header" "$lines" | as_root tee "$source_list.list" >/dev/null
  fi
  as_root apt-get update >&2
}

ensure_source_lists() {
  apt-get source --print-uris -qq "${source_package[wxwidgets]}" >/dev/null 2>&1 && return
  write_source_list
}

# The source package versions, newest first.
source_versions() {
  apt-cache showsrc --only-source "$1" | awk '/^Version:/ { print $2 }' | sort -u -r -V
}

# Picks the newest version of each source package that is already downloaded or can be
# downloaded (a security update's source may be missing from the mirror), into sources/.
declare -A dsc=()
fetch_sources() {
  mkdir -p "$cache/sources"
  local library package version name
  for library in "${libraries[@]}"; do
    package=${source_package[$library]}
    for version in $(source_versions "$package"); do
      name="${package}_${version#*:}.dsc"
      # A version the mirror did not have is remembered, so later runs stay off the network.
      [[ -e "$cache/sources/$name.unavailable" ]] && continue
      if [[ ! -e "$cache/sources/$name.complete" ]]; then
        if ! (cd "$cache/sources" && apt-get source --download-only -qq "$package=$version" >/dev/null 2>&1); then
          say "$package $version: source not downloadable, taking an older version"
          touch "$cache/sources/$name.unavailable"
          continue
        fi
        touch "$cache/sources/$name.complete"
      fi
      dsc[$library]=$name
      break
    done
    if [[ -z "${dsc[$library]:-}" ]]; then
      # Perhaps the network, not the mirror: let the next run try every version again.
      rm -f "$cache/sources/${package}"_*.unavailable
      say "no source of $package could be downloaded"
      exit 1
    fi
  done
}

hash_of() { sha256sum | cut -c1-16; }

toolchain_id() {
  cat "$toolchain"
  dpkg-query -W -f='${Package} ${Version}\n' g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev \
    libz-mingw-w64-dev binutils-mingw-w64-x86-64
}

# ---- Recipes. Each runs in the unpacked source, installs into $prefix and finds the libraries it
# builds on in $deps (a CMake list of prefixes).

cmake_build() {
  local source=$1
  shift
  cmake -S "$source" -B build -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTESSEL_WINDOWS_DEPS="$deps" \
    -DCMAKE_CROSSCOMPILING_EMULATOR= \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build build -j"$jobs"
  cmake --install build
}

build_libpng() {
  cmake_build . -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF
  # Programs and other libraries ask for -lpng.
  [[ -e "$prefix/lib/libpng.a" ]] || cp "$prefix/lib/libpng16.a" "$prefix/lib/libpng.a"
}

build_libjpeg() {
  # WITH_SIMD would need nasm; the plain C code is enough for the program's few images.
  cmake_build . -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

build_expat() {
  # Debian's security patches test "#if XML_DTD == 1", which the CMake template defines empty.
  sed -i 's/^#cmakedefine XML_DTD$/#cmakedefine XML_DTD 1/' expat/expat_config.h.cmake
  cmake_build expat -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_FUZZERS=OFF
}

build_wxwidgets() {
  # Static MSW build with the libraries the program uses (base core adv xml xrc aui html richtext)
  # and accessibility; the image and XML libraries are the ones built above. Precompiled headers
  # (off by default) save much of the processor time.
  local cppflags="" ldflags="" dep
  local IFS=';'
  for dep in $deps; do
    cppflags+=" -I$dep/include"
    ldflags+=" -L$dep/lib"
  done
  unset IFS
  mkdir build-msw
  cd build-msw
  ../configure --build="$(../config.guess)" --host="$triplet" --prefix="$prefix" \
    CC="$triplet-gcc-posix" CXX="$triplet-g++-posix" CFLAGS=-O2 CXXFLAGS=-O2 \
    CPPFLAGS="$cppflags" LDFLAGS="$ldflags" \
    --with-msw --disable-shared --enable-unicode --enable-accessibility \
    --with-libpng=sys --with-libjpeg=sys --with-zlib=sys --with-expat=sys \
    --without-libtiff --without-liblzma --without-libcurl --without-regex --without-opengl \
    --disable-sockets --disable-webrequest --disable-debugreport --disable-mediactrl \
    --disable-webview --disable-stc --disable-propgrid --disable-ribbon \
    --enable-precomp-headers
  make -j"$jobs"
  make install
}

build_fmt() {
  cmake_build . -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
}

build_sqlite() {
  # The source package holds SQLite's full tree: generate the single-file amalgamation with the
  # host's compiler and tclsh, then compile it for Windows with the options Debian uses.
  mkdir build-host
  (cd build-host && ../configure --disable-tcl && make sqlite3.c)
  local options=(
    -DSQLITE_THREADSAFE=1 -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_DBSTAT_VTAB
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_JSON1
    -DSQLITE_ENABLE_PREUPDATE_HOOK -DSQLITE_ENABLE_RTREE=1 -DSQLITE_ENABLE_SESSION
    -DSQLITE_ENABLE_STMTVTAB -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000 -DSQLITE_SECURE_DELETE
    -DSQLITE_SOUNDEX=1 -DSQLITE_USE_URI=1
  )
  "$triplet-gcc-posix" -O2 "${options[@]}" -c build-host/sqlite3.c -o build-host/sqlite3.o
  mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
  "$triplet-ar" rcs "$prefix/lib/libsqlite3.a" build-host/sqlite3.o
  cp build-host/sqlite3.h src/sqlite3ext.h "$prefix/include/"
  local version
  version=$(cat VERSION)
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${libdir} -lsqlite3
Cflags: -I\${includedir}
EOF
}

build_googletest() {
  # Win32 threads rather than winpthread inside GoogleTest: its Windows port is the tested one.
  cmake_build . -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=ON
}

build_benchmark() {
  # Debian's patches take the version from GIT_VERSION instead of the Git tags.
  local version
  version=$(dpkg-parsechangelog -S Version | sed 's/^[0-9]*://; s/-[^-]*$//')
  cmake_build . -DGIT_VERSION="$version" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
    -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_LTO=OFF -DBENCHMARK_ENABLE_INSTALL=ON \
    -DBENCHMARK_INSTALL_DOCS=OFF
}

# ---- Driver

declare -A part_key=()
compute_part_keys() {
  local library dep inputs
  for library in "${libraries[@]}"; do
    inputs="$(toolchain_id)
$(declare -f cmake_build "build_$library")
${dsc[$library]}"
    for dep in ${depends_on[$library]:-}; do
      inputs+=" $dep=${part_key[$dep]}"
    done
    part_key[$library]=$(hash_of <<<"$inputs")
  done
}

part_dir() { echo "$cache/parts/$1-${part_key[$1]}"; }

build_part() {
  local library=$1 dep
  local final
  final=$(part_dir "$library")
  [[ -d "$final" ]] && return
  local work="$cache/tmp/$library-${part_key[$library]}"
  rm -rf "$work" "$final.tmp"
  mkdir -p "$work" "$cache/logs"
  local log="$cache/logs/$library.log"
  deps=""
  for dep in ${depends_on[$library]:-}; do
    deps+="${deps:+;}$(part_dir "$dep")"
  done
  prefix="$final.tmp"
  say "building $library from ${dsc[$library]} (log: $log)"
  dpkg-source -x "$cache/sources/${dsc[$library]}" "$work/source" >"$log" 2>&1
  # The recipe runs as a job of its own so that set -e holds inside it (a function called in an
  # "if" or "||" would run with it switched off); "time wait" counts the job's processor time.
  (
    cd "$work/source"
    "build_$library"
  ) >>"$log" 2>&1 &
  local TIMEFORMAT="%R %U %S" wall user system
  if ! { time wait $!; } 2>"$work/time"; then
    tail -n 40 "$log" >&2
    say "building $library failed; the whole log is $log"
    exit 1
  fi
  read -r wall user system <"$work/time"
  echo "$library ${dsc[$library]} wall ${wall}s cpu $(awk -v u="$user" -v s="$system" 'BEGIN { print u + s }')s" \
    >"$prefix/.build-time"
  say "built $library: $(cat "$prefix/.build-time")"
  mv "$prefix" "$final"
  rm -rf "$work"
}

# Gathers the parts into one prefix and rewrites the part paths that .pc files, CMake files and
# wx-config hold (and absolute symbolic links) to the prefix's own path. The files are hard links:
# sed -i and ln -sf replace a file rather than write into it, so the parts stay as they are.
assemble() {
  local final=$1 staging="$1.tmp" library part pattern link target
  rm -rf "$staging"
  mkdir -p "$staging"
  for library in "${libraries[@]}"; do
    part=$(part_dir "$library")
    cp -alf "$part/." "$staging/"
    cat "$part/.build-time" >>"$staging/build-times.txt"
  done
  # Only once every part is in: a part's files also hold the paths of the parts it was built on.
  for library in "${libraries[@]}"; do
    part=$(part_dir "$library")
    # shellcheck disable=SC2001 # escapes several characters at once
    pattern=$(sed 's/[][\.*^$|]/\\&/g' <<<"$part")
    { grep -rlIFZ "$part" "$staging" || true; } |
      xargs -0 -r sed -i "s|$pattern\\.tmp|$final|g; s|$pattern|$final|g"
    while IFS= read -r -d '' link; do
      target=$(readlink "$link")
      case "$target" in
      "$part.tmp"/*) ln -sfn "$final${target#"$part.tmp"}" "$link" ;;
      "$part"/*) ln -sfn "$final${target#"$part"}" "$link" ;;
      esac
    done < <(find "$staging" -type l -print0)
  done
  rm -f "$staging/.build-time"
  for library in "${libraries[@]}"; do
    echo "$library ${dsc[$library]}"
  done >"$staging/sources.txt"
  mv "$staging" "$final"
}

main() {
  install_packages
  ensure_source_lists
  mkdir -p "$cache"
  # One run at a time per cache (several clones may share it).
  exec 9>"$cache/.lock"
  flock 9
  # Whatever an interrupted run left half done.
  rm -rf "$cache/tmp" "$cache"/parts/*.tmp "$cache"/*.tmp

  fetch_sources
  local versions="" library
  for library in "${libraries[@]}"; do
    versions+="${dsc[$library]}"$'\n'
  done
  local key
  key=$(cat "${BASH_SOURCE[0]}" - <<<"$(toolchain_id)
$versions" | hash_of)
  local final="$cache/$key"
  if [[ ! -d "$final" ]]; then
    # Long builds on a shared machine: stay out of the way of interactive work.
    renice -n 19 -p $$ >/dev/null
    if command -v ionice >/dev/null; then
      ionice -c 3 -p $$ >/dev/null 2>&1 || true
    fi
    compute_part_keys
    for library in "${libraries[@]}"; do
      build_part "$library"
    done
    assemble "$final"
    say "Windows libraries ready; build times:"
    sed 's/^/  /' "$final/build-times.txt" >&2
  fi
  echo "$final"
}

# "exit" keeps bash from reading on should this file change while it runs.
main "$@"
exit
