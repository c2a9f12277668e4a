// SPDX-License-Identifier: GPL-3.0-or-later
// The page played at random for a short while, by finger on a phone and a
// tablet (turned both ways) and by mouse on laptops, its invariants checked
// all along (tests/web/random_player.mjs). Fixed seeds, so that a fault
// found here is found again; TALLOWBY_SEED plays another. The long run is
// bench/web/random_play.mjs.
import assert from "node:assert/strict";
import { test } from "node:test";
import { servedInChromium } from "./browser.mjs";
import { openGame } from "./game.mjs";
import { playAtRandom } from "./random_player.mjs";

const site = servedInChromium();

const seedFor = (own) => (process.env.TALLOWBY_SEED ? Number(process.env.TALLOWBY_SEED) : own);

const runs = [
    {
        what: "by finger on a phone and a tablet",
        seed: 1,
        screens: [
            { width: 844, height: 390, touch: true },
            { width: 390, height: 844, touch: true },
            { width: 1024, height: 768, touch: true },
            { width: 768, height: 1024, touch: true },
        ],
    },
    {
        what: "by mouse and keys on laptops",
        seed: 2,
        screens: [
            { width: 1280, height: 800, touch: false },
            { width: 1024, height: 640, touch: false },
            { width: 1440, height: 900, touch: false },
        ],
    },
];

for (const { what, seed, screens } of runs)
    test(`played at random ${what}`, async () => {
        const game = await openGame(site.browser, site.url, screens[0]);
        try {
            await playAtRandom(game, { seed: seedFor(seed), events: 120, screens, url: site.url });
        } finally {
            await game.close();
        }
    });

// Each fault the player looks for, put into the page on purpose before its
// own scripts: it is found, and told with the seed that finds it again.
const faults = [
    {
        fault: "a key that throws",
        finds: /page error: .*broken Escape/,
        put: () => {
            addEventListener("keydown", (e) => {
                if (e.key === "Escape") throw new Error("broken Escape");
            });
        },
    },
    {
        fault: "a clear layer over the game that takes every tap",
        finds: /is covered by <div/,
        put: () => {
            addEventListener("DOMContentLoaded", () => {
                const layer = document.createElement("div");
                Object.assign(layer.style, { position: "fixed", inset: "0", zIndex: "5" });
                document.body.append(layer);
            });
        },
    },
    {
        fault: "Back To Menu and the close boxes doing nothing",
        finds: /did not bring the menu back/,
        put: () => {
            for (const type of ["pointerdown", "click"])
                addEventListener(
                    type,
                    (e) => e.target.closest?.('.close, [aria-label="Back To Menu" i]') && e.stopImmediatePropagation(),
                    true,
                );
        },
        menuEvery: 20,
    },
    {
        fault: "windows left as they were drawn when the screen shrank",
        finds: /is not all on the screen/,
        put: () => {
            addEventListener("resize", (e) => e.stopImmediatePropagation(), true);
        },
        resizes: 0.1,
    },
];

test("the player finds each fault it looks for, and tells its seed", async () => {
    const screens = runs[1].screens;
    for (const { fault, finds, put, ...options } of faults) {
        const game = await openGame(site.browser, site.url, screens[0], { first: put });
        try {
            const found = await playAtRandom(game, { seed: 3, events: 60, screens, url: site.url, ...options }).then(
                () => null,
                (e) => e.message,
            );
            assert.ok(found, `${fault}: not found`);
            assert.match(found, finds, fault);
            assert.match(found, /seed 3 \(replay with TALLOWBY_SEED=3\)/, fault);
        } finally {
            await game.close();
        }
    }
});
