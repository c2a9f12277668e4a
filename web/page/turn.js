// SPDX-License-Identifier: GPL-3.0-or-later
// A phone held upright would draw the game as a strip across the middle,
// two thirds of its size: apples and tiles too small for a child's finger.
// There the page covers the game with a picture of the phone turning
// sideways, no words, and the game plays on the moment it is turned. The
// game under the cover is kept just as it was: it is covered, never
// restarted.
import { Windows } from "./constants.js";
import { fitScale, TWIPS } from "./layout.js";

const clients = Windows.map((w) => ({ width: w.width / TWIPS, height: w.height / TWIPS }));

// The rule: the game's targets are never smaller than on a 1024 x 768
// tablet held sideways. A screen taller than it is wide asks to be turned
// only where the game would be drawn at a smaller scale than there; the
// largest window of the game sets the scale on both. So a tablet upright
// (768 x 1024 draws at 1.30 against 1.20) plays on, a phone upright (390 x
// 844 at 0.66) is asked to turn. Only a screen the child holds, whose main
// pointer is a finger: a narrow browser window on a laptop cannot be turned.
const TABLET_SIDEWAYS = { width: 1024, height: 768 };
const smallest = fitScale(TABLET_SIDEWAYS, clients);

export const asksToTurn = (screen, held) =>
    held && screen.height > screen.width && fitScale(screen, clients) < smallest;

const SVG = "http://www.w3.org/2000/svg";

function svg(name, attributes, ...children) {
    const el = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) el.setAttribute(key, String(value));
    el.append(...children);
    return el;
}

// The game's colours (assets/art/kit.py): a blue phone with a dark edge and
// a glossy top, showing the apple tree of Number Picking, which stands up
// straight only once the phone lies on its side; orange arrows turn it.
const BLUE = "#2470D8";
const BLUE_EDGE = "#0E3A7E";
const ORANGE = "#FF8A1C";
const ORANGE_EDGE = "#A85300";
const RED = "#E2372F";
const GREEN = "#3DAA3F";
const GREEN_EDGE = "#1B5E20";

const edge = (width) => ({ "stroke-width": width });

function phone() {
    const screen = { x: -50, y: -27, width: 100, height: 54 };
    const scene = svg(
        "g",
        { "clip-path": "url(#turn-screen)" },
        svg("rect", { ...screen, fill: "#8FD3F7" }),
        svg("circle", { cx: -36, cy: -15, r: 7, fill: "#FFD23F" }),
        svg("ellipse", { cx: 18, cy: -17, rx: 9, ry: 4, fill: "#fff" }),
        svg("rect", { x: -50, y: 12, width: 100, height: 15, fill: GREEN }),
        svg("rect", { x: -3, y: -2, width: 6, height: 18, rx: 1.5, fill: "#8B5A2B" }),
        svg("circle", { cx: 0, cy: -10, r: 15, fill: GREEN, stroke: GREEN_EDGE, "stroke-width": 1.5 }),
        svg("circle", { cx: -4, cy: -15, r: 7, fill: "#fff", "fill-opacity": 0.18 }),
        ...[
            [-7, -6],
            [6, -12],
            [4, -2],
            [-4, -16],
        ].map(([cx, cy]) => svg("circle", { cx, cy, r: 2.6, fill: RED, stroke: "#8E1512", "stroke-width": 0.6 })),
        // The box the apples go in.
        svg("rect", { x: 22, y: 7, width: 14, height: 10, rx: 1.5, fill: "#C98A3E", stroke: "#6B4218" }),
    );
    const body = svg(
        "g",
        { transform: "scale(1.25)" },
        svg("rect", { x: -62, y: -35, width: 124, height: 70, rx: 13, fill: BLUE, stroke: BLUE_EDGE, ...edge(3) }),
        svg("rect", { x: -58, y: -31, width: 116, height: 22, rx: 10, fill: "#fff", "fill-opacity": 0.18 }),
        svg("rect", { ...screen, rx: 3, fill: "#0a0a30" }),
        scene,
        svg("rect", { ...screen, rx: 3, fill: "none", stroke: BLUE_EDGE, "stroke-width": 1.5 }),
        svg("circle", { cx: 56, cy: 0, r: 3.2, fill: BLUE_EDGE }),
    );
    return svg("g", { class: "turn-phone" }, body);
}

