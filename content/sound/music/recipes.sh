# shellcheck shell=bash disable=SC2154
# Turns each score of this folder into a seamless loop, at the same loudness as all the others.

readonly musicLoudness=-18 # Average, in dB: below the effects, which have to cut through.

# loop_samples SCORE: the length of a score in 4/4, from its tempo and the bar lines of its first voice.
loop_samples() {
    awk -v rate="$rate" '
        /^Q:/ { tempo = substr($0, index($0, "=") + 1) }
        /^V:/ { voice++ }
        voice == 1 && !/^%/ { bars += gsub(/\|/, "") }
        END { printf "%.0f", bars * 4 * 60 / tempo * rate }' "$1"
}

track() {
    local score=music/$1.abc samples
    samples=$(loop_samples "$score")
    play_score "$score" "$work/played.wav"
    fold "$work/played.wav" "$work/loop.wav" "$samples"
    # Filters and compressors have a memory: run three laps through them and keep the middle one.
    sox "$work/loop.wav" "$work/mastered.wav" gain -n -6 repeat 2 highpass 32 bass +1.5 90 treble +3 5000 \
        compand 0.003,0.12 6:-60,-60,-22,-22,0,-11 0 -20 0.003 trim "${samples}s" "${samples}s"
    # The last stage has no memory: it only rounds off the few drum peaks that the encoder would push into clipping.
    sox -D "$work/mastered.wav" -b 16 "$work/out.wav" \
        gain "$(calc "$musicLoudness - ($(measure 'RMS lev dB' "$work/mastered.wav"))")" \
        compand 0,0 -90,-90,-7,-7,0,-4
}
