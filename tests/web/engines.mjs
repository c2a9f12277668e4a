// SPDX-License-Identifier: GPL-3.0-or-later
// The three browser engines the web edition is played in, each driven the
// way that fits it: chromium over CDP and Firefox ESR over WebDriver BiDi,
// both by puppeteer-core, and WebKitGTK's MiniBrowser (the engine nearest to
// Safari) by a W3C WebDriver client. Each gives the same small tab, so that
// one table of cases runs in all three: run a function in the page, click,
// drag, keys, reload, and the errors the page raised.
import { spawn } from "node:child_process";
import { mkdtempSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { Builder, Key, Origin } from "selenium-webdriver";
import { after, before } from "node:test";
import { closer, launch, serve, sleep, waitFor } from "./browser.mjs";

const TWIPS = 15;

// Set in the page once it is loaded, in every engine alike: WebDriver has no
// way to run a script before the page's own.
function recordErrors() {
    if (window.__errors) return;
    window.__errors = [];
    addEventListener("error", (e) => window.__errors.push(e.message || `failed to load ${e.target?.src || e.target?.href}`), true);
    addEventListener("unhandledrejection", (e) => window.__errors.push(String(e.reason)));
    const said = console.error;
    console.error = (...args) => {
        window.__errors.push(args.join(" "));
        said.apply(console, args);
    };
}

/** A tab of chromium or Firefox, in a fresh browser context of its own. */
async function puppeteerTab(browser, url, { width, height, touch, ratio }) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (e) => errors.push(e.message));
    page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
    await page.setViewport({ width, height, hasTouch: touch, deviceScaleFactor: ratio });
    await page.goto(url);
    return {
        run: (fn, ...args) => page.evaluate(fn, ...args),
        click: (x, y) => page.mouse.click(x, y),
        async drag(from, to, steps = 8) {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            for (let i = 1; i <= steps; ++i)
                await page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
            await page.mouse.up();
        },
        async carry(from, to, steps = 8) {
            await page.touchscreen.touchStart(from.x, from.y);
            for (let i = 1; i <= steps; ++i)
                await page.touchscreen.touchMove(
                    from.x + ((to.x - from.x) * i) / steps,
                    from.y + ((to.y - from.y) * i) / steps,
                );
            await page.touchscreen.touchEnd();
        },
        key: (name) => page.keyboard.press(name === "Space" ? " " : name),
        reload: () => page.reload(),
        errors: async () => [...errors, ...((await page.evaluate(() => window.__errors).catch(() => [])) || [])],
        close: () => context.close(),
    };
}

const chromium = {
    name: "chromium",
    touch: true,
    ratios: true,
    async start() {
        const { browser, close } = await launch();
        return { open: (url, screen) => puppeteerTab(browser, url, screen), close };
    },
};

const firefox = {
    name: "firefox",
    touch: true,
    ratios: true,
    async start() {
        const profile = mkdtempSync(join(tmpdir(), "tallowby-firefox-"));
        const browser = await puppeteer.launch({
            browser: "firefox",
            executablePath: "/usr/bin/firefox-esr",
            headless: true,
            userDataDir: profile,
            protocolTimeout: 30000,
            // A sound without a user's click first, as in chromium's test
            // profile, is still not allowed: the first click unlocks it.
            extraPrefsFirefox: { "dom.w3c_touch_events.enabled": 1 },
        });
        return { open: (url, screen) => puppeteerTab(browser, url, screen), close: closer(browser, profile) };
    },
};

const freePort = () =>
    new Promise((resolve, reject) => {
        const server = createServer();
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const { port } = server.address();
            server.close(() => resolve(port));
        });
    });

const KEYS = { Tab: Key.TAB, Enter: Key.ENTER, Space: Key.SPACE, Escape: Key.ESCAPE, ArrowRight: Key.ARROW_RIGHT };

