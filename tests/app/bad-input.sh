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
    mkdir -p deep/scenes
    nested '<Object>' '</Object>' >deep/Deep.xml
    refuses "Deep.xml:1: Object: nested deeper" "${game[@]}" --content deep --scene Deep
    echo '[]' >deep/scenes/build.json
    refuses "scenes/build.json:1: lists no scene" "${game[@]}" --content deep
}

# nested OPEN CLOSE: far deeper than any real file, as a slip of a generator could make it.
nested() {
    local spaces
    spaces=$(printf '%40000s')
    echo "${spaces// /$1}${spaces// /$2}"
}

content_check() {
    mkdir -p bad/art bad/sound
    printf '<Object>\n<Image sprite="icons/none"/>\n</Object>\n' >bad/Row.xml
    printf '<svg width="9" height="9">\n<text/></svg>\n' >bad/art/lettered.svg
    echo noise >bad/sound/noise.ogg
    printf 'Key,English,Japan\nA,a,\nB,{0},{1}\nB,b,\xf0\x9f\x90\x89\n' >bad/Localization.csv
    mkdir -p bad/scenes bad/DataTable
    echo '[]' >bad/scenes/build.json
    printf '<Object>\n<Object name="Row"\n repeat="100000000"/>\n</Object>\n' >bad/Many.xml
    nested '<Object>' '</Object>' >bad/Deep.xml
    nested '[' ']' >bad/DataTable/Deep.json
    "$build/content-check" --content bad >"$log" && fail "the content check passed"
    for error in Row.xml:2 art/lettered.svg:2 sound/noise.ogg "csv:2: A has no Japan" "csv:3: B has other placeholders" \
        "csv:4: B is already" "csv:4: the font lacks" "scenes/build.json:1: lists no scene" \
        "Many.xml:3: repeat: more than 1000 repeats" "Deep.xml:1: Object: nested deeper than 100" \
        "DataTable/Deep.json:1: nested deeper than 100"; do
        grep -qF "$error" "$log" || fail "not reported: $error"
    done
}

# A damaged picture is named, and what its message quotes of it is written as codes, not as the bytes themselves.
garbage_picture() {
    mkdir -p bad/art
    printf '<svg width="9" height="9"><path fill="{\xff\xfe\x01}" d="M0 0h9v9z"/></svg>\n' >bad/art/garbage.svg
    printf '<Scene>\n<Object>\n<Image sprite="garbage"/>\n</Object>\n</Scene>\n' >bad/Garbage.xml
    start_game --content bad --scene Garbage
    await 'Garbage.xml:3: sprite: picture "garbage": needs a palette with the colour {\xFF\xFE\x01}'
    ! LC_ALL=C grep -qaP '\xff|\x01' "$log" || fail "the picture's bytes were printed"
}

# Rewards that nothing would credit, in each kind of place where content gives them. A row is a file of content, its
# text, and the error that it must bring, or nothing where every reward in it can be credited.
spin='<Object>\n<PopupFreeSpin>\n<configHero currencyType="ZENIE"/>\n<configHero %s/>\n</PopupFreeSpin>\n</Object>\n'
days='<Object>\n<PopupDailyGift>\n<dailyItems typeItem="RANDOM_HERO"/>\n<dailyItems %s/>\n</PopupDailyGift>\n</Object>\n'
pass='<Object>\n<BattlePassView>\n<giftNodes><passGift gift="EPIC_CHEST" value="0"/><freeGift %s/></giftNodes>\n</BattlePassView>\n</Object>\n'
missions='{\n"records": [\n{"idMission": "LOGIN", "desciption": "Mission.Login", "target": 1, %s}\n],\n"dailyTaskRewards": [\n%s\n]}\n'
medals='"reward": 5, "reward_type": "MISSION_MEDAL"'
reward_rows=(
    Spin.xml "$(printf "$spin" 'currencyType="FRAGMENT" idHero="99" amount="3"')" "Spin.xml:4: a free-spin slot: there is no hero 99"
    Spin.xml "$(printf "$spin" 'currencyType="ADS" amount="1"')" "Spin.xml:4: a free-spin slot: nothing credits ADS"
    Spin.xml "$(printf "$spin" 'currencyType="KEY_EPIC" amount="0"')" "Spin.xml:4: a free-spin slot gives 0"
    Spin.xml "$(printf "$spin" 'currencyType="FRAGMENT" idHero="13" amount="2"')" ""
    Video.xml '<Object>\n<Object base="ui/gifts/VideoGift"\n kind="ADS" value="3"/>\n</Object>\n' "Video.xml:3: a video gift: nothing credits ADS"
    Online.xml '<Object>\n<Object base="ui/gifts/OnlineSlot" kind="STONE"\n value="0"/>\n</Object>\n' "Online.xml:3: an online gift gives 0"
    Online.xml '<Object>\n<Object base="ui/gifts/OnlineSlot" kind="STONE" value="2"/>\n</Object>\n' ""
    Days.xml "$(printf "$days" 'typeItem="STONE" value="5" itemLevel="7"')" "Days.xml:4: a calendar day: there is no stone of kind 7"
    Days.xml "$(printf "$days" 'typeItem="STONE" value="5" itemLevel="6"')" ""
    Pass.xml "$(printf "$pass" 'gift="STONE" value="2" step="7"')" "Pass.xml:3: a battle-pass reward: there is no stone of kind 7"
    Pass.xml "$(printf "$pass" 'gift="COIN" value="0"')" "Pass.xml:3: a battle-pass reward gives 0"
    Pass.xml "$(printf "$pass" 'gift="STONE" value="2"')" ""
    Combo.xml '<Object>\n<Object base="ui/offers/ComboPage" pack="8"\n stones="3 7" amounts="10 10"/>\n</Object>\n' "Combo.xml:3: a combo pack: there is no stone of kind 7"
    Combo.xml '<Object>\n<Object base="ui/offers/ComboPage" pack="8" stones="3 6" amounts="10 0"/>\n</Object>\n' ""
    Coins.xml '<Object>\n<TabCoins coinsPack="10000 0"/>\n</Object>\n' "Coins.xml:2: a coin pack gives 0"
    DataTable/ConfigDailyMission.json "$(printf "$missions" '"reward": 5, "reward_type": "ADS"' '')" \
        "DataTable/ConfigDailyMission.json:3: a mission pays medals, coins or gems, not ADS"
    DataTable/ConfigDailyMission.json "$(printf "$missions" "$medals" '{"itemType": "STONE", "value": 2, "itemLevel": 7}')" \
        "DataTable/ConfigDailyMission.json:6: a mission chest: there is no stone of kind 7"
    DataTable/ConfigDailyMission.json "$(printf "$missions" "$medals" '{"itemType": "STONE", "value": 2, "itemLevel": -1}')" ""
)

