#!/usr/bin/env bash
# The local backend that the tests run against and that the program can be pointed at: the
# open-source parse-server, mounted at "/1", on a private PostgreSQL cluster, both listening on
# 127.0.0.1 only. Nothing of it lives in the clone: the install is cached outside it, and the
# cluster, the logs and the keys live in a run folder that `down` deletes.
#
#   scripts/backend.sh up             install what is missing, start both, set up the classes
#   scripts/backend.sh down           stop both, wait until they have exited, delete the run folder
#   scripts/backend.sh status         what runs, where; exits 0 only while both run and answer
#   scripts/backend.sh check          walk every request the game sends; ends "N passed, N failed"
#   scripts/backend.sh coupon CLASS   make one object of class coupon or coupon2, print its id
#   scripts/backend.sh file           print the path of the client-values file
#
# The client-values file holds KEY=VALUE lines: base (the game's backend address), applicationId,
# restApiKey, masterKey, mailFile (each password-reset mail is one JSON line there) and script
# (this script, whose coupon command tests call). Tests find it through GRAVENOOK_BACKEND_FILE. The master key is a local test value for set-up and tests,
# accepted from 127.0.0.1 and ::1 only; it never goes into the game.
#
# Environment (defaults in brackets):
#   GRAVENOOK_BACKEND_PORT        parse-server's port [18337]
#   GRAVENOOK_BACKEND_DB_PORT     the cluster's port [18338]
#   GRAVENOOK_BACKEND_CACHE       the install [${XDG_CACHE_HOME:-$HOME/.cache}/gravenook-backend]
#   GRAVENOOK_BACKEND_RUN         the run folder [${TMPDIR:-/tmp}/gravenook-backend-UID-N, one per clone]
#   GRAVENOOK_BACKEND_APP_ID      application id [the game's default]
#   GRAVENOOK_BACKEND_REST_KEY    REST API key [the game's default]
#   GRAVENOOK_BACKEND_MASTER_KEY  master key [a local test value]
#   GRAVENOOK_BACKEND_FILE        check and coupon read the client values from here [the run folder's]
#   GRAVENOOK_BACKEND_STOP_WAIT   seconds a server has to exit after TERM before it is killed [10]
set -euo pipefail

readonly parse_version=9.10.0
readonly parse_node_rule="20.19+, 22.13+ or 24.11+"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd -P)
readonly here files="$here/backend"
clone=$(cd "$here/.." && pwd -P)
readonly clone

say() { printf 'backend: %s\n' "$*"; }
die() {
  say "$*" >&2
  exit 1
}

port=${GRAVENOOK_BACKEND_PORT:-18337}
db_port=${GRAVENOOK_BACKEND_DB_PORT:-18338}
cache=${GRAVENOOK_BACKEND_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gravenook-backend}
run=${GRAVENOOK_BACKEND_RUN:-${TMPDIR:-/tmp}/gravenook-backend-$(id -u)-$(printf %s "$clone" | cksum | cut -d' ' -f1)}
app_id=${GRAVENOOK_BACKEND_APP_ID:-Tz3kLmWq8RbVn2XcYs7PdGh4JfKa9UeNo6SiEyBw}
rest_key=${GRAVENOOK_BACKEND_REST_KEY:-Rb5nHqZ2wXe7TcKu4VmYj9LsPa3DfGo8NiWk6ErQ}
master_key=${GRAVENOOK_BACKEND_MASTER_KEY:-gravenook-local-test-master-key}
stop_wait=${GRAVENOOK_BACKEND_STOP_WAIT:-10}
base="http://127.0.0.1:$port"

# The values end up in a config file, in URLs and in header lines: only plain ones are taken.
valid_port() { [[ $1 =~ ^[0-9]+$ ]] && [ "$1" -ge 1024 ] && [ "$1" -le 65535 ]; }
valid_port "$port" || die "GRAVENOOK_BACKEND_PORT must be a port from 1024 to 65535 (got '$port')"
valid_port "$db_port" || die "GRAVENOOK_BACKEND_DB_PORT must be a port from 1024 to 65535 (got '$db_port')"
[ "$port" != "$db_port" ] || die "GRAVENOOK_BACKEND_PORT and GRAVENOOK_BACKEND_DB_PORT must differ"
[[ $stop_wait =~ ^[1-9][0-9]?$ ]] || die "GRAVENOOK_BACKEND_STOP_WAIT must be 1 to 99 seconds (got '$stop_wait')"
for key in app_id rest_key master_key; do
  [[ ${!key} =~ ^[A-Za-z0-9_-]+$ ]] || die "the $key must be letters, digits, '-' and '_' only"
