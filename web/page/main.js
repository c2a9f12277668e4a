// SPDX-License-Identifier: GPL-3.0-or-later
// The page: draws every visible window of the core as a panel, from the
// windows' live widget state, and hands every input to the core. Like the
// desktop's front end it holds no game state and knows no rule of play.
import { Sound } from "./audio.js";
import { Button, Key, Pointer } from "./constants.js";
import { fitLabel, makeLabelText, setLabelText } from "./labels.js";
import { fitScale, panelSize, TWIPS, wantsSharp } from "./layout.js";
import { labelTurning, watchTurning } from "./turn.js";

// The browser's key names for the core's keys.
const KEYS = {
    Tab: Key.tab,
    Enter: Key.enter,
    " ": Key.space,
    ArrowLeft: Key.left,
    ArrowRight: Key.right,
    ArrowUp: Key.up,
    ArrowDown: Key.down,
};

const stage = document.getElementById("stage");
const live = document.getElementById("live");
const sound = new Sound((event) => {
    if (event === "cue-ended" && core) core._tb_cue_ended();
    if (event === "phrase-ended" && core) core._tb_phrase_ended();
});

let core = null;
let scale = 1;
let ratio = 1; // device pixels a CSS pixel, as last laid out
const panels = new Map(); // window id -> panel
let goodbye = null;
let renderQueued = false;

// Where the press went down: its moves and release go to that window, in
// its coordinates, wherever the pointer goes (the core decides the rest).
let held = null; // { pointerId, name, rect, x, y, button }

// Input that comes while the page shows the first view and the module is
// still starting: kept, and given to the core in order once it has started,
// so a child's first tap does what it would have done a moment later.
let waiting = [];

// A text of the page's own in the run's language, once the core runs.
function shown(english) {
    return core ? core.ccall("tb_shown", "string", ["string"], [english]) : english;
}

function call(name, types, args) {
    if (core) core.ccall(name, null, types, args);
    else waiting.push([name, types, args]);
}

// `event` is one of the core's Pointer events; `at` is in twips of the window.
function pointer(name, event, button, buttons, shift, at) {
    call("tb_pointer", ["string", "number", "number", "number", "number", "number", "number"], [
        name, event, button, buttons, shift ? 1 : 0, at.x, at.y,
    ]);
}

// ---- drawing ---------------------------------------------------------------

function fontCss(font) {
    if (!font) return null;
    const family = /arial|sans/i.test(font.family) ? '"Liberation Sans", sans-serif' : `"${font.family}", sans-serif`;
    // Points at 96 dots per inch, as the desktop draws them.
    return `${font.bold ? "bold " : ""}${Math.round((font.points * 96) / 72)}px ${family}`;
}

// The 2x variant where layout.js says, at the scale last laid out.
function pictureUrl(def) {
    return `pictures/${wantsSharp(scale, ratio, def.size) ? "2x/" : ""}${def.picture}.webp`;
}

function makePanel(win) {
    const panel = {
        id: win.id,
        name: win.name,
        element: document.createElement("section"),
        caption: document.createElement("span"),
        client: document.createElement("div"),
        ring: document.createElement("div"),
        table: win.table,
        widgets: [],
        state: [], // what each widget last showed, to skip the unchanged
        order: "",
        width: win.width / TWIPS,
        height: win.height / TWIPS,
    };
    const { element, client } = panel;
    element.className = "window";
    element.dataset.window = win.name;
    element.setAttribute("role", "dialog");
    client.className = "client";
    client.style.width = panel.width + "px";
    client.style.height = panel.height + "px";
    client.dataset.window = win.name;
    element.append(makeTitleBar(panel), client);
    const count = win.table.length;
    win.table.forEach((def, index) => {
        const el = makeWidget(panel, def, index);
        // The table lists the frontmost first.
        el.style.zIndex = String(count - index);
        panel.widgets.push(el);
        client.append(el);
    });
    panel.ring.className = "ring hidden";
    panel.ring.style.zIndex = String(count + 1);
    client.append(panel.ring);
    stage.append(element);
    return panel;
}

