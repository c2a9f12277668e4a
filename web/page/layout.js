// SPDX-License-Identifier: GPL-3.0-or-later
// How large the panels are drawn, and when the sharp (2x) pictures are: one
// rule, read by the page (main.js) and by the build, which writes the head's
// preloads for the first view (web/first_view.mjs) in the variant the page
// will draw. Sizes are CSS pixels of a window's client area.

export const TWIPS = 15; // per pixel, as in the windows' tables
export const TITLE = 28; // the panel's title bar
const BORDER = 2; // a pixel each side

// The 2x pictures wherever a picture pixel covers more than 1.25 device
// pixels: past that the 1x lettering looks soft (a 1280 x 800 laptop draws
// the menu at 1.495). But the five windows' backgrounds keep their 1x up
// to 1.5: each 2x takes four times the memory decoded (4.8 MB against 1.2,
// and a round of play shows all five), which at 1280 x 800 put the
// renderer some 10 MB past its budget once every activity had been played.
// Four are art without lettering; the menu's has its title, large, and one
// small line, drawn from the 1x there.
const SHARP_FROM = 1.25;
const LARGE_SHARP_FROM = 1.5;
const LARGE = 300000; // picture pixels at 1x: the backgrounds are 591 x 534

const sharpFrom = (size) => (size && size[0] * size[1] >= LARGE ? LARGE_SHARP_FROM : SHARP_FROM);

/** A client's panel, title bar and border included. */
export const panelSize = (client) => ({ width: client.width + BORDER, height: client.height + TITLE + BORDER });

/** The largest panel of these clients. */
function largestPanel(clients) {
    let width = 1;
    let height = 1;
    for (const client of clients) {
        const panel = panelSize(client);
        width = Math.max(width, panel.width);
        height = Math.max(height, panel.height);
    }
    return { width, height };
}

/** The one scale every panel is drawn at: the largest fits the screen. */
export function fitScale(screen, clients) {
    const panel = largestPanel(clients);
    return Math.min(screen.width / panel.width, screen.height / panel.height);
}

/** Whether a picture of this 1x size ([width, height]) is drawn in its 2x variant. */
export function wantsSharp(scale, ratio, size) {
    const from = sharpFrom(size);
    return ratio >= from || scale * ratio > from;
}

/**
 * Media queries true exactly where wantsSharp is and is not for a picture
 * of this size, in panels of these clients drawn at fitScale on a screen of
 * whole CSS pixels: from its threshold's device pixels a CSS pixel, or
 * where the largest panel is drawn more than that many times its size.
 */
export function pictureMedia(clients, size) {
    const from = sharpFrom(size);
    const panel = largestPanel(clients);
    const width = Math.floor(from * panel.width) + 1;
    const height = Math.floor(from * panel.height) + 1;
    const below = `(max-resolution: ${from - 0.01}dppx)`;
    return {
        sharp: `(min-resolution: ${from}dppx), (min-width: ${width}px) and (min-height: ${height}px)`,
        plain: `${below} and (max-width: ${width - 1}px), ${below} and (max-height: ${height - 1}px)`,
    };
}
