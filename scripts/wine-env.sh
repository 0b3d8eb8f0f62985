# shellcheck shell=bash
# Wine environment for run.sh and test.sh (wine-exec.sh relies on what it
# exports).  Source it:
#
#   source scripts/wine-env.sh
#   wine_env_start --headless     # display, prefix, server, settings; stops on exit
#   wine some.exe
#
# or call the steps yourself, in this order:
#   wine_env_display [--headless]  use $DISPLAY if it answers (never with --headless),
#                                  else start a private Xvfb (1280x1024x24)
#   wine_env_sound                 private PulseAudio with a null sink "e2e"
#                                  (exports PULSE_SERVER, E2E_PULSE_SINK); optional
#   wine_env_prefix                create build/wine/prefix once (locked, stamped)
#   wine_env_server                start the persistent wineserver and register as a user
#   wine_env_settings              Managed=N, default DPI
#   wine_env_stop                  undo all of the above that this shell started;
#                                  idempotent; the server stops with its last user
#
#   wine_env_use_copy DIR          after wine_env_prefix, before wine_env_server:
#                                  point WINEPREFIX at a fresh copy of the ready
#                                  prefix (about 1.5 s) for a test that must not
#                                  leave traces in the shared one
#
# Nothing here is started on sourcing; only variables are exported.

WINE_ENV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE_ENV_DIR=$WINE_ENV_ROOT/build/wine
# Bump when the prefix recipe below changes so existing prefixes are rebuilt.
WINE_ENV_RECIPE=1

# HOME moves into the build tree so Wine never touches the real one; keep
# access to the user's X display and sound server, which find their
# credentials through HOME.
if [[ -z ${WINE_ENV_SOURCED:-} ]]; then
  if [[ -z ${XAUTHORITY:-} && -n ${HOME:-} && -f $HOME/.Xauthority ]]; then
    export XAUTHORITY=$HOME/.Xauthority
  fi
  if [[ -z ${PULSE_COOKIE:-} && -n ${HOME:-} && -f $HOME/.config/pulse/cookie ]]; then
    export PULSE_COOKIE=$HOME/.config/pulse/cookie
  fi
fi
export WINE_ENV_SOURCED=1

export WINEPREFIX=$WINE_ENV_DIR/prefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$WINE_ENV_DIR/home

WINE_ENV_LOGS=$WINE_ENV_DIR/logs
WINE_ENV_XVFB_PID=
WINE_ENV_PULSE_PID=
WINE_ENV_PULSE_DIR=
WINE_ENV_REGISTERED=

_wine_env_log() { echo "wine-env: $*" >&2; }

# The lock and the list of server users sit beside the prefix, so a caller
# may point WINEPREFIX elsewhere (e.g. a copy) after sourcing this file.
_wine_env_lock() { echo "$WINEPREFIX.lock"; }
_wine_env_users() { echo "$WINEPREFIX.users"; }

_wine_env_dirs() {
  mkdir -p "$WINE_ENV_DIR" "$HOME" "$WINE_ENV_LOGS" "$(dirname "$WINEPREFIX")" "$(_wine_env_users)"
}

wine_env_display() {
  local headless=''
  [[ ${1:-} == --headless ]] && headless=1
  if [[ -z $headless && -n ${DISPLAY:-} ]] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    return 0
  fi
  [[ -n $WINE_ENV_XVFB_PID ]] && return 0
  _wine_env_dirs
  # -displayfd lets Xvfb pick a free display number itself, so parallel
  # users never race for one.  Its own session keeps a Ctrl-C in the
  # terminal from killing it before the programs using it.
  local numfile=$WINE_ENV_LOGS/xvfb-$$.display
  : >"$numfile"
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numfile" \
    >"$WINE_ENV_LOGS/xvfb-$$.log" 2>&1 &
  WINE_ENV_XVFB_PID=$!
  local i
  for ((i = 0; i < 200; i++)); do
    [[ -s $numfile && $(<"$numfile") == *[0-9]* ]] && break
    kill -0 "$WINE_ENV_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  local num
  num=$(tr -dc 0-9 <"$numfile")
  rm -f "$numfile"
  if [[ -z $num ]]; then
    _wine_env_log "Xvfb did not start; see $WINE_ENV_LOGS/xvfb-$$.log"
    kill "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    WINE_ENV_XVFB_PID=
    return 1
  fi
  export DISPLAY=:$num
}

