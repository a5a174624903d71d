#!/usr/bin/env bash
# Three MariaDB Galera nodes on the loopback address, in a temporary folder, each with a small
# buffer pool. Brings the databases to the schema's steps by two set-ups started at once through
# nodes 1 and 2, one of which waits for the other (the steps' reference rows,
# no sample row: the orders are its own), adds ORDERS service orders waiting for their verdict,
# and runs two verdict drivers at once on nodes 2 and 3 over the same orders.
# Then checks: no driver ended the program, every order recorded exactly once (the other
# station refused), the day's counter exact, and the same rows in every table of all three nodes.
# Stops every server it started and removes the folder. Not part of ./test.
#   scripts/galera-cluster.sh [ORDERS]        (200 by default)
# Needs galera-4 and rsync (state transfer to the joining nodes).
set -eu
cd "$(dirname "$0")/.."
orders=${1:-200}
first=310000
last=$((first + orders - 1))
provider=/usr/lib/galera/libgalera_smm.so
[ -f "$provider" ] || { echo "galera-4 is not installed ($provider)" >&2; exit 1; }
command -v rsync >/dev/null || { echo "rsync is not installed" >&2; exit 1; }
cmake --build build --target tesron-setup cluster_verdicts >/dev/null

tmp=$(mktemp -d /tmp/tesron-galera.XXXXXX)
owner=$(id -un)
# Ports of node n: base+10n (group), +1 (incremental transfer), +2 (state transfer), +3 (clients).
base=$((20000 + RANDOM % 20000))
port() { echo $((base + 10 * $1 + $2)); }
sock() { echo "$tmp/node$1/mysqld.sock"; }
sqlon() { mariadb --no-defaults --socket="$(sock "$1")" -u"$owner" -N -B -e "$2"; }

declare -A pid=()
# Each node is asked to shut down; one that has not ended after 30 s is killed.
stop() {
  local n i
  for n in 3 2 1; do
    [ -n "${pid[$n]:-}" ] || continue
    timeout 20 mariadb-admin --no-defaults --connect-timeout=5 --socket="$(sock "$n")" -u"$owner" shutdown >/dev/null 2>&1 || true
    for i in $(seq 1 60); do kill -0 "${pid[$n]}" 2>/dev/null || break; sleep 0.5; done
    kill -9 "${pid[$n]}" 2>/dev/null || true
    wait "${pid[$n]}" 2>/dev/null || true
  done
  rm -rf "$tmp"
}
trap stop EXIT

cluster="gcomm://127.0.0.1:$(port 1 0),127.0.0.1:$(port 2 0),127.0.0.1:$(port 3 0)"
for n in 1 2 3; do
  d="$tmp/node$n"
  mkdir -p "$d/tmp"
  cat >"$d/my.cnf" <<CNF
[mysqld]
datadir=$d/data
socket=$d/mysqld.sock
pid-file=$d/mysqld.pid
log-error=$d/mysqld.err
tmpdir=$d/tmp
bind-address=127.0.0.1
port=$(port "$n" 3)
lower_case_table_names=1
character-set-server=utf8mb4
collation-server=utf8mb4_unicode_ci
default-storage-engine=InnoDB
innodb_buffer_pool_size=64M
innodb_log_file_size=32M
innodb_flush_log_at_trx_commit=2
performance_schema=OFF
key_buffer_size=8M
aria_pagecache_buffer_size=8M
max_connections=60
binlog_format=ROW
innodb_autoinc_lock_mode=2
wsrep_on=ON
wsrep_provider=$provider
wsrep_cluster_name=tesron
wsrep_cluster_address=$cluster
wsrep_node_name=node$n
wsrep_node_address=127.0.0.1:$(port "$n" 0)
wsrep_provider_options="base_port=$(port "$n" 0);gmcast.listen_addr=tcp://127.0.0.1:$(port "$n" 0);ist.recv_addr=127.0.0.1:$(port "$n" 1);gcache.size=32M"
wsrep_sst_method=rsync
wsrep_sst_receive_address=127.0.0.1:$(port "$n" 2)
wsrep_slave_threads=2
CNF
done

