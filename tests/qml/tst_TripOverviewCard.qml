import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: cardComponent

        TripOverviewCard {
            width: 300
            displayTitle: "Porto"
            status: "upcoming"
        }
    }

    TestCase {
        id: test

        name: "TripOverviewCard"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function isoInDays(days: int): string {
            const date = new Date();
            date.setDate(date.getDate() + days);
            return Qt.formatDate(date, "yyyy-MM-dd");
        }

        // The countdown counts whole days to the start, never fewer than none.
        function test_daysUntil_data() {
            return [
                { tag: "in five days", start: 5, days: 5, text: "In 5 days" },
                { tag: "tomorrow", start: 1, days: 1, text: "Tomorrow" },
                { tag: "today", start: 0, days: 0, text: "Today" },
                { tag: "already started", start: -3, days: 0, text: "Today" },
                { tag: "no start", start: null, days: 0, text: "Today" },
                { tag: "unreadable start", start: "someday", days: 0, text: "Today" }
            ];
        }

        function test_daysUntil(data): void {
            const startIso = typeof data.start === "number" ? test.isoInDays(data.start) : data.start ?? "";
            const card = createTemporaryObject(cardComponent, root, { startIso: startIso });
            verify(card);
            compare(card.daysUntil(), data.days);
            compare(card.statusText, data.text);
        }
    }
}