done
[[ $run =~ ^/[A-Za-z0-9._/-]+$ ]] || die "GRAVENOOK_BACKEND_RUN must be an absolute path of letters, digits and ._-/ (got '$run')"
[[ $cache == /* ]] || die "GRAVENOOK_BACKEND_CACHE must be an absolute path (got '$cache')"

readonly parse_dir="$cache/parse-server-$parse_version"
readonly db_dir="$run/db"         # the cluster's own folder: data, socket, log (its owner is the cluster's user)
readonly server_dir="$run/parse"  # parse-server's config, log, pid and mail file
readonly values_file="$run/client-values"
readonly marker="$run/.gravenook-backend"  # only a folder that holds it is ever deleted

millis() { date +%s%3N; }
seconds_since() { awk -v a="$1" -v b="$(millis)" 'BEGIN { printf "%.1f", (b - a) / 1000 }'; }

is_root() { [ "$(id -u)" -eq 0 ]; }

# The cluster's tools run as its owner: the postgres user when we are root (PostgreSQL refuses
# root), from a folder that user can enter; otherwise as ourselves.
as_db() {
  if is_root; then
    (cd / && runuser -u postgres -- "$@")
  else
    "$@"
  fi
}
db_superuser() { if is_root; then echo postgres; else id -un; fi; }

# The pid of a process whose command line names this run folder, or nothing: a pid file left by
# a crash never makes us signal some other process that got the number since.
pid_of() {
  local pid
  pid=$(head -n 1 "$1" 2>/dev/null) || return 1
  [[ $pid =~ ^[0-9]+$ ]] || return 1
  tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF "$2" || return 1
  echo "$pid"
}
parse_pid() { pid_of "$server_dir/pid" "$server_dir/config.json"; }
db_pid() { pid_of "$db_dir/data/postmaster.pid" "$db_dir/data"; }

port_taken() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

healthy() { curl -sf -m 2 "$base/1/health" 2>/dev/null | grep -q '"ok"'; }

# A process that has exited but whose parent has not collected it yet (a zombie) has closed its
# ports already; both servers end up children of init, which may collect them late.
running() {
  local state
  state=$(sed -n 's/.*) \(.\).*/\1/p' 2>/dev/null </proc/"$1"/stat) || return 1
  [ "$state" != Z ]
}

# Waits up to $2 seconds for process $1 to exit.
wait_gone() {
  local pid=$1 deadline=$(($(millis) + $2 * 1000))
  while running "$pid"; do
    [ "$(millis)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# TERM, then KILL after a bounded wait; returns once the process has exited.
stop_process() {
  local pid=$1
  kill -TERM "$pid" 2>/dev/null || return 0
  wait_gone "$pid" "$stop_wait" && return 0
  say "process $pid did not stop within $stop_wait s; killing it"
  kill -KILL "$pid" 2>/dev/null || true
  wait_gone "$pid" "$stop_wait" || die "process $pid is still running"
}

# Stops parse-server, then the cluster; `stopped` tells how long each took.
stop_all() {
  local pid phase
  stopped=""
  phase=$(millis)
  if pid=$(parse_pid); then
    stop_process "$pid"
    stopped="parse-server $(seconds_since "$phase") s"
  fi
  phase=$(millis)
  if pid=$(db_pid); then
    as_db "$pg_bin/pg_ctl" -D "$db_dir/data" -m fast -w -t 20 -s stop >/dev/null 2>&1 || stop_process "$pid"
    wait_gone "$pid" "$stop_wait" || die "the cluster (pid $pid) is still running"
    stopped+="${stopped:+, }cluster $(seconds_since "$phase") s"
  fi
}

remove_run_folder() {
  [ -f "$marker" ] && rm -rf "$run"
  return 0
}

# --- tools -------------------------------------------------------------------------------------

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)

install_packages() {
  [ $# -gt 0 ] || return 0
  command -v apt-get >/dev/null || die "missing $*, and there is no apt-get to install them with"
  local sudo=""
  is_root || sudo=sudo
  say "installing $* with apt-get"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

# A fresh install of Debian's postgresql may start a cluster of its own; it is left alone.
need_tools() {
  local missing=()
  command -v curl >/dev/null || missing+=(curl)
  command -v jq >/dev/null || missing+=(jq)
  [ -x "$pg_bin/initdb" ] && [ -x "$pg_bin/pg_ctl" ] && [ -x "$pg_bin/psql" ] || missing+=(postgresql)
  install_packages "${missing[@]}"
  pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  [ -x "$pg_bin/initdb" ] || die "PostgreSQL's server tools are not in /usr/lib/postgresql/*/bin after installing postgresql"

  local version major minor
  version=$(node --version 2>/dev/null || echo none)
  IFS=. read -r major minor _ <<<"${version#v}"
  local fits=false
  case $major in
    20) [ "$minor" -ge 19 ] && fits=true ;;
    22) [ "$minor" -ge 13 ] && fits=true ;;
    24) [ "$minor" -ge 11 ] && fits=true ;;
  esac
  $fits || die "parse-server $parse_version needs Node.js $parse_node_rule (found: $version); install one of those"
  command -v npm >/dev/null || die "npm is missing (it comes with Node.js)"
}

# Installed in a temporary folder and moved into place, so a cut install never passes for a
# whole one. npm skips the dependencies' install scripts; parse-server works without them.
parse_server_whole() { [ -f "$parse_dir/node_modules/parse-server/bin/parse-server" ]; }

install_parse_server() {
  parse_server_whole && return 0
  mkdir -p "$cache"
  find "$cache" -maxdepth 1 -name '.install-*' -mmin +60 -exec rm -rf {} + 2>/dev/null || true
  local work
  work=$(mktemp -d "$cache/.install-XXXXXX")
  say "installing parse-server $parse_version into $parse_dir"
  if ! (cd "$work" && npm install --no-audit --no-fund --omit=dev --loglevel=error \
    --prefix "$work" "parse-server@$parse_version" >"$work/npm.log" 2>&1); then
    tail -n 20 "$work/npm.log" >&2
    rm -rf "$work"
    die "npm could not install parse-server $parse_version"
  fi
  # A folder that is not whole is none of ours (ours arrive whole, by the move below); one that
  # another run has just moved into place is kept.
  parse_server_whole || rm -rf "$parse_dir"
  mv -T "$work" "$parse_dir" 2>/dev/null || rm -rf "$work"  # another run may have won the race
  parse_server_whole || die "$parse_dir is not a whole install of parse-server"
}

# --- up ----------------------------------------------------------------------------------------

make_run_folder() {
  if [ -e "$run" ] && [ ! -f "$marker" ] && [ -n "$(ls -A "$run" 2>/dev/null)" ]; then
    die "$run exists and is not a backend run folder; set GRAVENOOK_BACKEND_RUN to another one"
  fi
  rm -rf "$run"
  mkdir -p "$run" "$db_dir" "$server_dir"
  touch "$marker"
  if is_root; then
    chmod 0711 "$run"  # the postgres user must reach its folder, and only that one
    chown postgres: "$db_dir"
  else
    chmod 0700 "$run"
  fi
  chmod 0700 "$db_dir" "$server_dir"
}

start_cluster() {
  local super db_password
  super=$(db_superuser)
  as_db "$pg_bin/initdb" -D "$db_dir/data" -U "$super" --auth-local=peer --auth-host=scram-sha-256 \
    -E UTF8 --locale=C -N >"$run/initdb.log" 2>&1 || {
    tail -n 20 "$run/initdb.log" >&2
    die "initdb failed"
  }
  # Test data only, deleted by `down`: durability is traded for speed.
  as_db tee -a "$db_dir/data/postgresql.conf" >/dev/null <<EOF
listen_addresses = '127.0.0.1'
port = $db_port
unix_socket_directories = '$db_dir'
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
  as_db "$pg_bin/pg_ctl" -D "$db_dir/data" -l "$db_dir/server.log" -w -t 30 -s start >/dev/null || {
    as_db tail -n 20 "$db_dir/server.log" >&2 || true
    die "the cluster did not start"
  }
  db_password=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The password goes in on standard input: a command line is visible to every local user.
  as_db "$pg_bin/psql" -h "$db_dir" -p "$db_port" -U "$super" -d postgres -X -q -v ON_ERROR_STOP=1 \
    >/dev/null <<EOF
\\set password '$db_password'
CREATE ROLE parse LOGIN PASSWORD :'password';
CREATE DATABASE parse OWNER parse;
EOF
  printf '%s' "$db_password" >"$server_dir/db-password"
}

write_server_config() {
  (
    umask 077
    jq -n --arg appId "$app_id" --arg masterKey "$master_key" --arg restAPIKey "$rest_key" \
      --arg databaseURI "postgres://parse:$(cat "$server_dir/db-password")@127.0.0.1:$db_port/parse" \
      --argjson port "$port" --arg serverURL "$base/1" --arg adapter "$files/mail-to-file.js" \
      --arg mailFile "$server_dir/mail.jsonl" --arg logs "$server_dir/logs" '{
        appId: $appId, masterKey: $masterKey, restAPIKey: $restAPIKey, databaseURI: $databaseURI,
        host: "127.0.0.1", port: $port, mountPath: "/1",
        serverURL: $serverURL, publicServerURL: $serverURL, appName: "Gravenook",
        masterKeyIps: ["127.0.0.1", "::1"], allowClientClassCreation: false,
        emailAdapter: { module: $adapter, options: { file: $mailFile } },
        logsFolder: $logs, logLevel: "warn"
      }' >"$server_dir/config.json"
  )
}