// The caption, and the close box, as the desktop's windows have them.
function makeTitleBar(panel) {
    const bar = document.createElement("div");
    bar.className = "titlebar";
    panel.caption.className = "caption";
    const close = document.createElement("button");
    close.className = "close";
    close.type = "button";
    close.textContent = "\u00d7";
    close.setAttribute("aria-label", shown("Close"));
    close.addEventListener("pointerdown", (e) => e.stopPropagation());
    close.addEventListener("click", () => {
        sound.unlock();
        call("tb_close_box", ["string"], [panel.name]);
        render();
    });
    bar.addEventListener("pointerdown", () => {
        sound.unlock();
        call("tb_activated", ["string"], [panel.name]);
        render();
    });
    bar.append(panel.caption, close);
    return bar;
}

// One widget of the table, hidden until the first view of it places it.
function makeWidget(panel, def, index) {
    const el = document.createElement("div");
    if (def.kind === "picture") {
        // A stand-in until setPicture puts the picture's own element here.
        el.append(document.createElement("img"));
        el.dataset.picture = def.picture;
    } else if (def.kind === "label") {
        el.className = "label";
        makeLabelText(el);
    } else if (def.kind === "button") {
        el.className = "pushbutton";
    }
    el.classList.add("widget", "hidden");
    el.dataset.name = def.name;
    if (def.kind === "label" || def.kind === "button") {
        const font = fontCss(def.font);
        if (font) el.style.font = font;
        el.style.color = def.colour;
        if (def.background) el.style.background = def.background;
        if (def.align) el.style.textAlign = def.align;
    }
    if (def.kind === "shape") el.style.border = `1px solid ${def.colour}`;
    // A screen reader's press is the keyboard's Enter at that widget.
    el.addEventListener("click", (e) => {
        if (e.detail !== 0 || !el.hasAttribute("role")) return;
        sound.unlock();
        call("tb_press", ["string", "number"], [panel.name, index]);
        render();
    });
    return el;
}

// Every picture element the page has made, kept for the page's life and
// drawn again when a window with its picture opens again: its image is
// decoded once. A fresh element for each visit had its picture decoded
// afresh, the old decodes kept beside it (23 MB more a round of the four
// activities on a tablet). Address -> the elements free to take.
const sparePictures = new Map();

function takePicture(url, like) {
    const img = sparePictures.get(url)?.pop() || document.createElement("img");
    if (!img.src) {
        img.alt = "";
        img.draggable = false;
        img.decoding = "sync";
        img.dataset.url = url;
        img.src = url;
    }
    img.style.width = like.style.width;
    img.style.height = like.style.height;
    return img;
}

// A closed window's pictures, or one's other variant, kept for the next.
function keepPicture(img) {
    const url = img.dataset.url;
    if (!url) return;
    if (!sparePictures.has(url)) sparePictures.set(url, []);
    sparePictures.get(url).push(img);
}

function keepPictures(panel) {
    panel.table.forEach((def, i) => def.kind === "picture" && keepPicture(panel.widgets[i].firstChild));
}

function setPicture(panel, index) {
    const def = panel.table[index];
    const old = panel.widgets[index].firstChild;
    const url = pictureUrl(def);
    if (old.dataset.url !== url) {
        old.replaceWith(takePicture(url, old));
        keepPicture(old);
    }
}

function updatePanel(panel, win, z, holding) {
    panel.element.style.zIndex = String(z);
    if (panel.caption.textContent !== win.caption) {
        panel.caption.textContent = win.caption;
        panel.element.setAttribute("aria-label", win.caption);
    }
    const clickable = new Set(win.order);
    win.widgets.forEach((state, index) => updateWidget(panel, index, state, clickable.has(index)));
    putInFocusOrder(panel, win.order, clickable);
    showRing(panel, win, holding);
}

