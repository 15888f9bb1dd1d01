#!/usr/bin/env bash
# Bad input gets a clear message and loses nothing. Usage: bad-input.sh BUILD_FOLDER CASE
source "$(dirname "$0")/common.sh"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
cd "$scratch"
store=$scratch/data/preferences.db
empty=(--scene scenes/Empty)

store_progress() { echo "pref progress 7" | "$build/playtest" --data-dir data >/dev/null; }

expect_progress_kept() {
    printf 'scene scenes/Empty\nexpect /prefs/progress == 7\n' >check.play
    "$build/playtest" --data-dir data check.play || fail "progress was lost"
}

options() {
    refuses "--frobnicate" "${game[@]}" --frobnicate
    [[ $("${game[@]}" --version) == "Velquor "[0-9]* ]] || fail "--version"
    [[ $("${game[@]}" --help) == *--fullscreen* ]] || fail "--help"
    [[ ! -e data ]] || fail "the data folder was touched"
}

no_display() {
    store_progress
    refuses "display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "${game[@]}" "${empty[@]}"
    expect_progress_kept
}

no_sound_device() {
    ALSOFT_DRIVERS=none start_game "${empty[@]}"
    await "plays silently"
    quit_game
}

bad_content() {
    mkdir bad
    printf '<Scene>\n<Object>\n</Scene>\n' >bad/Broken.xml
    refuses "Broken.xml:3" "${game[@]}" --content bad --scene Broken
    refuses "scenes/Nowhere" "${game[@]}" --scene scenes/Nowhere
    printf 'Key,English\nOne,Too,many\n' >bad/Localization.csv
    refuses "Localization.csv:2" "${game[@]}" --content bad "${empty[@]}"
}

content_check() {
    mkdir -p bad/art bad/sound
    printf '<Object>\n<Image sprite="icons/none"/>\n</Object>\n' >bad/Row.xml
    printf '<svg width="9" height="9">\n<text/></svg>\n' >bad/art/lettered.svg
    echo noise >bad/sound/noise.ogg
    printf 'Key,English,Japan\nA,a,\nB,{0},{1}\nB,b,\xf0\x9f\x90\x89\n' >bad/Localization.csv
    "$build/content-check" --content bad >"$log" && fail "the content check passed"
    for error in Row.xml:2 art/lettered.svg:2 sound/noise.ogg "csv:2: A has no Japan" "csv:3: B has other placeholders" \
        "csv:4: B is already" "csv:4: the font lacks"; do
        grep -qF "$error" "$log" || fail "not reported: $error"
    done
}

damaged_store() {
    mkdir data
    echo "This was once a saved game, before something overwrote it." | tee "$store" >original
    start_game "${empty[@]}"
    await "preferences.db.damaged"
    quit_game
    cmp original "$store.damaged" || fail "the damaged store was not kept"
}

read_only_store() {
    store_progress
    chmod a-w "$store"
    # Root may write anywhere, unless it gives that up.
    local mortal=()
    ((EUID != 0)) || mortal=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)
    refuses "cannot be saved" "${mortal[@]}" "${game[@]}" "${empty[@]}"
    chmod u+w "$store"
    expect_progress_kept
}

second_copy() {
    store_progress
    start_game "${empty[@]}"
    refuses "already running" "${game[@]}" "${empty[@]}"
    quit_game
    expect_progress_kept
}

"$2"