start_parse_server() {
  (
    cd "$server_dir"
    exec nohup node "$parse_dir/node_modules/parse-server/bin/parse-server" "$server_dir/config.json" \
      >"$server_dir/server.log" 2>&1 </dev/null
  ) &
  echo $! >"$server_dir/pid"
  local deadline=$(($(millis) + 60000))
  until healthy; do
    if ! parse_pid >/dev/null; then
      grep -v -i deprecat "$server_dir/server.log" | tail -n 20 >&2 || true
      die "parse-server exited while starting (log: $server_dir/server.log)"
    fi
    [ "$(millis)" -lt "$deadline" ] || die "parse-server was not healthy within 60 s (log: $server_dir/server.log)"
    sleep 0.1
  done
}

# One request with the master key; sets `status` and leaves the reply in $reply.
master_request() {
  local method=$1 path=$2 body=${3-}
  local args=(-sS -m 10 -o "$reply" -w '%{http_code}' -X "$method"
    -H "X-Parse-Application-Id: $app_id" -H "X-Parse-Master-Key: $master_key")
  [ -z "$body" ] || args+=(-H "Content-Type: application/json" --data-binary "$body")
  status=$(curl "${args[@]}" "$base/1/$path") || status=000
}

# Classes made with the master key get public permissions for everything; each is narrowed to
# what the game does. Coupons: looked up by id and used by deleting them, never listed, made or
# changed by a client. Users: sign-up, login and the update of one's own record (the record's
# ACL is its owner's); no listing and no new fields, so the cloud save's fields are defined here.
readonly locked='{}'
readonly public='{"*": true}'
set_up_classes() {
  local class fields
  for class in coupon coupon2; do
    master_request POST "schemas/$class" "$(jq -n --arg c "$class" --argjson no "$locked" --argjson all "$public" \
      '{className: $c, classLevelPermissions: {find: $no, count: $no, get: $all, create: $no, update: $no,
        delete: $all, addField: $no, protectedFields: {"*": []}}}')"
    [ "$status" = 200 ] || die "could not make the class $class: HTTP $status $(head -c 300 "$reply")"
  done
  fields=$(jq -Rn '[inputs | select(test("^d_")) | split(" ")
    | {key: .[0], value: {type: .[1]}}] | from_entries' <"$files/user-fields.txt")
  master_request PUT schemas/_User "$(jq -n --argjson f "$fields" --argjson no "$locked" --argjson all "$public" \
    '{className: "_User", fields: $f, classLevelPermissions: {find: $no, count: $no, get: $all, create: $all,
      update: $all, delete: $all, addField: $no, protectedFields: {"*": []}}}')"
  [ "$status" = 200 ] || die "could not set up the user class: HTTP $status $(head -c 300 "$reply")"
}

