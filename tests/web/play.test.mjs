// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition played in Debian's chromium, headless, as a child plays
// it: real mouse clicks, touch taps and drags, keys; what it asks of the
// network, what it stores, and its sound unlocked by the first gesture.
// Positions come from the drawn page and the windows' tables (twips), never
// from a copy of a rule.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { activities, serve, servedInChromium, sleep, waitFor } from "./browser.mjs";

const TWIPS = 15;
const site = servedInChromium();


// Records each buffer the page starts playing, by its length, and whether
// the audio context runs; set before the page's own scripts.
function listenToSound() {
    window.__sounds = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        window.__sounds.push({ at: performance.now(), state: this.context.state, length: this.buffer?.length });
        return start.apply(this, args);
    };
}

/** A fresh profile's page on the menu, with every request it makes recorded. */
async function openGame({ width = 1280, height = 800, touch = false, fullScreen = true } = {}) {
    const context = await site.browser.createBrowserContext();
    const page = await context.newPage();
    const requests = [];
    page.on("request", (r) => requests.push(r.url()));
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    await page.evaluateOnNewDocument(listenToSound);
    // A browser with no full screen, as iPhone Safari is.
    if (!fullScreen)
        await page.evaluateOnNewDocument(() =>
            Object.defineProperty(Document.prototype, "fullscreenEnabled", { get: () => false }),
        );
    await page.setViewport({ width, height, hasTouch: touch });
    await page.goto(site.url);
    await page.waitForSelector("html[data-ready]");
    return { page, context, requests, errors, close: () => context.close() };
}

const front = (page) => page.$eval("section.window.front", (s) => s.dataset.window);
const visible = (page, win, name) =>
    page.$eval(
        `section[data-window="${win}"] [data-name="${name}"]`,
        (el) => !el.classList.contains("hidden") && el.isConnected,
    );

const waitFront = (page, win) => waitFor(`${win} in front`, async () => (await front(page)) === win);

/** The centre of a widget on the screen, in CSS pixels. */
async function centre(page, win, name) {
    const box = await (await page.$(`section[data-window="${win}"] [data-name="${name}"]`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

/** Screen pixels of a point of a window given in twips. */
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

async function click(page, win, name) {
    const at = await centre(page, win, name);
    await page.mouse.click(at.x, at.y);
}
async function tap(page, win, name) {
    const at = await centre(page, win, name);
    await page.touchscreen.tap(at.x, at.y);
}

/** A finger pressed on a widget's centre, carried in steps to `to`, lifted. */
async function carry(page, win, name, to) {
    const from = await centre(page, win, name);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 8; ++i)
        await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / 8, from.y + ((to.y - from.y) * i) / 8);
    await page.touchscreen.touchEnd();
}

describe("the menu", () => {
    test("is a dialog named by its caption with a button for each thing to click, in the keys' order", async () => {
        const game = await openGame();
        try {
            const dialogs = await game.page.$$eval("[role=dialog]", (d) => d.map((s) => s.getAttribute("aria-label")));
            assert.deepEqual(dialogs, ["Tallowby - MATH - Numbers 1-10"]);
            const buttons = await game.page.$$eval("section.front [role=button]", (b) =>
                b.map((el) => el.getAttribute("aria-label")),
            );
            const listed = await activities(game.page);
            assert.ok(listed.length > 0);
            assert.deepEqual(buttons.slice(0, listed.length), listed.map((a) => a.title));
            assert.ok(buttons.includes("About") && buttons.includes("EXIT"), buttons.join());
            assert.deepEqual(game.errors, []);
        } finally {
            await game.close();
        }
    });

    test("a held Tab moves the focus once, a held arrow walks on", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            const order = await page.$$eval("section.front [role=button]", (b) =>
                b.map((el) => el.getAttribute("aria-label")),
            );
            const focused = () => page.evaluate(() => document.activeElement.getAttribute("aria-label"));
            // A second down without an up is the browser's repeat of a held key.
            for (const { key, times, reaches } of [
                { key: "Tab", times: 3, reaches: order[0] },
                { key: "ArrowDown", times: 2, reaches: order[2] },
            ]) {
                for (let i = 0; i < times; ++i) await page.keyboard.down(key);
                await page.keyboard.up(key);
                assert.equal(await focused(), reaches, `${key} held`);
            }
            assert.deepEqual(game.errors, []);
        } finally {
            await game.close();
        }
    });
});

