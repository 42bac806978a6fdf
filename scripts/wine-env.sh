# Sourced by scripts/test and scripts/demo: the project's private Wine prefix and its server.
# Expects $build (the build folder prefix, ending in "/" or a name part).

export WINEPREFIX=${build}wineprefix
export WINEDEBUG=-all
# No add-on download prompts (Mono, Gecko) in a fresh prefix; shortcuts that setups make stay
# in the prefix instead of becoming menu entries of the Unix desktop.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

# Japanese, Chinese and Korean glyphs in one font (fonts-wqy-microhei).
cjk_font_file=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
cjk_font_face='WenQuanYi Micro Hei'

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
  # This Wine does not load the fonts it ships (fonts-wine) from its data folder, so the ones
  # the wizard draws with are copied into the prefix's Fonts folder: Marlett for the caption
  # buttons (else they show as the letters "0 1 r"), Tahoma for every text (else a wider
  # substitute gives screenshots and text-fit checks no real widths), and a CJK font that
  # Tahoma falls back to for Japanese, Chinese and Korean, as Windows links its own.
  local fonts=$WINEPREFIX/drive_c/windows/Fonts font
  mkdir -p "$fonts"
  for font in /usr/share/wine/fonts/marlett.ttf /usr/share/wine/fonts/tahoma.ttf \
    /usr/share/wine/fonts/tahomabd.ttf "$cjk_font_file"; do
    [ -f "$fonts/${font##*/}" ] || cp "$font" "$fonts/"
  done
  local linked=$WINEPREFIX/.setuprt-font-links
  if [ ! -f "$linked" ]; then
    local face
    for face in Tahoma Verdana 'MS Shell Dlg' 'MS Shell Dlg 2'; do
      wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
        /t REG_MULTI_SZ /d "${cjk_font_file##*/},$cjk_font_face" /f > /dev/null 2>&1
    done
    # The faces East Asian Windows links Tahoma to, so links that Wine writes itself find a font.
    for face in 'MS UI Gothic' 'MS Gothic' 'SimSun' 'PMingLiU' 'Gulim' 'Microsoft YaHei' 'Meiryo UI'; do
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d "$cjk_font_face" /f > /dev/null 2>&1
    done
    wineserver -w
    touch "$linked"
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