write_values() {
  (
    umask 077
    printf '%s\n' "base=$base" "applicationId=$app_id" "restApiKey=$rest_key" "masterKey=$master_key" \
      "mailFile=$server_dir/mail.jsonl" "script=$here/backend.sh" >"$values_file"
  )
}

cmd_up() {
  local began phase install_s cluster_s start_s classes_s
  began=$(millis)
  if [ -f "$marker" ] && parse_pid >/dev/null && db_pid >/dev/null && healthy; then
    say "already up on $base; client values in $values_file"
    return 0
  fi
  stop_all  # what a crash left behind
  remove_run_folder
  port_taken "$port" && die "port $port is taken; set GRAVENOOK_BACKEND_PORT to a free one"
  port_taken "$db_port" && die "port $db_port is taken; set GRAVENOOK_BACKEND_DB_PORT to a free one"
  need_tools

  phase=$(millis)
  install_parse_server
  install_s=$(seconds_since "$phase")

  # From here on, a failure stops what this run started; the run folder stays for its logs.
  trap 'rc=$?; [ "$rc" -eq 0 ] || { stop_all; say "up failed; stopped what it started (logs in $run)" >&2; }' EXIT
  make_run_folder
  reply="$run/reply"
  phase=$(millis)
  start_cluster
  cluster_s=$(seconds_since "$phase")
  phase=$(millis)
  write_server_config
  start_parse_server
  start_s=$(seconds_since "$phase")
  phase=$(millis)
  set_up_classes
  classes_s=$(seconds_since "$phase")
  write_values
  trap - EXIT
  say "up on $base in $(seconds_since "$began") s (install ${install_s} s, cluster ${cluster_s} s, start ${start_s} s, classes ${classes_s} s); client values in $values_file"
}