// One widget's place, size, text and role, when any of them changed.
function updateWidget(panel, index, state, clickable) {
    const { shows, left, top, width, height, text } = state;
    const key = [shows, left, top, width, height, text, clickable].join("\u0001");
    const before = panel.state[index];
    if (before && before.key === key) return;
    panel.state[index] = { key, shows };
    const el = panel.widgets[index];
    const def = panel.table[index];
    el.classList.toggle("hidden", !shows);
    el.style.left = left / TWIPS + "px";
    el.style.top = top / TWIPS + "px";
    el.style.width = width / TWIPS + "px";
    el.style.height = height / TWIPS + "px";
    if (def.kind === "picture") {
        setPicture(panel, index);
        // Drawn at its own size unless stretched to the widget's.
        const img = el.firstChild;
        const [w, h] = def.stretch || !def.size ? [width / TWIPS, height / TWIPS] : def.size;
        img.style.width = w + "px";
        img.style.height = h + "px";
    }
    if (def.kind === "button" && el.textContent !== text) el.textContent = text;
    if (def.kind === "label") {
        // A changed instruction or result, said by a screen reader.
        if (setLabelText(el, text) && shows && before?.shows && text.trim()) announce(text);
        const fit = [shows, width, height, text].join("\u0001");
        if (before?.fit !== fit) fitShown(panel, el);
        panel.state[index].fit = fit;
    }
    setRole(el, def, text, clickable);
}

// A shown label's text fitted to its box (labels.js); those off the window,
// which nobody sees, are left as they are.
function fitShown(panel, el) {
    if (el.classList.contains("hidden")) return;
    const left = parseFloat(el.style.left);
    const top = parseFloat(el.style.top);
    if (left >= panel.width || top >= panel.height) return;
    if (left + parseFloat(el.style.width) <= 0 || top + parseFloat(el.style.height) <= 0) return;
    fitLabel(el);
}

// Every shown label fitted again: the engine's text may measure otherwise
// at another scale, and once the font has come.
function refitLabels() {
    for (const panel of panels.values())
        panel.table.forEach((def, i) => def.kind === "label" && fitShown(panel, panel.widgets[i]));
}

// A button, named as the desktop names it, for what a child can click;
// hidden from a screen reader otherwise, but for the labels' text.
function setRole(el, def, text, clickable) {
    if (clickable) {
        el.setAttribute("role", "button");
        el.tabIndex = -1;
        el.setAttribute("aria-label", def.kind === "picture" ? def.spoken || def.name : text.trim());
        el.removeAttribute("aria-hidden");
    } else {
        el.removeAttribute("role");
        el.removeAttribute("tabindex");
        el.removeAttribute("aria-label");
        if (def.kind !== "label") el.setAttribute("aria-hidden", "true");
        else el.removeAttribute("aria-hidden");
    }
}

// The buttons in the keyboard's focus order, then the rest.
function putInFocusOrder(panel, order, clickable) {
    const joined = order.join(",");
    if (joined === panel.order) return;
    panel.order = joined;
    const first = order.map((i) => panel.widgets[i]);
    const rest = panel.widgets.filter((_, i) => !clickable.has(i));
    panel.client.append(...first, ...rest, panel.ring);
}

// The ring, once a key has been pressed; the focus follows it.
function showRing(panel, win, holding) {
    const ring = panel.ring;
    if (win.ring) {
        const { left, top, width, height } = win.ring;
        ring.style.left = left / TWIPS - 4 + "px";
        ring.style.top = top / TWIPS - 4 + "px";
        ring.style.width = width / TWIPS + 8 + "px";
        ring.style.height = height / TWIPS + 8 + "px";
        ring.classList.remove("hidden");
        ring.classList.toggle("holding", holding);
        const focused = panel.widgets[win.focus];
        if (focused && panel.focus !== win.focus && focused.getAttribute("role") === "button")
            focused.focus({ preventScroll: true });
    } else {
        ring.classList.add("hidden");
    }
    panel.focus = win.focus;
}

