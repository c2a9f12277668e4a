// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of every window that play reaches, with the texts play gives
// it, at a laptop's size and a phone's: its text drawn whole within its box,
// on no more lines than the box holds. The boxes were made for the desktop's
// text and some are filled to the last pixel, so a pixel more of an engine's
// glyph widths wraps a word onto a line nobody sees, or cuts a letter off.
// The check reads only what every engine has (Range rectangles, computed
// styles), so that it can run in another engine as it is.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { activities, launch, serve } from "./browser.mjs";

const TWIPS = 15;
let server;
let chromium;
let listed;

before(async () => {
    server = await serve();
    chromium = await launch();
    const page = await chromium.browser.newPage();
    await page.goto(server.url);
    await page.waitForSelector("html[data-ready]");
    listed = await activities(page);
    await page.close();
});
after(async () => {
    await chromium?.close();
    await server?.stop();
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(what, check, ms = 8000) {
    const until = Date.now() + ms;
    for (;;) {
        const value = await check();
        if (value) return value;
        if (Date.now() > until) assert.fail(`waited ${ms} ms for ${what}`);
        await sleep(30);
    }
}
const front = (page) => page.$eval("section.window.front", (s) => s.dataset.window);
const waitFront = (page, win) => waitFor(`${win} in front`, async () => (await front(page)) === win);
const shown = (page, win, name) =>
    page.$eval(`section[data-window="${win}"] [data-name="${name}"]`, (el) => !el.classList.contains("hidden"));

async function centre(page, win, name) {
    const box = await (await page.$(`section[data-window="${win}"] [data-name="${name}"]`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}
async function click(page, win, name) {
    const at = await centre(page, win, name);
    await page.mouse.click(at.x, at.y);
}
async function closeBox(page, win) {
    const box = await (await page.$(`section[data-window="${win}"] .close`)).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}
/** A press on a widget's centre, carried in steps to `to`, let go. */
async function carry(page, win, name, to) {
    const from = await centre(page, win, name);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= 6; ++i)
        await page.mouse.move(from.x + ((to.x - from.x) * i) / 6, from.y + ((to.y - from.y) * i) / 6);
    await page.mouse.up();
}
async function screenAt(page, win, x, y) {
    return page.$eval(
        `section[data-window="${win}"] .client`,
        (client, [x, y, twips]) => {
            const r = client.getBoundingClientRect();
            const s = r.width / client.offsetWidth;
            return { x: r.left + (x / twips) * s, y: r.top + (y / twips) * s };
        },
        [x, y, TWIPS],
    );
}
const bar = (win) => listed.find((a) => a.window === win).bar;
async function openActivity(page, win) {
    await click(page, "main", bar(win));
    await waitFront(page, win);
}

/**
 * What is wrong with the shown labels of a window, in words, one line a
 * label: a glyph past its box's side; a word on a line that starts below
 * the box (wrapped onto a line the box has no room for); letters standing
 * below the box (their baseline past its bottom: only descenders may hang
 * out of a box shorter than the font's line); or a glyph cut off by the
 * label or the window. Where the glyphs are is read from the engine: each
 * word's Range rectangle, and its ink above and below the baseline from
 * the canvas's metrics of the label's font. Labels wholly off the window
 * are seen by nobody and left out.
 */
function labelFaults(win) {
    const section = document.querySelector(`section[data-window="${win}"]`);
    const faults = [];
    const clientBox = section.querySelector(".client").getBoundingClientRect();
    const pen = document.createElement("canvas").getContext("2d");
    for (const label of section.querySelectorAll(".label")) {
        if (!label.getClientRects().length || !label.textContent.trim()) continue;
        const box = label.getBoundingClientRect();
        const offWindow =
            box.left >= clientBox.right ||
            box.top >= clientBox.bottom ||
            box.right <= clientBox.left ||
            box.bottom <= clientBox.top;
        if (offWindow) continue;
        const scale = box.width / label.offsetWidth;
        const tolerance = 0.05 * scale;
        const style = getComputedStyle(label);
        pen.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
        // The area the label's glyphs are drawn in: cut by every box on
        // the way up that clips what overflows it.
        let clip = { left: -Infinity, top: -Infinity, right: Infinity, bottom: Infinity };
        for (let el = label; el && el !== section; el = el.parentElement) {
            const overflow = getComputedStyle(el);
            const r = el.getBoundingClientRect();
            if (overflow.overflowX !== "visible")
                clip = { ...clip, left: Math.max(clip.left, r.left), right: Math.min(clip.right, r.right) };
            if (overflow.overflowY !== "visible")
                clip = { ...clip, top: Math.max(clip.top, r.top), bottom: Math.min(clip.bottom, r.bottom) };
        }
        const found = new Set();
        const walker = document.createTreeWalker(label, NodeFilter.SHOW_TEXT);
        const range = document.createRange();
        for (let node = walker.nextNode(); node; node = walker.nextNode())
            for (const match of node.data.matchAll(/\S+/g)) {
                range.setStart(node, match.index);
                range.setEnd(node, match.index + match[0].length);
                const metrics = pen.measureText(match[0]);
                for (const r of range.getClientRects()) {
                    const baseline = r.top + metrics.fontBoundingBoxAscent * scale;
                    const top = baseline - metrics.actualBoundingBoxAscent * scale;
                    const bottom = baseline + metrics.actualBoundingBoxDescent * scale;
                    const past = Math.max(box.left - r.left, r.right - box.right);
                    if (past > tolerance) found.add(`reaches ${(past / scale).toFixed(2)} px past the box's side`);
                    if (r.top >= box.bottom - tolerance) found.add(`wraps onto a line below the box`);
                    else if (baseline > box.bottom + tolerance || top < box.top - tolerance)
                        found.add(baseline > box.bottom + tolerance ? "has a line below the box" : "reaches above the box");
                    if (
                        r.left < clip.left - tolerance ||
                        r.right > clip.right + tolerance ||
                        top < clip.top - tolerance ||
                        bottom > clip.bottom + tolerance
                    )
                        found.add("is cut off");
                }
            }
        if (found.size) faults.push(`${win} ${label.dataset.name} "${label.textContent}": ${[...found].join(", ")}`);
    }
    return faults;
}

async function faultsOf(page, win) {
    await page.evaluate(() => document.fonts.ready);
    return page.evaluate(labelFaults, win);
}

// The windows in the order play reaches them, each with the way there from
// where the one before left the game, and the way on (back to the menu
// unless it says where).
const WALK = [
    { window: "main", how: "the menu" },
    {
        window: "About",
        how: "About, from the menu",
        go: (page) => click(page, "main", "Image6"),
        leave: (page) => click(page, "About", "Image2"),
    },
    {
        window: "nummatch",
        how: "Number Matching's first question",
        go: (page) => openActivity(page, "nummatch"),
        leave: (page) => closeBox(page, "nummatch"),
    },
    {
        window: "message",
        how: "Putting Numbers In Order, checked with nothing placed",
        go: async (page) => {
            await openActivity(page, "MissingNum");
            await click(page, "MissingNum", "Image12");
        },
        leave: (page) => click(page, "message", "Image2"),
        back: "MissingNum",
    },
    {
        window: "MissingNum",
        how: "Putting Numbers In Order with its score",
        go: async (page) => {
            const names = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"];
            for (let n = 1; n <= 10; ++n) {
                const picture = names[n - 1] + "img";
                const size = await page.$eval(
                    `section[data-window="MissingNum"] [data-name="${picture}"]`,
                    (el) => [el.offsetWidth, el.offsetHeight],
                );
                // Its top-left corner well inside slot n.
                const to = await screenAt(
                    page,
                    "MissingNum",
                    400 + 840 * (n - 1) + (size[0] * TWIPS) / 2,
                    4000 + (size[1] * TWIPS) / 2,
                );
                await carry(page, "MissingNum", picture, to);
            }
            await click(page, "MissingNum", "Image12");
            await waitFor("the score", () =>
                page.$eval('section[data-window="MissingNum"] [data-name="endresultlbl"]', (el) => el.textContent.trim()),
            );
        },
        leave: (page) => closeBox(page, "MissingNum"),
    },
    {
        window: "Sequence",
        how: "Complete The Sequence's first question",
        go: (page) => openActivity(page, "Sequence"),
        leave: (page) => closeBox(page, "Sequence"),
    },
    {
        window: "NumberPicking",
        how: "Picking Numbers with its results",
        go: async (page) => {
            await openActivity(page, "NumberPicking");
            const faults = await faultsOf(page, "NumberPicking");
            const box = await centre(page, "NumberPicking", "Image5");
            for (let k = 1; k <= 2; ++k) await carry(page, "NumberPicking", `apple${k}`, box);
            await click(page, "NumberPicking", "checkans");
            await waitFor("the results", () => shown(page, "NumberPicking", "endresultlbl"));
            return faults;
        },
        leave: (page) => closeBox(page, "NumberPicking"),
    },
    {
        window: "levelup",
        how: "Number Matching's level end",
        go: async (page) => {
            await openActivity(page, "nummatch");
            const numeral = () =>
                page.$$eval('section[data-window="nummatch"] [data-name^="big"]:not(.hidden)', (els) =>
                    els.length === 1 ? els[0].dataset.name.slice(3) : null,
                );
            for (let round = 0; round < 12 && (await front(page)) === "nummatch"; ++round) {
                const n = await waitFor("a red numeral", numeral);
                await waitFor(`tile ${n}`, () => shown(page, "nummatch", `dot${n}`));
                await click(page, "nummatch", `dot${n}`);
                await waitFor("the next question or the level's end", async () => {
                    if ((await front(page)) !== "nummatch") return true;
                    const next = await numeral();
                    return next !== null && next !== n;
                });
            }
        },
    },
];

const SIZES = [
    { name: "a laptop's 1280 x 800", width: 1280, height: 800, deviceScaleFactor: 1 },
    { name: "a phone's 844 x 390 at 3 device pixels a CSS pixel", width: 844, height: 390, deviceScaleFactor: 3 },
];

describe("every label's text is drawn whole in its box", () => {
    for (const size of SIZES)
        test(`at ${size.name}, in every window play reaches`, async () => {
            const context = await chromium.browser.createBrowserContext();
            try {
                const page = await context.newPage();
                const errors = [];
                page.on("pageerror", (e) => errors.push(e.message));
                await page.setViewport(size);
                await page.goto(server.url);
                await page.waitForSelector("html[data-ready]");
                const faults = [];
                const walked = [];
                for (const step of WALK) {
                    const early = step.go ? await step.go(page) : null;
                    await waitFront(page, step.window);
                    walked.push(step.window);
                    faults.push(...(early || []), ...(await faultsOf(page, step.window)));
                    if (step.leave) {
                        await step.leave(page);
                        await waitFront(page, step.back ?? "main");
                    }
                }
                assert.deepEqual(walked, WALK.map((s) => s.window));
                assert.deepEqual(faults, []);
                assert.deepEqual(errors, []);
            } finally {
                await context.close();
            }
        });
});