cmd_down() {
  local began
  began=$(millis)
  if [ ! -f "$marker" ]; then
    say "nothing to stop (no run folder at $run)"
    return 0
  fi
  stop_all
  local phase
  phase=$(millis)
  remove_run_folder
  say "down in $(seconds_since "$began") s (${stopped:+$stopped, }run folder deleted in $(seconds_since "$phase") s)"
}

cmd_status() {
  local pid up=true
  say "run folder $run"
  if pid=$(parse_pid); then
    if healthy; then say "parse-server (pid $pid) healthy on $base/1"; else say "parse-server (pid $pid) not answering on $base/1"; up=false; fi
  else
    say "parse-server not running"
    up=false
  fi
  if pid=$(db_pid); then say "cluster (pid $pid) on 127.0.0.1:$db_port"; else say "cluster not running"; up=false; fi
  [ ! -f "$values_file" ] || say "client values in $values_file"
  $up || exit 3
}

# --- check and coupon: the game's side, from the client values ----------------------------------

load_values() {
  local file=${GRAVENOOK_BACKEND_FILE:-$values_file} key value
  [ -r "$file" ] || die "no client values at $file; run scripts/backend.sh up first"
  while IFS='=' read -r key value; do
    case $key in
      base) base=$value ;;
      applicationId) app_id=$value ;;
      restApiKey) rest_key=$value ;;
      masterKey) master_key=$value ;;
      mailFile) mail_file=$value ;;
    esac
  done <"$file"
  command -v curl >/dev/null && command -v jq >/dev/null || die "check needs curl and jq; run scripts/backend.sh up first"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  reply="$scratch/reply"
}

new_coupon() {
  master_request POST "classes/$1" '{}'
  [ "$status" = 201 ] || die "could not make a $1 object: HTTP $status $(head -c 300 "$reply")"
  jq -r .objectId "$reply"
}

cmd_coupon() {
  [[ ${1-} =~ ^coupon2?$ ]] || die "usage: scripts/backend.sh coupon coupon|coupon2"
  load_values
  new_coupon "$1"
}

# The game's query encoding: letters and digits as they are, a blank as "+", every other byte
# as "%" and two lower-case hex digits.
game_encode() {
  local LC_ALL=C text=$1 out="" char i
  for ((i = 0; i < ${#text}; i++)); do
    char=${text:i:1}
    case $char in
      [A-Za-z0-9]) out+=$char ;;
      ' ') out+=+ ;;
      *) out+=$(printf '%%%02x' "'$char") ;;
    esac
  done
  printf '%s' "$out"
}

