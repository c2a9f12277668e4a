// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition played in chromium, Firefox ESR and WebKitGTK alike: one
// table of a child's first minutes, run in each engine. Touch where the
// engine's driver delivers it as touch (chromium, Firefox); WebKit's driver
// gives the mouse only. The deeper play is play.test.mjs, in chromium.
// Run beside a private sound server (Firefox needs a sound device to let
// sound run) and under Xvfb (MiniBrowser needs a display).
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { centreOf, clickOn, engines, front, openGame, servedIn, slotFor, waitFront, waitReady, widget } from "./engines.mjs";
import { serve, sleep, waitFor } from "./browser.mjs";


/** The red numeral Number Matching shows, once there is one. */
const shownNumeral = (tab) =>
    waitFor("a red numeral", () =>
        tab.run(() => {
            const shown = document.querySelectorAll('section[data-window="nummatch"] [data-name^="big"]:not(.hidden)');
            return shown.length === 1 ? shown[0].dataset.name.slice(3) : null;
        }),
    );
const nextQuestion = (tab, after) =>
    waitFor("the next question", () =>
        tab.run((after) => {
            const shown = document.querySelectorAll('section[data-window="nummatch"] [data-name^="big"]:not(.hidden)');
            return shown.length === 1 && shown[0].dataset.name.slice(3) !== after;
        }, after),
    );

// Where numeral 1 is drawn: another place than at the start once it is in a slot.
const placed = (tab) =>
    tab.run(() => document.querySelector('section[data-window="MissingNum"] [data-name="oneimg"]').style.left);

// Each case plays in a fresh tab and ends with no error raised by the page.
const cases = [
    {
        name: "each activity opens from its bar by a click, and its close box brings the menu back",
        async play(tab) {
            const listed = await tab.run(async () => {
                const module = await window.createTallowby({ web: {} });
                return JSON.parse(module.UTF8ToString(module._tb_activities()));
            });
            assert.equal(listed.length, 4);
            for (const { title, window } of listed) {
                await clickOn(tab, `section[data-window="main"] [role=button][aria-label="${title}"]`);
                await waitFront(tab, window);
                await clickOn(tab, `section[data-window="${window}"] .close`);
                await waitFront(tab, "main");
            }
        },
    },
    {
        name: "the first click unlocks sound and plays its cue",
        async play(tab) {
            await tab.run(() => {
                window.__played = null;
                const start = AudioBufferSourceNode.prototype.start;
                AudioBufferSourceNode.prototype.start = function (...args) {
                    window.__played = this.context;
                    return start.apply(this, args);
                };
            });
            await clickOn(tab, widget("main", "Image3"));
            await waitFor("a cue started", () => tab.run(() => window.__played !== null));
            await waitFor("its audio context running", () => tab.run(() => window.__played.state === "running"));
        },
    },
    {
        name: "a right answer in Number Matching moves on to the next question",
        async play(tab) {
            await clickOn(tab, widget("main", "Image3"));
            await waitFront(tab, "nummatch");
            const n = await shownNumeral(tab);
            await clickOn(tab, widget("nummatch", `dot${n}`));
            await nextQuestion(tab, n);
        },
    },
    ...Object.entries({
        "the mouse": { touch: false, press: (tab, at) => tab.click(at.x, at.y), carry: (tab, a, b) => tab.drag(a, b) },
        "a finger": { touch: true, press: (tab, at) => tab.carry(at, at, 1), carry: (tab, a, b) => tab.carry(a, b) },
    }).map(([by, pointer]) => ({
        name: `a numeral carried by ${by} stays in its slot`,
        touch: pointer.touch,
        async play(tab) {
            await pointer.press(tab, await centreOf(tab, widget("main", "Image4")));
            await waitFront(tab, "MissingNum");
            const before = await placed(tab);
            const { from, to } = await slotFor(tab, 1);
            await pointer.carry(tab, from, to);
            await sleep(300);
            assert.notEqual(await placed(tab), before, "the numeral is back where it was");
        },
    })),
    {
        name: "the keys alone open Number Matching and answer",
        async play(tab) {
            await tab.key("Tab");
            const focused = () => tab.run(() => document.activeElement?.getAttribute("aria-label"));
            assert.equal(await focused(), "Number Matching");
            await tab.key("Enter");
            await waitFront(tab, "nummatch");
            const n = await shownNumeral(tab);
            const want = await tab.run(
                (s) => document.querySelector(s).getAttribute("aria-label"),
                widget("nummatch", `dot${n}`),
            );
            for (let i = 0; i < 12 && (await focused()) !== want; ++i) await tab.key("Tab");
            assert.equal(await focused(), want);
            await tab.key("Space");
            await nextQuestion(tab, n);
        },
    },
];

for (const engine of engines) {
    describe(`in ${engine.name}`, () => {
        const site = servedIn(engine);

        for (const { name, touch, play } of cases) {
            const skip = touch && !engine.touch && `${engine.name}'s driver delivers no touch`;
            test(name, { skip }, async () => {
                const tab = await openGame(site.browser, site.url, { touch: !!touch });
                try {
                    await play(tab);
                    assert.deepEqual(await tab.errors(), []);
                } finally {
                    await tab.close();
                }
            });
        }

        test("once visited, the page reloads and plays with no server", async () => {
            const own = await serve();
            const tab = await openGame(site.browser, own.url);
            try {
                // Every file kept, and the worker in charge of the page.
                await tab.run(() => navigator.serviceWorker.ready.then(() => true));
                await tab.reload();
                await waitReady(tab);
                await waitFor("the worker in charge", () => tab.run(() => !!navigator.serviceWorker.controller));
                await own.stop();
                await tab.reload();
                await waitReady(tab);
                await clickOn(tab, widget("main", "Image3"));
                await waitFront(tab, "nummatch");
                assert.deepEqual(await tab.errors(), []);
            } finally {
                await tab.close();
                await own.stop();
            }
        });
    });
}
