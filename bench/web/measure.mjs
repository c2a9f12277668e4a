// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition measured in Debian's chromium, headless, against the local
// server, one run: navigation to the menu fully painted (cold, and with a 4x
// CPU throttle), bytes before that, the whole offline site, a click to its
// cue's start, drag moves against frames, the bar's slide, renderer memory
// after every activity played against a page with the menu's background
// alone, and screenshots at three sizes into docs/screenshots/.
//
//   ./scripts/web.sh --build && node bench/web/measure.mjs [--quick]
import { execFileSync } from "node:child_process";
import { mkdirSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launch, listActivities, serve, site, top } from "../../tests/web/browser.mjs";
import { rendererMemory } from "./renderer.mjs";

const quick = process.argv.includes("--quick");
const runs = quick ? 1 : 7;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (ms) => `${ms.toFixed(1)} ms`;
const results = [];
const report = (what, target, measured) => {
    results.push({ what, target, measured });
    console.log(`${what}: ${measured}   (target ${target})`);
};

function listenToSound() {
    window.__sounds = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
        window.__sounds.push({ at: performance.now(), latency: this.context.baseLatency || 0 });
        return start.apply(this, args);
    };
    window.__presses = [];
    addEventListener("pointerdown", (e) => window.__presses.push(e.timeStamp), true);
}

// Drawn (the first view, which the page draws before the module has started)
// or ready (the core has taken over), every shown picture decoded, fonts
// loaded, then one frame painted.
const painted = (mark = "ready") =>
    new Promise((resolve) => {
        const check = async () => {
            if (!document.documentElement.dataset[mark]) return setTimeout(check, 5);
            const imgs = [...document.querySelectorAll(".widget:not(.hidden) img")];
            await Promise.all(imgs.map((i) => i.decode().catch(() => {})));
            await document.fonts.ready;
            requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now())));
        };
        check();
    });

// The moments the page was painted, kept by the page itself as they come:
// the navigation's load event, which page.goto waits for, comes later than
// the menu (it waits for pictures the core asks for once it has started),
// and a check made after it would time that instead.
//  - presented: every picture the menu shows, and its caption, as the
//    browser first presented them (Element Timing), whatever element
//    showed them. A frame a script waits for comes late while the page's
//    scripts (the module's compile and start) hold the main thread.
//  - drawn: the page's own menu, which keeps a tap for the core, and
//  - ready: the core's, which plays it; each with every shown picture
//    decoded and the fonts loaded, then two frames.
function notePainted() {
    const first = {}; // element timing identifier -> first presented
    let expected = null;
    const check = () => {
        if (!expected || !expected.every((name) => name in first)) return;
        window.__painted("presented", Math.max(...expected.map((name) => first[name])));
        expected = null;
    };
    new PerformanceObserver((list) => {
        for (const e of list.getEntries())
            if (!(e.identifier in first) || e.renderTime < first[e.identifier]) first[e.identifier] = e.renderTime;
        check();
    }).observe({ type: "element", buffered: true });
    const timeEach = () => {
        for (const el of document.querySelectorAll(".caption:not([elementtiming])")) el.setAttribute("elementtiming", "caption");
        for (const img of document.querySelectorAll("[data-name] img:not([elementtiming])"))
            img.setAttribute("elementtiming", img.closest("[data-name]").dataset.name);
    };
    new MutationObserver(timeEach).observe(document, { childList: true, subtree: true });
    document.addEventListener("readystatechange", timeEach);
    const note = (mark) =>
        new MutationObserver((_, seen) => {
            if (!document.documentElement.dataset[mark]) return;
            seen.disconnect();
            const shown = [...document.querySelectorAll(".window[data-window] .widget:not(.hidden)")].filter((w) =>
                w.querySelector("img"),
            );
            if (mark === "drawn") {
                expected = [...shown.map((w) => w.dataset.name), "caption"];
                check();
            }
            const imgs = shown.map((w) => w.querySelector("img"));
            Promise.all(imgs.map((i) => i.decode().catch(() => {})))
                .then(() => document.fonts.ready)
                .then(() =>
                    requestAnimationFrame(() => requestAnimationFrame(() => window.__painted(mark, performance.now()))),
                );
        }).observe(document, { attributes: true, subtree: true, attributeFilter: [`data-${mark}`] });
    note("drawn");
    note("ready");
}

