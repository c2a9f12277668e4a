// SPDX-License-Identifier: GPL-3.0-or-later
// The page played at random for a long while (tests/web/random_player.mjs):
// by finger on a phone held sideways (now and then upright) and on a
// tablet both ways, by mouse and keys on laptops; the invariants checked
// every few events. Prints the events played a second on each, and every
// fault with the seed that plays it again. A fresh seed each run unless
// one is given.
//
//   ./scripts/web.sh --build && node bench/web/random_play.mjs [--events N] [--seed S]
//
// N events on each of the three (1000 unless told), S the first seed.
import { launch, serve } from "../../tests/web/browser.mjs";
import { openGame } from "../../tests/web/game.mjs";
import { playAtRandom } from "../../tests/web/random_player.mjs";

const option = (name, otherwise) => {
    const i = process.argv.indexOf(name);
    return i >= 0 ? Number(process.argv[i + 1]) : otherwise;
};
const events = option("--events", 1000); // on each of the three
const firstSeed = option("--seed", Number(process.env.TALLOWBY_SEED || Math.floor(Math.random() * 2 ** 31)));

const runs = [
    {
        what: "phone held sideways",
        screens: [
            { width: 844, height: 390, touch: true },
            { width: 844, height: 390, touch: true },
            { width: 740, height: 360, touch: true },
            { width: 390, height: 844, touch: true },
        ],
    },
    {
        what: "tablet",
        screens: [
            { width: 1024, height: 768, touch: true },
            { width: 768, height: 1024, touch: true },
            { width: 1180, height: 820, touch: true },
        ],
    },
    {
        what: "laptop",
        screens: [
            { width: 1280, height: 800, touch: false },
            { width: 1440, height: 900, touch: false },
            { width: 1024, height: 640, touch: false },
        ],
    },
];

const server = await serve();
const chromium = await launch();
let faults = 0;
try {
    for (const [i, { what, screens }] of runs.entries()) {
        const seed = firstSeed + i;
        const game = await openGame(chromium.browser, server.url, screens[0]);
        try {
            const { ms } = await playAtRandom(game, { seed, events, screens, url: server.url });
            const rate = (events / ms) * 1000;
            const took = `${events} events in ${(ms / 1000).toFixed(1)} s, ${rate.toFixed(1)} events/s`;
            console.log(`random play, ${what}, seed ${seed}: ${took}, no fault`);
        } catch (e) {
            ++faults;
            console.log(`random play, ${what}: FAULT\n${e.message}`);
        } finally {
            await game.close();
        }
    }
} finally {
    await chromium.close();
    await server.stop();
}
process.exitCode = faults ? 1 : 0;
