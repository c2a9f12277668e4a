// SPDX-License-Identifier: GPL-3.0-or-later
// The page plays in the language the address asks for (?lang=), else in the
// first of the browser's languages the game has, else in English: the
// page's lang, the windows' captions and the names a screen reader hears.
import assert from "node:assert/strict";
import { test } from "node:test";
import { serve, servedInChromium, waitFor } from "./browser.mjs";
import { centre, openGame, press, sleep } from "./game.mjs";

const site = servedInChromium();
const laptop = { width: 1280, height: 800 };

const cases = [
    { name: "the address asks", address: "?lang=de", browser: ["en-US", "en"], plays: "de" },
    { name: "the browser's first language the game has", address: "", browser: ["nl-NL", "fr-FR", "en"], plays: "fr" },
    { name: "a region the game lacks plays its language", address: "", browser: ["pt-PT"], plays: "pt-BR" },
    { name: "an address asking for a language the game lacks", address: "?lang=xx", browser: ["es-MX"], plays: "es" },
    { name: "none the game has: English", address: "", browser: ["ja-JP", "ko"], plays: "en" },
];

// What the menu says of itself: its caption and its first bar's name.
const menuWords = (page) =>
    page.evaluate(() => {
        const menu = document.querySelector('section[data-window="main"]');
        return {
            lang: document.documentElement.lang,
            caption: menu.getAttribute("aria-label"),
            bar: menu.querySelector('[data-name="Image3"]').getAttribute("aria-label"),
        };
    });

test("the language chosen as the platform chooses, and every name in it", async () => {
    const inEnglish = await (async () => {
        const game = await openGame(site.browser, site.url, laptop);
        try {
            return await menuWords(game.page);
        } finally {
            await game.close();
        }
    })();
    assert.equal(inEnglish.caption, "Tallowby - MATH - Numbers 1-10");
    for (const c of cases) {
        const browser = `Object.defineProperty(navigator, "languages", { get: () => ${JSON.stringify(c.browser)} });`;
        const game = await openGame(site.browser, site.url + c.address, laptop, { first: browser });
        try {
            const words = await menuWords(game.page);
            assert.equal(words.lang, c.plays, c.name);
            if (c.plays === "en") assert.deepEqual(words, inEnglish, c.name);
            else {
                assert.notEqual(words.caption, inEnglish.caption, `${c.name}: the caption`);
                assert.notEqual(words.bar, inEnglish.bar, `${c.name}: the bar's name`);
            }
            assert.deepEqual(game.errors, [], c.name);
        } finally {
            await game.close();
        }
    }
});

test("the page's own words in the language too: the close boxes, and the goodbye after EXIT", async () => {
    const game = await openGame(site.browser, `${site.url}?lang=de`, laptop);
    try {
        const { page } = game;
        assert.notEqual(await page.$eval("section.window .close", (c) => c.getAttribute("aria-label")), "Close");
        await press(page, laptop, await centre(page, "main", "Image2"));
        await page.waitForSelector("section.goodbye");
        const goodbye = await page.$eval("section.goodbye", (s) => ({
            name: s.getAttribute("aria-label"),
            text: s.querySelector("p").textContent,
            button: s.querySelector("button").textContent,
        }));
        assert.notEqual(goodbye.name, "Goodbye");
        assert.notEqual(goodbye.text, "Thank you for playing Tallowby. Goodbye!");
        assert.notEqual(goodbye.button, "Play again");
        assert.deepEqual(game.errors, []);
    } finally {
        await game.close();
    }
});

// A visit fetches one language's phrases, not ten: the service worker keeps
// every phrase of the language the page plays in, so that it speaks on
// offline, and none of any other.
test("the service worker keeps the page's own language's phrases, and no other's", async () => {
    const own = await serve();
    try {
        for (const [address, code] of [["", null], ["?lang=de", "de"], ["?lang=pt-BR", "pt_BR"]]) {
            const context = await site.browser.createBrowserContext();
            try {
                const page = await context.newPage();
                await page.goto(own.url + address);
                await page.waitForSelector("html[data-ready]");
                await page.evaluate(() => navigator.serviceWorker.ready);
                const kept = () =>
                    page.evaluate(async () => {
                        const names = [];
                        for (const key of await caches.keys())
                            for (const request of await (await caches.open(key)).keys())
                                names.push(new URL(request.url).pathname.slice(1));
                        return names.filter((name) => name.startsWith("voice/"));
                    });
                const english = (await kept()).filter((name) => !name.slice("voice/".length).includes("/"));
                assert.ok(english.length > 50, `${address}: the English phrases`);
                const inLanguage = async () => (await kept()).filter((name) => name.startsWith(`voice/${code}/`));
                if (code)
                    await waitFor(`${code}'s phrases kept`, async () => (await inLanguage()).length === english.length);
                const others = (await kept()).filter(
                    (name) => /^voice\/[^/]+\//.test(name) && !name.startsWith(`voice/${code}/`),
                );
                assert.deepEqual(others, [], address);
            } finally {
                await context.close();
            }
        }
    } finally {
        await own.stop();
    }
});

