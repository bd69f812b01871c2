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

    Component {
        id: appMenuComponent

        AppMenu {
            AppMenuEntry {
                text: "\u270F\uFE0F  Edit"
            }

            AppMenuEntry {
                text: "\u{1F4E6}  Archive"
            }

            MenuSeparator {}

            AppMenuEntry {
                text: "Delete"
            }
        }
    }

    Rectangle {
        id: button

        width: 34
        height: 34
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

        // A menu opens under its button, also at the window's right edge, where it ends with the button instead of
        // being pushed over its neighbours, and above it at the bottom edge; it is a card of the design system.
        function test_menuOpensUnderItsButton_data() {
            return [
                { tag: "top left", x: 20, y: 20, endsRight: false, above: false },
                { tag: "right edge", x: 800 - 34 - 10, y: 20, endsRight: true, above: false },
                { tag: "bottom right corner", x: 800 - 34 - 10, y: 600 - 34 - 10, endsRight: true, above: true }
            ];
        }

        function test_menuOpensUnderItsButton(data): void {
            button.x = data.x;
            button.y = data.y;
            const menu = createTemporaryObject(appMenuComponent, root);
            menu.openUnder(button);
            tryVerify(() => menu.opened);
            const card = menu.background.mapToItem(root, 0, 0);
            if (data.endsRight)
                fuzzyCompare(card.x + menu.width, button.x + button.width, 0.5);
            else
                fuzzyCompare(card.x, button.x, 0.5);
            if (data.above)
                verify(card.y + menu.height <= button.y, `the menu ends at ${card.y + menu.height}`);
            else
                fuzzyCompare(card.y, button.y + button.height + 4, 0.5);
            verify(card.x >= 0 && card.x + menu.width <= root.width);
            const face = menu.background.children[menu.background.children.length - 1];
            compare(face.radius, Style.radiusCard);
            compare(face.border.color, Style.border);
            compare(face.color, Style.card);
            menu.close();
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