async function coldLoad(browser, url, throttle) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    const cdp = await page.createCDPSession();
    await cdp.send("Network.enable");
    await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
    if (throttle) await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
    let bytes = 0;
    cdp.on("Network.loadingFinished", (e) => (bytes += e.encodedDataLength));
    const at = {};
    let bothPainted;
    const both = new Promise((resolve) => (bothPainted = resolve));
    await page.exposeFunction("__painted", (mark, ms) => {
        at[mark] = { ms, bytes };
        if (at.presented && at.drawn && at.ready) bothPainted();
        // A picture never presented (none should be) leaves no time.
        if (mark === "ready") setTimeout(() => ((at.presented ??= { ms: NaN, bytes }), bothPainted()), 3000);
    });
    await page.evaluateOnNewDocument(notePainted);
    await page.goto(url);
    await both;
    await context.close();
    return { ms: at.presented.ms, drawnMs: at.drawn.ms, readyMs: at.ready.ms, bytes: at.presented.bytes };
}

async function centre(page, win, name) {
    const box = await (await page.$(`section[data-window="${win}"] [data-name="${name}"]`)).boundingBox();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}
const front = (page) => page.$eval("section.window.front", (s) => s.dataset.window);
async function waitFront(page, win) {
    for (let i = 0; i < 400 && (await front(page)) !== win; ++i) await sleep(10);
}