describe("before the module has started", () => {
    /** A fresh page on the first view the build wrote in, its module held back until let go. */
    async function openHeld({ touch = false } = {}) {
        const context = await site.browser.createBrowserContext();
        const page = await context.newPage();
        const errors = [];
        page.on("pageerror", (e) => errors.push(e.message));
        await page.evaluateOnNewDocument(listenToSound);
        await page.setViewport({ width: 1280, height: 800, hasTouch: touch });
        const held = [];
        let letGo = false;
        await page.setRequestInterception(true);
        page.on("request", (r) => (r.url().endsWith(".wasm") && !letGo ? held.push(r) : r.continue()));
        await page.goto(site.url);
        await page.waitForSelector("html[data-drawn]");
        const release = () => {
            letGo = true;
            for (const r of held.splice(0)) r.continue();
        };
        return { page, errors, release, close: () => context.close() };
    }

    // What a child and a screen reader find of each widget of the menu.
    const menuState = (page) =>
        page.$eval('section[data-window="main"]', (section) => ({
            same: section.dataset.seen === "yes",
            transform: section.style.transform,
            caption: section.getAttribute("aria-label"),
            widgets: [...section.querySelectorAll(".widget")].map((el) => ({
                name: el.dataset.name,
                shown: !el.classList.contains("hidden"),
                box: [el.style.left, el.style.top, el.style.width, el.style.height],
                src: el.querySelector("img")?.getAttribute("src") ?? null,
                text: el.textContent,
                role: el.getAttribute("role"),
                label: el.getAttribute("aria-label"),
            })),
        }));

    test("the menu is drawn from the page before the module, and the core takes it over unchanged", async () => {
        const game = await openHeld();
        const { page } = game;
        try {
            assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), undefined);
            await page.$eval('section[data-window="main"]', (s) => (s.dataset.seen = "yes"));
            const early = await menuState(page);
            assert.ok(early.widgets.filter((w) => w.shown && w.src).length >= 7, JSON.stringify(early));
            game.release();
            await page.waitForSelector("html[data-ready]");
            // The same element, every widget where and what it was: no flash, no shift.
            assert.deepEqual(await menuState(page), early);
            assert.deepEqual(game.errors, []);
        } finally {
            await game.close();
        }
    });

    test("a first tap on the menu is kept and played once the module has started, with its sound", async () => {
        for (const touch of [false, true]) {
            const game = await openHeld({ touch });
            const { page } = game;
            try {
                await (touch ? tap : click)(page, "main", "Image3");
                await sleep(200);
                assert.equal(await front(page), "main", "nothing happens before the core has started");
                game.release();
                await waitFront(page, "nummatch");
                const sounds = await waitFor("a cue", async () => {
                    const s = await page.evaluate(() => window.__sounds);
                    return s.length ? s : null;
                });
                assert.equal(sounds[0].state, "running", touch ? "tap" : "click");
                assert.deepEqual(game.errors, []);
            } finally {
                await game.close();
            }
        }
    });
});

test("the full-screen button is there only where the browser has a full screen", async () => {
    for (const fullScreen of [true, false]) {
        const game = await openGame({ fullScreen });
        const { page } = game;
        try {
            const button = 'section[data-window="main"] [data-name="FullScreen"]';
            const drawn = await page.$eval(button, (el) => el.getClientRects().length > 0);
            assert.equal(drawn, fullScreen, "drawn");
            assert.equal(await page.$eval(button, (el) => el.getAttribute("role")), fullScreen ? "button" : null);
            // The keys' whole round of the menu, and what a screen reader finds.
            const names = [];
            for (let i = 0; i < 12; ++i) {
                await page.keyboard.press("Tab");
                names.push(await page.evaluate(() => document.activeElement.dataset.name));
            }
            assert.equal(names.includes("FullScreen"), fullScreen, names.join());
            assert.ok(names.includes("Image3"), names.join());
            const cdp = await page.createCDPSession();
            const { nodes } = await cdp.send("Accessibility.getFullAXTree");
            const buttons = nodes.filter((n) => !n.ignored && n.role?.value === "button").map((n) => n.name?.value);
            assert.equal(buttons.some((b) => /full screen/i.test(b)), fullScreen, buttons.join());
            assert.deepEqual(game.errors, []);
        } finally {
            await game.close();
        }
    }
});

