# shellcheck shell=bash
# The fighters' sounds, one for each SoundIndex. The blocks are described in ../blocks.sh.

# blow SECONDS GLIDE SLAP: the snap, the slap of cloth around SLAP hertz, and the weight behind them.
blow() {
    burst 0 -3 0.03 2200 11000
    burst 0.002 0 "$(calc "$1 * 0.8")" "$(($3 / 2))" "$(($3 * 3))" overdrive 20 0
    tone 0 -7 0.06 triangle "$3/$(($3 / 4))"
    thump 0.003 -2 "$1" "$2"
}

# hum DB HERTZ: a steady drone for the charging loop. Whole hertz meet themselves in phase after two seconds.
hum() { layer 0 "$1" -n synth 2.5 sawtooth "$2" vol 0.25 lowpass 1100 tremolo 8 35 fade t 0.5 2.5 0.499; }

# --- Moving

sound_teleport() {
    burst 0 -8 0.03 3000 12000
    tone 0 -6 0.16 sine 700/5200 tremolo 70 80
    whoosh 0 0 0.26 0.03 5200/700 900
    tone 0.07 -13 0.2 triangle 3100/1500 tremolo 45 90
    finish -16 0.42 35
}

sound_jump() {
    thump 0 -6 0.08 170/70
    burst 0 -8 0.05 500 4000
    whoosh 0.01 0 0.24 0.06 350/1900 350
    finish -19 0.28 10
}

# --- Swings, from light to heavy

sound_atk_1() {
    whoosh 0 0 0.13 0.035 2400/800 500
    burst 0.025 -11 0.05 2500 8000
    finish -19 0.17 5
}

sound_atk_2() {
    whoosh 0 0 0.18 0.055 1600/450 380
    whoosh 0.01 -10 0.14 0.04 4500/2000 1200
    finish -18 0.22 5
}

sound_atk_3() {
    whoosh 0 0 0.32 0.09 1100/220 260 tremolo 32 35
    whoosh 0 -9 0.26 0.08 3600/1000 1000
    swell 0 -12 0.3 0.08 sine 190/70
    finish -16 0.38 15
}

# --- Blows

sound_hit_1() {
    blow 0.14 240/75 1100
    finish -14 0.22 15 overdrive 9 0
}

sound_hit_2() {
    blow 0.2 190/55 720
    burst 0.018 -6 0.08 1200 6000
    finish -13 0.3 20 overdrive 10 0
}

# Also the sound of a block, so it is hard and ringing where the others are dull.
sound_hit_3() {
    burst 0 0 0.04 1800 10000
    tone 0 -2 0.08 triangle 620/330
    metal 0 -9 0.24 940
    thump 0 -6 0.11 200/110
    finish -14 0.3 25 overdrive 7 0
}

sound_hit_4() {
    blow 0.32 160/42 560
    burst 0.03 -3 0.16 700 5500 overdrive 25 0 tremolo 60 70
    rumble 0.02 -9 0.45
    finish -11 0.52 35 overdrive 11 0
}

sound_hit_5() {
    blow 0.22 260/60 900
    boom 0.025 0 0.75
    whoosh 0.06 -11 0.55 0.06 3200/400 600
    finish -10 0.85 50 overdrive 11 0
}

sound_counter() {
    burst 0 0 0.04 2500 12000
    metal 0 -4 0.6 1480
    thump 0 -4 0.16 260/80
    whoosh 0.02 -6 0.3 0.12 900/5000 700
    finish -13 0.7 55 overdrive 5 0
}

sound_ground_smash() {
    boom 0 0 0.7
    thump 0.13 -9 0.2 120/50
    local at
    for at in 0.09 0.17 0.22 0.31 0.42; do # Falling grit.
        burst $at "$(calc "-11 - 30 * $at")" 0.05 "$(calc "900 + 3000 * $at")" 6000
    done
    finish -12 0.8 30 lowpass 6000 overdrive 6 0
}

# --- Energy

sound_ki_charge_start() {
    boom 0 -3 0.6
    whoosh 0 0 0.8 0.14 250/2200 500
    swell 0 -9 0.75 0.25 sawtooth 70/220 lowpass 1600 tremolo 16 50
    finish -14 0.95 45
}

sound_ki_charge_loop() {
    hum -7 110
    hum -11 111
    hum -13 165
    layer 0 0 -n synth 2.5 pinknoise vol 0.25 highpass 120 lowpass 1700 tremolo 12 40 fade q 0.5 2.5 0.499
    layer 0 -11 -n synth 2.5 whitenoise vol 0.25 bandpass 3300 1.5q tremolo 6 75 fade q 0.5 2.5 0.499
    finish_loop -18 2
}

sound_normal_skill() {
    burst 0 -5 0.04 1500 9000
    tone 0 -3 0.3 sawtooth 1500/140 lowpass 4500 tremolo 55 50
    thump 0 -4 0.2 260/70
    whoosh 0 -2 0.42 0.03 2800/450 600
    finish -14 0.52 35 overdrive 5 0
}

sound_final_skill_charge() {
    metal 0 -9 0.6 1760
    thump 0 -6 0.3 150/50
    swell 0 -6 1.4 1.1 sawtooth 80/520 lowpass 2600 tremolo 18 55
    swell 0 -9 1.4 1.1 sawtooth 121/786 lowpass 3200
    swell 0 -13 1.4 1.15 sine 700/3400 tremolo 26 80
    whoosh 0 -2 1.4 1.1 250/3800 600
    finish -13 1.65 55
}

sound_final_skill_launch() {
    boom 0 0 1.5
    tone 0 -6 0.5 sawtooth 2200/110 lowpass 5000
    swell 0.02 -10 1.7 0.1 sawtooth 138/82 lowpass 2200 tremolo 28 60
    swell 0.02 -12 1.7 0.1 sawtooth 209/121 lowpass 2600
    whoosh 0 -3 1.8 0.1 2400/300 1100 tremolo 22 35
    finish -10 2 60 overdrive 8 0
}

sound_transform() {
    boom 0 -5 0.6
    whoosh 0 -3 0.62 0.52 250/4200 700
    swell 0 -9 0.6 0.52 sawtooth 90/440 lowpass 2500 tremolo 20 50
    boom 0.56 0 1.4
    local hertz
    for hertz in 220 331 441 659; do
        swell 0.56 -17 1.4 0.05 sawtooth $hertz lowpass 3500 tremolo 11 35
    done
    arpeggio 0.58 -15 0.06 0.8 880 1319 1760 2637
    finish -11 2.2 65 overdrive 5 0
}
