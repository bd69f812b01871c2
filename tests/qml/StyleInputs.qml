import QtQml
import Quillhaven

// Puts the six Style inputs back to the values they hold before the shell binds them, so a test that changes
// them leaves nothing behind for the next one.
QtObject {
    function reset(): void {
        Style.darkMode = false;
        Style.rootWidth = 1280;
        Style.keyboardOverlap = 0;
        Style.textScale = 1.0;
        Style.keyboardNav = false;
        Style.primary = "#4F46E5";
    }
}
