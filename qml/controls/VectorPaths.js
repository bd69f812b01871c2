.pragma library

// The paths of the vector icons in a 24-unit box, made once for the whole program rather than per icon.

// Text glyphs that have a vector equivalent; the icon chip swaps its label for these.
const glyphNames = {
    "\u2715": "close", "\u2716": "close", "\u00D7": "close",
    "\u276E": "back", "\u2039": "back", "\u2190": "back",
    "\u203A": "forward", "\u276F": "forward", "\u2192": "forward",
    "\u25A6": "grid", "\u2630": "list", "\u22EF": "more", "\u21C4": "swap",
    "\u25BE": "chevronDown", "\u25B8": "chevronRight", "\u2713": "check",
    "\u283F": "drag", "\u232B": "backspace"
};

const strokes = {
    "close": "M6.5 6.5 L17.5 17.5 M17.5 6.5 L6.5 17.5",
    "back": "M14.5 5.5 L8 12 L14.5 18.5",
    "forward": "M9.5 5.5 L16 12 L9.5 18.5",
    "chevronDown": "M6.5 9.5 L12 15 L17.5 9.5",
    "chevronRight": "M9.5 6.5 L15 12 L9.5 17.5",
    "check": "M5.5 12.5 L10 17 L18.5 7.5",
    "list": "M5 7 L19 7 M5 12 L19 12 M5 17 L19 17",
    "grid": "M5 5 L10.5 5 L10.5 10.5 L5 10.5 Z M13.5 5 L19 5 L19 10.5 L13.5 10.5 Z "
            + "M5 13.5 L10.5 13.5 L10.5 19 L5 19 Z M13.5 13.5 L19 13.5 L19 19 L13.5 19 Z",
    "swap": "M5 8.5 L18 8.5 M14.5 5 L18 8.5 L14.5 12 M19 15.5 L6 15.5 M9.5 12 L6 15.5 L9.5 19",
    "minus": "M6 12 L18 12",
    "backspace": "M9 5.5 L20 5.5 L20 18.5 L9 18.5 L3 12 Z M11.5 9.5 L16.5 14.5 M16.5 9.5 L11.5 14.5",
    "plus": "M6 12 L18 12 M12 6 L12 18",
    "repeat": "M4.5 11 L4.5 9.5 C4.5 7.5 6 6 8 6 L19 6 M16 3 L19 6 L16 9 M19.5 13 L19.5 14.5 C19.5 16.5 18 18 16 18 "
              + "L5 18 M8 15 L5 18 L8 21",
    "cloudUp": "M7 18 L17.5 18 C20 18 21.5 16.2 21.5 14 C21.5 11.8 19.8 10.2 17.8 10.2 "
               + "C17.3 7.4 15 5.5 12.2 5.5 C9.4 5.5 7.2 7.5 6.9 10.2 C4.7 10.4 3 12 3 14.2 "
               + "C3 16.4 4.7 18 7 18 M12 15.5 L12 10.5 M9.8 12.5 L12 10.3 L14.2 12.5"
};

// A dot as two half-circle arcs.
function dot(x, y, r) {
    const n = v => String(Math.round(v * 1000) / 1000);
    return "M" + n(x - r) + " " + n(y) + " A" + n(r) + " " + n(r) + " 0 1 0 " + n(x + r) + " " + n(y)
           + " A" + n(r) + " " + n(r) + " 0 1 0 " + n(x - r) + " " + n(y) + " Z ";
}

const fills = {
    "more": dot(5.5, 12, 1.9) + dot(12, 12, 1.9) + dot(18.5, 12, 1.9),
    "drag": dot(9, 6, 1.6) + dot(15, 6, 1.6) + dot(9, 12, 1.6) + dot(15, 12, 1.6) + dot(9, 18, 1.6)
            + dot(15, 18, 1.6)
};

// The icon name a glyph stands for, or "" when it has none.
function nameOfGlyph(glyph) {
    return glyphNames[glyph] ?? "";
}

// The stroked path of an icon, or "" when the icon is not drawn with lines.
function strokeOf(name) {
    return strokes[name] ?? "";
}

// The filled path of an icon, or "" when the icon has no filled parts.
function fillOf(name) {
    return fills[name] ?? "";
}
