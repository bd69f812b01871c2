import QtQuick
import QtQuick.Controls.Basic
import QtTest
import Quillhaven

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: menuComponent

        Menu {
            id: menu

            property bool longOffered: true
            property alias shortEntry: shortEntry
            property alias longEntry: longEntry

            AppMenuEntry {
                id: shortEntry

                text: "\u270F\uFE0F  Edit"
            }

            AppMenuEntry {
                id: longEntry

                offered: menu.longOffered
                text: "Zu einem Bereich hinzuf\u00FCgen und dort anzeigen\u2026"
            }
        }
    }

    TestCase {
        name: "AppMenuEntry"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        // The menu is as wide as its widest offered entry, at least its usual 200, so no entry is elided.
        function test_menuWidth_data() {
            return [
                { tag: "long entry offered", offered: true, growsTo: "long" },
                { tag: "long entry hidden", offered: false, growsTo: "none" }
            ];
        }

        function test_menuWidth(data) {
            const menu = createTemporaryObject(menuComponent, root, { longOffered: data.offered });
            menu.open();
            tryVerify(() => menu.opened);
            if (data.growsTo === "long") {
                verify(menu.longEntry.implicitWidth > 200);
                compare(menu.width, menu.longEntry.implicitWidth);
                compare(menu.longEntry.width, menu.longEntry.implicitWidth);
                verify(!menu.longEntry.contentItem.truncated);
            } else {
                compare(menu.width, 200);
            }
            verify(!menu.shortEntry.contentItem.truncated);
        }

        // The entry shows its emoji; a screen reader hears only the words.
        function test_spokenNameLeavesTheEmojiOut(): void {
            const menu = createTemporaryObject(menuComponent, root);
            compare(menu.shortEntry.contentItem.text, "\u270F\uFE0F  Edit");
            compare(menu.shortEntry.Accessible.name, "Edit");
            compare(menu.longEntry.Accessible.name, menu.longEntry.text);
        }
    }
}
