# Sourced by scripts/test and scripts/demo: the project's private Wine prefix and its server.
# Expects $build (the build folder prefix, ending in "/" or a name part).

export WINEPREFIX=${build}wineprefix
export WINEDEBUG=-all
# No add-on download prompts (Mono, Gecko) in a fresh prefix.
export WINEDLLOVERRIDES=mscoree,mshtml=

# Made once and reused; a prefix that is present is taken as it is.
ensure_wine_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the Wine prefix $WINEPREFIX"
    wineboot -i > "${build}wineboot.log" 2>&1
    wineserver -w
  fi
}

# A persistent server keeps every wine start quick; stop_wine_server ends it.
start_wine_server() { wineserver -p; }
stop_wine_server() { wineserver -k > /dev/null 2>&1 || true; }
