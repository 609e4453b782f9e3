#!/usr/bin/env bash
# Runs a command with a throw-away PostgreSQL 15 cluster:
#   bash scripts/with-postgres.sh COMMAND [ARGS...]
# Creates a cluster in a temporary folder on a free loopback port (password login, random password),
# creates the database delvyn_test, exports DELVYN_TEST_PG_URL for the command, and stops and
# removes the cluster afterwards, whether the command passed, failed or was interrupted.
# Exits with the command's status.
set -euo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

PG_BIN="${PG_BIN:-/usr/lib/postgresql/15/bin}"
for tool in initdb pg_ctl postgres; do
  if [ ! -x "$PG_BIN/$tool" ]; then
    echo "with-postgres: $PG_BIN/$tool not found; install the postgresql-15 package (scripts/install-deps.sh)" >&2
    exit 1
  fi
done

# PostgreSQL refuses to run as root: as root, the cluster belongs to the postgres user.
as_cluster_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

cluster="$(mktemp -d "${TMPDIR:-/tmp}/delvyn-pg.XXXXXX")"
chmod 700 "$cluster"
if [ "$(id -u)" -eq 0 ]; then chown postgres: "$cluster"; fi
started=""

cleanup() {
  local status=$?
  if [ -n "$started" ]; then
    as_cluster_owner "$PG_BIN/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$cluster"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

password="$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')"
(umask 077 && printf '%s\n' "$password" > "$cluster/pwfile")
if [ "$(id -u)" -eq 0 ]; then chown postgres: "$cluster/pwfile"; fi
as_cluster_owner "$PG_BIN/initdb" -D "$cluster/data" -U postgres --pwfile="$cluster/pwfile" \
  --auth=scram-sha-256 -E UTF8 --locale=C >"$cluster/initdb.log" 2>&1 || {
  cat "$cluster/initdb.log" >&2
  echo "with-postgres: initdb failed" >&2
  exit 1
}
rm -f "$cluster/pwfile"

port_is_free() {
  ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# A free port, retried when another process takes it between the check and the start.
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  port=$(( 20000 + RANDOM % 30000 ))
  port_is_free "$port" || continue
  if as_cluster_owner "$PG_BIN/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 60 \
      -o "-p $port -k $cluster -c listen_addresses=127.0.0.1 -c max_connections=400 -c fsync=off \
          -c synchronous_commit=off -c full_page_writes=off" start >/dev/null; then
    started=1
    break
  fi
  sleep 0.2
done
if [ -z "$started" ]; then
  cat "$cluster/server.log" >&2 || true
  echo "with-postgres: the cluster did not start" >&2
  exit 1
fi

PGPASSWORD="$password" "$PG_BIN/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 -q \
  -c "CREATE DATABASE delvyn_test" >/dev/null

export DELVYN_TEST_PG_URL="postgresql://postgres:${password}@127.0.0.1:${port}/delvyn_test"
echo "with-postgres: PostgreSQL on 127.0.0.1:$port (database delvyn_test)" >&2
set +e
"$@"
status=$?
set -e
exit "$status"
