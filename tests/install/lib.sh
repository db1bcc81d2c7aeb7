# Shared by check_install and check_package: what an installed game must
# hold and do, under any root or prefix. Source it; each check exits 1
# through fail() with what it found.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The package id of content/app_identity.h, which names the installed files.
pm_app_id() {
  sed -n 's/.*kPackageId = "\(.*\)";.*/\1/p' "$1/content/app_identity.h"
}

# Every file and link under a folder with its kind, size, time and mode, one
# a line: two listings differ when anything was written there.
pm_tree_listing() {
  find "$1" -printf '%p %y %s %T@ %m\n' | sort
}

# The width and height a PNG file's header gives, "WxH".
pm_png_size() {
  local bytes
  bytes=($(od -An -tu1 -j16 -N8 "$1"))
  echo "$(((bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3]))x$(((bytes[4] << 24) | (bytes[5] << 16) | (bytes[6] << 8) | bytes[7]))"
}

# The program a desktop entry's Exec line starts, its quoting undone (the
# entry's string escapes first, then the quotes and what they escape, then
# the doubled % of the field codes).
pm_menu_command() {
  local exec
  exec=$(sed -n 's/^Exec=//p' "$1")
  exec=${exec//\\\\/\\}
  if [[ $exec == \"*\" ]]; then
    exec=${exec:1:${#exec}-2}
    exec=$(sed 's/\\\(["`$\\]\)/\1/g' <<<"$exec")
  fi
  echo "${exec//%%/%}"
}

# The installed files under PREFIX (an install prefix, or a root's usr),
# named after APP-ID, each checked as the desktop would read it.
pm_check_installed_files() {
  local prefix=$1 app_id=$2
  [ -x "$prefix/bin/pebblemoor" ] || fail "no executable '$prefix/bin/pebblemoor'"
  local font
  for font in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
    [ -r "$prefix/share/pebblemoor/fonts/$font" ] || fail "'$prefix/share/pebblemoor/fonts/$font' cannot be read"
  done

  local entry="$prefix/share/applications/$app_id.desktop"
  [ -f "$entry" ] || fail "no menu entry '$entry'"
  desktop-file-validate "$entry" || fail "desktop-file-validate refuses '$entry'"
  grep -qx "Icon=$app_id" "$entry" || fail "the menu entry's icon is not '$app_id'"

  local metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
  [ -f "$metainfo" ] || fail "no AppStream file '$metainfo'"
  appstreamcli validate --no-net "$metainfo" >/dev/null || {
    appstreamcli validate --no-net "$metainfo" >&2
    fail "appstreamcli refuses '$metainfo'"
  }
  grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream file does not launch '$app_id.desktop'"

  local size icon
  for size in 16 22 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no icon '$icon'"
    [ "$(pm_png_size "$icon")" = "${size}x${size}" ] || fail "'$icon' is $(pm_png_size "$icon"), not ${size}x${size}"
  done

  local manual="$prefix/share/man/man6/pebblemoor.6.gz" warnings
  [ -f "$manual" ] || fail "no manual '$manual'"
  warnings=$(gzip -dc "$manual" | groff -man -ww -z -Tutf8 2>&1) || fail "groff cannot read the manual: $warnings"
  [ -z "$warnings" ] || fail "the manual renders with warnings: $warnings"
  # Every option the game and its commands take is in it.
  local text help option
  text=$(gzip -dc "$manual" | groff -man -Tascii -P-cbu 2>/dev/null)
  for help in "" balance check-config balance-merge tune; do
    for option in $("$prefix/bin/pebblemoor" $help --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
      grep -qF -- "$option" <<<"$text" || fail "the manual does not describe ${help:+$help }$option"
    done
  done
}

# GAME --version names the build's version, the one the AppStream file
# releases, and a commit.
pm_check_version() {
  local game=$1 version=$2 metainfo=$3 printed
  printed=$("$game" --version) || fail "'$game --version' failed"
  [[ $printed =~ ^pebblemoor\ ${version//./\\.}\ \(commit\ ([0-9a-f]{12}(-dirty)?|unknown)\)$ ]] ||
    fail "'$game --version' printed '$printed', not version $version and a commit"
  grep -qF "<release version=\"$version\"" "$metainfo" || fail "the AppStream file does not release $version"
}

# GAME plays a level headless, started from FOLDER, with its data folder
# under an XDG_DATA_HOME in HOME that does not exist yet (it is created);
# an XDG_DATA_HOME that is a file is refused with exit code 2.
pm_play_a_level() {
  local game=$1 home=$2 folder=$3 version=$4 output code
  local xdg="$home/xdg data"
  output=$(cd "$folder" && env HOME="$home" XDG_DATA_HOME="$xdg" "$game" --headless --autoplay --levels 1 --seed 3 2>&1) ||
    fail "the installed game did not play a level: $output"
  grep -q '^level 1: index 0, ' <<<"$output" || fail "the installed game printed no level line: $output"
  [[ $(head -n 1 <<<"$output") == "[info] Pebblemoor $version (commit "* ]] ||
    fail "the log's first line does not name the version: $(head -n 1 <<<"$output")"
  [ -f "$xdg/pebblemoor/prefs.db" ] || fail "the level left no progress in '$xdg/pebblemoor'"

  touch "$home/a file"
  code=0
  output=$(env HOME="$home" XDG_DATA_HOME="$home/a file" "$game" --headless --frames 1 2>&1) || code=$?
  [ "$code" = 2 ] || fail "an XDG_DATA_HOME that is a file exited with $code, not 2: $output"
  grep -qF "'$home/a file' is a file, not a folder" <<<"$output" || fail "the refusal does not say why: $output"
}
