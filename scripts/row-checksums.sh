#!/usr/bin/env bash
# One line per base table of the databases named: "database.table rows checksum", the checksum
# an MD5 over the MD5 of each row's values in sorted order, so two servers holding the same rows
# give the same line whatever order the rows were written in and however they lie on disk.
# Generated columns are left out: the server computes them (CHECKSUM TABLE reads what a virtual
# column's buffer holds, which differs between servers with identical rows).
#   scripts/row-checksums.sh [--cluster] SOCKET DATABASE...
# --cluster: the node first applies everything the cluster committed before it reads.
# Signs in as the operating-system user by socket identity.
set -eu
sync=
if [ "${1:-}" = --cluster ]; then sync="SET SESSION wsrep_sync_wait = 1;"; shift; fi
[ $# -ge 2 ] || { echo "usage: $0 [--cluster] SOCKET DATABASE..." >&2; exit 2; }
sock=$1; shift
owner=$(id -un)
sqlon() { mariadb --no-defaults --socket="$sock" -u"$owner" -N -B -e "$1"; }
list=
for d in "$@"; do
  [[ $d =~ ^[A-Za-z0-9_]+$ ]] || { echo "not a plain database name: $d" >&2; exit 2; }
  list+="${list:+, }'$d'"
done
# A row's values joined as the server quotes them: a null, an empty text and the text "NULL" differ.
statements=$(sqlon "SET SESSION group_concat_max_len = 16777216;
  SELECT CONCAT('SELECT CONCAT_WS('' '', ''', c.TABLE_SCHEMA, '.', c.TABLE_NAME, ''', COUNT(*), ',
    'IFNULL(MD5(GROUP_CONCAT(h ORDER BY h SEPARATOR '''')), ''-'')) FROM (SELECT MD5(CONCAT_WS(''|'', ',
    GROUP_CONCAT(CONCAT('QUOTE(\`', c.COLUMN_NAME, '\`)') ORDER BY c.ORDINAL_POSITION SEPARATOR ', '),
    ')) AS h FROM \`', c.TABLE_SCHEMA, '\`.\`', c.TABLE_NAME, '\`) AS r;')
  FROM information_schema.COLUMNS c
  JOIN information_schema.TABLES t ON t.TABLE_SCHEMA = c.TABLE_SCHEMA AND t.TABLE_NAME = c.TABLE_NAME
  WHERE c.TABLE_SCHEMA IN ($list) AND t.TABLE_TYPE = 'BASE TABLE' AND c.IS_GENERATED = 'NEVER'
  GROUP BY c.TABLE_SCHEMA, c.TABLE_NAME
  ORDER BY c.TABLE_SCHEMA, c.TABLE_NAME")
[ -n "$statements" ] || exit 0
# On the client's input: the statements of every table together outgrow an argument.
printf '%s\n' "$sync SET SESSION group_concat_max_len = 4294967295;" "$statements" |
  mariadb --no-defaults --socket="$sock" -u"$owner" -N -B
