# Sourced by scripts/bench: plays the training runs with the counting build in build/bench, which
# writes the profile its optimised build then reads. They are not the benchmark's own battles: other
# seeds, random commands, shorter. A run that fails stops the script, so no partial profile is used.
profile=build/bench/profile
rm -rf "$profile"
train_battlerun=build/bench/tools/battlerun
echo "== training the profile ($profile)"
"$train_battlerun" >/dev/null
for enemies in 50 150 300 600; do
  "$train_battlerun" --enemies "$enemies" --random-commands "$((enemies + 7))" \
    --clock "$((enemies * 1000003))" --max-ticks 6000 >/dev/null
done
train_dir=$(mktemp -d)
"$train_battlerun" --enemies 150 --random-commands 3 --clock 99991 --max-ticks 4000 \
  --record "$train_dir/train.rec" >/dev/null
"$train_battlerun" --replay "$train_dir/train.rec" >/dev/null
rm -rf "$train_dir"
build/bench/app/game-client >/dev/null
