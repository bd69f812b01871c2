import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 1280
    height: 820

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: wallpaperComponent

        AuthWallpaper {
            animated: false
        }
    }

    TestCase {
        name: "AuthWallpaper"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function test_glows_data() {
            return [
                { tag: "1280 × 820 light", width: 1280, height: 820, dark: false, radius: 508.4, cx: 1177.6, cy: 246,
                  accent: 0.36, violet: 0.198 },
                { tag: "1280 × 820 dark", width: 1280, height: 820, dark: true, radius: 508.4, cx: 1177.6, cy: 246,
                  accent: 0.42, violet: 0.231 },
                { tag: "smaller than the unit", width: 300, height: 200, dark: false, radius: 198.4, cx: 276, cy: 60,
                  accent: 0.36, violet: 0.198 }
            ];
        }

        function test_glows(data): void {
            Style.darkMode = data.dark;
            const wallpaper = createTemporaryObject(wallpaperComponent, root,
                                                    { width: data.width, height: data.height });
            const accent = findChild(wallpaper, "accentGlow");
            fuzzyCompare(accent.radius, data.radius, 1e-9);
            fuzzyCompare(accent.cx, data.cx, 1e-9);
            fuzzyCompare(accent.cy, data.cy, 1e-9);
            fuzzyCompare(accent.strength, data.accent, 1e-9);
            fuzzyCompare(findChild(wallpaper, "violetGlow").strength, data.violet, 1e-9);
            compare(wallpaper.bottomColor, data.dark ? "#0d0f13" : "#eef2ff");
        }

        function test_accentFollowsTheSetting(): void {
            const wallpaper = createTemporaryObject(wallpaperComponent, root, { width: 400, height: 400 });
            Style.primary = "#10B981";
            compare(findChild(wallpaper, "accentGlow").tint, "#10b981");
            compare(findChild(wallpaper, "pinkGlow").tint, "#ec4899");
        }

        function test_stoppedGlowsKeepTheirPlace(): void {
            const wallpaper = createTemporaryObject(wallpaperComponent, root, { width: 400, height: 400 });
            const glow = findChild(wallpaper, "cyanGlow");
            wallpaper.animated = true;
            tryVerify(() => glow.driftX !== 0, 2000);
            wallpaper.animated = false;
            const stopped = glow.driftX;
            wait(50);
            compare(glow.driftX, stopped);
        }
    }
}
