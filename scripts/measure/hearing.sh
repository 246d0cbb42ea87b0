# Shared by the measurements of the voice as heard (sourced after
# common.sh): the sound a program plays, recorded as it plays, and what a
# speech recogniser hears in pieces of it, as a word error rate.

# record_sound WAV COMMAND...: COMMAND with its sound going through SDL's
# disk driver into WAV, on the wall clock (capture_sound.py); COMMAND's
# exit status.
record_sound() {
  local wav=$1 fifo capture status=0
  shift
  fifo=$(mktemp -u "$wav.fifo.XXXXXX")
  mkfifo "$fifo"
  python3 scripts/measure/capture_sound.py "$fifo" "$wav" &
  capture=$!
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$fifo" "$@" || status=$?
  sleep 1  # the last piece reaches the recording
  kill -TERM "$capture"
  wait "$capture" || true
  rm -f "$fifo"
  return "$status"
}

# word_error_rate DIR: what pocketsphinx hears in each DIR/NNN.wav against
# the words of DIR/NNN.txt, as "E% (ERRORS of WORDS words)".
word_error_rate() {
  scripts/ensure-packages.sh pocketsphinx pocketsphinx-en-us sox
  ls "$1"/*.wav | xargs -P "$(nproc)" -I{} sh -c \
    'sox -q "$1" -r 16000 -c 1 -b 16 "${1%.wav}.16k.wav" &&
     pocketsphinx_continuous -infile "${1%.wav}.16k.wav" -logfn /dev/null 2>/dev/null \
       | tr -s " \n" " " > "${1%.wav}.heard"' _ {}
  python3 scripts/measure/word_error_rate.py "$1"
}