function announce(text) {
    live.textContent = "";
    live.textContent = text;
}

// Every window drawn at one scale, as large as the largest visible window
// fits, each centred.
function layOut() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    const before = [scale, ratio];
    scale = fitScale({ width, height }, panels.values());
    ratio = window.devicePixelRatio || 1;
    for (const panel of panels.values()) {
        const drawn = panelSize(panel);
        const pw = drawn.width * scale;
        const ph = drawn.height * scale;
        panel.element.style.transform = `translate(${Math.round((width - pw) / 2)}px, ${Math.round(
            (height - ph) / 2,
        )}px) scale(${scale})`;
    }
    if (before[0] !== scale || before[1] !== ratio) {
        for (const panel of panels.values())
            panel.table.forEach((def, i) => def.kind === "picture" && setPicture(panel, i));
        refitLabels();
    }
}

let lastView = null;

function render() {
    if (core) draw(JSON.parse(core.UTF8ToString(core._tb_view())));
}

function draw(view) {
    lastView = view;
    const seen = new Set();
    const count = view.windows.length;
    let added = false;
    view.windows.forEach((win, i) => {
        seen.add(win.id);
        let panel = panels.get(win.id);
        if (!panel) {
            panel = makePanel(win);
            panels.set(win.id, panel);
            added = true;
        } else if (win.table) {
            // The core's own table for a panel drawn from the first view:
            // the names a screen reader hears are in the run's language.
            panel.table = win.table;
            panel.state = [];
        }
        updatePanel(panel, win, count - i, view.holding);
        panel.element.classList.toggle("front", i === 0);
    });
    for (const [id, panel] of panels) {
        if (!seen.has(id)) {
            panel.element.remove();
            keepPictures(panel);
            panels.delete(id);
            added = true;
        }
    }
    if (added) layOut();
}

function queueRender() {
    if (renderQueued) return;
    renderQueued = true;
    queueMicrotask(() => {
        renderQueued = false;
        render();
    });
}

// ---- input -----------------------------------------------------------------

function twips(rect, panel, clientX, clientY) {
    return {
        x: ((clientX - rect.left) / rect.width) * panel.width * TWIPS,
        y: ((clientY - rect.top) / rect.height) * panel.height * TWIPS,
    };
}

function panelOf(element) {
    const client = element && element.closest ? element.closest(".client") : null;
    if (!client) return null;
    for (const panel of panels.values()) if (panel.client === client) return panel;
    return null;
}

// The core's button of a DOM event's button (main, middle, secondary), and
// of its buttons held (bits 1, 2, 4: main, secondary, middle).
const BUTTON = [Button.left, Button.middle, Button.right];
const buttonsHeld = (bits) =>
    (bits & 1 ? Button.left : 0) | (bits & 2 ? Button.right : 0) | (bits & 4 ? Button.middle : 0);

stage.addEventListener("pointerdown", (e) => {
    sound.unlock();
    if (held || !e.isPrimary) return; // a second finger plays no part
    const panel = panelOf(e.target);
    if (!panel) return;
    e.preventDefault();
    const rect = panel.client.getBoundingClientRect();
    const at = twips(rect, panel, e.clientX, e.clientY);
    const button = BUTTON[e.button] || Button.left;
    held = { pointerId: e.pointerId, name: panel.name, panel, rect, x: at.x, y: at.y, button };
    stage.setPointerCapture(e.pointerId);
    // A finger or a pen arrives as it presses: no hover before.
    const event = e.pointerType === "mouse" ? Pointer.press : Pointer.fingerDown;
    pointer(panel.name, event, button, buttonsHeld(e.buttons), e.shiftKey, at);
    render();
});