# A request as the game sends it: the key lines, then the request's own header lines; `--` is
# followed by the body. Sets `status`; the reply is in $reply.
game_request() {
  local method=$1 path=$2
  shift 2
  client_request "$method" "$path" "X-Parse-Application-Id: $app_id" "X-Parse-REST-API-Key: $rest_key" "$@"
}
client_request() {
  local method=$1 path=$2
  shift 2
  local args=(-sS -m 10 -o "$reply" -w '%{http_code}' -X "$method")
  while [ $# -gt 0 ]; do
    if [ "$1" = -- ]; then
      args+=(--data-binary "$2")
      shift 2
    else
      args+=(-H "$1")
      shift
    fi
  done
  status=$(curl "${args[@]}" "$base/1/$path") || status=000
}

passed=0
failed=0
record() {
  if [ "$1" = ok ]; then
    passed=$((passed + 1))
    printf '  ok    %s\n' "$2"
  else
    failed=$((failed + 1))
    printf '  FAIL  %s: HTTP %s %s\n' "$2" "$status" "$(head -c 200 "$reply" | tr '\n' ' ')"
  fi
}
# verdict NAME STATUS JQ-TEST: the reply has that status and the JSON test holds on its body.
verdict() {
  if [ "$status" = "$2" ] && jq -e "$3" "$reply" >/dev/null 2>&1; then record ok "$1"; else record fail "$1"; fi
}
# verdict_not_json NAME STATUS: the reply has that status and a body that is no JSON.
verdict_not_json() {
  if [ "$status" = "$2" ] && ! jq -e . "$reply" >/dev/null 2>&1; then record ok "$1"; else record fail "$1"; fi
}

mails_to() { [ -f "$mail_file" ] && grep -cF "\"$1\"" "$mail_file" || true; }

readonly json="Content-Type: application/json"
readonly refused='has("code") and (.code > 0) and (.error | length > 0)'
code_is() { printf '.code == %d and (.error | length > 0)' "$1"; }

check_account() {
  local email="check-$(date +%s%N)-$$@gravenook.test" password="p w!é%&+=ß.~x" other="other-$(date +%s%N)-$$@gravenook.test"
  local session object login_path signup save
  signup=$(jq -n --arg e "$email" --arg p "$password" '{username: $e, email: $e, password: $p}')
  game_request POST users "X-Parse-Revocable-Session: 1" "$json" -- "$signup"
  verdict "sign-up: HTTP 201, a revocable session token and the record's id" 201 \
    '(.sessionToken | startswith("r:")) and (.objectId | length > 0) and (has("code") | not)'
  session=$(jq -r '.sessionToken // empty' "$reply")
  object=$(jq -r '.objectId // empty' "$reply")
  game_request POST users "X-Parse-Revocable-Session: 1" "$json" -- "$signup"
  verdict "sign-up with a taken e-mail: refused with code 202" 400 "$(code_is 202)"

  login_path="login?username=$(game_encode "$email")&password=$(game_encode "$password")"
  game_request GET "$login_path"
  verdict "login by GET, blanks, symbols and non-ASCII in the game's query encoding" 200 \
    "(.sessionToken | startswith(\"r:\")) and .objectId == \"$object\" and (has(\"code\") | not)"
  game_request GET "login?username=$(game_encode "$email")&password=wrong"
  verdict "login with a wrong password: HTTP 404, code 101" 404 "$(code_is 101)"

  save=$(jq -Rn '[inputs | select(test("^d_")) | split(" ") | {key: .[0], value: (
      if .[1] == "Number" then 7 elif .[1] == "String" then "2026-11-01 09:30:00" else [range(0; .[2] | tonumber)] end)}]
    | from_entries' <"$files/user-fields.txt")
  game_request PUT "users/$object" "X-Parse-Session-Token: $session" "$json" -- "$save"
  verdict "online save of all $(jq length <<<"$save") fields with the session token" 200 '(.updatedAt | length > 0) and (has("code") | not)'
  game_request GET "$login_path"
  verdict "login reply carries the saved record" 200 \
    '.d_cash == 7 and .d_attendanceDay == "2026-11-01 09:30:00" and (.d_Coupon | length) == 35 and .d_Free[9] == 9'
  game_request PUT "users/$object" "X-Parse-Session-Token: $session" "$json" -- '{"d_cash": "seven"}'
  verdict "online save with a text where a number is stored: code 111" 400 "$(code_is 111)"
  game_request PUT "users/$object" "X-Parse-Session-Token: $session" "$json" -- '{"d_unknown": 1}'
  verdict "online save of a field the record does not define: refused" 400 "$refused"
  game_request PUT "users/$object" "X-Parse-Session-Token: " "$json" -- '{"d_cash": 8}'
  verdict "online save without a session token: refused" 400 "$refused"
  game_request PUT "users/" "X-Parse-Session-Token: $session" "$json" -- '{"d_cash": 8}'
  verdict_not_json "online save to an empty object id: HTTP 404, no JSON" 404

  game_request POST users "X-Parse-Revocable-Session: 1" "$json" -- \
    "$(jq -n --arg e "$other" '{username: $e, email: $e, password: "x"}')"
  game_request PUT "users/$object" "X-Parse-Session-Token: $(jq -r '.sessionToken // empty' "$reply")" "$json" -- '{"d_cash": 8}'
  verdict "online save to another player's record: refused" 400 "$refused"
  game_request GET users
  verdict "listing users: refused" 400 "$refused"

  game_request POST requestPasswordReset "$json" -- "$(jq -n --arg e "nobody-$other" '{email: $e}')"
  verdict "password reset of an unknown e-mail: HTTP 200 {}" 200 '. == {}'
  game_request POST requestPasswordReset "$json" -- "$(jq -n --arg e "$email" '{email: $e}')"
  verdict "password reset: HTTP 200 {}" 200 '. == {}'
  local deadline=$(($(millis) + 5000))
  until [ "$(mails_to "$email")" -ge 1 ] || [ "$(millis)" -ge "$deadline" ]; do sleep 0.05; done
  printf '{"to %s": %s, "to the unknown": %s}' "$email" "$(mails_to "$email")" "$(mails_to "nobody-$other")" >"$reply"
  verdict "password reset: one mail to the player, none to the unknown e-mail" 200 '[.[]] == [1, 0]'
}

