import QtQuick
import QtTest
import Quillhaven

Rectangle {
    id: root

    readonly property var names: ["close", "back", "forward", "chevronDown", "chevronRight", "check", "list", "grid",
        "swap", "minus", "backspace", "plus", "repeat", "cloudUp", "more", "drag"]
    readonly property url goldenSheet: Qt.resolvedUrl("data/vector-icons.png")

    width: 1000
    height: 400
    color: "white"

    Component {
        id: iconComponent

        VectorIcon {
            color: "black"
        }
    }

    // Every icon at 16, 24 and 48 pixels, black on white.
    Component {
        id: sheetComponent

        Rectangle {
            width: sheetColumn.width + 8
            height: sheetColumn.height + 8
            color: "white"

            Column {
                id: sheetColumn

                x: 4
                y: 4
                spacing: 4

                Repeater {
                    model: [16, 24, 48]

                    Row {
                        id: sheetRow

                        required property int modelData

                        spacing: 4

                        Repeater {
                            model: root.names

                            VectorIcon {
                                required property string modelData

                                name: modelData
                                size: sheetRow.modelData
                                color: "black"
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: goldenComponent

        Image {
            source: root.goldenSheet
            cache: false
            smooth: false
        }
    }

    Component {
        id: scrolledComponent

        Rectangle {
            property alias list: list

            width: 60
            height: 100
            color: "white"

            Flickable {
                id: list

                y: 30
                width: 60
                height: 40
                contentHeight: 200
                clip: true

                VectorIcon {
                    y: 0
                    name: "minus"
                    size: 48
                    lineWidth: 24
                    color: "black"
                }
            }
        }
    }

    TestCase {
        id: test

        name: "VectorIcon"
        when: windowShown

        // Pixels darker than mid-grey in a rectangle of a grabbed image.
        function darkPixels(image, x0: int, y0: int, width: int, height: int): int {
            let count = 0;
            for (let y = y0; y < y0 + height; ++y) {
                for (let x = x0; x < x0 + width; ++x) {
                    if (image.red(x, y) < 128)
                        ++count;
                }
            }
            return count;
        }

        // The icon's paths: its shape is made again each time it enters a window, so it hangs below the icon's items.
        function pathOf(icon: Item, name: string) {
            for (let i = 0; i < icon.children.length; ++i) {
                const found = findChild(icon.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }

        function grabbed(item: Item) {
            waitForRendering(item);
            return grabImage(item);
        }

        function localPath(url: url): string {
            return url.toString().replace(/^file:\/\//, "");
        }

        function init() {
            failOnWarning(/.*/);
        }

        function test_nothingDrawnKeepsTheSize_data() {
            return [
                { tag: "empty name", name: "" },
                { tag: "unknown name", name: "star" },
                { tag: "glyph rather than name", name: "\u2715" }
            ];
        }

        function test_nothingDrawnKeepsTheSize(data) {
            const icon = createTemporaryObject(iconComponent, root, { name: data.name, size: 24 });
            compare(icon.implicitWidth, 24);
            compare(icon.implicitHeight, 24);
            const image = grabbed(icon);
            compare(darkPixels(image, 0, 0, 24, 24), 0);
        }

        function test_strokedOrFilled_data() {
            return [
                { tag: "more", name: "more", stroked: false, filled: true },
                { tag: "drag", name: "drag", stroked: false, filled: true },
                { tag: "close", name: "close", stroked: true, filled: false },
                { tag: "cloudUp", name: "cloudUp", stroked: true, filled: false }
            ];
        }

        function test_strokedOrFilled(data) {
            const icon = createTemporaryObject(iconComponent, root, { name: data.name, size: 24 });
            const stroke = test.pathOf(icon, "vectorIconStroke");
            const fill = test.pathOf(icon, "vectorIconFill");
            compare(Qt.colorEqual(stroke.strokeColor, "black"), data.stroked);
            verify(Qt.colorEqual(stroke.fillColor, "transparent"));
            compare(Qt.colorEqual(fill.fillColor, "black"), data.filled);
            verify(Qt.colorEqual(fill.strokeColor, "transparent"));
            verify(darkPixels(grabbed(icon), 0, 0, 24, 24) > 0);
        }

        // "minus" is one horizontal line: its thickness is lineWidth × size / 24 pixels.
        function test_lineWidthFollowsTheSize_data() {
            return [
                { tag: "24 px", size: 24, lineWidth: 2.2, min: 2, max: 3 },
                { tag: "48 px", size: 48, lineWidth: 2.2, min: 4, max: 5 },
                { tag: "48 px, heavier", size: 48, lineWidth: 4, min: 8, max: 9 }
            ];
        }

        function test_lineWidthFollowsTheSize(data) {
            const icon = createTemporaryObject(iconComponent, root,
                                               { name: "minus", size: data.size, lineWidth: data.lineWidth });
            const image = grabbed(icon);
            const thickness = darkPixels(image, data.size / 2, 0, 1, data.size);
            verify(thickness >= data.min && thickness <= data.max, `${thickness} pixels`);
        }

        function test_drawingStaysAtItsSize() {
            const icon = createTemporaryObject(iconComponent, root, { name: "plus", size: 16, width: 48, height: 48 });
            const image = grabbed(icon);
            verify(darkPixels(image, 0, 0, 16, 16) > 0);
            compare(darkPixels(image, 16, 0, 32, 48), 0);
            compare(darkPixels(image, 0, 16, 16, 32), 0);
        }

        function test_zeroSizeDrawsNothing() {
            const icon = createTemporaryObject(iconComponent, root, { name: "plus", size: 0, width: 24, height: 24 });
            compare(icon.k, 0);
            compare(darkPixels(grabbed(icon), 0, 0, 24, 24), 0);
        }

        // Out of the window, the drawing leaves the tree at once; back in it, the icon draws with a new one.
        function test_drawingFollowsTheWindow() {
            const icon = createTemporaryObject(iconComponent, root, { name: "plus", size: 24 });
            const first = icon.drawing;
            verify(first !== null);
            compare(first.parent, icon);
            icon.parent = null;
            compare(icon.drawing, null);
            compare(first.parent, null);
            icon.parent = root;
            verify(icon.drawing !== null && icon.drawing !== first);
            verify(darkPixels(grabbed(icon), 0, 0, 24, 24) > 0);
        }

        // A thick line icon taller than the list: nothing of it shows outside the list's clip.
        function test_clippedByAList() {
            const host = createTemporaryObject(scrolledComponent, root);
            host.list.contentY = 10;
            const image = grabbed(host);
            compare(darkPixels(image, 0, 0, 60, 30), 0);
            compare(darkPixels(image, 0, 70, 60, 30), 0);
            verify(darkPixels(image, 0, 30, 60, 40) > 0);
        }

        // The golden image: on a mismatch the actual sheet is written beside it as vector-icons.fail.png.
        function test_sheetMatchesTheGoldenImage() {
            const sheet = createTemporaryObject(sheetComponent, root);
            waitForRendering(sheet);
            const actual = grabImage(sheet);
            const failPath = localPath(Qt.resolvedUrl("data/vector-icons.fail.png"));
            const golden = createTemporaryObject(goldenComponent, root, { y: sheet.height + 10 });
            tryVerify(() => golden.status !== Image.Loading);
            if (golden.status !== Image.Ready) {
                actual.save(failPath);
                fail(`no golden image at ${localPath(root.goldenSheet)}; check ${failPath} and rename it`);
            }
            compare(golden.implicitWidth, sheet.width);
            compare(golden.implicitHeight, sheet.height);
            waitForRendering(golden);
            const expected = grabImage(golden);
            let differing = 0;
            for (let y = 0; y < sheet.height; ++y) {
                for (let x = 0; x < sheet.width; ++x) {
                    if (Math.abs(actual.red(x, y) - expected.red(x, y)) > 64)
                        ++differing;
                }
            }
            // Antialiasing may differ at the edges of a stroke; a missing or misdrawn icon differs in far more.
            if (differing > 40) {
                actual.save(failPath);
                fail(`${differing} pixels differ from the golden image; see ${failPath}`);
            }
        }
    }
}
