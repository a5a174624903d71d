#!/usr/bin/env bash
# Private MariaDB server in a folder, on a Unix socket, no network port, reached by its owner only
# (a test's server of a site's kind also listens on TESRON_DB_ADDRESS, see launch).
#   mariadb.sh start DIR   creates the data folder on first use (brings an older one up to date) and starts the server
#   mariadb.sh stop DIR    stops the folder's server (one still being launched too, and the one a start
#                          under way launches, waited for) and returns once it ended
# One start at a time and one server per folder: a start waits for another one's end, and uses the
# folder's server when it finds one running, or being launched by a start stopped part-way (see
# hold_start and hold_data).
# Prints nothing on success but such a wait. The socket is DIR/mysqld.sock. DIR, the data folder and the socket's folder
# are the owner's only (mode 0700). The server's administrators are root and the owner's own account,
# both signed in by socket identity (the operating-system user), never by password; tesron-setup
# creates the client's user.
set -eu
shopt -s inherit_errexit
cmd=$1; dir=$(realpath -m "$2")
sock="$dir/mysqld.sock"
owner=$(id -un)

# mariadb-admin ping answers 0 whenever a server answers, even one that refuses the user. A server
# still starting takes the connection and answers once it is up: the wait has a limit, so one that
# never comes up is not waited for forever.
alive() { [ -S "$sock" ] && mariadb-admin --no-defaults --connect-timeout=5 --socket="$sock" -u"$owner" ping >/dev/null 2>&1; }
# The owner's account; a data folder made before socket sign-in still has root without a password.
admin_user() {
  local u
  for u in "$owner" root; do
    if mariadb --no-defaults --connect-timeout=30 --socket="$sock" -u"$u" -e "SELECT 1" >/dev/null 2>&1; then echo "$u"; return 0; fi
  done
  return 1
}
admin() { mariadb --no-defaults --socket="$sock" -u"$1" -N -B -e "$2"; }