stage.addEventListener("pointermove", (e) => {
    if (held) {
        if (e.pointerId !== held.pointerId) return;
        // The window's place as it is now, or as it was when it went.
        const rect = held.panel.element.isConnected ? held.panel.client.getBoundingClientRect() : held.rect;
        held.rect = rect;
        const at = twips(rect, held.panel, e.clientX, e.clientY);
        if (at.x === held.x && at.y === held.y) return;
        held.x = at.x;
        held.y = at.y;
        const buttons = e.pointerType === "mouse" ? buttonsHeld(e.buttons) : Button.left;
        pointer(held.name, Pointer.move, 0, buttons, e.shiftKey, at);
        render();
        return;
    }
    if (e.pointerType !== "mouse") return;
    const panel = panelOf(document.elementFromPoint(e.clientX, e.clientY));
    if (!panel) return;
    const at = twips(panel.client.getBoundingClientRect(), panel, e.clientX, e.clientY);
    pointer(panel.name, Pointer.move, 0, buttonsHeld(e.buttons), e.shiftKey, at);
    render();
});

function letGo(e, cancelled) {
    if (!held || e.pointerId !== held.pointerId) return;
    const h = held;
    if (!cancelled && h.panel.element.isConnected) {
        const at = twips(h.panel.client.getBoundingClientRect(), h.panel, e.clientX, e.clientY);
        h.x = at.x;
        h.y = at.y;
    }
    held = null;
    // A cancelled touch lets go where it last was, as a release would.
    pointer(h.name, Pointer.release, cancelled ? Button.left : BUTTON[e.button] || h.button, 0, e.shiftKey, h);
    render();
}
stage.addEventListener("pointerup", (e) => letGo(e, false));
stage.addEventListener("pointercancel", (e) => letGo(e, true));
stage.addEventListener("lostpointercapture", (e) => letGo(e, true));
document.addEventListener("contextmenu", (e) => e.preventDefault());
document.addEventListener("dragstart", (e) => e.preventDefault());
document.addEventListener("selectstart", (e) => e.preventDefault());

window.addEventListener("keydown", (e) => {
    if (e.key === "Enter" || e.key === " ") sound.unlock();
    // The list of languages takes the keys while it is open.
    if (languageList || goodbye || !lastView || !lastView.windows.length) return;
    const code = KEYS[e.key];
    if (code === undefined || e.ctrlKey || e.altKey || e.metaKey) return;
    e.preventDefault();
    sound.unlock();
    // The core knows which keys act again while held.
    call("tb_key", ["string", "number", "number", "number"], [
        lastView.windows[0].name,
        code,
        e.shiftKey ? 1 : 0,
        e.repeat ? 1 : 0,
    ]);
    render();
});

window.addEventListener("resize", layOut);
document.fonts?.addEventListener("loadingdone", refitLabels);
document.addEventListener("visibilitychange", () => sound.visibilityChanged(document.visibilityState === "visible"));

// ---- what the core asks of the page ---------------------------------------

const timers = new Map();

function absoluteAddress(address) {
    return /^[a-z][a-z0-9+.-]*:/i.test(address) ? address : "https://" + address;
}

function showGoodbye() {
    for (const panel of panels.values()) {
        panel.element.remove();
        keepPictures(panel);
    }
    panels.clear();
    goodbye = document.createElement("section");
    goodbye.className = "goodbye";
    goodbye.setAttribute("role", "dialog");
    goodbye.setAttribute("aria-label", shown("Goodbye"));
    const text = document.createElement("p");
    text.textContent = shown("Thank you for playing Tallowby. Goodbye!");
    const again = document.createElement("button");
    again.type = "button";
    again.textContent = shown("Play again");
    again.addEventListener("click", () => {
        goodbye.remove();
        goodbye = null;
        core._tb_start();
        render();
    });
    goodbye.append(text, again);
    stage.append(goodbye);
    again.focus();
}

