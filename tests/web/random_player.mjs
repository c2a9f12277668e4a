// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random player of the page, as a child at the screen plays it:
// taps and clicks anywhere and on what is drawn, drags from what is drawn
// to anywhere, the keys, the screen now and then resized. After every few
// events it checks what a child's play needs:
//  - no page error and no console error;
//  - a named dialog on the screen, the topmost of them inside the screen;
//  - the topmost dialog answers: at the centre of each of its buttons a
//    finger would touch something of that dialog;
//  - the page never leaves, never opens a tab: the game's outside links go
//    to a stand-in (tests/web/game.mjs);
// and now and then that Back To Menu (or the close box) brings the menu to
// the front. The seed is in every fault. The same seed makes the same
// choices, and the core's random numbers start from one seed; but the game
// keeps its own time (bars slide, sounds end), so two runs of a seed see
// the same page, and play the same events, only until a choice lands while
// something moves: a fault found early is found again.
// Used by tests/web/random_play.test.mjs (short) and
// bench/web/random_play.mjs (long).
import { sleep, viewport } from "./game.mjs";

/** mulberry32: a small generator of numbers in [0, 1) from a 32-bit seed. */
export function randomNumbers(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    return {
        next,
        below: (n) => Math.floor(next() * n),
        pick: (list) => list[Math.floor(next() * list.length)],
        chance: (p) => next() < p,
    };
}

/** A fault the player found, told with its seed. */
export class RandomPlayFault extends Error {}

const KEYS = ["Tab", "Tab", "Enter", "Space", "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Escape"];

// Everything drawn that a finger could aim at: the windows' widgets, their
// close boxes, the goodbye's button, the prompt to turn; each by its name,
// in the order of the names (not of the page's elements, which a window's
// focus order rearranges), its box in CSS pixels.
const targets = () =>
    [...document.querySelectorAll(".widget:not(.hidden), .close, .goodbye button, .turn")]
        .map((el) => {
            const r = el.getBoundingClientRect();
            const win = el.closest("[data-window]")?.dataset.window;
            const name = el.dataset.name || el.className || el.textContent.trim();
            return { name: win ? `${win}.${name}` : name, x: r.x, y: r.y, width: r.width, height: r.height };
        })
        .filter((r) => r.width >= 1 && r.height >= 1)
        .filter((r) => r.x < innerWidth && r.y < innerHeight && r.x + r.width > 0 && r.y + r.height > 0)
        .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));

