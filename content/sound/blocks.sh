# shellcheck shell=bash disable=SC2154
# The building blocks of every recipe. tools/render-sound loads this file and sets $work, $folder and $soundFont.
#
# A recipe stacks layers and ends with `finish` or `finish_loop`. Every layer starts with the same two arguments:
# AT, its start in seconds, and DB, its peak relative to the other layers. Trailing arguments are sox effects.
# A pitch is a frequency (440), a note (A4) or a glide between two frequencies (200/50).

readonly rate=44100
readonly float=(-e floating-point -b 32)
layers=()

# -R seeds the noise, so that every render is the same.
sox() { command sox -R -V1 "$@"; }

calc() { awk "BEGIN { OFMT = \"%.10g\"; print ($1) }"; }

# measure ROW FILE: a figure from sox's statistics.
# The padding is there because sox leaves the first quarter of a second out of "RMS Pk dB".
measure() { sox "$2" -n pad 0.3 stats 2>&1 | sed -n "s/^$1 *\([^ ]*\).*/\1/p"; }

# play_score SCORE WAV: plays an ABC score. A short bar or voice would put the band out of step, so warnings are fatal.
play_score() {
    if abc2midi "$1" -o "$work/score.mid" | grep -E 'Error|Warning' >&2; then
        fail "$1 has mistakes"
    fi
    # No chorus: it puts the channels out of phase, and synthesisers all but vanish on a single speaker.
    fluidsynth -niq -C0 -g 0.25 -r $rate -O float -o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.6 \
        -o synth.reverb.level=0.7 -F "$2" "$soundFont" "$work/score.mid"
}

# fold IN OUT SAMPLES: cuts a loop, and lays whatever rings on beyond the cut over its start.
fold() {
    sox "$1" "$work/tail.wav" trim "$3s"
    sox -m "$1" "$work/tail.wav" "$2" trim 0 "$3s"
}

# --- Layers

# layer AT DB INPUT EFFECT...: INPUT is a file, or -n when the effects start with `synth`.
layer() {
    local file=$work/layer${#layers[@]}.wav input=("$3")
    [[ $3 != -n ]] || input=(-r "$rate" -c 1 -n)
    sox "${input[@]}" "${float[@]}" "$file" "${@:4}" gain -n "$(calc "$2 - 1")" pad "$1"
    layers+=("$file")
}

# struck AT DB SECONDS 'SYNTH': a sox generator that starts at once and dies away by 40 dB.
struck() {
    local long
    long=$(calc "$3 * 2.5")
    # shellcheck disable=SC2086
    layer "$1" "$2" -n synth "$3" $4 vol 0.25 "${@:5}" pad 0 "$long" fade l 0 "$long" "$long" \
        fade h 0.001 "$3" "$(calc "$3 / 5")"
}

# tone AT DB SECONDS WAVE PITCH
tone() { struck "$1" "$2" "$3" "$4 $5" "${@:6}"; }

# thump AT DB SECONDS GLIDE: the body of a blow, driven hard enough to be heard on small speakers.
thump() { struck "$1" "$2" "$3" "sine $4" overdrive 16 0 vol 0.5 "${@:5}"; }

# burst AT DB SECONDS LOW HIGH: a band of noise; short ones crack, long ones hiss.
burst() { struck "$1" "$2" "$3" pinknoise highpass "$4" lowpass "$5" "${@:6}"; }

# rumble AT DB SECONDS: the tail of something heavy.
rumble() { struck "$1" "$2" "$3" brownnoise highpass 40 lowpass 700 overdrive 18 0 tremolo 17 45; }

# swell AT DB SECONDS RISE WAVE PITCH: a tone that grows for RISE seconds and fades for the rest.
swell() { layer "$1" "$2" -n synth "$3" "$5" "$6" vol 0.25 "${@:7}" fade t "$4" "$3" "$(calc "$3 - $4 - 0.001")"; }

# whoosh AT DB SECONDS RISE GLIDE WIDTH: moving air, as a band of noise that follows a glide.
whoosh() {
    layer "$1" "$2" -n synth "$3" whitenoise vol 0.5 lowpass "$6" synth "$3" sine fmod "$5" highpass 90 "${@:7}" \
        fade h "$4" "$3" "$(calc "$3 - $4 - 0.001")"
}

# partials AT DB SECONDS HERTZ RATIO...: each further partial is quieter and shorter.
partials() {
    local i=0 ratio
    for ratio in "${@:5}"; do
        tone "$1" $(($2 - 4 * i)) "$(calc "$3 / (1 + 0.3 * $i)")" sine "$(calc "$4 * $ratio")"
        i=$((i + 1))
    done
}

# chime AT DB SECONDS HERTZ: a small, sweet bell.
chime() { partials "$@" 1 2.005 4.02; }

# metal AT DB SECONDS HERTZ: a gong when low, a blade when high.
metal() { partials "$@" 1 1.48 2.09 2.76 3.43 4.71; }

# arpeggio AT DB GAP SECONDS HERTZ...: chimes one after another.
arpeggio() {
    local at=$1 hertz
    for hertz in "${@:5}"; do
        chime "$at" "$2" "$4" "$hertz"
        at=$(calc "$at + $3")
    done
}

# boom AT DB SECONDS: crack, body and rumble of a blast.
boom() {
    burst "$1" "$2" 0.09 900 9000
    thump "$1" $(($2 - 2)) "$(calc "$3 * 0.55")" 125/28
    burst "$1" $(($2 - 1)) "$(calc "$3 * 0.7")" 140 2600 overdrive 22 0
    rumble "$1" $(($2 - 5)) "$3"
}

# score AT DB NAME: NAME.abc from the recipe's folder.
score() {
    play_score "$folder/$3.abc" "$work/score.wav"
    layer "$1" "$2" "$work/score.wav" remix - "${@:4}"
}

# --- Endings

mix() { sox -m "${layers[@]}" "$work/mix.wav" highpass 30 gain -n -6 "$@"; }

# level FILE LOUDNESS: brings the loudest 50 ms to LOUDNESS dB, as far as the encoder's 2 dB of headroom allows.
level() {
    local wanted allowed
    wanted=$(calc "$2 - ($(measure 'RMS Pk dB' "$1"))")
    allowed=$(calc "-2 - ($(measure 'Pk lev dB' "$1"))")
    sox -D "$1" -b 16 "$work/out.wav" gain "$(calc "$wanted < $allowed ? $wanted : $allowed")"
}

# finish LOUDNESS SECONDS ROOM [EFFECT...]: ROOM is the reverberation, from 0 to 100.
finish() {
    mix "${@:4}" pad 0 "$2" gain -3 reverb "$3" 50 "$3" 0 8 -7 channels 1 fade h 0 "$2" "$(calc "$2 / 4")"
    level "$work/mix.wav" "$1"
}

# finish_loop LOUDNESS SECONDS: the layers fade in and out over the time by which they outlast SECONDS.
finish_loop() {
    mix
    fold "$work/mix.wav" "$work/loop.wav" "$(calc "int($2 * $rate)")"
    level "$work/loop.wav" "$1"
}
