# Sourced by scripts/test and scripts/demo: the project's private Wine prefix and its server.
# Expects $build (the build folder prefix, ending in "/" or a name part).

export WINEPREFIX=${build}wineprefix
export WINEDEBUG=-all
# No add-on download prompts (Mono, Gecko) in a fresh prefix; shortcuts that setups make stay
# in the prefix instead of becoming menu entries of the Unix desktop.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

# Made once and reused. Windows live on a Wine virtual desktop: without a window manager in
# the virtual display, every window that hides makes Wine wait two seconds for one.
ensure_wine_prefix() {
  local configured=$WINEPREFIX/.setuprt-desktop
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the Wine prefix $WINEPREFIX"
    wineboot -i > "${build}wineboot.log" 2>&1
    wineserver -w
  fi
  if [ ! -f "$configured" ]; then
    stop_wine_server
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f > /dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f > /dev/null 2>&1
    wineserver -w
    touch "$configured"
  fi
  # Wine links the user's Desktop, Documents and the like (Templates too, deeper down) to the
  # Unix home folder; shortcuts and files that setups under test put there would land in the
  # home of whoever runs them. Links that tests make inside the prefix stay.
  local link
  find "$WINEPREFIX/drive_c/users" -mindepth 2 -type l -lname '/*' ! -lname "$WINEPREFIX/*" -print0 2>/dev/null |
    while IFS= read -r -d '' link; do rm -f "$link" && mkdir -p "$link"; done
  # Caption buttons are glyphs of the Marlett symbol font. This Wine does not load the fonts
  # it ships (fonts-wine) from its data folder, so without a copy in the prefix's Fonts folder
  # the buttons show as the letters "0 1 r".
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  if [ ! -f "$fonts/marlett.ttf" ]; then
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
  fi
}

# A persistent server keeps every wine start quick. A server already running for the prefix
# is ended first: its desktop may belong to a display that is gone.
start_wine_server() {
  stop_wine_server
  wineserver -p
}
stop_wine_server() {
  wineserver -k > /dev/null 2>&1 || true
  wineserver -w > /dev/null 2>&1 || true
}
