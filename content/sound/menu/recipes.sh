# shellcheck shell=bash
# The interface's sounds, one for each MenuSoundIndex. The blocks are described in ../blocks.sh.
# Pitched sounds keep to the notes of D major, so that any two of them agree when they overlap.

readonly D5=587.3 A5=880 B5=987.8 D6=1174.7 E6=1318.5 Fs6=1480 A6=1760 B6=1975.5 D7=2349.3 Fs7=2960 A7=3520

# tap AT DB HERTZ: a woodblock.
tap() {
    burst "$1" $(($2 - 8)) 0.015 2500 10000
    partials "$1" "$2" 0.08 "$3" 1 2.4
}

# drum AT DB: a big festival drum.
drum() {
    burst "$1" $(($2 - 4)) 0.07 300 3500
    thump "$1" "$2" 0.45 135/58
}

# sparkle AT DB
sparkle() {
    arpeggio "$1" "$2" 0.055 0.35 $D7 $A7 $Fs7 $B6 $A7 $D7
    burst "$1" $(($2 - 2)) 0.8 7000 14000 tremolo 19 70
}

# star HERTZ: a star lands in its socket.
star() {
    thump 0 -5 0.16 230/80
    burst 0 -8 0.4 5000 13000
    arpeggio 0 -2 0.05 0.7 "$1" "$(calc "$1 * 1.5")"
}

# --- Buttons

sound_click() {
    tap 0 0 $D6
    tone 0 -4 0.06 sine 520/300
    finish -19 0.11 5
}

sound_back() {
    tap 0 0 $A5
    tap 0.06 -1 $D5
    tone 0.06 -6 0.1 sine 380/180
    finish -19 0.2 10
}

sound_choose() {
    tap 0 -3 $D5
    arpeggio 0 0 0.06 0.28 $A5 $D6
    tone 0.06 -14 0.2 square $D6 lowpass 5000
    finish -17 0.42 30
}

sound_char_selected() {
    whoosh 0 -5 0.1 0.05 900/3600 700
    tap 0.04 0 $A5
    metal 0.04 -11 0.25 $A6
    finish -19 0.32 25
}

# --- Rewards

# Dozens of these restart one another as coins land, so the whole gesture is in the first 40 ms.
sound_coin() {
    burst 0 -10 0.02 5000 13000
    metal 0 -5 0.1 $D7
    partials 0.028 0 0.24 $Fs7 1 1.19 2.32
    finish -20 0.3 15
}

# Ticks that slow down with the wheel, which turns for 5.5 s.
sound_spin() {
    whoosh 0 -4 1.1 0.15 1900/400 400 tremolo 18 60
    local at=0 gap=0.04 pitches=("$D6" "$E6" "$Fs6" "$E6") i=0
    while (($(calc "$at < 5.2"))); do
        tap "$at" 0 "${pitches[i++ % 4]}"
        at=$(calc "$at + $gap")
        gap=$(calc "$gap * 1.062")
    done
    finish -19 5.5 15 pad 0 0.3
}

sound_upgrade() {
    metal 0 -4 0.35 $D5
    thump 0 -4 0.18 220/80
    whoosh 0 -9 0.4 0.28 500/5000 700
    arpeggio 0.08 -3 0.065 0.55 $D5 $A5 $D6 $Fs6 $A6
    finish -14 1.05 55
}

sound_unlock() {
    tap 0 -6 420
    score 0.03 0 unlock
    drum 0.33 -9
    sparkle 0.35 -19
    finish -13 2.2 40
}

sound_open_chest() {
    metal 0 -6 0.14 640
    tap 0 -3 310
    swell 0.07 -9 0.3 0.2 sawtooth 38/95 bandpass 800 3q # The hinge.
    whoosh 0.1 -8 0.4 0.28 400/4000 700
    drum 0.36 -2
    arpeggio 0.36 -6 0.045 0.9 $D5 $A5 $D6 $Fs6 $A6
    sparkle 0.55 -14
    finish -14 1.6 60
}

sound_open_card() {
    whoosh 0 -1 0.16 0.09 1100/5500 1200
    tap 0.1 -5 $D5
    arpeggio 0.1 -4 0.035 0.55 $D6 $Fs6 $B6
    burst 0.1 -15 0.5 7000 14000
    finish -16 0.8 50
}

sound_open_card_free() {
    tone 0 0 0.1 sine 300/1100
    arpeggio 0.07 -3 0.07 0.5 $B5 $D6 $E6 $A6
    sparkle 0.28 -14
    finish -16 1.1 50
}

sound_star_0() {
    star $A5
    finish -15 0.85 50
}

sound_star_1() {
    star $B5
    finish -14.5 0.85 50
}

sound_star_2() {
    star $D6
    chime 0.1 -4 0.9 $D7
    sparkle 0.15 -14
    finish -14 1.2 60
}

# --- The fight's announcements

sound_ready() {
    drum 0 0
    drum 0.16 -3
    metal 0.16 -7 1.1 147
    whoosh 0.2 -10 0.9 0.75 300/3000 600
    finish -13 1.3 55
}

# One sound for both banners: "ready" at once and "fight" after 1.5 s.
sound_fight() {
    score 0 0 fight
    drum 0 -5
    metal 0 -12 1.4 147
    whoosh 0.7 -11 0.85 0.76 300/4500 700
    boom 1.5 -5 1.1
    metal 1.5 -10 1.5 220
    finish -11 3.1 45 overdrive 5 0
}

sound_ko() {
    boom 0 -2 1.5
    metal 0 -4 2.2 147
    local at
    for at in 0 0.22 0.44; do # The ringside bell.
        metal $at -7 0.9 $A5
    done
    finish -11 2 65 overdrive 6 0
}

sound_hit_final() {
    burst 0 0 0.05 2000 12000
    thump 0 -1 0.2 280/70
    boom 0.02 0 1.3
    metal 0 -13 1.2 $A6
    whoosh 0.05 -9 1.2 0.05 3500/180 450
    finish -10 1.6 70 overdrive 10 0 echo 0.8 0.7 190 0.3 380 0.12
}

# --- Results

sound_you_win() {
    score 0 0 you_win
    drum 0 -9
    sparkle 0.8 -21
    finish -13 2.6 30
}

sound_you_lose() {
    score 0 0 you_lose
    drum 0 -8
    metal 1 -12 1.8 110
    finish -14 2.9 45
}

sound_popup_win() {
    score 0 0 popup_win
    sparkle 3.2 -22
    finish -13 5.4 25
}

sound_popup_lose() {
    score 0 0 popup_lose
    metal 0 -13 2.4 147
    finish -15 5.2 45
}