test("the site is installable: chromium finds no fault with its manifest and icons", async () => {
    // Not in a private window, where nothing is installable: the profile's own.
    const page = await site.browser.newPage();
    try {
        await page.goto(site.url);
        await page.waitForSelector("html[data-ready]");
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
        assert.deepEqual(installabilityErrors, []);
        const manifest = await cdp.send("Page.getAppManifest");
        assert.deepEqual(manifest.errors, []);
    } finally {
        await page.close();
    }
});

test("each activity the core lists opens from its bar", async (t) => {
    const game = await openGame();
    const listed = await activities(game.page).finally(() => game.close());
    for (const { title, window } of listed) {
        for (const how of ["mouse click", "touch tap"]) {
            await t.test(`${title} by a ${how}`, async () => {
                const game = await openGame({ touch: how === "touch tap" });
                try {
                    const bar = `[role=button][aria-label="${title}"]`;
                    const name = await game.page.$eval(bar, (el) => el.dataset.name);
                    if (how === "mouse click") await click(game.page, "main", name);
                    else await tap(game.page, "main", name);
                    await waitFront(game.page, window);
                    const caption = await game.page.$eval("section.window.front", (s) => s.getAttribute("aria-label"));
                    assert.ok(caption.length > 0);
                } finally {
                    await game.close();
                }
            });
        }
    }
});

