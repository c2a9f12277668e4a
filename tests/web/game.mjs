// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh page of the game on a screen of a given size, as a phone, a tablet
// or a laptop shows it, and the few ways the tests look at it and touch it.
// Positions come from the drawn page, never from a copy of a rule.
import { sleep, waitFor } from "./browser.mjs";

export { sleep, waitFor };

/** What puppeteer's emulation needs of a screen { width, height, touch }. */
export const viewport = ({ width, height, touch = false }) => ({
    width,
    height,
    isMobile: touch,
    hasTouch: touch,
    isLandscape: width > height,
});

// The game's outside links go to a stand-in that only records the address.
function standInOpener() {
    window.__opened = [];
    window.open = (url, target) => {
        window.__opened.push([String(url), target]);
        return null;
    };
}

/**
 * The game on `screen` in a context of its own, its page errors and console
 * errors recorded; resolves once the core has taken over the menu. `first`
 * runs in the page before the page's own scripts.
 */
export async function openGame(browser, url, screen, { first } = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(`page error: ${e.message}`));
    page.on("console", (m) => m.type() === "error" && errors.push(`console error: ${m.text()}`));
    await page.evaluateOnNewDocument(standInOpener);
    if (first) await page.evaluateOnNewDocument(first);
    await page.setViewport(viewport(screen));
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
    return { page, context, errors, close: () => context.close() };
}

export const front = (page) => page.$eval("section.window.front", (s) => s.dataset.window);

export const waitFront = (page, win) => waitFor(`${win} in front`, async () => (await front(page)) === win);

/** The centre of a widget on the screen, in CSS pixels. */
export async function centre(page, win, name) {
    const box = await (await page.$(`section[data-window="${win}"] [data-name="${name}"]`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/** A tap where the screen has touch, a click where it has a mouse. */
export async function press(page, screen, at) {
    if (screen.touch) await page.touchscreen.tap(at.x, at.y);
    else await page.mouse.click(at.x, at.y);
}

/** A finger pressed at `from`, carried in steps to `to`, lifted. */
export async function carry(page, from, to) {
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 8; ++i)
        await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 8, from.y + ((to.y - from.y) * i) / 8);
    await page.touchscreen.touchEnd();
}
