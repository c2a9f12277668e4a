// SPDX-License-Identifier: GPL-3.0-or-later
// A phone held upright is asked, by a picture, to be turned sideways; the
// game waits under the picture and plays on once turned. Tablets upright
// and laptops play as before. Screens emulated in Debian's chromium.
import assert from "node:assert/strict";
import { test } from "node:test";
import { servedInChromium } from "./browser.mjs";
import { carry, centre, front, openGame, press, sleep, viewport, waitFor, waitFront } from "./game.mjs";

const site = servedInChromium();

const turned = (screen) => ({ ...screen, width: screen.height, height: screen.width });

// What a child, a screen reader and the keyboard find of the prompt: none,
// or whether it is a named dialog, has the focus, is what a finger on the
// menu's Number Picking button would touch, and has the game out of reach.
const prompt = (page) =>
    page.evaluate(() => {
        const cover = document.querySelector(".turn");
        if (!cover) return null;
        const menu = document.querySelector('section[data-window="main"]');
        const button = menu.querySelector('[data-name="Image7"]').getBoundingClientRect();
        const [x, y] = [button.x + button.width / 2, button.y + button.height / 2];
        // Off the screen while the game is not yet laid out for the turned
        // screen (the turn is seen before the resize): nothing to touch yet.
        const reachable = x >= 0 && y >= 0 && x < window.innerWidth && y < window.innerHeight;
        return {
            role: cover.getAttribute("role"),
            label: cover.getAttribute("aria-label"),
            focused: document.activeElement === cover,
            covers: reachable ? cover.contains(document.elementFromPoint(x, y)) : null,
            gameInert: document.getElementById("stage").inert,
            drawn: cover.querySelector("svg").getBoundingClientRect().width,
        };
    });

// The prompt once it and the game under it are laid out for the turned screen.
const turnedPrompt = (page, what) =>
    waitFor(what, async () => {
        const state = await prompt(page);
        return state && state.covers !== null ? state : null;
    });

const appleWidth = async (page) =>
    (await (await page.$('section[data-window="NumberPicking"] [data-name="apple1"]')).boundingBox()).width;

async function openPicking(page, screen) {
    await press(page, screen, await centre(page, "main", "Image7"));
    await waitFront(page, "NumberPicking");
}

function assertAsks(state, what) {
    assert.ok(state, `${what}: the prompt shows`);
    assert.equal(state.role, "dialog", what);
    assert.match(state.label, /turn .*sideways/i, what);
    assert.ok(state.focused, `${what}: the prompt has the focus`);
    assert.ok(state.covers, `${what}: a finger reaches the prompt, not the game`);
    assert.ok(state.gameInert, `${what}: the game is out of the keys' and screen readers' reach`);
    assert.ok(state.drawn > 150, `${what}: the picture is drawn large (${state.drawn} px)`);
}