// The invariants that the page itself can tell; a list of what is broken.
function pageFaults() {
    const faults = [];
    const shown = (el) => el.getClientRects().length > 0;
    const dialogs = [...document.querySelectorAll("[role=dialog]")].filter(shown);
    if (!dialogs.length) return ["no dialog on the screen"];
    for (const d of dialogs)
        if (!d.getAttribute("aria-label")?.trim()) faults.push(`a dialog with no name: ${d.outerHTML.slice(0, 80)}`);
    // The prompt to turn covers all, the goodbye stands alone, the list of
    // languages opens over the menu, else the front window.
    const top =
        document.querySelector(".turn, .goodbye, .languages") || document.querySelector("section.window.front");
    if (!top || !shown(top)) return [...faults, "no dialog in front"];
    const name = top.getAttribute("aria-label");
    const box = top.getBoundingClientRect();
    if (box.left < -1 || box.top < -1 || box.right > innerWidth + 1 || box.bottom > innerHeight + 1)
        faults.push(
            `"${name}" is not all on the screen: ${[box.left, box.top, box.right, box.bottom].map(Math.round)} ` +
                `in ${innerWidth}x${innerHeight}`,
        );
    if (top.matches("section.window")) {
        const z = (el) => Number(el.style.zIndex) || 0;
        for (const other of document.querySelectorAll("section.window"))
            if (other !== top && z(other) >= z(top))
                faults.push(`"${name}" is in front but "${other.getAttribute("aria-label")}" is drawn over it`);
    }
    // What a finger at the centre of each of its buttons would touch: of
    // the part drawn, inside the window's client area and the screen (a bar
    // may be sliding in).
    const buttons = top.matches(".turn")
        ? [top]
        : [...top.querySelectorAll("[role=button]:not(.hidden), button")].filter(shown);
    if (!top.matches(".turn") && !buttons.length) faults.push(`"${name}" has nothing to press`);
    const area = (top.querySelector(".client") || top).getBoundingClientRect();
    for (const b of buttons) {
        const r = b.getBoundingClientRect();
        const inside = b.closest(".client") ? area : box;
        const left = Math.max(r.left, inside.left, 0);
        const right = Math.min(r.right, inside.right, innerWidth);
        const upper = Math.max(r.top, inside.top, 0);
        const lower = Math.min(r.bottom, inside.bottom, innerHeight);
        if (right - left < 1 || lower - upper < 1) continue;
        const x = (left + right) / 2;
        const y = (upper + lower) / 2;
        const hit = document.elementFromPoint(x, y);
        if (!hit || !top.contains(hit))
            faults.push(
                `"${name}": its "${b.getAttribute("aria-label") || b.textContent}" is covered by ` +
                    (hit ? hit.outerHTML.slice(0, 80) : "nothing"),
            );
    }
    for (const [url] of window.__opened || [])
        if (!/^https:\/\//.test(url)) faults.push(`an outside link that is no web address: ${url}`);
    return faults;
}

// Where the page is, for the menu check: the prompt, the goodbye, or the
// front window's name and a point of its way back to the menu that a finger
// reaches (an apple dropped on Back To Menu covers its middle; a child taps
// the rest of it), else its close box.
function whereNow() {
    if (document.querySelector(".turn")) return { covered: true };
    const goodbye = document.querySelector(".goodbye button");
    const centreOf = (el) => {
        const r = el.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    };
    if (goodbye) return { goodbye: centreOf(goodbye) };
    const front = document.querySelector("section.window.front");
    if (!front) return {};
    const back = [...front.querySelectorAll("[role=button]")].find((b) =>
        /back to menu/i.test(b.getAttribute("aria-label")),
    );
    const reached = (el) => {
        const r = el.getBoundingClientRect();
        for (const fy of [0.5, 0.25, 0.75])
            for (const fx of [0.5, 0.3, 0.7, 0.15, 0.85]) {
                const at = { x: r.x + r.width * fx, y: r.y + r.height * fy };
                if (el.contains(document.elementFromPoint(at.x, at.y))) return at;
            }
        return null;
    };
    return {
        front: front.dataset.window,
        back: back ? reached(back) : null,
        close: centreOf(front.querySelector(".close")),
    };
}

/**
 * Plays `events` random events from `seed` on `game` (tests/web/game.mjs's
 * openGame), resizing among `screens` (all with the same touch: a change of
 * touch reloads an emulated page) at a chance of `resizes` an event. Checks
 * after every `every` events, and the way back to the menu every
 * `menuEvery`. Resolves to { events, ms, played } (each event told), or
 * rejects with the seed, the event and the last events played.
 */
export async function playAtRandom(game, options) {
    const { seed, events, screens, url, every = 4, menuEvery = 60, resizes = 0.015 } = options;
    const { page } = game;
    const random = randomNumbers(seed);
    const touch = screens[0].touch;
    const played = [];
    const opened = [];
    const onTarget = (t) => t.type() === "page" && opened.push(t.url());
    game.context.on("targetcreated", onTarget);
    const onCrash = (e) => game.errors.push(`the page crashed: ${e.message}`);
    page.on("error", onCrash);
    let screen = screens[0];
    const started = Date.now();

    const fail = (what) => {
        const first = Math.max(0, played.length - 12);
        const last = played.slice(first).map((e, i) => `  ${first + i + 1}: ${e}`);
        throw new RandomPlayFault(
            `random play, seed ${seed} (replay with TALLOWBY_SEED=${seed}), after event ${played.length} ` +
                `at ${screen.width}x${screen.height}:\n${what}\nthe last events:\n${last.join("\n")}`,
        );
    };

    const check = async () => {
        if (game.errors.length) fail(game.errors.join("\n"));
        if (opened.length) fail(`a tab was opened: ${opened.join(", ")}`);
        if (page.url() !== url) fail(`the page left for ${page.url()}`);
        const faults = await page.evaluate(pageFaults);
        if (faults.length) fail(faults.join("\n"));
    };

    // Now and then the mouse's other button, but for the way back.
    const tap = async (x, y, { anyButton = true } = {}) => {
        if (touch) await page.touchscreen.tap(x, y);
        else await page.mouse.click(x, y, { button: anyButton && random.chance(0.05) ? "right" : "left" });
    };
    const randomPoint = () => ({ x: random.next() * screen.width, y: random.next() * screen.height });
    const randomTarget = async () => {
        const all = await page.evaluate(targets);
        if (!all.length) return null;
        const t = random.pick(all);
        // Mostly the centre, sometimes anywhere on it.
        const [fx, fy] = random.chance(0.7) ? [0.5, 0.5] : [random.next(), random.next()];
        return { name: t.name, x: t.x + t.width * fx, y: t.y + t.height * fy };
    };

    async function drag(from, to) {
        const steps = 2 + random.below(10);
        const at = (i) => [from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps];
        if (touch) {
            await page.touchscreen.touchStart(from.x, from.y);
            for (let i = 1; i <= steps; ++i) await page.touchscreen.touchMove(...at(i));
            await page.touchscreen.touchEnd();
        } else {
            await page.mouse.move(from.x, from.y);
            await page.mouse.down();
            for (let i = 1; i <= steps; ++i) await page.mouse.move(...at(i));
            await page.mouse.up();
        }
    }

    // Back To Menu where the front window has it, its close box otherwise,
    // until the menu is in front; each press given a moment to take effect.
    async function backToMenu() {
        let now = await page.evaluate(whereNow);
        for (let step = 0; step < 6 && !now.covered && now.front !== "main"; ++step) {
            const press = now.goodbye || now.back || now.close;
            if (!press) break;
            const what = now.goodbye ? "Play again" : `${now.front}'s ${now.back ? "Back To Menu" : "close box"}`;
            played.push(`back to the menu: ${what}`);
            await tap(press.x, press.y, { anyButton: false });
            const before = JSON.stringify(now);
            for (let wait = 0; wait < 40; ++wait) {
                now = await page.evaluate(whereNow);
                if (JSON.stringify(now) !== before) break;
                await sleep(25);
            }
        }
        if (!now.covered && now.front !== "main")
            fail(`Back To Menu and the close boxes did not bring the menu back: ${JSON.stringify(now)}`);
    }

    // A new size, and the page's own answer to it (the resize is handled
    // before the next frame's callbacks).
    async function resize(to) {
        await page.setViewport(viewport(to));
        await page.evaluate(
            (width, height) =>
                new Promise((done) => {
                    const settled = () =>
                        innerWidth === width && innerHeight === height ? done() : requestAnimationFrame(settled);
                    requestAnimationFrame(settled);
                }).then(() => new Promise((done) => requestAnimationFrame(() => done()))),
            to.width,
            to.height,
        );
    }

    try {
        for (let n = 1; n <= events; ++n) await play(n);
    } catch (e) {
        if (e instanceof RandomPlayFault) throw e;
        fail([...game.errors, `the page stopped answering: ${e.message}`].join("\n"));
    } finally {
        game.context.off("targetcreated", onTarget);
        page.off("error", onCrash);
    }
    return { events, ms: Date.now() - started, played };

    // Event n, and the checks due after it.
    async function play(n) {
        const kind = random.next();
        if (kind < 0.15) {
            const p = randomPoint();
            played.push(`${touch ? "tap" : "click"} at ${p.x.toFixed(0)},${p.y.toFixed(0)}`);
            await tap(p.x, p.y);
        } else if (kind < 0.45) {
            const p = await randomTarget();
            if (p) {
                played.push(`${touch ? "tap" : "click"} on ${p.name} at ${p.x.toFixed(0)},${p.y.toFixed(0)}`);
                await tap(p.x, p.y);
            }
        } else if (kind < 0.62) {
            const from = await randomTarget();
            const to = random.chance(0.5) ? randomPoint() : await randomTarget();
            if (from && to) {
                const onto = to.name ? ` (${to.name})` : "";
                played.push(`drag ${from.name} from ${from.x.toFixed(0)},${from.y.toFixed(0)} to ${to.x.toFixed(0)},${to.y.toFixed(0)}${onto}`);
                await drag(from, to);
            }
        } else if (kind < 1 - resizes) {
            const key = random.pick(KEYS);
            const shift = random.chance(0.15);
            played.push(`key ${shift ? "Shift+" : ""}${key}`);
            if (shift) await page.keyboard.down("Shift");
            await page.keyboard.press(key);
            if (shift) await page.keyboard.up("Shift");
        } else {
            screen = random.pick(screens);
            played.push(`screen ${screen.width}x${screen.height}`);
            await resize(screen);
        }
        if (n % every === 0 || n === events) await check();
        if (n % menuEvery === 0) {
            await backToMenu();
            await check();
        }
    }
}
