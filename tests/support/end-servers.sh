#!/usr/bin/env bash
# Ends the servers a test started in folders of its own, and only those: a process is a folder's
# when its command line names a path inside it (mariadbd's --defaults-file, cupsd's -c).
#   end-servers.sh DIR...      ends every process of the folders now (resumed first, should a test
#                              have stopped it) and says which it had to end
#   end-servers.sh --watch     the watch of one test's process: reads "watch DIR" and "done DIR" lines
#                              until its input ends, which is when that process ends, however it
#                              ends; then ends the processes of the folders still watched and
#                              removes the folders
# A process that has not ended 30 seconds after it was asked to is killed.
set -u
# The test's output may be gone by the time there is something to say.
trap '' PIPE HUP INT TERM

# The processes whose command line names a path inside the folder, this script's own left out.
processes_of() {
  local dir=$1 p args
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = $$ ] || [ "${p#/proc/}" = "$BASHPID" ] && continue
    { mapfile -d '' -t args <"$p/cmdline"; } 2>/dev/null || continue
    case " ${args[*]}" in *" $dir/"* | *"=$dir/"*) echo "${p#/proc/}" ;; esac
  done
}

end_folders() {
  local dir pid left=() ended=()
  for dir in "$@"; do
    for pid in $(processes_of "$dir"); do
      ended+=("$pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | cut -c1-160)")
      kill -CONT "$pid" 2>/dev/null
      kill -TERM "$pid" 2>/dev/null
      left+=("$pid")
    done
  done
  [ ${#left[@]} -eq 0 ] && return 0
  for _ in $(seq 300); do
    local alive=()
    for pid in "${left[@]}"; do
      # A process that has ended but is not yet reaped runs no more.
      [ -e "/proc/$pid" ] && ! grep -q '^State:[[:space:]]*[ZX]' "/proc/$pid/status" 2>/dev/null && alive+=("$pid")
    done
    [ ${#alive[@]} -eq 0 ] && break
    left=("${alive[@]}")
    sleep 0.1
  done
  for pid in "${left[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  local e
  for e in "${ended[@]}"; do echo "ended a server left running: $e" >&2; done
}

if [ "${1:-}" = --watch ]; then
  declare -A watched=()
  while read -r verb dir; do
    case $verb in
      watch) watched[$dir]=1 ;;
      done) unset "watched[$dir]" ;;
    esac
  done
  [ ${#watched[@]} -eq 0 ] && exit 0
  end_folders "${!watched[@]}"
  for dir in "${!watched[@]}"; do rm -rf -- "$dir"; done
  exit 0
fi
end_folders "$@"