# root and the owner by socket identity only; no other root account, no anonymous one.
# Prints "changed" when something had to change.
secure_accounts() {
  local u=$1 q
  q="SELECT CONCAT(QUOTE(User), '@', QUOTE(Host)) FROM mysql.global_priv
     WHERE User = '' OR (User = 'root' AND Host <> 'localhost')"
  local stray; stray=$(admin "$u" "$q")
  local ok; ok=$(admin "$u" "SELECT COUNT(*) FROM mysql.global_priv
     WHERE User IN ('root', '$owner') AND Host = 'localhost'
       AND JSON_VALUE(Priv, '$.plugin') = 'unix_socket'
       AND COALESCE(JSON_LENGTH(JSON_EXTRACT(Priv, '$.auth_or')), 0) <= 1")
  local want=2; [ "$owner" = root ] && want=1
  [ -z "$stray" ] && [ "$ok" = "$want" ] && return 0
  local sql="ALTER USER 'root'@'localhost' IDENTIFIED VIA unix_socket;"
  if [ "$owner" != root ]; then
    sql+="CREATE USER IF NOT EXISTS '$owner'@'localhost' IDENTIFIED VIA unix_socket;"
    sql+="ALTER USER '$owner'@'localhost' IDENTIFIED VIA unix_socket;"
    sql+="GRANT ALL PRIVILEGES ON *.* TO '$owner'@'localhost' WITH GRANT OPTION;"
  fi
  local a
  while read -r a; do [ -n "$a" ] && sql+="DROP USER $a;"; done <<<"$stray"
  admin "$u" "$sql"
  echo changed
}

# The data folder is made under a name of its own and takes its name only once its making
# finished: a making cut off (a closed terminal, a kill) leaves a folder that never served and
# holds nothing, which the next start removes and makes again. An installer such a stop left
# running may still write into its own folder: each making has a new one.
make_data() {
  local making
  making=$(mktemp -d "$dir/data.making.XXXXXX")
  mariadb-install-db --no-defaults --datadir="$making" --tmpdir="$dir/tmp" --auth-root-authentication-method=socket \
    --auth-root-socket-user="$owner" --skip-test-db --user="$owner" --lower-case-table-names=1 >"$dir/install.log" 2>&1 9<&- 7<&- ||
    { echo "MariaDB could not make its data folder; see $dir/install.log" >&2; exit 1; }
  mv -T "$making" "$dir/data"
  fresh=1
}

# The processes one of whose arguments is exactly $1.
naming() {
  local p a
  for p in /proc/[0-9]*; do
    [ "$p" = "/proc/$$" ] && continue
    # A process may end between the listing and the reading: its file is gone, and nothing is said.
    { while IFS= read -r -d '' a; do
        [ "$a" = "$1" ] && { echo "${p#/proc/}"; break; }
      done <"$p/cmdline"; } 2>/dev/null || true
  done
  return 0
}
# The processes that name a folder as their data folder: the installer of a making cut off, and
# the server it started, which outlives a hang-up and goes on writing there.
writers_of() { naming "--datadir=$1"; }
# The folder's servers, as launch starts them: answering, being launched or ending.
servers() { naming "--defaults-file=$dir/my.cnf"; }

# One start at a time, and one server per data folder, each held by a lock on a folder, which no
# edit or removal of a file lifts. A start holds DIR (descriptor 9) for its whole run, and waits for
# another start to end before it looks at anything. The server holds its data folder (descriptor 7)
# for as long as it runs: the start takes that lock before it launches the server, which inherits
# it, so a start stopped at any moment (a hang-up, a kill) leaves it with the server it launched.
# A stop holds it too, so that it stops what a start under way launches, and no start begins
# while it stops.
hold_start() {
  exec 9<"$dir"
  flock -n 9 && return 0
  if [ "$1" = stop ]; then echo "A start of the private server in $dir is under way; waiting for it, to stop the server it launches."
  else echo "Another start of the private server in $dir is under way; waiting for it."; fi
  flock -w 300 9 && return 0
  echo "Another start of the private server in $dir has not ended in 5 minutes; end it, or see $dir/mysqld.err." >&2
  exit 1
}
# True once the data folder's lock is this start's: no server runs there. False when the folder's
# server answers, launched by an earlier start, and is used as it is; one that does not answer yet
# (its start was stopped while it was launched) or ends is waited for.
hold_data() {
  exec 7<"$dir/data"
  flock -n 7 && return 0
  local told= until=$((SECONDS + 180))
  while [ "$SECONDS" -lt "$until" ]; do
    alive && return 1
    flock -n 7 && return 0
    if [ -z "$told" ]; then echo "The private server in $dir does not answer yet, or is ending; waiting for it."; told=1; fi
    sleep 0.1
  done
  local who; who=$(servers | paste -sd ' ')
  echo "The private server in $dir${who:+ (process $who)} has neither answered nor ended in 3 minutes; end it, or see $dir/mysqld.err." >&2
  exit 1
}

# Removes a folder a making cut off left: its writers are ended first, else the removal races
# with them and leaves the folder behind.
remove_making() {
  local f=$1 pids i
  for i in $(seq 1 50); do
    pids=$(writers_of "$f")
    [ -z "$pids" ] && break
    # shellcheck disable=SC2086
    if [ "$i" -lt 30 ]; then kill -TERM $pids 2>/dev/null || true; else kill -KILL $pids 2>/dev/null || true; fi
    sleep 0.1
  done
  rm -rf "$f" 2>/dev/null || true
  [ -e "$f" ] && echo "The private server's unfinished data folder $f could not be removed; remove it by hand." >&2
  return 0
}

# Whether a data folder holds only the databases the server makes for itself.
only_servers_own() {
  local d
  for d in "$1"/*/; do
    [ -d "$d" ] || continue
    case $(basename "$d") in mysql|performance_schema|sys|test) ;; *) return 1;; esac
  done
  return 0
}

# Starts the server on the data folder unless one answers, and waits until it answers or ends.
pid=
launch() {
  chmod 700 "$dir/data"
  alive && return 0
  # TESRON_DB_ADDRESS: the server listens there too (port TESRON_DB_PORT, else 3306), as a site's
  # server does for its workstations, knowing them by their address only; with a certificate
  # (TESRON_DB_SSL_CERT, TESRON_DB_SSL_KEY) it offers encryption, and TESRON_DB_REQUIRE_SECURE=1
  # requires it.
  local network=skip-networking
  if [ -n "${TESRON_DB_ADDRESS:-}" ]; then
    network="bind-address=$TESRON_DB_ADDRESS
port=${TESRON_DB_PORT:-3306}
skip-name-resolve"
    if [ -n "${TESRON_DB_SSL_CERT:-}" ]; then
      network+="
ssl_cert=$TESRON_DB_SSL_CERT
ssl_key=$TESRON_DB_SSL_KEY"
    fi
    if [ "${TESRON_DB_REQUIRE_SECURE:-0}" = 1 ]; then
      network+="
require_secure_transport=ON"
    fi
  fi
  # TESRON_DB_GALERA_PORT: a Galera cluster of this one node, its group on that loopback port.
  local galera=
  if [ -n "${TESRON_DB_GALERA_PORT:-}" ]; then
    galera="wsrep_on=ON
wsrep_provider=/usr/lib/galera/libgalera_smm.so
wsrep_cluster_address=gcomm://
wsrep_node_name=node-$TESRON_DB_GALERA_PORT
wsrep_provider_options=\"base_port=$TESRON_DB_GALERA_PORT;gmcast.listen_addr=tcp://127.0.0.1:$TESRON_DB_GALERA_PORT;gcache.size=16M\"
binlog_format=ROW
innodb_autoinc_lock_mode=2"
  fi
  cat >"$dir/my.cnf" <<CNF
[mysqld]
datadir=$dir/data
socket=$sock
pid-file=$dir/mysqld.pid
log-error=$dir/mysqld.err
tmpdir=$dir/tmp
$network
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_unicode_ci
default-storage-engine=InnoDB
innodb_buffer_pool_size=${TESRON_DB_BUFFER_POOL:-256M}
innodb_log_file_size=64M
innodb_flush_log_at_trx_commit=${TESRON_DB_FLUSH:-1}
innodb_doublewrite=${TESRON_DB_DOUBLEWRITE:-1}
innodb_file_per_table=${TESRON_DB_FILE_PER_TABLE:-1}
innodb_stats_persistent=${TESRON_DB_STATS_PERSISTENT:-1}
userstat=${TESRON_DB_USERSTAT:-0}
table_definition_cache=${TESRON_DB_TABLE_DEFINITIONS:-${TESRON_DB_TABLE_CACHE:-400}}
table_open_cache=${TESRON_DB_TABLE_CACHE:-2000}
auto_increment_increment=${TESRON_DB_AUTOINC_STEP:-1}
auto_increment_offset=${TESRON_DB_AUTOINC_OFFSET:-1}
max_connections=500
skip-log-bin
$galera
CNF
  # In a session of its own: when the caller's process group is left without a parent (a job
  # whose shell ended), the kernel wakes every stopped process in it, and a server a test had
  # stopped would answer again. It keeps the data folder's lock (descriptor 7), not the start's.
  setsid mariadbd --defaults-file="$dir/my.cnf" --user="$owner" >/dev/null 2>&1 9<&- &
  pid=$!
  # A loaded machine may take a while to bring it up; one that ended has failed.
  local until=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$until" ]; do
    alive && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
}

case "$cmd" in
start)
  mkdir -p "$dir"
  chmod 700 "$dir"
  hold_start start
  # A starting server (the installer's too) empties its temporary folder: each keeps its own.
  mkdir -p "$dir/tmp"
  chmod 700 "$dir/tmp"
  unfinished=
  for f in "$dir"/data.making.*; do
    [ -e "$f" ] || continue
    unfinished=1
    remove_making "$f"
  done
  fresh=0
  if [ ! -d "$dir/data" ]; then
    [ -n "$unfinished" ] && echo "The private server's data folder in $dir was cut off while it was made; making it again."
    make_data
  fi
  if hold_data; then
    launch
    # A folder an earlier version began to make and was stopped in holds the server's own
    # databases only, and does not start: it is set aside, never removed, and made again.
    if ! alive && [ "$fresh" = 0 ] && ! kill -0 "$pid" 2>/dev/null && only_servers_own "$dir/data"; then
      aside="$dir/data.unfinished.$(date +%Y%m%d-%H%M%S)"
      mv -T "$dir/data" "$aside"
      echo "The private server's data folder in $dir did not start and holds no database of the program's: its making was cut off. It was set aside as $aside and is made again."
      make_data
      hold_data
      launch
    fi
  fi
  alive || { echo "MariaDB did not start; see $dir/mysqld.err" >&2; exit 1; }
  u=$(admin_user) || { echo "MariaDB in $dir does not let $owner in by socket identity" >&2; exit 1; }
  if [ "$(secure_accounts "$u")" = changed ] && [ "$fresh" = 0 ]; then
    who=root; [ "$owner" = root ] || who="root and $owner"
    echo "Private server in $dir brought up to date: $who sign in by socket identity only, its folders are $owner's only."
  fi
  ;;
stop)
  # The shutdown returns once the server ended. A server being launched (by a start stopped
  # part-way) is let come up and then shut down: told to stop before it is up, MariaDB may hang in
  # its start and never end. The stop returns once the folder's servers ended, so the next start
  # finds the folder free. A making a start cut off left has its installer's server ended too.
  [ -d "$dir" ] || exit 0
  hold_start stop
  for f in "$dir"/data.making.*; do
    if [ -e "$f" ]; then remove_making "$f"; fi
  done
  until=$((SECONDS + 120))
  while :; do
    if alive; then
      u=$(admin_user) && mariadb-admin --no-defaults --socket="$sock" -u"$u" shutdown >/dev/null 2>&1 || true
    fi
    left=$(servers)
    [ -z "$left" ] && exit 0
    [ "$SECONDS" -lt "$until" ] || break
    sleep 0.1
  done
  echo "The private server in $dir (process $(paste -sd ' ' <<<"$left")) has not ended 2 minutes after it was asked to stop; see $dir/mysqld.err." >&2
  exit 1
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2;;
esac
