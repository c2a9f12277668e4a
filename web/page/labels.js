// SPDX-License-Identifier: GPL-3.0-or-later
// A label's text fitted to its box, measured with the engine's own metrics.
// The boxes were made for the desktop's text, which fills some of them to
// the last pixel; an engine whose glyphs come out a pixel wider would wrap
// the last word onto a line the box has no room for. So a label keeps the
// lines its box holds, and text wider than the box is drawn a little
// narrower (a horizontal scale, a percent or two) rather than wrapped or
// cut. The label does not clip: descenders that reach below a box that is
// shorter than the font's line stay whole, and the box stays where it is.

// Layouts tried, as a share of the box's width, while the text takes more
// lines than the box holds: a word that the desktop's metrics keep on its
// line is kept there, then the whole is drawn narrower.
const WIDER = [1.03, 1.06, 1.1, 1.15, 1.25, 1.5, 2];

/** The label's text element: its one child, made by makeLabelText. */
export function makeLabelText(label) {
    const text = document.createElement("span");
    text.className = "text";
    label.append(text);
    return text;
}

/** Sets the label's text; whether it changed. */
export function setLabelText(label, text) {
    const span = label.firstChild;
    if (span.textContent === text) return false;
    span.textContent = text;
    return true;
}

/**
 * Where the glyphs of a label's text are, in CSS pixels of its box (the
 * panel's scale taken out): each word's box, spaces left out (a space at a
 * line's end is drawn nowhere).
 */
function words(label, span) {
    const node = span.firstChild;
    const outer = label.getBoundingClientRect();
    const scale = outer.width / parseFloat(label.style.width) || 1;
    const found = [];
    if (!node) return found;
    const range = document.createRange();
    for (const match of node.data.matchAll(/\S+/g)) {
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        for (const r of range.getClientRects())
            found.push({
                left: (r.left - outer.left) / scale,
                right: (r.right - outer.left) / scale,
                top: (r.top - outer.top) / scale,
            });
    }
    return found;
}

/** The lines a layout takes and the span of its glyphs across them. */
function measure(label, span, lineHeight) {
    const boxes = words(label, span);
    let lines = 0;
    let lineTop = -Infinity;
    let left = Infinity;
    let right = -Infinity;
    for (const box of [...boxes].sort((a, b) => a.top - b.top)) {
        if (box.top > lineTop + lineHeight / 2) {
            lines += 1;
            lineTop = box.top;
        }
        left = Math.min(left, box.left);
        right = Math.max(right, box.right);
    }
    return { lines, left, right };
}

/**
 * Fits a shown label's text to its box: as many lines as the box holds at
 * the label's line height (one at least, never wrapped), each no wider than
 * the box. Again whenever the text, the box or the scale changes.
 */
export function fitLabel(label) {
    const span = label.firstChild;
    span.style.transform = "";
    span.style.width = "";
    const width = parseFloat(label.style.width);
    const height = parseFloat(label.style.height);
    if (!span.textContent.trim() || !(width > 0)) return;
    const style = getComputedStyle(label);
    // Pixels, as every engine gives it for a number; "normal" as the CSS has it.
    const lineHeight = style.lineHeight.endsWith("px")
        ? parseFloat(style.lineHeight)
        : (parseFloat(style.lineHeight) || 1.15) * parseFloat(style.fontSize);
    const room = Math.max(1, Math.floor(height / lineHeight + 0.01));
    label.classList.toggle("one-line", room === 1);

    let laidOut = width;
    let m = measure(label, span, lineHeight);
    if (room > 1 && (m.lines > room || m.right - m.left > width)) {
        for (const wider of WIDER) {
            laidOut = width * wider;
            span.style.width = laidOut + "px";
            m = measure(label, span, lineHeight);
            if (m.lines <= room) break;
        }
    }
    const drawn = m.right - m.left;
    const scale = drawn > width ? width / drawn : 1;
    if (scale === 1 && laidOut === width) return;
    // Where the glyphs go in the box, by the label's alignment.
    const align = style.textAlign;
    const left =
        align === "center" ? (width - scale * drawn) / 2 : align === "right" || align === "end" ? width - scale * drawn : 0;
    span.style.transform = `translateX(${left - scale * m.left}px) scaleX(${scale})`;
}
