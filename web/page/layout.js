// SPDX-License-Identifier: GPL-3.0-or-later
// How large the panels are drawn, and when the sharp (2x) pictures are: one
// rule, read by the page (main.js) and by the build, which writes the head's
// preloads for the first view (web/first_view.mjs) in the variant the page
// will draw. Sizes are CSS pixels of a window's client area.

export const TWIPS = 15; // per pixel, as in the windows' tables
export const TITLE = 28; // the panel's title bar
const BORDER = 2; // a pixel each side

// Drawn at up to 1.5 device pixels per picture pixel, the 1x pictures look
// nearly as sharp as the 2x and take a quarter of the memory decoded (five
// backgrounds 1.2 MB each against 4.8). The 2x are for really sharp screens
// (a phone's or a tablet's), and for larger scales on any screen.
const SHARP_FROM = 1.5;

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

export const wantsSharp = (scale, ratio) => ratio >= SHARP_FROM || scale * ratio > SHARP_FROM;

/**
 * Media queries true exactly where wantsSharp is and is not, for panels of
 * these clients drawn at fitScale on a screen of whole CSS pixels: from 1.5
 * device pixels a CSS pixel, or where the largest panel is drawn more than
 * 1.5 times its size.
 */
export function pictureMedia(clients) {
    const panel = largestPanel(clients);
    const width = Math.floor(SHARP_FROM * panel.width) + 1;
    const height = Math.floor(SHARP_FROM * panel.height) + 1;
    const below = `(max-resolution: ${SHARP_FROM - 0.01}dppx)`;
    return {
        sharp: `(min-resolution: ${SHARP_FROM}dppx), (min-width: ${width}px) and (min-height: ${height}px)`,
        plain: `${below} and (max-width: ${width - 1}px), ${below} and (max-height: ${height - 1}px)`,
    };
}