describe("playing", () => {
    test("Number Matching to its level end by clicks", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            await click(page, "main", "Image3");
            await waitFront(page, "nummatch");
            for (let round = 0; round < 12 && (await front(page)) === "nummatch"; ++round) {
                // The red numeral shown, and the tile of squares that matches it.
                const n = await waitFor("a red numeral", () =>
                    page.$$eval('section[data-window="nummatch"] [data-name^="big"]:not(.hidden)', (els) =>
                        els.length === 1 ? els[0].dataset.name.slice(3) : null,
                    ),
                );
                await waitFor(`tile ${n} to click`, () => visible(page, "nummatch", `dot${n}`));
                await click(page, "nummatch", `dot${n}`);
                await waitFor("the next question or the level's end", async () => {
                    if ((await front(page)) !== "nummatch") return true;
                    const shown = await page.$$eval(
                        'section[data-window="nummatch"] [data-name^="big"]:not(.hidden)',
                        (els) => els.map((e) => e.dataset.name.slice(3)),
                    );
                    return shown.length === 1 && shown[0] !== n;
                });
            }
            assert.equal(await front(page), "levelup");
        } finally {
            await game.close();
        }
    });

    test("a numeral carried into its slot by touch, the whole row, counted by Check", async () => {
        const game = await openGame({ touch: true });
        const { page } = game;
        try {
            await tap(page, "main", "Image4");
            await waitFront(page, "MissingNum");
            const names = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"];
            for (let n = 1; n <= 10; ++n) {
                const picture = names[n - 1] + "img";
                // The numeral's top-left well inside slot n's drop range; the
                // finger holds it at its centre.
                const size = await page.$eval(
                    `section[data-window="MissingNum"] [data-name="${picture}"]`,
                    (el) => [el.offsetWidth, el.offsetHeight],
                );
                const to = await screenAt(
                    page,
                    "MissingNum",
                    400 + 840 * (n - 1) + (size[0] * TWIPS) / 2,
                    4000 + (size[1] * TWIPS) / 2,
                );
                await carry(page, "MissingNum", picture, to);
            }
            await tap(page, "MissingNum", "Image12");
            const score = await waitFor("the score", () =>
                page.$eval('section[data-window="MissingNum"] [data-name="endresultlbl"]', (el) => el.textContent),
            );
            assert.equal(score, "10");
        } finally {
            await game.close();
        }
    });

    test("apples picked by touch into the box and checked", async () => {
        const game = await openGame({ touch: true });
        const { page } = game;
        try {
            await tap(page, "main", "Image7");
            await waitFront(page, "NumberPicking");
            const box = await centre(page, "NumberPicking", "Image5");
            for (let k = 1; k <= 3; ++k) await carry(page, "NumberPicking", `apple${k}`, box);
            await tap(page, "NumberPicking", "checkans");
            const picked = await waitFor("the result", () =>
                page.$eval('section[data-window="NumberPicking"] [data-name="endresultlbl"]', (el) => el.textContent),
            );
            assert.equal(picked, "3");
        } finally {
            await game.close();
        }
    });

    test("Number Matching by keys alone: the ring shows only after a key", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            assert.equal(await page.$$eval(".ring:not(.hidden)", (r) => r.length), 0);
            await page.keyboard.press("Tab");
            await page.waitForSelector('section[data-window="main"] .ring:not(.hidden)');
            const focused = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
            assert.equal(focused, "Number Matching");
            await page.keyboard.press("Enter");
            await waitFront(page, "nummatch");
            // Tab to the matching tile and press Space: a right answer moves on.
            const n = await waitFor("a red numeral", () =>
                page.$$eval('section[data-window="nummatch"] [data-name^="big"]:not(.hidden)', (els) =>
                    els.length === 1 ? els[0].dataset.name.slice(3) : null,
                ),
            );
            const want = (await page.$eval(`section[data-window="nummatch"] [data-name="dot${n}"]`, (el) =>
                el.getAttribute("aria-label"),
            ));
            for (let i = 0; i < 12; ++i) {
                await page.keyboard.press("Tab");
                const label = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
                if (label === want) break;
            }
            await page.keyboard.press("Space");
            await waitFor("the next question", async () => {
                const shown = await page.$$eval(
                    'section[data-window="nummatch"] [data-name^="big"]:not(.hidden)',
                    (els) => els.map((e) => e.dataset.name.slice(3)),
                );
                return shown.length === 1 && shown[0] !== n;
            });
        } finally {
            await game.close();
        }
    });

    test("a numeral held by keys: an arrow carries it 15 px, with Shift 1 px", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            await click(page, "main", "Image4");
            await waitFront(page, "MissingNum");
            const focusedName = () => page.evaluate(() => document.activeElement.dataset.name || "");
            let name = "";
            for (let i = 0; i < 30 && !/img$/.test(name); ++i) {
                await page.keyboard.press("Tab");
                name = await focusedName();
            }
            assert.match(name, /img$/, "a numeral takes the focus");
            const place = () =>
                page.$eval(`section[data-window="MissingNum"] [data-name="${name}"]`, (el) => [
                    parseFloat(el.style.left),
                    parseFloat(el.style.top),
                ]);
            await page.keyboard.press("Space");
            await page.waitForSelector('section[data-window="MissingNum"] .ring.holding');
            const steps = [
                { keys: ["ArrowRight"], moved: [15, 0] },
                { keys: ["Shift", "ArrowRight"], moved: [1, 0] },
                { keys: ["Shift", "ArrowDown"], moved: [0, 1] },
                { keys: ["ArrowUp"], moved: [0, -15] },
                { keys: ["Shift", "ArrowLeft"], moved: [-1, 0] },
            ];
            for (const { keys, moved } of steps) {
                const [x, y] = await place();
                for (const k of keys) await page.keyboard.down(k);
                for (const k of [...keys].reverse()) await page.keyboard.up(k);
                const [x2, y2] = await place();
                assert.deepEqual([x2 - x, y2 - y], moved, keys.join("+"));
            }
            assert.deepEqual(game.errors, []);
        } finally {
            await game.close();
        }
    });

    test("a close box closes its window, as the desktop's does", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            await click(page, "main", "Image3");
            await waitFront(page, "nummatch");
            await page.click('section[data-window="nummatch"] .close');
            await waitFront(page, "main");
            assert.equal(await page.$('section[data-window="nummatch"]'), null);
        } finally {
            await game.close();
        }
    });

    test("EXIT opens the maker's page in a new tab and leaves a goodbye with a way to play again", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            // The new tab is only counted, never loaded: the page may not reach out.
            await page.evaluate(() => {
                window.__opened = [];
                window.open = (url, target) => window.__opened.push([url, target]);
            });
            await click(page, "main", "Image2");
            await page.waitForSelector(".goodbye");
            const opened = await page.evaluate(() => window.__opened);
            assert.equal(opened.length, 1);
            assert.match(opened[0][0], /^https:\/\//);
            assert.equal(opened[0][1], "_blank");
            assert.equal(await page.$$eval("section.window", (s) => s.length), 0);
            await page.click(".goodbye button");
            await waitFront(page, "main");
            assert.equal(await page.$(".goodbye"), null);
        } finally {
            await game.close();
        }
    });
});

