import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Quillhaven

Item {
    id: root

    width: 1280
    height: 820

    StyleInputs {
        id: styleInputs
    }

    // The page behind the dialog: it counts the presses that get through.
    MouseArea {
        id: page

        property int presses: 0

        anchors.fill: parent
        onPressed: ++page.presses
    }

    Component {
        id: popupComponent

        AppPopup {
            property real bodyHeight: 100

            title: "Add expense"

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: bodyHeight
            }
        }
    }

    Component {
        id: extrasComponent

        AppPopup {
            title: "Edit task"
            extraFooter: AppButton {
                objectName: "extraField"
                text: "Remove"
                primary: false
            }

            AppTextField {
                objectName: "bodyField"
                Layout.fillWidth: true
            }
        }
    }

    SignalSpy {
        id: openedSpy

        signalName: "opened"
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

    SignalSpy {
        id: acceptedSpy

        signalName: "accepted"
    }

    TestCase {
        name: "AppPopup"
        when: windowShown

        function resizeWindow(width: real, height: real): void {
            const window = root.Window.window;
            window.width = width;
            window.height = height;
            root.width = width;
            root.height = height;
            tryCompare(window.contentItem, "width", width);
            tryCompare(window.contentItem, "height", height);
            Style.rootWidth = width;
        }

        function openPopup(properties, component: Component): AppPopup {
            const popup = createTemporaryObject(component ?? popupComponent, root, properties);
            openedSpy.target = popup;
            closedSpy.target = popup;
            acceptedSpy.target = popup;
            openedSpy.clear();
            closedSpy.clear();
            acceptedSpy.clear();
            popup.open();
            openedSpy.wait();
            verify(popup.isOpen);
            return popup;
        }

        function init() {
            failOnWarning(/.*/);
            page.presses = 0;
        }

        function cleanup() {
            styleInputs.reset();
            resizeWindow(1280, 820);
        }

        function test_geometry_data() {
            return [
                { tag: "desktop", w: 1280, h: 820, x: 400, width: 480 },
                { tag: "768 is still a desktop", w: 768, h: 820, x: 144, width: 480 },
                { tag: "767 is a phone", w: 767, h: 820, x: 0, width: 767, sheet: true },
                { tag: "phone, long body", w: 390, h: 800, body: 2000, x: 0, width: 390,
                  y: 48, height: 752, bodyArea: 628, scrolls: true },
                { tag: "phone, keyboard", w: 390, h: 800, kb: 300, body: 2000, x: 0, width: 390,
                  y: 30, height: 470, bodyArea: 346, scrolls: true },
                // The body's floor of 180 is more than a 282-high sheet leaves: the sheet is lower than its
                // content, and the body gives way so the footer stays inside.
                { tag: "low phone, keyboard", w: 390, h: 600, kb: 300, body: 2000, x: 0, width: 390,
                  y: 18, height: 282, maxBody: 180, implicitHeight: 304, bodyArea: 158, scrolls: true },
                { tag: "anchored", w: 1280, h: 820, anchored: { anchoredWidth: 360, anchorX: 1200, anchorY: 72 },
                  x: 840, y: 72, width: 360 },
                { tag: "anchored, clamped left", w: 1280, h: 820,
                  anchored: { anchoredWidth: 360, anchorX: 200, anchorY: 72 }, x: 12, y: 72, width: 360 },
                { tag: "anchored, clamped above the bottom", w: 1280, h: 820,
                  anchored: { anchoredWidth: 360, anchorX: 1200, anchorY: 800 }, x: 840, y: 820 - 12 - 236,
                  width: 360 },
                { tag: "anchored, at least 260 wide", w: 1280, h: 820,
                  anchored: { anchoredWidth: 200, anchorX: 1200, anchorY: 72 }, x: 940, y: 72, width: 260 },
                { tag: "anchored on a phone is a sheet", w: 390, h: 800,
                  anchored: { anchoredWidth: 360, anchorX: 380, anchorY: 72 }, x: 0, width: 390, sheet: true },
                // A short body: header 60, content plus 12, footer 64; centred.
                { tag: "short body", w: 1280, h: 820, body: 100, x: 400, width: 480, height: 236,
                  y: (820 - 236) / 2, bodyArea: 112, scrolls: false }
            ];
        }

        function test_geometry(data) {
            resizeWindow(data.w, data.h);
            Style.keyboardOverlap = data.kb ?? 0;
            const properties = { bodyHeight: data.body ?? 100 };
            if (data.anchored) {
                properties.anchored = true;
                Object.assign(properties, data.anchored);
            }
            const popup = openPopup(properties);
            const dialog = popup.dlg;
            compare(popup.sheet, data.sheet ?? data.w < 768);
            compare(dialog.width, data.width);
            compare(dialog.x, data.x);
            if (data.height !== undefined)
                compare(dialog.height, data.height);
            if (data.y !== undefined)
                compare(dialog.y, data.y);
            if (popup.sheet)
                compare(dialog.y + dialog.height, data.h - (data.kb ?? 0), "the sheet rests on the keyboard or the edge");
            if (data.maxBody !== undefined)
                compare(popup.maxBodyHeight, data.maxBody);
            if (data.implicitHeight !== undefined)
                compare(dialog.implicitHeight, data.implicitHeight);
            const body = findChild(dialog.contentItem, "appPopupBody");
            if (data.bodyArea !== undefined)
                compare(body.height, data.bodyArea);
            if (data.scrolls !== undefined)
                compare(body.interactive, data.scrolls);
            const accept = findChild(dialog.contentItem, "appPopupAccept");
            const bottom = accept.mapToItem(dialog.contentItem, 0, accept.height).y;
            verify(bottom <= dialog.height, "the accept button is inside the dialog");
        }

        function test_maxBodyHeightWithoutAWindow() {
            const popup = createTemporaryObject(popupComponent, null);
            compare(popup.maxBodyHeight, 360);
        }

        // A form with Cancel keeps what was typed when a press lands outside it; Escape still closes.
        function test_formIgnoresOutsidePress() {
            const popup = openPopup({});
            verify(!popup.closeOnOutsideClick);
            mouseClick(root, 20, 20);
            // opened turns false as soon as closing starts, before the exit transition ends.
            verify(popup.dlg.opened);
            compare(page.presses, 0, "the page behind takes no press");
            keyClick(Qt.Key_Escape);
            closedSpy.wait();
            verify(!popup.isOpen);
            compare(acceptedSpy.count, 0);
        }

        function test_outsidePressCloses_data() {
            return [
                { tag: "no footer", props: { showFooter: false } },
                { tag: "no cancel", props: { showCancel: false } },
                { tag: "not dimmed", props: { showFooter: false, dimBackground: false } }
            ];
        }

        function test_outsidePressCloses(data) {
            const popup = openPopup(data.props);
            verify(popup.closeOnOutsideClick);
            mouseClick(root, 20, 20);
            closedSpy.wait();
            compare(page.presses, 0, "the press closes the dialog and goes no further");
            compare(acceptedSpy.count, 0);
        }

        function test_noFooterTakesNoHeight() {
            const popup = openPopup({ showFooter: false });
            compare(popup.dlg.height, 60 + 112);
            verify(!findChild(popup.dlg.contentItem, "appPopupAccept").visible);
        }

        function test_waysToClose_data() {
            return [
                { tag: "cancel button", item: "appPopupCancel", accepted: 0 },
                { tag: "close chip", item: "appPopupClose", accepted: 0 },
                { tag: "accept button", item: "appPopupAccept", accepted: 1 }
            ];
        }

        function test_waysToClose(data) {
            const popup = openPopup({});
            mouseClick(findChild(popup.dlg.contentItem, data.item));
            closedSpy.wait();
            compare(acceptedSpy.count, data.accepted);
            compare(closedSpy.count, 1);
        }

        function test_acceptWhileDisabled() {
            const popup = openPopup({ acceptEnabled: false });
            const accept = findChild(popup.dlg.contentItem, "appPopupAccept");
            compare(accept.opacity, 0.45);
            popup.accept();
            mouseClick(accept);
            compare(acceptedSpy.count, 0);
            verify(popup.dlg.opened);
        }

        function test_acceptWithoutClosing() {
            const popup = openPopup({ closeOnAccept: false });
            popup.accept();
            compare(acceptedSpy.count, 1);
            verify(popup.dlg.opened);
        }

        function test_header_data() {
            return [
                { tag: "plain", props: {}, tile: false, accent: "primary" },
                { tag: "icon", props: { icon: "\u{1F4B8}" }, tile: true, tileFill: "primarySoft", accent: "primary" },
                { tag: "destructive", props: { icon: "\u26A0\uFE0F", destructive: true, acceptText: "Delete" },
                  tile: true, tileFill: "negativeSoft", accent: "negative" }
            ];
        }

        function test_header(data) {
            const popup = openPopup(data.props);
            const title = findChild(popup.dlg.contentItem, "appPopupTitle");
            const tile = title.parent.parent.children[0];
            compare(tile.visible, data.tile);
            if (data.tile)
                verify(Qt.colorEqual(tile.color, Style[data.tileFill]));
            const accept = findChild(popup.dlg.contentItem, "appPopupAccept");
            verify(Qt.colorEqual(accept.accent, Style[data.accent]));
            compare(accept.text, data.props.acceptText ?? "Save");
            compare(popup.dlg.contentItem.Accessible.name, "Add expense");
        }

        // Tab walks the body's field, the close chip and the footer buttons, and never leaves the dialog.
        function test_tabStaysInside() {
            const popup = openPopup({}, extrasComponent);
            const visited = [];
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab);
                const focused = root.Window.window.activeFocusItem;
                verify(focused !== null);
                let inside = false;
                for (let item = focused; item; item = item.parent)
                    inside = inside || item === popup.dlg.contentItem;
                verify(inside, `focus left the dialog for ${focused}`);
                visited.push(focused.objectName);
            }
            verify(visited.indexOf("appPopupAccept") >= 0);
            verify(visited.indexOf("appPopupCancel") >= 0);
            verify(visited.indexOf("appPopupClose") >= 0);
            verify(visited.indexOf("extraField") >= 0);
            verify(visited.indexOf("bodyField") >= 0);
            keyClick(Qt.Key_Escape);
            closedSpy.wait();
        }

        function test_extraControlsAndBody() {
            const popup = openPopup({}, extrasComponent);
            const extra = findChild(popup.dlg.contentItem, "extraField");
            const body = findChild(popup.dlg.contentItem, "appPopupBody");
            const cancel = findChild(popup.dlg.contentItem, "appPopupCancel");
            verify(extra.mapToItem(popup.dlg.contentItem, 0, 0).x < cancel.mapToItem(popup.dlg.contentItem, 0, 0).x);
            verify(extra.mapToItem(popup.dlg.contentItem, 0, 0).y > body.height, "in the footer");
            // The declared child sits in the body's column, 20 in from the side and 4 down.
            const content = findChild(popup.dlg.contentItem, "bodyField");
            compare(content.mapToItem(body, 0, 0).x, 20);
            compare(content.mapToItem(body, 0, 0).y, 4);
            compare(content.width, popup.dlg.width - 40);
        }

        function test_subtitleWraps_data() {
            return [
                { tag: "short", w: 1280, subtitle: "2 unread", lines: 1, header: 60 },
                { tag: "long on a phone", w: 390, lines: 2,
                  subtitle: "There is no way to recover a PIN on this device, so the only way back is a reset." },
                { tag: "beyond three lines", w: 390, lines: 3, truncated: true,
                  subtitle: "One two three four five six seven eight nine ten. ".repeat(6) }
            ];
        }

        // A long subtitle wraps, up to three lines, and the header grows to hold it above the body.
        function test_subtitleWraps(data) {
            resizeWindow(data.w, 820);
            const popup = openPopup({ icon: "\u{1F511}", subtitle: data.subtitle });
            const subtitle = findChild(popup.dlg.contentItem, "appPopupSubtitle");
            const header = findChild(popup.dlg.contentItem, "appPopupHeader");
            compare(subtitle.lineCount, data.lines);
            compare(subtitle.truncated, data.truncated ?? false);
            if (data.header !== undefined)
                compare(header.height, data.header);
            verify(subtitle.mapToItem(header, 0, subtitle.height).y <= header.height, "the subtitle leaves its header");
            compare(findChild(popup.dlg.contentItem, "appPopupBody").y, header.height);
        }

        function test_stacking() {
            const popup = openPopup({ stackZ: 2000 });
            compare(popup.dlg.z, 2000);
        }

        function test_textIsPlain() {
            const marked = openPopup({ title: "<b>x</b>", subtitle: "<i>y</i>" });
            const title = findChild(marked.dlg.contentItem, "appPopupTitle");
            const subtitle = findChild(marked.dlg.contentItem, "appPopupSubtitle");
            compare(title.text, "<b>x</b>");
            compare(title.textFormat, Text.PlainText);
            compare(subtitle.textFormat, Text.PlainText);
            const plain = openPopup({ title: "x" });
            verify(title.implicitWidth > 4 * findChild(plain.dlg.contentItem, "appPopupTitle").implicitWidth,
                   "the markup is shown, not applied");
        }
    }
}
