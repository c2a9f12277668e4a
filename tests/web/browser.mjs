// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, headless, in a profile of its own that goes with it,
// and the site served on a free loopback port: what every web test and
// benchmark starts, and stops again however it ends.
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { after, before } from "node:test";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const here = dirname(fileURLToPath(import.meta.url));
export const top = resolve(here, "../..");
export const site = process.env.TALLOWBY_SITE || join(top, "build-web/site");

export const chromiumFlags = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

/** Polls `check` until it gives a true value, and gives that; fails after `ms`. */
export async function waitFor(what, check, ms = 8000) {
    const until = Date.now() + ms;
    for (;;) {
        const value = await check();
        if (value) return value;
        if (Date.now() > until) assert.fail(`waited ${ms} ms for ${what}`);
        await sleep(30);
    }
}

/** Starts the site's server on a free port; resolves to { url, stop }. */
export function serve(folder = site) {
    return new Promise((resolveServer, reject) => {
        const child = spawn(process.execPath, [join(top, "web/serve.mjs"), folder, "0"], {
            stdio: ["ignore", "pipe", "inherit"],
        });
        let said = "";
        child.stdout.on("data", (chunk) => {
            said += chunk;
            const match = said.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
            if (match)
                resolveServer({
                    url: match[0],
                    stop: () =>
                        new Promise((done) => {
                            if (child.exitCode !== null || child.signalCode !== null) return done();
                            child.once("exit", done);
                            child.kill();
                        }),
                });
        });
        child.once("exit", (code) => reject(new Error(`server ended (${code}) before it listened`)));
    });
}

/** Launches chromium; resolves to { browser, close }. */
export async function launch(extraFlags = []) {
    const profile = mkdtempSync(join(tmpdir(), "tallowby-chromium-"));
    const browser = await puppeteer.launch({
        executablePath: "/usr/bin/chromium",
        headless: true,
        args: [...chromiumFlags, `--user-data-dir=${profile}`, ...extraFlags],
        ignoreDefaultArgs: ["--enable-automation"],
        userDataDir: profile,
        protocolTimeout: 30000,
    });
    return { browser, close: closer(browser, profile) };
}

/**
 * The site served and chromium launched for a test file's cases, both
 * stopped after them: { url, browser }, filled in before the first case.
 */
export function servedInChromium() {
    const held = {};
    let server;
    let chromium;
    before(async () => {
        server = await serve();
        chromium = await launch();
        held.url = server.url;
        held.browser = chromium.browser;
    });
    after(async () => {
        await chromium?.close();
        await server?.stop();
    });
    return held;
}

/** How a launched browser goes: closed, killed if it hangs, its profile removed. */
export const closer = (browser, profile) => async () => {
    const process = browser.process();
    await browser.close().catch(() => {});
    if (process && process.exitCode === null) process.kill("SIGKILL");
    rmSync(profile, { recursive: true, force: true });
};

/**
 * The game's activities as the core lists them, in the menu's order:
 * [{ title, window, bar }], read through a module of its own in a page of
 * the site (loaded, or ready to be).
 */
export async function activities(page) {
    return page.evaluate(async () => {
        const module = await window.createTallowby({ web: {} });
        return JSON.parse(module.UTF8ToString(module._tb_activities()));
    });
}

/**
 * The same list read in a page of its own, in a browser context that goes
 * with it: for a benchmark, where a second module in the page measured
 * would weigh on its memory.
 */
export async function listActivities(browser, url) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.goto(url);
        await page.waitForSelector("html[data-ready]");
        return await activities(page);
    } finally {
        await context.close();
    }
}
