# Shared by the tests that start the real programs. The first argument of each is the build folder.
set -euo pipefail

build=$(realpath "$1")
tests=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")
scratch=$(mktemp -d)
log=$scratch/log
game_pid=
game=("$build/velquor" --verbose --data-dir "$scratch/data" --content "$tests/content")
trap '[[ -z $game_pid ]] || kill -9 "$game_pid" 2>/dev/null; chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*"
    [[ ! -f $log ]] || cat "$log"
    exit 1
}

# await TEXT [COUNT]: until the game's log has had the text so many times.
await() {
    for _ in {1..1200}; do
        (($(grep -cF -- "$1" "$log") >= ${2:-1})) && return
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before it said: $1"
        sleep 0.05
    done
    fail "the game never said: $1"
}

start_game() {
    : >"$log"
    "${game[@]}" "$@" >>"$log" 2>&1 &
    game_pid=$!
    await "The first frame is up"
}

quit_game() {
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "the game did not quit cleanly"
    game_pid=
    ! grep -q '^fault:' "$log" || fail "the game logged a fault"
}

# refuses TEXT COMMAND...: the command ends with an error of its own, not a crash, that mentions the text.
refuses() {
    local status=0 output
    output=$(timeout 60 "${@:2}" 2>&1) || status=$?
    ((status > 0 && status < 124)) || fail "${*:2} ended with status $status: $output"
    [[ $output == *"$1"* ]] || fail "${*:2} did not say \"$1\" but: $output"
}
