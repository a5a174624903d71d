#!/usr/bin/env bash
# Private MariaDB server in a folder, on a Unix socket, no network port.
#   mariadb.sh start DIR   creates the data folder on first use and starts the server
#   mariadb.sh stop DIR
# Prints nothing on success; the socket is DIR/mysqld.sock, user tesron / tesron.
set -eu
cmd=$1; dir=$(realpath -m "$2")
sock="$dir/mysqld.sock"
case "$cmd" in
start)
  mkdir -p "$dir"
  if [ -S "$sock" ] && mariadb-admin --no-defaults --socket="$sock" -utesron -ptesron ping >/dev/null 2>&1; then
    exit 0   # already running
  fi
  if [ ! -d "$dir/data/mysql" ]; then
    mariadb-install-db --no-defaults --datadir="$dir/data" --auth-root-authentication-method=normal \
      --skip-test-db --user="$(id -un)" --lower-case-table-names=1 >"$dir/install.log" 2>&1
    fresh=1
  else
    fresh=0
  fi
  # A starting server empties its temporary folder: each server keeps its own.
  mkdir -p "$dir/tmp"
  cat >"$dir/my.cnf" <<CNF
[mysqld]
datadir=$dir/data
socket=$sock
pid-file=$dir/mysqld.pid
log-error=$dir/mysqld.err
tmpdir=$dir/tmp
skip-networking
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_unicode_ci
default-storage-engine=InnoDB
innodb_buffer_pool_size=256M
innodb_log_file_size=64M
innodb_flush_log_at_trx_commit=${TESRON_DB_FLUSH:-1}
innodb_doublewrite=${TESRON_DB_DOUBLEWRITE:-1}
innodb_file_per_table=${TESRON_DB_FILE_PER_TABLE:-1}
innodb_stats_persistent=${TESRON_DB_STATS_PERSISTENT:-1}
userstat=${TESRON_DB_USERSTAT:-0}
table_definition_cache=${TESRON_DB_TABLE_CACHE:-400}
table_open_cache=${TESRON_DB_TABLE_CACHE:-2000}
max_connections=500
skip-log-bin
CNF
  mariadbd --defaults-file="$dir/my.cnf" --user="$(id -un)" >/dev/null 2>&1 &
  for _ in $(seq 1 200); do
    [ -S "$sock" ] && mariadb-admin --no-defaults --socket="$sock" -uroot ping >/dev/null 2>&1 && break
    mariadb-admin --no-defaults --socket="$sock" -utesron -ptesron ping >/dev/null 2>&1 && break
    sleep 0.1
  done
  if [ "$fresh" = 1 ]; then
    mariadb --no-defaults --socket="$sock" -uroot <<SQL
CREATE USER IF NOT EXISTS 'tesron'@'localhost' IDENTIFIED BY 'tesron';
GRANT ALL PRIVILEGES ON *.* TO 'tesron'@'localhost' WITH GRANT OPTION;
FLUSH PRIVILEGES;
SQL
  fi
  mariadb-admin --no-defaults --socket="$sock" -utesron -ptesron ping >/dev/null 2>&1 || { echo "MariaDB did not start; see $dir/mysqld.err" >&2; exit 1; }
  ;;
stop)
  if [ -S "$sock" ]; then
    mariadb-admin --no-defaults --socket="$sock" -utesron -ptesron shutdown >/dev/null 2>&1 || true
  fi
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2;;
esac