// The menu's language button: every language by its own name, each in its
// own language for a screen reader, the one playing pressed; a click, a tap
// or the keys pick one, and every window, the page's lang and the voice
// follow at once. Escape or a press elsewhere leaves it as it was.
test("the language button lists every language; mouse, finger and keys pick one, and all follows", async () => {
    const tablet = { width: 1024, height: 768, touch: true };
    const phone = { width: 844, height: 390, touch: true };
    for (const [screen, how] of [
        [laptop, "mouse"],
        [tablet, "finger"],
        [phone, "finger"],
        [laptop, "keys"],
        [laptop, "escape"],
    ]) {
        const game = await openGame(site.browser, site.url, screen);
        const { page } = game;
        try {
            const asked = [];
            page.on("request", (r) => /\/voice\//.test(r.url()) && asked.push(new URL(r.url()).pathname));
            const list = () =>
                page.$$eval("section.languages button", (buttons) =>
                    buttons.map((b) => ({ name: b.textContent, lang: b.lang, pressed: b.getAttribute("aria-pressed") })),
                );
            if (how === "keys") {
                // The menu's own focus reaches the button; Enter opens the list.
                for (let i = 0; i < 20; ++i) {
                    await page.keyboard.press("Tab");
                    if ((await page.evaluate(() => document.activeElement.dataset.name)) === "Language") break;
                }
                await page.keyboard.press("Enter");
            } else await press(page, screen, await centre(page, "main", "Language"));
            await page.waitForSelector("section.languages");
            // The tap's own click, landing on the list, picks nothing.
            await sleep(300);
            const shown = await list();
            const box = await page.$eval("section.languages", (l) => {
                const r = l.getBoundingClientRect();
                return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, w: innerWidth, h: innerHeight };
            });
            assert.ok(box.left >= 0 && box.top >= 0 && box.right <= box.w && box.bottom <= box.h, `${how}: on the screen`);
            assert.equal(shown.length, 10, how);
            assert.deepEqual(shown[0], { name: "English", lang: "en", pressed: "true" }, how);
            assert.ok(shown.some((b) => b.name === "Deutsch" && b.lang === "de" && b.pressed === "false"), how);
            assert.ok(shown.some((b) => b.name === "Русский" && b.lang === "ru"), how);
            assert.equal(await page.$eval("section.languages", (s) => s.getAttribute("aria-label")), "Language");
            assert.equal(await page.evaluate(() => document.activeElement.lang), "en", `${how}: the focus on English`);
            if (how === "escape") await page.keyboard.press("Escape");
            else if (how === "keys") {
                while ((await page.evaluate(() => document.activeElement.lang)) !== "de")
                    await page.keyboard.press("ArrowDown");
                await page.keyboard.press("Enter");
            } else {
                const box = await (await page.$('section.languages button[lang="de"]')).boundingBox();
                assert.ok(box.height >= 44, `${how}: a row a finger finds`);
                await press(page, screen, { x: box.x + box.width / 2, y: box.y + box.height / 2 });
            }
            await waitFor("the list closed", async () => !(await page.$("section.languages")));
            const words = await menuWords(page);
            if (how === "escape") assert.equal(words.lang, "en");
            else {
                assert.equal(words.lang, "de", how);
                assert.notEqual(words.caption, "Tallowby - MATH - Numbers 1-10", how);
                assert.equal(
                    await page.$eval('section[data-window="main"] [data-name="Language"]', (e) => e.getAttribute("aria-label")),
                    "Sprache",
                );
                // The voice speaks German from its next phrase: resting on EXIT.
                if (how === "mouse") {
                    const exit = await centre(page, "main", "Image2");
                    await page.mouse.move(exit.x, exit.y);
                    await waitFor("EXIT said in German", async () => asked.includes("/voice/de/menu-exit.mp3"));
                }
            }
            assert.deepEqual(game.errors, [], how);
        } finally {
            await game.close();
        }
    }
});
