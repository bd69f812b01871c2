.pragma library

// What a screen reader should say for a control's visible text. Emoji, symbols and dots that lead a label are
// decoration, but a screen reader reads them out as words ("pencil Edit", "dot Show more").

function isDecoration(code) {
    return code === 0x20 || code === 0xA0 || code === 0xB7 || code === 0x2022 || code === 0x200D
        || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x2190 && code <= 0x2BFF)
        || (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0xE0020 && code <= 0xE007F);
}

// The text without its leading run of decoration; "" when the text is nothing but decoration.
function spoken(text) {
    let at = 0;
    while (at < text.length) {
        const code = text.codePointAt(at);
        if (!isDecoration(code))
            break;
        at += code > 0xFFFF ? 2 : 1;
    }
    return text.slice(at);
}
