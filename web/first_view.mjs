// SPDX-License-Identifier: GPL-3.0-or-later
// What the page reads of the core before the module has started, from the
// same module run here at build time under node:
//  - the core's constants (the numbers the page passes for pointer events,
//    keys and buttons), written as the page's module constants.js into the
//    site folder, so that the page never retypes them;
//  - the core's first view, as the page would read it once the module has
//    started, which the page draws before the module has compiled and hands
//    over to the core when it has: printed as the page's data element;
//  - the same view as markup for the page's body, with its stylesheet
//    first-view.css, which the browser paints before any script has run;
//  - the pictures it shows, the backmost (the background) first, as the
//    head's preloads in the variant the page will draw (web/page/layout.js).
//
//   node web/first_view.mjs build-wasm/web build-web/site
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { panelSize, pictureMedia, TWIPS } from "./page/layout.js";

const [dir, site] = process.argv.slice(2);
const loader = readFileSync(join(dir, "tallowby.js"), "utf8");
// The loader is built for the web: it needs no more of a page than these.
// The full-screen button is drawn where a browser has a full screen (most);
// where none is, the core hides it when it takes over.
globalThis.document = { fullscreenEnabled: true };
globalThis.self = globalThis;
// Written only when it changed, so that the site's build makes nothing again.
function writeIfChanged(file, text) {
    let before = null;
    try {
        before = readFileSync(file, "utf8");
    } catch {}
    if (before !== text) writeFileSync(file, text);
}

const escape = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

/**
 * The first view as plain markup for the page's body, and its places as a
 * stylesheet (the page's policy allows no style in the markup): what the
 * browser paints as soon as it has parsed the page, before any script has
 * run, which under a slow processor comes a good while before the page's
 * own drawing. Laid out by the stylesheet alone, at the scale layOut in
 * main.js gives (the largest window fitted to the screen, each centred):
 * every length is a number of the window's own pixels, `--px`, a share of
 * the window's width; each picture in the variant layout.js chooses. Hidden
 * from screen readers: main.js puts the real, answering menu in its place.
 */
function firstPaint(view, clients) {
    const panels = clients.map(panelSize);
    const box = { width: Math.max(...panels.map((p) => p.width)), height: Math.max(...panels.map((p) => p.height)) };
    const px = (n) => `calc(${n} * var(--px))`;
    let markup = '<div id="first-paint" aria-hidden="true">';
    let style = "/* Written by the build (web/first_view.mjs): the places of the page's first paint. */\n";
    // Backmost first, as the page stacks them.
    view.windows.toReversed().forEach((win) => {
        const at = view.windows.indexOf(win);
        const { width, height } = panels[at];
        const scope = `#first-paint [data-first="${win.name}"]`;
        style += `${scope} { --px: calc(100cqw / ${width}); aspect-ratio: ${width} / ${height}; `;
        style += `width: min(calc(100vw * ${width} / ${box.width}), calc(100vh * ${width} / ${box.height})); }\n`;
        markup += `<section class="first-window" data-first="${escape(win.name)}"><div class="first-frame"></div>`;
        markup += `<div class="first-title"><span>${escape(win.caption)}</span><span class="first-close">\u00d7</span></div>`;
        markup += '<div class="first-client">';
        win.table.forEach((def, i) => {
            const state = win.widgets[i];
            if (def.kind !== "picture" || !state.shows) return;
            const place = ["left", "top", "width", "height"].map((side) => `${side}: ${px(state[side] / TWIPS)};`);
            const [w, h] = def.stretch || !def.size ? [state.width / TWIPS, state.height / TWIPS] : def.size;
            style += `${scope} [data-name="${def.name}"] { ${place.join(" ")} z-index: ${win.table.length - i}; }\n`;
            style += `${scope} [data-name="${def.name}"] img { width: ${px(w)}; height: ${px(h)}; }\n`;
            const media = pictureMedia(clients, def.size);
            markup += `<div data-name="${escape(def.name)}"><picture>`;
            markup += `<source media="${media.sharp}" srcset="pictures/2x/${def.picture}.webp">`;
            markup += `<img src="pictures/${def.picture}.webp" alt="" draggable="false"></picture></div>`;
        });
        markup += "</div></section>";
    });
    return { markup: markup + "</div>", style };
}

const createTallowby = new Function(`${loader}\nreturn createTallowby;`)();
const nothing = () => {};
const core = await createTallowby({
    web: new Proxy({}, { get: () => nothing }),
    wasmBinary: readFileSync(join(dir, "tallowby.wasm")),
});

core._tb_start();
const constants = JSON.parse(core.UTF8ToString(core._tb_constants()));
const names = { pointer: "Pointer", key: "Key", button: "Button" };
let module = "// SPDX-License-Identifier: GPL-3.0-or-later\n";
module += "// Written by the build from the core (tb_constants, tb_windows,\n";
module += "// web/first_view.mjs): the numbers the page passes to the module, and the\n";
module += "// size of every window the game has.\n";
for (const [group, name] of Object.entries(names))
    module += `export const ${name} = Object.freeze(${JSON.stringify(constants[group])});\n`;
const windows = JSON.parse(core.UTF8ToString(core._tb_windows()));
if (!windows.length) throw new Error("first_view.mjs: the core lists no window");
module += `export const Windows = Object.freeze(${JSON.stringify(windows)});\n`;
writeIfChanged(join(site, "constants.js"), module);

const view = JSON.parse(core.UTF8ToString(core._tb_view()));
if (!view.windows.length) throw new Error("first_view.mjs: the core shows no window at start");
// A data element, not a script: nothing runs, so the page's policy is untouched.
const json = JSON.stringify(view).replace(/</g, "\\u003c");
process.stdout.write(`<script type="application/json" id="first-view">${json}</script>\n`);

const clients = view.windows.map((win) => ({ width: win.width / TWIPS, height: win.height / TWIPS }));
const { markup, style } = firstPaint(view, clients);
writeIfChanged(join(site, "first-view.css"), style);
process.stdout.write(`${markup}\n`);

const shown = [];
for (const win of view.windows)
    win.table.forEach((def, i) => def.kind === "picture" && win.widgets[i].shows && shown.unshift(def));
for (const { picture, size } of shown) {
    const media = pictureMedia(clients, size);
    process.stdout.write(`<link rel="preload" as="image" href="pictures/2x/${picture}.webp" media="${media.sharp}">\n`);
    process.stdout.write(`<link rel="preload" as="image" href="pictures/${picture}.webp" media="${media.plain}">\n`);
}