wine_env_sound() {
  [[ -n $WINE_ENV_PULSE_PID ]] && return 0
  _wine_env_dirs
  # Unix socket paths are short (108 bytes): keep it out of the repo path.
  WINE_ENV_PULSE_DIR=$(mktemp -d /tmp/rufkin-pulse.XXXXXX)
  HOME=$WINE_ENV_PULSE_DIR XDG_RUNTIME_DIR=$WINE_ENV_PULSE_DIR \
    setsid pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --disable-shm=yes \
    -L "module-native-protocol-unix socket=$WINE_ENV_PULSE_DIR/pulse.sock auth-anonymous=1" \
    -L "module-null-sink sink_name=e2e rate=48000 channels=2" -L module-always-sink \
    >"$WINE_ENV_LOGS/pulse-$$.log" 2>&1 &
  WINE_ENV_PULSE_PID=$!
  local i
  for ((i = 0; i < 200; i++)); do
    if [[ -S $WINE_ENV_PULSE_DIR/pulse.sock ]] &&
       PULSE_SERVER=unix:$WINE_ENV_PULSE_DIR/pulse.sock pactl info >/dev/null 2>&1; then
      export PULSE_SERVER=unix:$WINE_ENV_PULSE_DIR/pulse.sock
      export E2E_PULSE_SINK=e2e
      return 0
    fi
    kill -0 "$WINE_ENV_PULSE_PID" 2>/dev/null || break
    sleep 0.05
  done
  _wine_env_log "PulseAudio did not start; see $WINE_ENV_LOGS/pulse-$$.log"
  kill "$WINE_ENV_PULSE_PID" 2>/dev/null || true
  WINE_ENV_PULSE_PID=
  rm -rf "$WINE_ENV_PULSE_DIR"
  return 1
}

_wine_env_stamp_text() { echo "recipe $WINE_ENV_RECIPE; $(wine --version 2>/dev/null)"; }

wine_env_prefix() {
  _wine_env_dirs
  local want
  want=$(_wine_env_stamp_text)
  # The lock keeps two users from building the prefix at once; fd 9 is closed
  # for Wine's processes, which may outlive this function.
  (
    flock 9
    [[ -f $WINEPREFIX/.rufkin-stamp && $(<"$WINEPREFIX/.rufkin-stamp") == "$want" ]] && exit 0
    _wine_env_log "creating the Wine prefix $WINEPREFIX (once)"
    wineserver -k 9>&- >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
    local t0=$SECONDS
    if ! wineboot -i 9>&- >"$WINE_ENV_LOGS/wineboot.log" 2>&1; then
      _wine_env_log "wineboot -i failed; see $WINE_ENV_LOGS/wineboot.log"
      exit 1
    fi
    # Let the server write the registry and quit before the prefix is used.
    wineserver -k 9>&- >/dev/null 2>&1 || true
    wineserver -w 9>&- >/dev/null 2>&1 || true
    # wineboot links Desktop, Documents, ... to $HOME; programs under test
    # must write inside the prefix instead.
    local link
    find "$WINEPREFIX/drive_c/users" -maxdepth 6 -type l -print0 |
      while IFS= read -r -d '' link; do rm "$link"; mkdir -p "$link"; done
    echo "$want" >"$WINEPREFIX/.rufkin-stamp"
    _wine_env_log "prefix ready in $((SECONDS - t0)) s"
  ) 9>"$(_wine_env_lock)"
}