test("asked to turn exactly where upright and drawn smaller than on a tablet held sideways", async () => {
    // The game's promise: targets at least as large as on a 1024 x 768
    // tablet held sideways, measured by the largest window's apple.
    const tablet = { width: 1024, height: 768, touch: true };
    const reference = await (async () => {
        const game = await openGame(site.browser, site.url, tablet);
        try {
            assert.equal(await prompt(game.page), null);
            await openPicking(game.page, tablet);
            return await appleWidth(game.page);
        } finally {
            await game.close();
        }
    })();

    const screens = [
        { what: "a phone upright", width: 390, height: 844, touch: true, asks: true },
        { what: "a phone turned", width: 844, height: 390, touch: true, asks: false },
        { what: "a small tablet upright", width: 600, height: 960, touch: true, asks: true },
        { what: "a tablet upright", width: 768, height: 1024, touch: true, asks: false },
        { what: "a larger tablet upright", width: 820, height: 1180, touch: true, asks: false },
        { what: "a laptop", width: 1280, height: 800, touch: false, asks: false },
        { what: "a laptop's narrow window, not to be turned", width: 500, height: 800, touch: false, asks: false },
    ];
    for (const screen of screens) {
        const { what } = screen;
        const game = await openGame(site.browser, site.url, screen);
        const { page } = game;
        try {
            if (screen.asks) {
                assertAsks(await prompt(page), what);
                // A screen reader finds the prompt, and none of the game's buttons.
                const cdp = await page.createCDPSession();
                const { nodes } = await cdp.send("Accessibility.getFullAXTree");
                const found = nodes.filter((n) => !n.ignored).map((n) => [n.role?.value, n.name?.value]);
                assert.ok(found.some(([role, name]) => role === "dialog" && /sideways/.test(name)), what);
                assert.deepEqual(found.filter(([role]) => role === "button"), [], what);
                await cdp.detach();
                // Neither a finger nor a key reaches the game under it.
                await press(page, screen, await centre(page, "main", "Image7"));
                await page.keyboard.press("Tab");
                await page.keyboard.press("Enter");
                await sleep(300);
                assert.equal(await front(page), "main", `${what}: nothing opened under the prompt`);
                assert.equal(await page.$$eval(".ring:not(.hidden)", (r) => r.length), 0, `${what}: no key reached it`);
                // Turned, it plays at once.
                await page.setViewport(viewport(turned(screen)));
                await waitFor(`${what}: the prompt gone once turned`, async () => (await prompt(page)) === null);
                assert.equal(await page.evaluate(() => document.getElementById("stage").inert), false);
                await openPicking(page, turned(screen));
                // Upright again, the apples would be smaller than the promise.
                await page.setViewport(viewport(screen));
                assertAsks(await turnedPrompt(page, `${what}: the prompt again`), `${what} again`);
                const apple = await appleWidth(page);
                assert.ok(apple < reference, `${what}: apple ${apple} px against ${reference} on the tablet`);
            } else {
                assert.equal(await prompt(page), null, `${what}: no prompt`);
                await openPicking(page, screen);
                if (screen.touch && screen.height > screen.width) {
                    const apple = await appleWidth(page);
                    const against = `${what}: apple ${apple} px against ${reference} on the tablet`;
                    assert.ok(apple >= reference - 0.01, against);
                }
            }
            assert.deepEqual(game.errors, [], what);
        } finally {
            await game.close();
        }
    }
});

test("a turn in the middle of Number Picking keeps the apples where they are, and the count", async () => {
    const phone = { width: 844, height: 390, touch: true };
    const game = await openGame(site.browser, site.url, phone);
    const { page } = game;
    try {
        await openPicking(page, phone);
        const apples = () =>
            page.$$eval('section[data-window="NumberPicking"] [data-name^="apple"]', (els) =>
                els.map((el) => [el.dataset.name, el.style.left, el.style.top, el.classList.contains("hidden")]),
            );
        const box = await centre(page, "NumberPicking", "Image5");
        for (const apple of ["apple1", "apple2"]) await carry(page, await centre(page, "NumberPicking", apple), box);
        const placed = await apples();
        // A key gives a widget the focus, which the prompt takes and gives back.
        await page.keyboard.press("Tab");
        const focused = () =>
            page.evaluate(() => document.activeElement.dataset.name || document.activeElement.className);
        const hadFocus = await focused();
        assert.ok(hadFocus, "a widget has the focus");

        await page.setViewport(viewport(turned(phone)));
        assertAsks(await turnedPrompt(page, "the prompt"), "turned upright");
        await sleep(400);
        await page.setViewport(viewport(phone));
        await waitFor("the prompt gone", async () => (await prompt(page)) === null);

        assert.equal(await front(page), "NumberPicking");
        assert.deepEqual(await apples(), placed);
        assert.equal(await focused(), hadFocus, "the focus is back where it was");

        // A finger on an apple as the phone turns: lifted under the prompt,
        // it has let go, and the game takes the next finger.
        const from = await centre(page, "NumberPicking", "apple3");
        await page.touchscreen.touchStart(from.x, from.y);
        await page.touchscreen.touchMove(from.x + 20, from.y + 10);
        await page.setViewport(viewport(turned(phone)));
        await waitFor("the prompt", () => prompt(page));
        await page.touchscreen.touchEnd();
        await page.setViewport(viewport(phone));
        await waitFor("the prompt gone", async () => (await prompt(page)) === null);
        await carry(page, await centre(page, "NumberPicking", "apple3"), box);
        await press(page, phone, await centre(page, "NumberPicking", "checkans"));
        const picked = await waitFor("the result", () =>
            page.$eval('section[data-window="NumberPicking"] [data-name="endresultlbl"]', (el) => el.textContent),
        );
        assert.equal(picked, "3", "the apples carried before the turn are counted with the one after");
        assert.deepEqual(game.errors, []);
    } finally {
        await game.close();
    }
});
