// SPDX-License-Identifier: GPL-3.0-or-later
// What the page reads of the core before the module has started, from the
// same module run here at build time under node:
//  - the core's constants (the numbers the page passes for pointer events,
//    keys and buttons), written as the page's module constants.js into the
//    site folder, so that the page never retypes them;
//  - the core's first view, as the page would read it once the module has
//    started, which the page draws before the module has compiled and hands
//    over to the core when it has: printed as the page's data element;
//  - the pictures it shows, the backmost (the background) first, as the
//    head's preloads in the variant the page will draw (web/page/layout.js).
//
//   node web/first_view.mjs build-wasm/web build-web/site
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pictureMedia, TWIPS } from "./page/layout.js";

const [dir, site] = process.argv.slice(2);
const loader = readFileSync(join(dir, "tallowby.js"), "utf8");
// The loader is built for the web: it needs no more of a page than these.
// The full-screen button is drawn where a browser has a full screen (most);
// where none is, the core hides it when it takes over.
globalThis.document = { fullscreenEnabled: true };
globalThis.self = globalThis;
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
const constantsFile = join(site, "constants.js");
let before = null;
try {
    before = readFileSync(constantsFile, "utf8");
} catch {}
if (before !== module) writeFileSync(constantsFile, module);

const view = JSON.parse(core.UTF8ToString(core._tb_view()));
if (!view.windows.length) throw new Error("first_view.mjs: the core shows no window at start");
// A data element, not a script: nothing runs, so the page's policy is untouched.
const json = JSON.stringify(view).replace(/</g, "\\u003c");
process.stdout.write(`<script type="application/json" id="first-view">${json}</script>\n`);

const shown = [];
for (const win of view.windows)
    win.table.forEach((def, i) => def.kind === "picture" && win.widgets[i].shows && shown.unshift(def));
const clients = view.windows.map((win) => ({ width: win.width / TWIPS, height: win.height / TWIPS }));
for (const { picture, size } of shown) {
    const media = pictureMedia(clients, size);
    process.stdout.write(`<link rel="preload" as="image" href="pictures/2x/${picture}.webp" media="${media.sharp}">\n`);
    process.stdout.write(`<link rel="preload" as="image" href="pictures/${picture}.webp" media="${media.plain}">\n`);
}
