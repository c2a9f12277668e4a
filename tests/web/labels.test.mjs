// SPDX-License-Identifier: GPL-3.0-or-later
// Every label of every window that play reaches, with the texts play gives
// it, at a laptop's size and a phone's, in chromium, Firefox ESR and
// WebKitGTK, and in every language at a laptop's size (in WebKitGTK not
// yet): its text drawn whole within its box, on no more lines than the box
// holds. The boxes were made for the desktop's text and some are filled
// to the last pixel, so a pixel more of an engine's glyph widths wraps a word
// onto a line nobody sees, or cuts a letter off. The check reads only what
// every engine has (Range rectangles, computed styles, canvas text metrics).
// Run beside a private sound server and under Xvfb, as engines.test.mjs is.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { top, waitFor } from "./browser.mjs";
import { centreOf, clickOn, engines, front, openGame, servedIn, slotFor, waitFront, widget } from "./engines.mjs";

const shown = (tab, win, name) =>
    tab.run((s) => !document.querySelector(s).classList.contains("hidden"), widget(win, name));
const closeBox = (tab, win) => clickOn(tab, `section[data-window="${win}"] .close`);
const carry = async (tab, win, name, to) => tab.drag(await centreOf(tab, widget(win, name)), to, 6);
const openActivity = async (tab, win) => {
    await clickOn(tab, `section[data-window="main"] [data-name="${await barOf(tab, win)}"]`);
    await waitFront(tab, win);
};
// The bar the menu gives an activity, as the core lists them.
const barOf = (tab, win) =>
    tab.run(async (win) => {
        window.__listed ??= await window.createTallowby({ web: {} }).then((m) => JSON.parse(m.UTF8ToString(m._tb_activities())));
        return window.__listed.find((a) => a.window === win).bar;
    }, win);

/**
 * What is wrong with the shown labels of a window, in words, one line a
 * label: a glyph past its box's side; a word on a line that starts below
 * the box (wrapped onto a line the box has no room for); letters standing
 * below the box (their baseline past its bottom: only descenders may hang
 * out of a box shorter than the font's line, and a capital's accent above
 * it); a text drawn narrower than 80 % of its width; or a glyph cut off by the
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
        // A capital's accent (Č, É) may stand above the font's ascent, and so
        // a hair above a box the text starts at the top of, as long as
        // nothing cuts it off.
        const accents = 0.1 * parseFloat(getComputedStyle(label).fontSize) * scale;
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
                    else if (baseline > box.bottom + tolerance || top < box.top - accents)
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
        // Drawn narrower to fit, but never below 80 % of its width.
        const narrowed = /scaleX\(([\d.e-]+)\)/.exec(label.firstChild?.style.transform || "");
        if (narrowed && Number(narrowed[1]) < 0.8 - 1e-6)
            found.add(`is drawn at ${Math.round(Number(narrowed[1]) * 100)} % of its width`);
        if (found.size) faults.push(`${win} ${label.dataset.name} "${label.textContent}": ${[...found].join(", ")}`);
    }
    return faults;
}

async function faultsOf(tab, win) {
    await tab.run(() => document.fonts.ready.then(() => true));
    return tab.run(labelFaults, win);
}

// The windows in the order play reaches them, each with the way there from
// where the one before left the game, and the way on (back to the menu
// unless it says where).
const WALK = [
    { window: "main", how: "the menu" },
    {
        window: "About",
        how: "About, from the menu",
        go: (tab) => clickOn(tab, widget("main", "Image6")),
        leave: (tab) => clickOn(tab, widget("About", "Image2")),
    },
    {
        window: "nummatch",
        how: "Number Matching's first question",
        go: (tab) => openActivity(tab, "nummatch"),
        leave: (tab) => closeBox(tab, "nummatch"),
    },
    {
        window: "message",
        how: "Putting Numbers In Order, checked with nothing placed",
        go: async (tab) => {
            await openActivity(tab, "MissingNum");
            await clickOn(tab, widget("MissingNum", "Image12"));
        },
        leave: (tab) => clickOn(tab, widget("message", "Image2")),
        back: "MissingNum",
    },
    {
        window: "MissingNum",
        how: "Putting Numbers In Order with its score",
        go: async (tab) => {
            for (let n = 1; n <= 10; ++n) {
                const { from, to } = await slotFor(tab, n);
                await tab.drag(from, to, 6);
            }
            await clickOn(tab, widget("MissingNum", "Image12"));
            await waitFor("the score", () =>
                tab.run((s) => document.querySelector(s).textContent.trim(), widget("MissingNum", "endresultlbl")),
            );
        },
        leave: (tab) => closeBox(tab, "MissingNum"),
    },
    {
        window: "Sequence",
        how: "Complete The Sequence's first question",
        go: (tab) => openActivity(tab, "Sequence"),
        leave: (tab) => closeBox(tab, "Sequence"),
    },
    {
        window: "NumberPicking",
        how: "Picking Numbers with its results",
        go: async (tab) => {
            await openActivity(tab, "NumberPicking");
            const faults = await faultsOf(tab, "NumberPicking");
            const box = await centreOf(tab, widget("NumberPicking", "Image5"));
            for (let k = 1; k <= 2; ++k) await carry(tab, "NumberPicking", `apple${k}`, box);
            await clickOn(tab, widget("NumberPicking", "checkans"));
            await waitFor("the results", () => shown(tab, "NumberPicking", "endresultlbl"));
            return faults;
        },
        leave: (tab) => closeBox(tab, "NumberPicking"),
    },
    {
        window: "levelup",
        how: "Number Matching's level end",
        go: async (tab) => {
            await openActivity(tab, "nummatch");
            const numeral = () =>
                tab.run(() => {
                    const els = document.querySelectorAll('section[data-window="nummatch"] [data-name^="big"]:not(.hidden)');
                    return els.length === 1 ? els[0].dataset.name.slice(3) : null;
                });
            for (let round = 0; round < 12 && (await front(tab)) === "nummatch"; ++round) {
                const n = await waitFor("a red numeral", numeral);
                await waitFor(`tile ${n}`, () => shown(tab, "nummatch", `dot${n}`));
                await clickOn(tab, widget("nummatch", `dot${n}`));
                await waitFor("the next question or the level's end", async () => {
                    if ((await front(tab)) !== "nummatch") return true;
                    const next = await numeral();
                    return next !== null && next !== n;
                });
            }
        },
    },
];

const SIZES = [
    { name: "a laptop's 1280 x 800", width: 1280, height: 800, ratio: 1 },
    { name: "a phone's 844 x 390 at 3 device pixels a CSS pixel", width: 844, height: 390, ratio: 3 },
];

/** Walks every window play reaches; the labels' faults found on the way. */
async function walk(tab) {
    const faults = [];
    const walked = [];
    for (const step of WALK) {
        const early = step.go ? await step.go(tab) : null;
        await waitFront(tab, step.window);
        walked.push(step.window);
        faults.push(...(early || []), ...(await faultsOf(tab, step.window)));
        if (step.leave) {
            await step.leave(tab);
            await waitFront(tab, step.back ?? "main");
        }
    }
    assert.deepEqual(walked, WALK.map((s) => s.window));
    return faults;
}

