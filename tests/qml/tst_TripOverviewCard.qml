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

        // The dates show whole in a card or a row; a destination too long for the rest gives way to them.
        function test_subtitleKeepsTheDates_data() {
            return [
                { tag: "grid", grid: true, destination: "Porto", cut: false },
                { tag: "grid, long destination", grid: true, destination: "Lisbon & Porto", cut: true },
                { tag: "row", grid: false, destination: "Lisbon & Porto", cut: false },
                { tag: "row, long destination", grid: false,
                  destination: "Lisbon, Porto, Coimbra, Braga, Aveiro, Évora, Faro and the whole Douro valley",
                  cut: true },
                { tag: "no destination", grid: true, destination: "", cut: false },
                { tag: "no room for the destination", grid: true, width: 210, destination: "Lisbon & Porto",
                  cut: false, alone: true }
            ];
        }

        function test_subtitleKeepsTheDates(data): void {
            const dates = "Dec 17 \u2013 Dec 21, 2026";
            const card = createTemporaryObject(cardComponent, root, {
                gridMode: data.grid, width: data.width ?? (data.grid ? 300 : 600), destination: data.destination,
                dateText: dates
            });
            const subtitle = findChild(card, "cardSubtitle");
            tryVerify(() => subtitle.width > 0);
            verify(subtitle.text.endsWith(dates), subtitle.text);
            // A second line takes a layout pass.
            tryVerify(() => !subtitle.truncated, 1000, subtitle.text);
            compare(subtitle.text.indexOf("\u2026") >= 0, data.cut);
            if (data.alone)
                compare(subtitle.text, dates);
            else if (data.destination !== "" && !data.cut)
                compare(subtitle.text, data.destination + " \u00B7 " + dates);
        }
    }
}