check_coupons() {
  local class id
  for class in coupon coupon2; do
    id=$(new_coupon "$class")
    game_request GET "classes/$class/$id"
    verdict "$class look-up: HTTP 200, its object id, no code" 200 ".objectId == \"$id\" and (has(\"code\") | not)"
    game_request DELETE "classes/$class/$id"
    verdict "$class use by DELETE without a body: HTTP 200 {}" 200 '. == {}'
    game_request GET "classes/$class/$id"
    verdict "$class look-up after its use: HTTP 404, code 101" 404 "$(code_is 101)"
    game_request DELETE "classes/$class/$id"
    verdict "$class second use: HTTP 404, code 101" 404 "$(code_is 101)"
    game_request GET "classes/$class"
    verdict "$class listing: refused" 400 "$refused"
    game_request POST "classes/$class" "$json" -- '{}'
    verdict "$class made by a client: refused" 400 "$refused"
    id=$(new_coupon "$class")
    game_request PUT "classes/$class/$id" "$json" -- '{"code": 1}'
    verdict "$class changed by a client: refused" 400 "$refused"
  done
}

check_refusals() {
  client_request GET "classes/coupon/x" "X-Parse-Application-Id: $app_id"
  verdict "no REST key: HTTP 403 unauthorized, no code" 403 '. == {"error": "unauthorized"}'
  client_request GET "classes/coupon/x" "X-Parse-Application-Id: wrong" "X-Parse-REST-API-Key: $rest_key"
  verdict "a wrong application id: HTTP 403 unauthorized, no code" 403 '. == {"error": "unauthorized"}'
  game_request POST users "X-Parse-Revocable-Session: 1" "$json" -- 'not json'
  verdict "a body that is not JSON: HTTP 400, an error and no code" 400 '(.error | length > 0) and (has("code") | not)'
}

cmd_check() {
  load_values
  say "checking the game's requests against $base"
  check_account
  check_coupons
  check_refusals
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

case ${1-} in
  up) cmd_up ;;
  down) cmd_down ;;
  status) cmd_status ;;
  check) cmd_check ;;
  coupon) cmd_coupon "${2-}" ;;
  file) echo "$values_file" ;;
  *)
    sed -n '2,12p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