synced() { [ "$(sqlon "$1" "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'WSREP_LOCAL_STATE_COMMENT'" 2>/dev/null)" = Synced ]; }
start() {
  local n=$1; shift
  mariadbd --defaults-file="$tmp/node$n/my.cnf" --user="$owner" "$@" >/dev/null 2>&1 &
  pid[$n]=$!
  for _ in $(seq 1 300); do
    synced "$n" && return 0
    sleep 0.2
  done
  echo "node $n did not join:" >&2
  local m
  for m in 1 "$n"; do echo "--- node $m" >&2; grep -E "ERROR|WSREP" "$tmp/node$m/mysqld.err" | tail -12 | cut -c1-220 >&2; done
  exit 1
}
mariadb-install-db --no-defaults --datadir="$tmp/node1/data" --tmpdir="$tmp/node1/tmp" --auth-root-authentication-method=socket \
  --auth-root-socket-user="$owner" --skip-test-db --user="$owner" --lower-case-table-names=1 >"$tmp/node1/install.log" 2>&1
# The joining nodes receive node 1's data by rsync; run as root, its daemon writes as "nobody".
if [ "$(id -u)" = 0 ]; then
  chmod 711 "$tmp" "$tmp/node2" "$tmp/node3"
  for n in 2 3; do mkdir -p "$tmp/node$n/data"; chown nobody "$tmp/node$n/data"; done
fi
start 1 --wsrep-new-cluster
start 2
start 3
echo "cluster of $(sqlon 1 "SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'WSREP_CLUSTER_SIZE'") nodes on 127.0.0.1 ports $(port 1 0)..$(port 3 3)"

