// SPDX-License-Identifier: GPL-3.0-or-later
// The core's first view, as the page would read it once the module has
// started: run here at build time, under node, from the same module, and
// written into the page, which draws it before the module has compiled and
// hands it over to the core when it has. Prints the page's data element,
// then the names of the pictures it shows.
//
//   node web/first_view.mjs build-wasm/web
import { readFileSync } from "node:fs";
import { join } from "node:path";

const dir = process.argv[2];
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
const view = JSON.parse(core.UTF8ToString(core._tb_view()));
if (!view.windows.length) throw new Error("first_view.mjs: the core shows no window at start");
// A data element, not a script: nothing runs, so the page's policy is untouched.
const json = JSON.stringify(view).replace(/</g, "\\u003c");
process.stdout.write(`<script type="application/json" id="first-view">${json}</script>\n`);
// Then the pictures it shows, the backmost (the background) first, for the
// page's head to preload.
const shown = [];
for (const win of view.windows)
    win.table.forEach((def, i) => def.kind === "picture" && win.widgets[i][0] && shown.unshift(def.picture));
process.stdout.write(`${shown.join(" ")}\n`);
