// SPDX-License-Identifier: GPL-3.0-or-later
// Renderer memory over a long play at a tablet's size, in Debian's chromium,
// headless: a round is every activity opened from the menu by a click on
// its bar and left again by a click on its close box; fourteen rounds, no
// memory-pressure signal. Prints the renderer's private memory, its JS heap
// and the DOM's nodes after the first round and after the last (target: the
// last within 40 MB of the first: a picture is decoded once and kept, not
// again at every visit), and what chromium's memory dump says the renderer
// holds at both.
//
//   ./scripts/web.sh --build && node bench/web/rounds.mjs [--rounds N] [--size 1024x768]
import { launch, listActivities, serve } from "../../tests/web/browser.mjs";
import { memoryDump, rendererMemory } from "./renderer.mjs";

const option = (name, fallback) => {
    const i = process.argv.indexOf(name);
    return i > 0 ? process.argv[i + 1] : fallback;
};
const rounds = Number(option("--rounds", 14));
const [width, height] = option("--size", "1024x768").split("x").map(Number);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const front = (page) => page.$eval("section.window.front", (s) => s.dataset.window);
async function waitFront(page, win) {
    for (let i = 0; i < 800; ++i) {
        if ((await front(page)) === win) return;
        await sleep(10);
    }
    throw new Error(`${win} never came to the front`);
}
// The handle let go at once: one kept would keep its element, and with it
// the closed window's pictures, alive.
async function clickAt(page, selector) {
    const handle = await page.$(selector);
    const box = await handle.boundingBox();
    await handle.dispose();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

const server = await serve();
let chromium = await launch();
try {
    const listed = await listActivities(chromium.browser, server.url);
    await chromium.close();

    chromium = await launch();
    const page = await chromium.browser.newPage();
    await page.setViewport({ width, height, hasTouch: false });
    await page.goto(server.url);
    await page.waitForSelector("html[data-ready]");
    const cdp = await page.createCDPSession();
    const reading = async () => {
        await sleep(1000);
        await cdp.send("HeapProfiler.collectGarbage");
        await sleep(500);
        const { usedSize } = await cdp.send("Runtime.getHeapUsage");
        const { nodes } = await cdp.send("Memory.getDOMCounters");
        return { ...rendererMemory(chromium.browser), heapMb: usedSize / 2 ** 20, nodes };
    };
    const show = (what, r) =>
        console.log(
            `${what}: renderer private ${(r.privateKb / 1024).toFixed(1)} MB (resident ${(r.rssKb / 1024).toFixed(1)} MB), ` +
                `JS heap ${r.heapMb.toFixed(1)} MB, ${r.nodes} DOM nodes`,
        );
    const scale = await page.evaluate(() => document.querySelector("section.window").style.transform);
    console.log(`${width} x ${height}, ratio 1, the menu drawn ${scale}; ${rounds} rounds of ${listed.length} activities`);
    let first = null;
    const dumps = []; // chromium's, after the first round and the last
    for (let round = 1; round <= rounds; ++round) {
        for (const { bar, window: win } of listed) {
            await clickAt(page, `section[data-window="main"] [data-name="${bar}"]`);
            await waitFront(page, win);
            await sleep(400);
            await clickAt(page, `section[data-window="${win}"] .close`);
            await waitFront(page, "main");
        }
        if (round === 1 || round === rounds) {
            const r = await reading();
            show(`after round ${round}`, r);
            dumps.push(await memoryDump(chromium.browser, r.pid));
            if (round === 1) first = r;
            else
                console.log(
                    `round 1 to round ${rounds}: ${((r.privateKb - first.privateKb) / 1024).toFixed(1)} MB more private memory ` +
                        `(target: within 40 MB)`,
                );
        }
    }
    if (dumps.every(Boolean)) {
        console.log("chromium's memory dump of the renderer, after the first round and the last (MB):");
        const [early, late] = [dumps[0], dumps.at(-1)];
        for (const [name, mb] of Object.entries(late).sort((a, b) => b[1] - a[1]))
            if (mb >= 0.5 || early[name] >= 0.5)
                console.log(`  ${name}: ${(early[name] ?? 0).toFixed(1)} -> ${mb.toFixed(1)}`);
    }
} finally {
    await chromium?.close();
    await server.stop();
}