// An arc of the circle of radius r from one angle to another (degrees,
// clockwise from three o'clock), ending in a head.
function arrow(r, from, to) {
    const at = (deg, radius = r) => {
        const a = (deg * Math.PI) / 180;
        return [radius * Math.cos(a), radius * Math.sin(a)];
    };
    const [x0, y0] = at(from);
    const [x1, y1] = at(to);
    const arc = `M ${x0.toFixed(1)} ${y0.toFixed(1)} A ${r} ${r} 0 0 1 ${x1.toFixed(1)} ${y1.toFixed(1)}`;
    // The head: a point a little further round, two barbs either side of the end.
    const tip = at(to + 9);
    const outer = at(to - 2, r + 10);
    const inner = at(to - 2, r - 10);
    const head = [outer, tip, inner].map(([x, y]) => `${x.toFixed(1)},${y.toFixed(1)}`).join(" ");
    return svg(
        "g",
        { "stroke-linecap": "round", "stroke-linejoin": "round" },
        svg("path", { d: arc, fill: "none", stroke: ORANGE_EDGE, "stroke-width": 11 }),
        svg("polygon", { points: head, fill: ORANGE_EDGE, stroke: ORANGE_EDGE, "stroke-width": 5 }),
        svg("path", { d: arc, fill: "none", stroke: ORANGE, "stroke-width": 6 }),
        svg("polygon", { points: head, fill: ORANGE, stroke: ORANGE, "stroke-width": 1 }),
    );
}

function picture() {
    return svg(
        "svg",
        { viewBox: "-118 -118 236 236", "aria-hidden": "true", focusable: "false" },
        svg(
            "defs",
            {},
            svg("clipPath", { id: "turn-screen" }, svg("rect", { x: -50, y: -27, width: 100, height: 54, rx: 3 })),
        ),
        arrow(100, -150, -50),
        arrow(100, 30, 130),
        phone(),
    );
}

let stage = null;
let cover = null; // the prompt, while it shows
let shown = (english) => english; // the run's language, once the game knows it
const LABEL = "Turn the device sideways to play";
let focused = null; // what had the focus in the game before it
const down = new Set(); // pointers pressed on the game

function show() {
    cover = document.createElement("div");
    cover.className = "turn";
    cover.setAttribute("role", "dialog");
    cover.setAttribute("aria-modal", "true");
    cover.setAttribute("aria-label", shown(LABEL));
    cover.tabIndex = -1;
    cover.append(picture());
    const active = document.activeElement;
    focused = active && stage.contains(active) ? active : null;
    // A finger still down as the phone turns lets go where it was, as a
    // cancelled touch does; else the game would wait for it ever after.
    for (const id of down) if (stage.hasPointerCapture(id)) stage.releasePointerCapture(id);
    down.clear();
    // Out of reach of fingers, keys and screen readers while covered.
    stage.inert = true;
    document.body.append(cover);
    cover.focus({ preventScroll: true });
}

function hide() {
    cover.remove();
    cover = null;
    stage.inert = false;
    if (focused?.isConnected) focused.focus({ preventScroll: true });
    focused = null;
}

const held = matchMedia("(pointer: coarse)");

function check() {
    const wanted = asksToTurn({ width: window.innerWidth, height: window.innerHeight }, held.matches);
    if (wanted && !cover) show();
    else if (!wanted && cover) hide();
}

/** The prompt's name in the run's language, from `translate`, from now on. */
export function labelTurning(translate) {
    shown = translate;
    cover?.setAttribute("aria-label", shown(LABEL));
}

/** Covers `stage` whenever the screen should be turned, from now on. */
export function watchTurning(gameStage) {
    stage = gameStage;
    stage.addEventListener("pointerdown", (e) => down.add(e.pointerId));
    for (const type of ["pointerup", "pointercancel", "lostpointercapture"])
        stage.addEventListener(type, (e) => down.delete(e.pointerId));
    window.addEventListener("resize", check);
    screen.orientation?.addEventListener("change", check);
    matchMedia("(orientation: portrait)").addEventListener("change", check);
    held.addEventListener("change", check);
    // The game's keys wait while it is covered; a key's own work (Tab out of
    // the page) is left to the browser.
    window.addEventListener(
        "keydown",
        (e) => {
            if (cover) e.stopImmediatePropagation();
        },
        true,
    );
    check();
}
