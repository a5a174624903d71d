#!/usr/bin/env bash
# Private print server in a folder: cupsd on the socket DIR/cups.sock, no network port, no browsing.
#   cups.sh prepare DIR             writes the server's files (the tests start cupsd on them themselves)
#   cups.sh start DIR               prepares and starts the server, waits until it answers
#   cups.sh queue DIR NAME OUTDIR   a queue that keeps job N's document as OUTDIR/N.pdf and its name as OUTDIR/N.title
#   cups.sh demo DIR OUTDIR         the demo workstation's devices that are queues (db/demo/main/system.sql:
#                                   its label printer), each keeping its jobs in OUTDIR as "queue" does
#   cups.sh stop DIR
# A client reaches it with CUPS_SERVER=DIR/cups.sock. Prints nothing on success.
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

alive() { [ -S "$sock" ] && CUPS_SERVER=$sock lpstat -r >/dev/null 2>&1; }

case $cmd in
  prepare) prepare ;;
  start)
    alive && exit 0
    prepare
    rm -f "$sock"
    cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >>"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    for _ in $(seq 300); do
      alive && exit 0
      kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || { echo "cupsd ended: see $dir/log" >&2; exit 1; }
      sleep 0.05
    done
    echo "cupsd did not answer on $sock" >&2; exit 1 ;;
  queue|demo)
    if [ "$cmd" = demo ]; then name=ZEBRA_ETIQUETA; out=$(realpath -m "$3"); else name=$3; out=$(realpath -m "$4"); fi
    mkdir -p "$out"
    # lpadmin warns that raw queues are deprecated: its words are shown only when it fails.
    said=$(CUPS_SERVER=$sock lpadmin -p "$name" -E -v "capture:$out" -m raw 2>&1) || { echo "$said" >&2; exit 1; } ;;
  stop)
    if [ -f "$dir/cupsd.pid" ]; then
      pid=$(cat "$dir/cupsd.pid")
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
      rm -f "$dir/cupsd.pid"
    fi ;;
  *) echo "usage: cups.sh prepare|start|queue|stop DIR ..." >&2; exit 2 ;;
esac