const web = {
    playCue: (file) => sound.playCue(file),
    speak: (files) => sound.speak(files),
    stopSpeaking: () => sound.stopSpeaking(),
    openAddress: (address) => window.open(absoluteAddress(address), "_blank", "noopener,noreferrer"),
    toggleFullScreen: () => {
        if (document.fullscreenElement) document.exitFullscreen();
        else if (document.fullscreenEnabled) document.documentElement.requestFullscreen().catch(() => {});
    },
    armTimer: (handle, ms) => {
        clearTimeout(timers.get(handle));
        timers.set(
            handle,
            setTimeout(() => {
                timers.delete(handle);
                core._tb_timer(handle);
                queueRender();
            }, Math.max(0, ms)),
        );
    },
    disarmTimer: (handle) => {
        clearTimeout(timers.get(handle));
        timers.delete(handle);
    },
    programEnded: () => queueMicrotask(showGoodbye),
    offerLanguages: (win, widget) => queueMicrotask(() => offerLanguages(win, widget)),
};

// The core's view at start, written into the page by the build (the same
// module run once), drawn at once: the menu is up while the module compiles,
// and the core's first render then takes the same panels over. The pictures'
// variant is chosen first, as layOut will, so none is fetched twice.
function drawFirstView() {
    const data = document.getElementById("first-view");
    if (!data) return;
    const view = JSON.parse(data.textContent);
    const clients = view.windows.map((win) => ({ width: win.width / TWIPS, height: win.height / TWIPS }));
    const screen = { width: window.innerWidth, height: window.innerHeight };
    scale = fitScale(screen, clients);
    ratio = window.devicePixelRatio || 1;
    draw(view);
    document.documentElement.dataset.drawn = "true";
}

