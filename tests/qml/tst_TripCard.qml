import QtQuick
import QtTest
import Quillhaven

// One activity card over a small fake of the itinerary: activity 7 at row 2 until it goes. Where the face places
// the head's pieces, what a click, a key and the menu reach, and the notes unfolding.
Item {
    id: root

    width: 600
    height: 400

    StyleInputs {
        id: styleInputs
    }

    QtObject {
        id: fakeItinerary

        property bool gone: false

        function rowOfId(itemId: int): int {
            return itemId === 7 && !fakeItinerary.gone ? 2 : -1;
        }
    }

    Component {
        id: cardComponent

        TripCard {
            width: 520
            itinerary: fakeItinerary
        }
    }

    SignalSpy {
        id: editSpy

        signalName: "editRequested"
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "TripCard"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            fakeItinerary.gone = false;
        }

        function cleanup(): void {
            styleInputs.reset();
            editSpy.clear();
            toastSpy.clear();
        }

        function makeCard(activity, extra) {
            const properties = Object.assign({ index: 0, itemId: 7, day: 1, kind: "flight", time: "08:30",
                                               title: "Flight to Lisbon", subtitle: "", booking: "", details: "",
                                               isFirstOfDay: true, isLastOfDay: false, showMenu: true },
                                             activity, extra || {});
            const card = createTemporaryObject(cardComponent, root, properties);
            verify(card);
            editSpy.target = card;
            return card;
        }

        // The head is the tile's height or the text's, whichever is taller; the pill and the chip take room only
        // when they show, the chip at the right end of the card's inset.
        function test_headAndPieces_data() {
            return [
                { tag: "title only", subtitle: "", booking: "", showMenu: true },
                { tag: "with a place", subtitle: "TAP 1234", booking: "", showMenu: true },
                { tag: "with a booking", subtitle: "TAP 1234", booking: "XK7Q2P", showMenu: true },
                { tag: "no menu", subtitle: "", booking: "XK7Q2P", showMenu: false }
            ];
        }

        function test_headAndPieces(data): void {
            const card = test.makeCard({ subtitle: data.subtitle, booking: data.booking, showMenu: data.showMenu });
            const bare = test.makeCard({ booking: data.booking, showMenu: data.showMenu });
            verify(card.headHeight >= 32);
            compare(card.headHeight > bare.headHeight, data.subtitle !== "");
            compare(card.implicitHeight, card.headHeight + 24 + 12);
            compare(card.pillWidth > 0, data.booking !== "");
            const chip = findChild(card, "cardMore");
            compare(chip.visible, data.showMenu);
            if (data.showMenu)
                compare(chip.x + chip.width, card.width - 12);
            compare(findChild(card, "innerCard").height, card.headHeight + 24);
        }

        function test_clicks_data() {
            return [
                { tag: "the card unfolds", x: 300, y: 20, expanded: true, menu: false },
                { tag: "the chip opens the menu", chip: true, expanded: false, menu: true },
                { tag: "a right click opens the menu", x: 300, y: 20, right: true, expanded: false, menu: true },
                { tag: "the rail takes nothing", x: 10, y: 40, expanded: false, menu: false }
            ];
        }

        function test_clicks(data): void {
            const card = test.makeCard({ details: "Window seat booked." });
            if (data.chip)
                mouseClick(findChild(card, "cardMore"));
            else
                mouseClick(card, data.x, data.y, data.right ? Qt.RightButton : Qt.LeftButton);
            compare(card.expanded, data.expanded);
            if (data.menu)
                tryVerify(() => card.menu !== null && card.menu.opened);
            else
                compare(card.menu, null);
            card.menu?.close();
        }

        function test_keys_data() {
            return [
                { tag: "Return on the card", target: "innerCard", key: Qt.Key_Return, expanded: true, menu: false },
                { tag: "Space on the chip", target: "cardMore", key: Qt.Key_Space, expanded: false, menu: true }
            ];
        }

        function test_keys(data): void {
            const card = test.makeCard({});
            findChild(card, data.target).forceActiveFocus();
            keyClick(data.key);
            compare(card.expanded, data.expanded);
            if (data.menu)
                tryVerify(() => card.menu !== null && card.menu.opened);
            card.menu?.close();
        }

        // Folded, the notes are not laid out; unfolded, they open under the head and the card grows with them.
        function test_notesUnfold(): void {
            const card = test.makeCard({ details: "Window seat booked." });
            compare(findChild(card, "notesText"), null);
            const folded = card.implicitHeight;
            card.toggle();
            const notes = findChild(card, "notesText");
            verify(notes);
            compare(notes.text, "Window seat booked.");
            tryVerify(() => card.implicitHeight > folded + notes.implicitHeight);
            compare(findChild(card, "notesArea").y, 12 + card.headHeight);
            card.toggle();
            tryCompare(card, "implicitHeight", folded);
        }

        // The menu names the activity's row found again by its id, or says that it has gone.
        function test_menuKeepsItsActivity_data() {
            return [
                { tag: "still there", gone: false },
                { tag: "gone meanwhile", gone: true }
            ];
        }

        function test_menuKeepsItsActivity(data): void {
            const card = test.makeCard({});
            card.openMenu();
            tryVerify(() => card.menu.opened);
            fakeItinerary.gone = data.gone;
            card.menu.itemAt(0).triggered();
            compare(editSpy.count, data.gone ? 0 : 1);
            if (!data.gone)
                compare(editSpy.signalArguments[0][0], 2);
            compare(toastSpy.count, data.gone ? 1 : 0);
            card.menu.close();
        }

        // The dot and the tile take the kind's colour; a whole-day activity says so in the muted colour.
        function test_kindAndTimeDrawn(): void {
            const card = test.makeCard({ kind: "hotel", time: "" });
            compare(card.accent, Style.amber);
            waitForRendering(card);
            const shot = grabImage(card);
            verify(Qt.colorEqual(shot.pixel(16, 24), Style.amber), "the dot: " + shot.pixel(16, 24));
            let muted = 0;
            for (let x = 98; x < 160; ++x) {
                for (let y = 12; y < 40; ++y)
                    muted += Qt.colorEqual(shot.pixel(x, y), Style.textMuted) ? 1 : 0;
            }
            verify(muted > 0, "\u201CAll day\u201D in the muted colour");
        }
    }
}
