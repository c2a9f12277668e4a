# SPDX-License-Identifier: GPL-3.0-or-later
# Numbers Out Of Order's part of tests/e2e/keyboard.sh, its board opened from
# the menu by keys: "1" carried into the first slot with Space and the arrows,
# then Back To Menu by keys.
keyboard_MissingNum() { # window
    local board=$1
    keys "$board" Tab Tab # the loudspeaker (Top 240), then "6", the topmost numeral (Top 480)
    keys "$board" Tab     # then "1" (Top 720)
    keys "$board" space Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left Left \
        Left Left Left Left Down Down Down Down Down Down Down Down Down Down Down Down Down Down
    e2e_shot keyboard-numeral-held
    keys "$board" space
    e2e_shot keyboard-numeral-placed
    # Placed, "1" comes after the numerals in the bubble: then Check My Answer,
    # Start Over and Back To Menu.
    keys "$board" Tab Tab Tab Return
    e2e_wait_gone '^Putting Numbers'
}