// The translations the game is built with, each walked the same way at a
// laptop's size.
const LANGUAGES = readdirSync(join(top, "assets/catalogue/po"))
    .filter((f) => f.endsWith(".po"))
    .map((f) => f.slice(0, -3).replace("_", "-"));

test("the translations are there", () => assert.ok(LANGUAGES.length >= 9, LANGUAGES.join(" ")));

// WebKitGTK's driver opens a fresh MiniBrowser window for each case: in a
// clean clone's run of eleven, one stopped answering and held the run for
// its whole time. Its languages wait until that is understood.
const skipLanguages = (engine) =>
    engine.name === "webkit" && "a run of eleven MiniBrowser windows once left one unanswered";

for (const engine of engines) {
    describe(`every label's text is drawn whole in its box, in ${engine.name}`, () => {
        const site = servedIn(engine);
        for (const size of SIZES) {
            const skip = size.ratio !== 1 && !engine.ratios && `${engine.name} draws at the display's own ratio`;
            test(`at ${size.name}, in every window play reaches`, { skip }, async () => {
                const tab = await openGame(site.browser, site.url, size);
                try {
                    assert.deepEqual(await walk(tab), []);
                    assert.deepEqual(await tab.errors(), []);
                } finally {
                    await tab.close();
                }
            });
        }
        for (const lang of LANGUAGES)
            test(`in ${lang}, at ${SIZES[0].name}`, { skip: skipLanguages(engine) }, async () => {
                const tab = await openGame(site.browser, `${site.url}?lang=${lang}`, SIZES[0]);
                try {
                    assert.equal(await tab.run(() => document.documentElement.lang), lang);
                    assert.deepEqual(await walk(tab), []);
                    assert.deepEqual(await tab.errors(), []);
                } finally {
                    await tab.close();
                }
            });
    });
}
