// SPDX-License-Identifier: GPL-3.0-or-later
// The page plays in the language the address asks for (?lang=), else in the
// first of the browser's languages the game has, else in English: the
// page's lang, the windows' captions and the names a screen reader hears.
import assert from "node:assert/strict";
import { test } from "node:test";
import { servedInChromium } from "./browser.mjs";
import { centre, openGame, press } from "./game.mjs";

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