/** A MiniBrowser window of its own (a WebDriver session), its page `width` x `height`. */
async function webkitTab(server, url, { width, height }) {
    const driver = await new Builder()
        .usingServer(server)
        .withCapabilities({
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": {
                binary: "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                args: ["--automation"],
            },
        })
        .build();
    try {
        // The window's own bars take their part of the outer size.
        await driver.manage().window().setRect({ x: 0, y: 0, width, height });
        const [w, h] = await driver.executeScript("return [innerWidth, innerHeight]");
        await driver.manage().window().setRect({ width: 2 * width - w, height: 2 * height - h });
        await driver.get(url);
    } catch (e) {
        await driver.quit().catch(() => {});
        throw e;
    }
    const at = (p) => ({ x: Math.round(p.x), y: Math.round(p.y), origin: Origin.VIEWPORT });
    return {
        run: (fn, ...args) => driver.executeScript(`return (${fn})(...arguments)`, ...args),
        click: (x, y) => driver.actions().move(at({ x, y })).press().release().perform(),
        async drag(from, to, steps = 8) {
            let actions = driver.actions().move(at(from)).press();
            for (let i = 1; i <= steps; ++i)
                actions = actions.move({
                    ...at({ x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }),
                    duration: 20,
                });
            await actions.release().perform();
        },
        carry: null,
        key: (name) => driver.actions().sendKeys(KEYS[name]).perform(),
        reload: () => driver.navigate().refresh(),
        errors: async () => (await driver.executeScript("return window.__errors")) || [],
        close: () => driver.quit(),
    };
}

const webkit = {
    name: "webkit",
    // WebKitWebDriver delivers a pointer as a mouse only, and draws at the
    // display's own device pixel ratio.
    touch: false,
    ratios: false,
    async start() {
        const port = await freePort();
        const child = spawn("/usr/bin/WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
        const server = `http://127.0.0.1:${port}`;
        for (let i = 0; ; ++i) {
            const up = await fetch(`${server}/status`).then(
                (r) => r.ok,
                () => false,
            );
            if (up) break;
            if (i > 100 || child.exitCode !== null) throw new Error("WebKitWebDriver did not start");
            await sleep(50);
        }
        const close = () =>
            new Promise((done) => {
                if (child.exitCode !== null || child.signalCode !== null) return done();
                child.once("exit", done);
                child.kill();
            });
        return { open: (url, screen) => webkitTab(server, url, screen), close };
    },
};

export const engines = [chromium, firefox, webkit];

/**
 * The site served and the engine started for a block of cases, both
 * stopped after them: { url, browser }, filled in before the first case.
 */
export function servedIn(engine) {
    const held = {};
    let server;
    before(async () => {
        server = await serve();
        held.url = server.url;
        held.browser = await engine.start();
    });
    after(async () => {
        await held.browser?.close();
        await server?.stop();
    });
    return held;
}

/** Opens the site in a fresh tab of `browser` and waits for the game; the page's errors recorded. */
export async function openGame(browser, url, { width = 1280, height = 800, touch = false, ratio = 1 } = {}) {
    const tab = await browser.open(url, { width, height, touch, ratio });
    try {
        await waitReady(tab);
    } catch (e) {
        await tab.close();
        throw e;
    }
    return tab;
}

/** Waits until the page's core runs, and records its errors from then on. */
export async function waitReady(tab) {
    for (let i = 0; !(await tab.run(() => document.documentElement.hasAttribute("data-ready"))); ++i) {
        if (i > 400) throw new Error("the game did not start in 20 s");
        await sleep(50);
    }
    await tab.run(recordErrors);
}

// The few ways the tests look at a tab and play it, in any engine.

export const front = (tab) => tab.run(() => document.querySelector("section.window.front")?.dataset.window);
export const waitFront = (tab, win) => waitFor(`${win} in front`, async () => (await front(tab)) === win);

/** The centre of an element on the screen, in CSS pixels. */
export const centreOf = (tab, selector) =>
    tab.run((selector) => {
        const r = document.querySelector(selector).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
export const widget = (win, name) => `section[data-window="${win}"] [data-name="${name}"]`;
export const clickOn = async (tab, selector) => {
    const at = await centreOf(tab, selector);
    await tab.click(at.x, at.y);
};

/** Numeral `n`'s picture and the screen point that puts it in slot n, held at its centre. */
export const slotFor = (tab, n) =>
    tab.run(
        (n, twips) => {
            const names = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"];
            const win = 'section[data-window="MissingNum"]';
            const picture = document.querySelector(`${win} [data-name="${names[n - 1]}img"]`);
            const client = document.querySelector(`${win} .client`);
            const r = client.getBoundingClientRect();
            const s = r.width / client.offsetWidth;
            // The numeral's top-left well inside slot n's drop range.
            const x = 400 + 840 * (n - 1) + (picture.offsetWidth * twips) / 2;
            const y = 4000 + (picture.offsetHeight * twips) / 2;
            const p = picture.getBoundingClientRect();
            return {
                from: { x: p.left + p.width / 2, y: p.top + p.height / 2 },
                to: { x: r.left + (x / twips) * s, y: r.top + (y / twips) * s },
                name: picture.dataset.name,
            };
        },
        n,
        TWIPS,
    );
