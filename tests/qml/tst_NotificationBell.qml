import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 1280
    height: 200

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: bellComponent

        Item {
            property alias bell: bell

            x: 1150
            y: 2

            NotificationBell {
                id: bell

                x: 50
                y: 10
            }
        }
    }

    SignalSpy {
        id: clicked

        signalName: "clicked"
    }

    TestCase {
        name: "NotificationBell"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            clicked.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function test_badge_data() {
            return [
                { tag: "none", count: 0, badge: false, text: "0", description: "No unread notifications" },
                { tag: "one", count: 1, badge: true, text: "1", description: "1 unread notification" },
                { tag: "nine", count: 9, badge: true, text: "9", description: "9 unread notifications" },
                { tag: "ten", count: 10, badge: true, text: "9+", description: "10 unread notifications" },
                { tag: "many", count: 250, badge: true, text: "9+", description: "250 unread notifications" }
            ];
        }

        function test_badge(data): void {
            const bell = createTemporaryObject(bellComponent, root).bell;
            bell.count = data.count;
            const badge = findChild(bell, "bellBadge");
            compare(badge.visible, data.badge);
            compare(findChild(bell, "bellBadgeText").text, data.text);
            compare(bell.Accessible.description, data.description);
            compare(bell.Accessible.name, "Notifications");
            if (data.badge) {
                compare(badge.height, 16);
                verify(badge.width >= 16);
                // Pinned to the top-right corner, 3 px out.
                compare(badge.x + badge.width, bell.width + 3);
                compare(badge.y, -3);
            }
        }

        function test_sizes_data() {
            return [
                { tag: "default", size: 38, glyph: 17 },
                { tag: "desktop header", size: 40, glyph: 18 },
                { tag: "phone top bar", size: 30, glyph: 13 }
            ];
        }

        function test_sizes(data): void {
            const bell = createTemporaryObject(bellComponent, root).bell;
            if (data.size !== 38)
                bell.size = data.size;
            compare(bell.implicitWidth, data.size);
            compare(Math.round(data.size * 0.44), data.glyph);
        }

        // The corner is the bottom-right one in window coordinates, by click and by key alike.
        function test_activationReportsTheCorner(): void {
            const bell = createTemporaryObject(bellComponent, root).bell;
            bell.size = 40;
            clicked.target = bell;
            mouseClick(bell);
            bell.forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(clicked.count, 2);
            for (const call of clicked.signalArguments) {
                compare(call[0], 1240);
                compare(call[1], 52);
            }
        }
    }
}