// The first view's pictures decoded and one frame painted, or a moment
// passed (a tab in the background paints no frames). Starting the module
// takes the main thread for a while, which would otherwise hold the menu
// back from the screen until the core is ready; its bytes are fetched
// meanwhile (the head preloads them).
function firstViewPainted() {
    const shown = [...stage.querySelectorAll(".widget:not(.hidden) img")];
    const decoded = Promise.all(shown.map((img) => img.decode().catch(() => {})));
    const painted = decoded.then(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
    return Promise.race([painted, new Promise((done) => setTimeout(done, 1000))]);
}

// The game's texts in the language the address asks for (?lang=es, which a
// teacher can bookmark), else in the first of the browser's we have.
function chooseLanguage() {
    const asked = new URLSearchParams(location.search).get("lang") || "";
    const preferred = (navigator.languages?.length ? navigator.languages : [navigator.language || ""]).join("\n");
    showLanguage(core.ccall("tb_choose_language", "string", ["string", "string"], [asked, preferred]));
}

// The page's own words in the language playing: its lang, the close boxes
// (those of the first view too), and the prompt to turn the phone.
function showLanguage(tag) {
    document.documentElement.lang = tag;
    for (const close of stage.querySelectorAll(".close")) close.setAttribute("aria-label", shown("Close"));
    labelTurning(shown);
}

// ---- the list of languages ------------------------------------------------

let languageList = null; // the list, while it is open

// Every language by its own name (each in its own language for a screen
// reader), the one playing pressed, over the widget that asked: a tap, a
// click, or the arrows and Enter pick one; Escape or a press elsewhere
// closes it. The choice holds for this visit; nothing is saved.
function offerLanguages(win, widget) {
    closeLanguages();
    const anchor = stage.querySelector(`section[data-window="${win}"] [data-name="${widget}"]`);
    if (!anchor || !core) return;
    const list = document.createElement("section");
    list.className = "languages";
    list.setAttribute("role", "dialog");
    list.setAttribute("aria-label", shown("Language"));
    const playing = document.documentElement.lang;
    for (const { tag, name } of JSON.parse(core.UTF8ToString(core._tb_languages()))) {
        const button = document.createElement("button");
        button.type = "button";
        button.lang = tag;
        button.textContent = name;
        button.setAttribute("aria-pressed", String(tag === playing));
        button.addEventListener("click", (e) => {
            // The click of the tap that opened the list lands on it where it
            // covers the button: a click counts when pressed on the list, or
            // comes from a key (no press at all).
            if (e.detail !== 0 && !list.pressed) return;
            closeLanguages();
            setLanguage(tag);
        });
        list.append(button);
    }
    list.addEventListener("keydown", (e) => {
        const buttons = [...list.querySelectorAll("button")];
        const at = buttons.indexOf(document.activeElement);
        if (e.key === "Escape") closeLanguages();
        else if (e.key === "ArrowDown" || e.key === "ArrowUp") {
            const step = e.key === "ArrowDown" ? 1 : buttons.length - 1;
            buttons[(at + step) % buttons.length].focus();
        } else return;
        e.preventDefault();
    });
    list.addEventListener("pointerdown", () => (list.pressed = true));
    document.body.append(list);
    // Above the button, in as many columns as a short screen (a phone on
    // its side) needs for the list to fit there; below it, else.
    const at = anchor.getBoundingClientRect();
    const count = list.children.length;
    const row = list.firstChild.offsetHeight;
    const fit = Math.max(1, Math.floor((Math.max(at.top, window.innerHeight - at.bottom) - 16) / row));
    const columns = Math.ceil(count / Math.min(count, fit));
    list.style.gridTemplateRows = `repeat(${Math.ceil(count / columns)}, auto)`;
    const above = at.top - list.offsetHeight;
    const top = above >= 0 ? above : Math.min(at.bottom, window.innerHeight - list.offsetHeight);
    list.style.left = `${Math.max(0, Math.min(at.left, window.innerWidth - list.offsetWidth))}px`;
    list.style.top = `${Math.max(0, top)}px`;
    list.anchor = anchor;
    languageList = list;
    list.querySelector('[aria-pressed="true"]').focus();
}

// The keys' focus goes back to the button that opened the list.
function closeLanguages() {
    if (!languageList) return;
    const back = languageList.contains(document.activeElement) ? languageList.anchor : null;
    languageList.remove();
    languageList = null;
    back?.focus({ preventScroll: true });
}

document.addEventListener(
    "pointerdown",
    (e) => {
        if (languageList && !languageList.contains(e.target)) closeLanguages();
    },
    true,
);
// Placed for the screen it opened on.
window.addEventListener("resize", closeLanguages);

// The run goes on in another language: every window shown and named in it,
// the voice in it from its next phrase, its phrases kept for offline play.
function setLanguage(tag) {
    const playing = core.ccall("tb_set_language", "string", ["string"], [tag]);
    showLanguage(playing);
    render();
    keepLanguage(playing);
}

async function main() {
    watchTurning(stage);
    drawFirstView();
    await firstViewPainted();
    core = await window.createTallowby({ web });
    chooseLanguage();
    core._tb_start();
    render();
    for (const [name, types, args] of waiting) {
        core.ccall(name, null, types, args);
        render();
    }
    waiting = null;
    document.documentElement.dataset.drawn = "true";
    document.documentElement.dataset.ready = "true";
    // The cues once the menu is drawn: decoded long before a child's first
    // click, and never in the way of the menu's pictures.
    const shown = [...stage.querySelectorAll(".widget:not(.hidden) img")];
    const cues = JSON.parse(core.UTF8ToString(core._tb_cues()));
    Promise.all(shown.map((img) => img.decode().catch(() => {}))).then(() => sound.preloadCues(cues));
    keepLanguage(document.documentElement.lang);
}

// Another language's phrases are kept by the service worker only for a page
// that plays in it (a visit fetches one language's, not all ten), and all of
// them, so that a page that loses the network plays on with its voice.
function keepLanguage(tag) {
    if (tag === "en" || !("serviceWorker" in navigator) || location.protocol === "file:") return;
    navigator.serviceWorker.ready
        .then((registration) => registration.active?.postMessage({ keep: tag.replace("-", "_") }))
        .catch(() => {});
}

main();

if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => {});
}
