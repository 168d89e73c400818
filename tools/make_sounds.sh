#!/usr/bin/env bash
# Makes the game's sounds in assets/sounds: one stickperson voice ("Sam", clips 01 to 18,
# spoken by espeak-ng), the dice sounds (.dce), the check sounds (.chp) and the win
# sounds (.win, "Chips.win" among them), all synthesised with sox. Needs espeak-ng and sox.
# The files are committed; run this again only to change them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

rate=22050
# Mono 16-bit wave at one rate for every file.
norm() { sox "$1" -r $rate -c 1 -b 16 "$2" norm -3; }

# The stickperson's clips, by clip number.
clips=(
  [1]="Place your bets, please."
  [2]="Two. Craps."
  [3]="Three. Craps."
  [4]="Four."
  [5]="Five. No field five."
  [6]="Six."
  [7]="Seven."
  [8]="Eight."
  [9]="Nine."
  [10]="Ten."
  [11]="Yo, eleven."
  [12]="Twelve. Craps."
  [13]="Winner. Pay the line."
  [14]="Line away."
  [15]="Bar the number. Push on the don'ts."
  [16]="The hard way."
  [17]="Coming out."
  [18]="New shooter."
)
for k in "${!clips[@]}"; do
  n=$(printf '%02d' "$k")
  espeak-ng -v en-us -s 165 -p 40 -w "$tmp/clip.wav" "${clips[$k]}"
  norm "$tmp/clip.wav" "$out/Sam$n.stk.wav"
  mv "$out/Sam$n.stk.wav" "$out/Sam$n.stk"
done

# A click of a die or a check: a short burst of filtered noise.
click() {  # file, length, low, high, gain
  sox -n -r $rate -c 1 -b 16 "$1" synth "$2" whitenoise sinc "$3"-"$4" fade q 0.001 "$2" "$2" gain "$5"
}
# Dice: several clicks with falling gaps, as two dice tumble and settle.
dice() {  # name, low, high
  local parts=()
  local i=0
  for gap in 0.00 0.09 0.07 0.11 0.06 0.08 0.05 0.04 0.03; do
    click "$tmp/c$i.wav" 0.025 "$2" "$3" -$((i * 2))
    sox -n -r $rate -c 1 -b 16 "$tmp/s$i.wav" trim 0 "$gap"
    parts+=("$tmp/s$i.wav" "$tmp/c$i.wav")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$tmp/dice.wav"
  norm "$tmp/dice.wav" "$tmp/dice_n.wav"
  mv "$tmp/dice_n.wav" "$out/$1"
}
dice soft.dce 800 3000
dice hard.dce 1500 7000

# Checks: one clack, and a short stack of them.
click "$tmp/chip.wav" 0.04 2500 9000 0
norm "$tmp/chip.wav" "$tmp/chip_n.wav" && mv "$tmp/chip_n.wav" "$out/click.chp"
parts=()
for i in 0 1 2 3; do
  click "$tmp/k$i.wav" 0.03 2500 9000 -$((i * 3))
  sox -n -r $rate -c 1 -b 16 "$tmp/g$i.wav" trim 0 0.05
  parts+=("$tmp/k$i.wav" "$tmp/g$i.wav")
done
sox "${parts[@]}" "$tmp/stack.wav"
norm "$tmp/stack.wav" "$tmp/stack_n.wav" && mv "$tmp/stack_n.wav" "$out/stack.chp"

# Wins: a rising chime, and the checks raining for a broken bankroll limit.
sox -n -r $rate -c 1 -b 16 "$tmp/bell.wav" synth 0.18 sine 784 synth 0.18 sine 988 : \
  synth 0.18 sine 1175 : synth 0.4 sine 1568 fade q 0.005 0.4 0.3
norm "$tmp/bell.wav" "$tmp/bell_n.wav" && mv "$tmp/bell_n.wav" "$out/Bell.win"
parts=()
for i in $(seq 0 11); do
  click "$tmp/r$i.wav" 0.03 2000 9000 -$(( (i * 7) % 9 ))
  sox -n -r $rate -c 1 -b 16 "$tmp/q$i.wav" trim 0 0.0$(( (i * 37) % 7 + 2 ))
  parts+=("$tmp/r$i.wav" "$tmp/q$i.wav")
done
sox "${parts[@]}" "$tmp/rain.wav"
norm "$tmp/rain.wav" "$tmp/rain_n.wav" && mv "$tmp/rain_n.wav" "$out/Chips.win"
ls -l "$out"