const server = await serve();
let chromium = await launch();
try {
    const listed = await listActivities(chromium.browser, server.url);

    // Navigation, cold: a fresh profile each time, nothing cached.
    for (const throttle of [0, 4]) {
        const times = [];
        const drawnTimes = [];
        const readyTimes = [];
        let bytes = 0;
        for (let i = 0; i < runs; ++i) {
            const r = await coldLoad(chromium.browser, server.url, throttle);
            times.push(r.ms);
            drawnTimes.push(r.drawnMs);
            readyTimes.push(r.readyMs);
            bytes = r.bytes;
        }
        const how = throttle ? ", 4x CPU throttle" : "";
        report(
            `navigation to the menu fully painted${how}`,
            throttle ? "<= 800 ms" : "<= 400 ms",
            `median ${fmt(median(times))}, worst ${fmt(Math.max(...times))} of ${runs}`,
        );
        report(
            `navigation to the page's own menu drawn (main.js; a tap kept for the core)${how}`,
            "none",
            `median ${fmt(median(drawnTimes))}, worst ${fmt(Math.max(...drawnTimes))} of ${runs}`,
        );
        report(
            `navigation to the core's menu (the module started and drawn)${how}`,
            "none (the time a tap waits to be played, at most)",
            `median ${fmt(median(readyTimes))}, worst ${fmt(Math.max(...readyTimes))} of ${runs}`,
        );
        if (!throttle) report("bytes transferred before the menu is painted", "<= 800 kB", `${(bytes / 1000).toFixed(0)} kB`);
    }
    const du = execFileSync("du", ["-sb", site]).toString().split("\t")[0];
    report("the whole offline site", "<= 6 MB", `${(Number(du) / 1e6).toFixed(2)} MB`);

    // A click to its cue's start, after the first gesture; and the slide.
    {
        const context = await chromium.browser.createBrowserContext();
        const page = await context.newPage();
        await page.evaluateOnNewDocument(listenToSound);
        await page.setViewport({ width: 1280, height: 800 });
        await page.goto(server.url);
        await page.evaluate(painted);
        await page.mouse.click(5, 5); // the first gesture, on nothing
        const delays = [];
        const slides = [];
        for (let i = 0; i < (quick ? 1 : 5); ++i) {
            await page.evaluate(() => ((window.__sounds = []), (window.__presses = [])));
            const bar = await centre(page, "main", "Image3");
            const clicked = Date.now();
            await page.mouse.click(bar.x, bar.y);
            await waitFront(page, "nummatch");
            slides.push(Date.now() - clicked);
            const [s, p] = await page.evaluate(() => [window.__sounds[0], window.__presses[0]]);
            delays.push(s.at - p + s.latency * 1000);
            await page.click('section[data-window="nummatch"] .close');
            await waitFront(page, "main");
            await sleep(300);
        }
        report(
            "a click to its cue's first sound (start() plus the output's base latency)",
            "<= 50 ms",
            `median ${fmt(median(delays))}, worst ${fmt(Math.max(...delays))}`,
        );
        report(
            "the bar's slide, click to the activity in front",
            "71 ticks in 1.0 to 1.2 s",
            `median ${median(slides)} ms, ${Math.min(...slides)} to ${Math.max(...slides)} ms`,
        );

        // Drag: a numeral carried for 2 s, one move per frame.
        await page.mouse.click((await centre(page, "main", "Image4")).x, (await centre(page, "main", "Image4")).y);
        await waitFront(page, "MissingNum");
        await sleep(300);
        const from = await centre(page, "MissingNum", "fiveimg");
        const frames = await page.evaluate(() => {
            window.__frames = [];
            window.__moves = [];
            const tick = (t) => {
                window.__frames.push(t);
                if (window.__frames.length < 200) requestAnimationFrame(tick);
            };
            requestAnimationFrame(tick);
            addEventListener(
                "pointermove",
                (e) => {
                    const t0 = performance.now();
                    queueMicrotask(() => window.__moves.push(performance.now() - t0));
                },
                true,
            );
            return true;
        });
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        const start = Date.now();
        let i = 0;
        while (Date.now() - start < 2000) {
            const t = ++i / 60;
            await page.mouse.move(from.x + 150 * Math.sin(t), from.y - 120 * Math.abs(Math.sin(t / 2)));
        }
        await page.mouse.up();
        const { gaps, moves, handler } = await page.evaluate(() => {
            const f = window.__frames;
            const gaps = f.slice(1).map((t, i) => t - f[i]);
            return { gaps, moves: window.__moves.length, handler: window.__moves };
        });
        const dropped = gaps.filter((g) => g > 1.5 * median(gaps)).length;
        report(
            "one drag move, pointer event to its DOM change",
            "within the same frame; no dropped frames over 2 s",
            `${moves} moves, handler median ${fmt(median(handler))}, worst ${fmt(Math.max(...handler))}; ` +
                `${gaps.length} frames, median ${fmt(median(gaps))}, ${dropped} over 1.5x`,
        );
        void frames;
        await context.close();
    }
    await chromium.close();

    // Memory: the renderer after every activity played, against a page
    // with the menu's background alone, each in a browser of its own. Read
    // 1.5 s after the last window closed, and again 6 s later, once the
    // compositor has let go of the tiles it rastered for the windows that
    // went and the service worker has kept the site and gone idle.
    const memoryAfter = async (url, play) => {
        chromium = await launch();
        const page = await chromium.browser.newPage();
        await page.setViewport({ width: 1280, height: 800 });
        await page.goto(url);
        await play(page);
        const cdp = await page.createCDPSession();
        const readings = [];
        for (const wait of [1000, 5500]) {
            await sleep(wait);
            await cdp.send("HeapProfiler.collectGarbage");
            await sleep(500);
            readings.push(rendererKb() / 1024);
        }
        await chromium.close();
        return readings;
    };
    // The resident set of the page's renderer (renderer.mjs).
    const rendererKb = () => rendererMemory(chromium.browser).rssKb;
    const floorDir = join(top, "build-web/floor");
    rmSync(floorDir, { recursive: true, force: true });
    mkdirSync(floorDir);
    execFileSync("cp", [join(site, "pictures/main.Image1.webp"), floorDir]);
    writeFileSync(
        join(floorDir, "index.html"),
        '<!doctype html><html><body style="margin:0;background:#14184f"><img src="main.Image1.webp" alt=""></body></html>',
    );
    const floorServer = await serve(floorDir);
    const floor = await memoryAfter(floorServer.url, async () => {});
    await floorServer.stop();
    const played = await memoryAfter(server.url, async (page) => {
        await page.evaluate(painted);
        for (const { bar, window: win } of listed) {
            const at = await centre(page, "main", bar);
            await page.mouse.click(at.x, at.y);
            await waitFront(page, win);
            await sleep(500);
            await page.click(`section[data-window="${win}"] .close`);
            await waitFront(page, "main");
        }
    });
    for (const [i, when] of ["1.5 s", "7.5 s"].entries())
        report(
            `renderer memory after every activity played, ${when} after the last window closed`,
            "<= background page + 40 MB",
            `${played[i].toFixed(1)} MB; the background page ${floor[i].toFixed(1)} MB: ` +
                `floor + ${(played[i] - floor[i]).toFixed(1)} MB`,
        );
    rmSync(floorDir, { recursive: true, force: true });

    // Screenshots, to look at: the menu and an activity at three sizes.
    const shots = join(top, "docs/screenshots");
    mkdirSync(shots, { recursive: true });
    chromium = await launch();
    for (const [name, width, height, touch] of [
        ["desktop-1280x800", 1280, 800, false],
        ["tablet-1180x820", 1180, 820, true],
        ["phone-844x390", 844, 390, true],
    ]) {
        const context = await chromium.browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport({ width, height, hasTouch: touch, deviceScaleFactor: touch ? 2 : 1 });
        await page.goto(server.url);
        await page.evaluate(painted);
        await page.screenshot({ path: join(shots, `web-menu-${name}.png`) });
        const at = await centre(page, "main", "Image7");
        await page.mouse.click(at.x, at.y);
        await waitFront(page, "NumberPicking");
        await page.evaluate(painted);
        await page.screenshot({ path: join(shots, `web-picking-${name}.png`) });
        await context.close();
    }
    await chromium.close();
    chromium = null;
    writeFileSync(join(top, "build-web/bench.json"), JSON.stringify(results, null, 2));
} finally {
    if (chromium) await chromium.close();
    await server.stop();
}
