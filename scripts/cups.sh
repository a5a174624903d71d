#!/usr/bin/env bash
# Private print server in a folder: cupsd on the socket DIR/cups.sock, no network port, no browsing.
#   cups.sh prepare DIR             writes the server's files (the tests start cupsd on them themselves)
#   cups.sh start DIR               prepares and starts the server, waits until it answers
#   cups.sh queue DIR NAME OUTDIR   a queue that keeps job N's document as OUTDIR/N.pdf and its name as OUTDIR/N.title
#   cups.sh demo DIR OUTDIR         the demo workstation's devices that are queues (db/demo/main/system.sql:
#                                   its label printer), each keeping its jobs in OUTDIR as "queue" does
#   cups.sh stop DIR                stops the folder's server and returns once it ended
# A client reaches it with CUPS_SERVER=DIR/cups.sock. Prints nothing on success.
# One server per folder: the server holds a lock on the folder itself (flock, descriptor 8) for as
# long as it runs, which no edit or removal of a file lifts. A folder whose lock is free has no
# server, whatever its socket and pid file say (a server killed outright leaves both behind).
set -eu
cmd=$1; dir=$(realpath -m "$2")
sock="$dir/cups.sock"

prepare() {
  mkdir -p "$dir"/{conf/ppd,spool/tmp,cache,state,log,bin/backend}
  # Its owner's only: whoever reaches the socket may add queues.
  chmod 700 "$dir"
  ln -sfn /usr/lib/cups/daemon "$dir/bin/daemon"
  cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerBin $dir/bin
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
EOF
  cat >"$dir/cupsd.conf" <<EOF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
DefaultPolicy default
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
  # The back end "capture:OUTDIR". Mode 0700: the server runs it as its own account (root runs
  # it as root), so it writes into a folder of the server's owner.
  cat >"$dir/bin/backend/capture" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct capture "Unknown" "Capture"'; exit 0; }
out=${DEVICE_URI#capture:}
if [ -n "$6" ]; then cat "$6" > "$out/$1.part"; else cat > "$out/$1.part"; fi
printf '%s' "$3" > "$out/$1.title"
mv "$out/$1.part" "$out/$1.pdf"
EOF
  chmod 700 "$dir/bin/backend/capture"
  chmod 644 "$dir/cups-files.conf" "$dir/cupsd.conf"
}

# The folder's server as start launched it, by its pid file: the process, while it names the
# folder's configuration.
server() {
  local pid
  pid=$(cat "$dir/cupsd.pid" 2>/dev/null) || return 0
  grep -qzxF -- "$dir/cupsd.conf" "/proc/$pid/cmdline" 2>/dev/null && echo "$pid"
  return 0
}
# The server answers on its socket. lpstat -r exits 0 on a socket nobody serves too, saying
# "scheduler is not running": its words are read, not its status.
answers() { [ -S "$sock" ] && [ "$(CUPS_SERVER=$sock lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
# True once the folder's lock is this script's (descriptor 8): no server runs there.
unserved() { exec 8<"$dir"; flock -n 8; }

case $cmd in
  prepare) prepare ;;
  start)
    mkdir -p "$dir"
    if unserved; then
      # Nothing serves the folder: what an earlier server left is stale. One an earlier version
      # launched holds no lock, and is ended first: its end would remove the new one's socket.
      for _ in $(seq 100); do
        old=$(server)
        [ -z "$old" ] && break
        kill "$old" 2>/dev/null || true
        sleep 0.05
      done
      rm -f "$sock" "$dir/cupsd.pid"
      prepare
      # In a session of its own, holding the folder's lock: a signal to the process group of
      # whoever started it does not end it under another client that shares it.
      setsid cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >>"$dir/log/cupsd.out" 2>&1 </dev/null &
      echo $! >"$dir/cupsd.pid.part" && mv "$dir/cupsd.pid.part" "$dir/cupsd.pid"
      exec 8<&-
    fi
    # Ours, or one another start launched: it answers, or its lock is let go as it ends.
    for _ in $(seq 300); do
      answers && exit 0
      (unserved) && { echo "cupsd ended: see $dir/log" >&2; exit 1; }
      sleep 0.05
    done
    echo "cupsd did not answer on $sock" >&2; exit 1 ;;
  queue|demo)
    if [ "$cmd" = demo ]; then name=ZEBRA_ETIQUETA; out=$(realpath -m "$3"); else name=$3; out=$(realpath -m "$4"); fi
    mkdir -p "$out"
    # lpadmin warns that raw queues are deprecated: its words are shown only when it fails.
    said=$(CUPS_SERVER=$sock lpadmin -p "$name" -E -v "capture:$out" -m raw 2>&1) || { echo "$said" >&2; exit 1; } ;;
  stop)
    [ -d "$dir" ] || exit 0
    for _ in $(seq 200); do
      unserved && { rm -f "$sock" "$dir/cupsd.pid"; exit 0; }
      pid=$(server)
      if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
      sleep 0.05
    done
    echo "The print server in $dir${pid:+ (process $pid)} has not ended 10 seconds after it was asked to stop; see $dir/log." >&2
    exit 1 ;;
  *) echo "usage: cups.sh prepare|start|queue|stop DIR ..." >&2; exit 2 ;;
esac