uncreditable_rewards() {
    for ((row = 0; row < ${#reward_rows[@]}; row += 3)); do
        local file=${reward_rows[row]} error=${reward_rows[row + 2]}
        rm -rf row
        mkdir -p "row/$(dirname "$file")"
        printf '%b' "${reward_rows[row + 1]}" >"row/$file"
        # With the rules that build every template and parse every table, which report a row that cannot be read.
        "$build/content-check" --content row EveryRewardCanBeCredited TemplatesAndScenesBuild AssetsParse >"$log" || true
        grep -qF "content-check: 3 rules" "$log" || fail "the rules did not run"
        if [[ -n $error ]]; then
            grep -qF "$error" "$log" || fail "not reported: $error"
        elif grep -qF "$file:" "$log"; then
            fail "refused a reward that can be credited, in: $(cat "row/$file")"
        fi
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

# Root may write anywhere, unless it gives that up.
mortal=()
((EUID != 0)) || mortal=(setpriv --bounding-set=-dac_override --inh-caps=-dac_override)

read_only_store() {
    store_progress
    chmod a-w "$store"
    refuses "cannot be saved" "${mortal[@]}" "${game[@]}" "${empty[@]}"
    chmod u+w "$store"
    expect_progress_kept
}

# The database's log and shared memory are refused as the database is, before a session that could not be kept.
unusable_store_files() {
    store_progress
    for file in "$store-wal" "$store-shm"; do
        # The log may hold the progress yet.
        [[ ! -e $file ]] || mv "$file" "$file.kept"
        mkdir "$file"
        refuses "$(basename "$file"): it is a folder" "${game[@]}" "${empty[@]}"
        rmdir "$file"
        : >"$file"
        chmod a-w "$file"
        refuses "$(basename "$file"): Permission denied" "${mortal[@]}" "${game[@]}" "${empty[@]}"
        rm -f "$file"
        [[ ! -e $file.kept ]] || mv "$file.kept" "$file"
    done
    expect_progress_kept
}

# start_long_run OPTION...: a playtest run that would go on for days, up to its first frame.
start_long_run() {
    { printf 'start\nprint /scene\n' && printf 'wait 100000\n%.0s' {1..1000}; } >long.play
    TMPDIR=$scratch/temporary "$build/playtest" "$@" long.play >"$log" 2>&1 &
    game_pid=$!
    await "/scene = 0"
}

stop_long_run() {
    kill -TERM "$game_pid"
    wait "$game_pid" && fail "a stopped run passed"
    game_pid=
}

# A temporary data folder is made only when none is given, and goes when the run is stopped.
playtest_folders() {
    mkdir temporary
    start_long_run --data-dir data
    [[ -z $(ls temporary) ]] || fail "a temporary folder was made beside --data-dir"
    stop_long_run
    start_long_run
    [[ -n $(ls temporary) ]] || fail "no temporary folder was made"
    stop_long_run
    [[ -z $(ls temporary) ]] || fail "the temporary folder was left behind"
}

second_copy() {
    store_progress
    start_game "${empty[@]}"
    refuses "already running" "${game[@]}" "${empty[@]}"
    quit_game
    expect_progress_kept
}

"$2"
