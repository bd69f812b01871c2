import QtQuick
import QtTest
import Quillhaven

// The sheet, the phone page and the row list they share, with rows written out as the window makes them.
Item {
    id: root

    width: 1280
    height: 820

    readonly property var unreadRow: ({ key: "overdue:2", icon: "⏰", page: "todos", title: "2 tasks are overdue",
                                         body: "Across your to do lists and space checklists", unread: true })
    readonly property var readRow: ({ key: "trip:Lisbon:May 2", icon: "✈️", page: "trips", title: "<b>Lisbon</b>",
                                       body: "", unread: false })

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: rowsComponent

        KeyedRowsModel {}
    }

    Component {
        id: sheetComponent

        NotificationsSheet {}
    }

    Component {
        id: listComponent

        NotificationList {
            width: 336
        }
    }

    Component {
        id: pageComponent

        NotificationsPage {
            width: 390
            height: 600
        }
    }

    TestCase {
        id: test

        property var calls: []

        name: "NotificationsSheet"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            test.calls = [];
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        // What the window hands a host: the rows as a keyed model that counts their unread flags.
        function hosting(items: var, extra: var): var {
            return Object.assign({ rows: test.rows(items) }, extra ?? {});
        }

        function rows(items: var): KeyedRowsModel {
            return createTemporaryObject(rowsComponent, root, { flagField: "unread", rows: items });
        }

        function record(host): void {
            // Popup.opened turns false as soon as closing starts.
            const open = () => host.dlg && host.dlg.opened ? " open" : "";
            host.markReadRequested.connect(key => test.calls.push("read " + key + open()));
            host.pageRequested.connect(page => test.calls.push("page " + page + open()));
            host.markAllReadRequested.connect(() => test.calls.push("all"));
        }

        function test_subtitle_data() {
            return [
                { tag: "empty", items: [], subtitle: "You're all caught up", markAll: false },
                { tag: "all read", items: [root.readRow], subtitle: "All read", markAll: false },
                { tag: "one unread", items: [root.unreadRow, root.readRow], subtitle: "1 unread", markAll: true },
                { tag: "two unread", items: [root.unreadRow, root.unreadRow], subtitle: "2 unread", markAll: true }
            ];
        }

        function test_subtitle(data): void {
            const sheet = createTemporaryObject(sheetComponent, root, test.hosting(data.items));
            sheet.open();
            tryVerify(() => sheet.isOpen);
            compare(sheet.subtitle, data.subtitle);
            const markAll = findChild(sheet.dlg.contentItem, "notificationsMarkAll");
            compare(markAll.visible, data.markAll);
            const empty = findChild(sheet.dlg.contentItem, "notificationsEmpty");
            compare(empty.visible, data.items.length === 0);
            sheet.close();
        }

        // Mark read, close, then the page: the window selects the page with the sheet already gone.
        function test_sheetActivation(): void {
            const sheet = createTemporaryObject(sheetComponent, root, test.hosting([root.unreadRow, root.readRow]));
            test.record(sheet);
            sheet.anchorX = 1200;
            sheet.anchorY = 60;
            sheet.open();
            tryVerify(() => sheet.isOpen && sheet.dlg.opened);
            const row = findChild(sheet.dlg.contentItem, "notificationRow_1");
            mouseClick(row);
            compare(test.calls, ["read trip:Lisbon:May 2 open", "page trips"]);
            tryVerify(() => !sheet.isOpen);
        }

        function test_anchorNearTheLeftEdge_data() {
            return [
                { tag: "left edge", anchorX: 40, x: 12 },
                { tag: "right edge", anchorX: 1240, x: 1240 - 360 }
            ];
        }

        // All read, so no button widens the header.
        function test_anchorNearTheLeftEdge(data): void {
            const sheet = createTemporaryObject(sheetComponent, root, test.hosting([root.readRow]));
            sheet.anchorX = data.anchorX;
            sheet.anchorY = 60;
            sheet.open();
            tryVerify(() => sheet.isOpen);
            compare(sheet.dlg.x, data.x);
            compare(sheet.dlg.width, 360);
            sheet.close();
        }

        function test_pageActivationAndMarkAll(): void {
            const page = createTemporaryObject(pageComponent, root, test.hosting([root.unreadRow, root.readRow]));
            test.record(page);
            compare(page.unreadCount, 1);
            mouseClick(findChild(page, "notificationsPageMarkAll"));
            mouseClick(findChild(page, "notificationRow_0"));
            compare(test.calls, ["all", "read overdue:2", "page todos"]);
            page.rows.rows = [root.readRow];
            compare(page.unreadCount, 0);
            verify(!findChild(page, "notificationsPageMarkAll").visible);
        }

        function test_rowLooks(): void {
            const page = createTemporaryObject(pageComponent, root, test.hosting([root.unreadRow, root.readRow]));
            const unread = findChild(page, "notificationRow_0");
            const read = findChild(page, "notificationRow_1");
            verify(findChild(unread, "unreadMarker").visible);
            verify(!findChild(read, "unreadMarker").visible);
            const readTitle = findChild(read, "notificationTitle");
            compare(readTitle.textFormat, Text.PlainText);
            compare(readTitle.text, "<b>Lisbon</b>");
            compare(findChild(unread, "notificationTitle").font.weight, Font.DemiBold);
            compare(readTitle.font.weight, Font.Normal);
            verify(!findChild(page, "notificationsEmpty").visible);
        }

        // In the 360 px sheet the title shows whole beside its tile, with "Mark all read", a compact primary
        // button, in the title row left of the close button.
        function test_sheetHeaderFits(): void {
            const sheet = createTemporaryObject(sheetComponent, root, test.hosting([root.unreadRow, root.unreadRow]));
            sheet.anchorX = 1200;
            sheet.anchorY = 60;
            sheet.open();
            tryVerify(() => sheet.isOpen);
            const title = findChild(sheet.dlg.contentItem, "appPopupTitle");
            compare(title.text, "Notifications");
            verify(!title.truncated, "the title is cut to fit");
            compare(title.lineCount, 1);
            const markAll = findChild(sheet.dlg.contentItem, "notificationsMarkAll");
            verify(markAll.visible);
            verify(markAll.primary && markAll.compact);
            verify(!findChild(markAll, "appButtonLabel").truncated, "the button's text is cut");
            const header = findChild(sheet.dlg.contentItem, "appPopupHeader");
            const close = findChild(sheet.dlg.contentItem, "appPopupClose");
            const at = markAll.mapToItem(header, 0, 0);
            verify(at.y >= 0 && at.y + markAll.height <= header.height, "Mark all read is not in the title row");
            verify(at.x + markAll.width <= close.mapToItem(header, 0, 0).x, "Mark all read is not left of Close");
            verify(title.mapToItem(header, title.width, 0).x <= at.x, "the title runs under the button");
            sheet.close();
        }

        // The designed names: `items` is the rows the list shows, `unreadCount` counts the items whose `unread`
        // is true (a missing flag is read), on the sheet, the page and the list alike.
        function test_designedNames_data() {
            const noFlag = { key: "join:1", icon: "👋", page: "spaces", title: "Maya joined", body: "" };
            return [
                { tag: "sheet, none", host: sheetComponent, items: [], unread: 0 },
                { tag: "sheet, one of three", host: sheetComponent, items: [root.unreadRow, root.readRow, noFlag],
                  unread: 1 },
                { tag: "page, two", host: pageComponent, items: [root.unreadRow, root.unreadRow], unread: 2 },
                { tag: "page, all read", host: pageComponent, items: [root.readRow, noFlag], unread: 0 },
                { tag: "list", host: listComponent, items: [root.unreadRow, root.readRow] }
            ];
        }

        function test_designedNames(data): void {
            const items = test.rows(data.items);
            const host = createTemporaryObject(data.host, root, { items: items });
            compare(host.items, items);
            compare(host.rows, items);
            if (data.unread !== undefined)
                compare(host.unreadCount, data.unread);
            else
                compare(host.count, data.items.length);
        }

        function test_textWrapsToTwoLines_data() {
            return [
                { tag: "short", part: "body", text: "Due Mar 8 · Household", lines: 1, height: 62 },
                { tag: "long", part: "body", text: "Across your to do lists and space checklists", lines: 2 },
                { tag: "longer still", part: "body", text: "Across your to do lists and space checklists. ".repeat(5),
                  lines: 2, truncated: true },
                { tag: "long title", part: "title", text: "2 Rechnungen sind überfällig, 3 bald fällig", lines: 2 },
                { tag: "longer title still", part: "title", text: "2 Rechnungen sind überfällig. ".repeat(5),
                  lines: 2, truncated: true }
            ];
        }

        // A title or body takes a second line in the sheet's width, and the row grows with it; beyond that it is
        // cut.
        function test_textWrapsToTwoLines(data): void {
            const row = Object.assign({}, root.unreadRow, { [data.part]: data.text });
            const page = createTemporaryObject(pageComponent, root, test.hosting([row], { width: 336 }));
            const item = findChild(page, "notificationRow_0");
            const text = findChild(item, data.part === "title" ? "notificationTitle" : "notificationBody");
            // The layout gives the text its width before the next frame.
            tryCompare(text, "lineCount", data.lines);
            compare(text.truncated, data.truncated ?? false);
            if (data.height !== undefined)
                compare(item.height, data.height);
            else
                verify(item.height > 62);
            const body = findChild(item, "notificationBody");
            verify(body.mapToItem(item, 0, body.height).y <= item.height - 8, "the body leaves its row");
        }

        // Rows are buttons for the keyboard too; what they report is the same.
        function test_rowKeys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Space", key: Qt.Key_Space }
            ];
        }

        function test_rowKeys(data): void {
            const page = createTemporaryObject(pageComponent, root, test.hosting([root.unreadRow]));
            test.record(page);
            const row = findChild(page, "notificationRow_0");
            row.forceActiveFocus();
            compare(row.Accessible.name, "2 tasks are overdue");
            keyClick(data.key);
            compare(test.calls, ["read overdue:2", "page todos"]);
        }
    }
}
