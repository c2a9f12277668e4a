# SPDX-License-Identifier: GPL-3.0-or-later
# The language changed mid-run, as an adult does it, beside a private sound
# server: the menu's globe opens the list of languages, the keys pick
# Deutsch, the window takes its German title, and the pointer resting on
# EXIT is answered by its German name from the Ogg Opus file the build made,
# never the English one.
program_dir=$(dirname "$(readlink -f "$TALLOWBY")")
e2e_start_listening "$E2E_SHOTS/language.raw"
e2e_start
menu=$(e2e_window '^Tallowby - MATH - Numbers 1-10$')
e2e_click "$menu" 2070 6645 # the globe
sleep 0.8
# English is ticked; Català, Čeština, then Deutsch.
xdotool key Down Down Down Return
e2e_window '^Tallowby - MATHE - Zahlen 1-10$' >/dev/null
xdotool mousemove --window "$menu" "$(px 7515)" "$(px 7192)" # resting on EXIT
sleep 3
e2e_stop_listening
opusdec --quiet --rate 16000 "$program_dir/voice/de/menu-exit.opus" "$E2E_SHOTS/de-menu-exit.wav"
heard=$(e2e_listen find "$E2E_SHOTS/language.raw" "$E2E_SHOTS/de-menu-exit.wav" "$program_dir/voice/menu-exit.wav")
echo "heard:"
echo "$heard"
grep -q '^de-menu-exit\.wav ' <<<"$heard" || e2e_fail "EXIT's name not heard in German"
! grep -q '^menu-exit\.wav ' <<<"$heard" || e2e_fail "EXIT's name heard in English"
e2e_click "$menu" 7515 7192 # EXIT
e2e_expect_exit 0