# Two set-ups started at once through nodes 1 and 2, each from a settings folder of its own: one
# brings the schema's steps and makes the client's user, the other waits for the cluster's lock,
# finds the steps done, and is refused the user, which no file of its folder signs in as.
for n in 1 2; do mkdir -p "$tmp/setup$n"; done
KELBO_DIR="$tmp/setup1" build/tesron-setup --socket "$(sock 1)" >"$tmp/setup1.out" 2>&1 & u1=$!
KELBO_DIR="$tmp/setup2" build/tesron-setup --socket "$(sock 2)" >"$tmp/setup2.out" 2>&1 & u2=$!
r1=0; r2=0
wait "$u1" || r1=$?
wait "$u2" || r2=$?
for n in 1 2; do echo "set-up through node $n (exit $(eval echo "\$r$n")):"; sed 's/^/  /' "$tmp/setup$n.out"; done
setups=$(cat "$tmp/setup1.out" "$tmp/setup2.out")
maker=1
[ -f "$tmp/setup1/VANTORIS18.INI" ] || maker=2
# The connection files of each node, from the folder of the set-up that made the user.
for n in 1 2 3; do
  mkdir -p "$tmp/settings$n"
  for f in "$tmp/setup$maker"/*.INI; do
    sed "s|$(sock "$maker")|$(sock "$n")|" "$f" >"$tmp/settings$n/$(basename "$f")"
  done
  chmod 600 "$tmp/settings$n"/*.INI
done

sqlon 1 "USE vantoris18;
INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, S_PROD, SIT_OS, StDEV, SPK, SIT_REG) SELECT seq, 5, 3, 0, 400, 'E' FROM seq_${first}_to_${last};
INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PKE, COMENTARIO, SPK, SIT_REG) SELECT 'OS', seq, 1186, 'AG.VELDO', 400, 'E' FROM seq_${first}_to_${last};
INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, CF_TEC, DT_ITEC, HR_ITEC, TOT_HORA, SPR, SIT_REG)
  SELECT seq, 7, '2026-12-18', '08:00:00', 90, 1, 'E' FROM seq_${first}_to_${last};
INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, SIT_REG)
  SELECT seq, 1, '2026-12-18', '10:00:00', 'REPARADO', 7, 'T', 'E' FROM seq_${first}_to_${last};
DELETE FROM ADM_ESTATISTICA_DIA_GERAL WHERE DIA = '2026-12-19';"

# Two workstations on two nodes, the same orders, at once.
KELBO_DIR="$tmp/settings2" build/bench/cluster_verdicts "$first" "$orders" >"$tmp/station2.out" 2>"$tmp/station2.err" & s2=$!
KELBO_DIR="$tmp/settings3" build/bench/cluster_verdicts "$first" "$orders" >"$tmp/station3.out" 2>"$tmp/station3.err" & s3=$!
rc2=0; rc3=0
wait "$s2" || rc2=$?
wait "$s3" || rc3=$?
echo "station on node 2: $(cat "$tmp/station2.out") (exit $rc2)"
echo "station on node 3: $(cat "$tmp/station3.out") (exit $rc3)"
head -5 "$tmp/station2.err" "$tmp/station3.err" 2>/dev/null | grep -v "^$" || true

fail=0
check() { if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: $2, expected $3"; fail=1; fi; }
q() { sqlon 1 "SET SESSION wsrep_sync_wait = 1; USE vantoris18; $1"; }
check "set-ups that ended well" "$([ "$r1" = 0 ] && echo 1 || echo 0)$([ "$r2" = 0 ] && echo 1 || echo 0)" "$([ "$maker" = 1 ] && echo 1 || echo 0)$([ "$maker" = 2 ] && echo 1 || echo 0)"
check "set-ups that stopped half-way" "$(grep -c 'failed at its statement' <<<"$setups" || true)" 0
check "set-ups that made the databases" "$(grep -c '^Databases created\.$' <<<"$setups" || true)" 1
check "set-ups that waited for the cluster's lock" "$(grep -c '^Another set-up runs on this cluster (' <<<"$setups" || true)" 1
check "the cluster's lock let go" "$(sqlon 2 "SET SESSION wsrep_sync_wait = 1; SELECT COUNT(*) FROM vantoris18.tesron_migracao WHERE PASSO < 0")" 0
check "drivers ended no unit" "$rc2$rc3" "00"
check "orders recorded" "$(q "SELECT COUNT(DISTINCT NR_OS) FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_OS BETWEEN $first AND $last")" "$orders"
check "orders recorded twice" "$(q "SELECT COUNT(*) FROM (SELECT NR_OS FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE NR_OS BETWEEN $first AND $last GROUP BY NR_OS HAVING COUNT(*) > 1) X")" 0
check "history lines of the verdict" "$(q "SELECT COUNT(*) FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE IDUS = 'Q' AND NR_OS BETWEEN $first AND $last")" "$orders"
check "line numbers repeated" "$(q "SELECT COUNT(*) FROM (SELECT NR_OS, ITEM FROM OS_ARQUIVO_SERVICO_RELDETALHE GROUP BY NR_OS, ITEM HAVING COUNT(*) > 1) X")" 0
check "the day's counter" "$(q "SELECT QT_VELDO FROM ADM_ESTATISTICA_DIA_GERAL WHERE DIA = '2026-12-19'")" "$orders"
recorded=$(($(awk '{print $2}' "$tmp/station2.out") + $(awk '{print $2}' "$tmp/station3.out")))
check "units the stations recorded" "$recorded" "$orders"

# Every table of the four databases, its rows checksummed on each node once it has applied
# everything (CHECKSUM TABLE is no comparison: it differs on tables with generated columns whose
# rows are the same).
tables=$(sqlon 1 "SELECT COUNT(*) FROM information_schema.TABLES
  WHERE TABLE_SCHEMA IN ('vantoris18', 'vantoris18_doc', 'vantoris18_log', 'peluma') AND TABLE_TYPE = 'BASE TABLE'")
for n in 1 2 3; do
  scripts/row-checksums.sh --cluster "$(sock "$n")" vantoris18 vantoris18_doc vantoris18_log peluma >"$tmp/checksums$n"
done
check "tables checksummed" "$(wc -l <"$tmp/checksums1")" "$tables"
check "node 2 holds what node 1 holds" "$(cmp -s "$tmp/checksums1" "$tmp/checksums2" && echo same || echo differs)" same
check "node 3 holds what node 1 holds" "$(cmp -s "$tmp/checksums1" "$tmp/checksums3" && echo same || echo differs)" same
for n in 2 3; do diff "$tmp/checksums1" "$tmp/checksums$n" | grep '^[<>]' | sed "s/^/  node 1 | node $n: /" | head -10 || true; done
for n in 1 2 3; do
  echo "node $n: $(sqlon "$n" "SELECT CONCAT(VARIABLE_NAME, '=', VARIABLE_VALUE) FROM information_schema.GLOBAL_STATUS
    WHERE VARIABLE_NAME IN ('WSREP_LOCAL_CERT_FAILURES', 'WSREP_LOCAL_BF_ABORTS')" | tr '\n' ' ')"
done
exit $fail