wine_env_use_copy() {
  local dest=${1:?wine_env_use_copy DIR}
  [[ -f $WINEPREFIX/.rufkin-stamp ]] || { _wine_env_log "no prefix to copy: call wine_env_prefix first"; return 1; }
  [[ -z $WINE_ENV_REGISTERED ]] || { _wine_env_log "wine_env_use_copy must come before wine_env_server"; return 1; }
  local src=$WINEPREFIX
  (
    flock 9
    export WINEPREFIX=$dest
    wineserver -k 9>&- >/dev/null 2>&1 || true
    rm -rf "$dest"
    mkdir -p "$(dirname "$dest")"
    cp -a "$src" "$dest"
  ) 9>"$(_wine_env_lock)" || return 1
  export WINEPREFIX=$dest
}

# Users of the shared server are pid files; the last one out stops it.
_wine_env_prune_users() {
  local f
  for f in "$(_wine_env_users)"/*; do
    [[ -e $f ]] || continue
    kill -0 "${f##*/}" 2>/dev/null || rm -f "$f"
  done
}

wine_env_server() {
  [[ -f $WINEPREFIX/.rufkin-stamp ]] || { _wine_env_log "no prefix: call wine_env_prefix first"; return 1; }
  _wine_env_dirs
  (
    flock 9
    _wine_env_prune_users
    : >"$(_wine_env_users)/$$"
    # Already running for another user: this one just exits.
    wineserver -p 9>&- >/dev/null 2>&1 || true
  ) 9>"$(_wine_env_lock)" || return 1
  WINE_ENV_REGISTERED=$WINEPREFIX
}

wine_env_settings() {
  # Without a window manager, hiding or closing a window waits 2 s for one
  # unless Wine manages windows itself.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
    { _wine_env_log "could not set Managed=N"; return 1; }
  # Start every session at the default 96 DPI even if a test that changes
  # it died before restoring it.
  wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1 || true
}

wine_env_stop() {
  if [[ -n $WINE_ENV_REGISTERED ]]; then
    # The prefix this shell registered with, even if WINEPREFIX moved since.
    (
      export WINEPREFIX=$WINE_ENV_REGISTERED
      flock 9
      rm -f "$(_wine_env_users)/$$"
      _wine_env_prune_users
      if ! compgen -G "$(_wine_env_users)/*" >/dev/null; then
        wineserver -k 9>&- >/dev/null 2>&1 || true
      fi
    ) 9>"$WINE_ENV_REGISTERED.lock"
    WINE_ENV_REGISTERED=
  fi
  if [[ -n $WINE_ENV_PULSE_PID ]]; then
    kill "$WINE_ENV_PULSE_PID" 2>/dev/null || true
    wait "$WINE_ENV_PULSE_PID" 2>/dev/null || true
    rm -rf "$WINE_ENV_PULSE_DIR"
    WINE_ENV_PULSE_PID=
    unset PULSE_SERVER E2E_PULSE_SINK
  fi
  if [[ -n $WINE_ENV_XVFB_PID ]]; then
    kill "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    wait "$WINE_ENV_XVFB_PID" 2>/dev/null || true
    WINE_ENV_XVFB_PID=
  fi
  unset WINE_ENV_READY
  return 0
}

# Everything a Wine program under test needs.  Options: --headless (always a
# private Xvfb), --sound (private PulseAudio null sink).  Installs an EXIT
# trap calling wine_env_stop unless the caller already has one (then call
# wine_env_stop from it).
wine_env_start() {
  local headless='' sound=''
  while (($#)); do
    case $1 in
      --headless) headless=--headless ;;
      --sound) sound=1 ;;
      *) _wine_env_log "wine_env_start: unknown option $1"; return 1 ;;
    esac
    shift
  done
  if [[ -z $(trap -p EXIT) ]]; then
    trap wine_env_stop EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
  fi
  wine_env_display $headless || return 1
  if [[ -n $sound ]]; then wine_env_sound || return 1; fi
  wine_env_prefix || return 1
  wine_env_server || return 1
  wine_env_settings || return 1
  export WINE_ENV_READY=1
}
