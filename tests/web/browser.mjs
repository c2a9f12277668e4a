// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium, headless, in a profile of its own that goes with it,
// and the site served on a free loopback port: what every web test and
// benchmark starts, and stops again however it ends.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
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

/**
 * Launches chromium, or with TALLOWBY_ENGINE=firefox Debian's Firefox ESR
 * (for the tests that read only what every engine has); resolves to
 * { browser, close }.
 */
export async function launch(extraFlags = []) {
    const firefox = process.env.TALLOWBY_ENGINE === "firefox";
    const profile = mkdtempSync(join(tmpdir(), `tallowby-${firefox ? "firefox" : "chromium"}-`));
    const browser = await puppeteer.launch(
        firefox
            ? { browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true, userDataDir: profile, protocolTimeout: 30000 }
            : {
                  executablePath: "/usr/bin/chromium",
                  headless: true,
                  args: [...chromiumFlags, `--user-data-dir=${profile}`, ...extraFlags],
                  ignoreDefaultArgs: ["--enable-automation"],
                  userDataDir: profile,
                  protocolTimeout: 30000,
              },
    );
    const close = async () => {
        const process = browser.process();
        await browser.close().catch(() => {});
        if (process && process.exitCode === null) process.kill("SIGKILL");
        rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close };
}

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