describe("privacy and sound", () => {
    test("the page asks only its own origin and stores nothing", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            await click(page, "main", "Image3");
            await waitFront(page, "nummatch");
            await sleep(500);
            const origin = new URL(site.url).origin;
            const foreign = game.requests.filter((u) => new URL(u).origin !== origin && !u.startsWith("data:"));
            assert.deepEqual(foreign, []);
            const stored = await page.evaluate(async () => ({
                cookies: document.cookie,
                local: localStorage.length,
                session: sessionStorage.length,
                databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
            }));
            assert.deepEqual(stored, { cookies: "", local: 0, session: 0, databases: 0 });
            const cookies = await page.cookies();
            assert.deepEqual(cookies, []);
        } finally {
            await game.close();
        }
    });

    test("the first click unlocks sound and plays its cue", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            assert.deepEqual(await page.evaluate(() => window.__sounds), []);
            await click(page, "main", "Image3");
            const sounds = await waitFor("a cue", async () => {
                const s = await page.evaluate(() => window.__sounds);
                return s.length ? s : null;
            });
            assert.equal(sounds[0].state, "running");
        } finally {
            await game.close();
        }
    });

    test("a phrase said again after its sound was let go is decoded again and heard whole", async () => {
        const game = await openGame();
        const { page } = game;
        try {
            // The page's own voice, driven as the core drives it.
            await page.evaluate(async () => {
                const { Sound } = await import("./audio.js");
                window.__told = [];
                window.__voice = new Sound((event) => window.__told.push(event));
                addEventListener("pointerdown", () => window.__voice.unlock());
            });
            await page.mouse.click(2, 2);
            const say = (files) =>
                page.evaluate((files) => {
                    window.__sounds = [];
                    window.__told = [];
                    window.__voice.speak(files);
                }, files);
            const heard = () =>
                waitFor("the phrase heard out", async () => {
                    const [told, sounds] = await page.evaluate(() => [window.__told, window.__sounds]);
                    return told.includes("phrase-ended") ? sounds.map((s) => s.length) : null;
                });
            const phrase = ["voice/number-3.wav", "voice/number-1.wav"];
            await say(phrase);
            const first = await heard();
            assert.equal(first.length, 2);
            assert.ok(first.every((length) => length > 0));
            // Enough other words, each cut off by the next, to push it out.
            for (const n of [2, 4, 6, 8, 9, 10, 5, 7]) await say([`voice/number-${n}.wav`]);
            await say(phrase);
            assert.deepEqual(await heard(), first);
            // And once more while it is still kept.
            await say(phrase);
            assert.deepEqual(await heard(), first);
        } finally {
            await game.close();
        }
    });

    test("the page reloads and plays offline once visited", async () => {
        const own = await serve();
        const context = await site.browser.createBrowserContext();
        try {
            const page = await context.newPage();
            await page.goto(own.url);
            await page.waitForSelector("html[data-ready]");
            // Every file kept, and the worker in charge of the page.
            await page.evaluate(() => navigator.serviceWorker.ready);
            await page.reload();
            await page.waitForSelector("html[data-ready]");
            await own.stop();
            await page.reload();
            await page.waitForSelector("html[data-ready]");
            await click(page, "main", "Image3");
            await waitFront(page, "nummatch");
            assert.equal(await visible(page, "nummatch", "Image1"), true);
        } finally {
            await context.close();
            await own.stop();
        }
    });
});
