import QtQuick
import QtTest
import Quillhaven

// The itinerary card over the real trip manager in a fresh home (English texts): days and pills, what the
// content names, adopting a trip, renaming and deleting with Undo.
Item {
    id: root

    width: 700
    height: 900

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: cardComponent

        TripBlock {
            width: 560
            trips: AppManager.trips
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    TestCase {
        id: test

        name: "TripBlock"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            toastSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function makeCard(props) {
            const card = createTemporaryObject(cardComponent, root, props);
            verify(card);
            return card;
        }

        function spyOn(target, signalName: string) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName });
        }

        function cardsShown(card): int {
            let count = 0;
            const visit = item => {
                if (item.objectName === "innerCard")
                    ++count;
                for (let i = 0; i < item.children.length; ++i)
                    visit(item.children[i]);
            };
            visit(card);
            return count;
        }

        // May 10 to 12, with two activities on day 1 and one on day 5.
        function kyoto() {
            const trip = AppManager.trips.addTrip("Kyoto", "Kyoto", "2026-05-10", "2026-05-12", []);
            trip.addItem(1, "09:00", "activity", "Fushimi Inari");
            trip.addItem(1, "13:00", "food", "Nishiki market");
            trip.addItem(5, "10:00", "activity", "Tea ceremony");
            return trip;
        }

        function test_daysPillsAndTheSelectedDay(): void {
            const trip = test.kyoto();
            const card = test.makeCard({ blockContent: String(AppManager.trips.idFor(trip)) });
            compare(card.dayCount, 5);
            verify(findChild(card, "dayPill_5"));
            compare(findChild(card, "dayPill_6"), null);
            const subtitle = findChild(card, "blockSubtitle");
            compare(subtitle.text, "May 10 \u2013 May 12, 2026 \u00B7 Sun, May 10");
            tryVerify(() => test.cardsShown(card) === 2);
            mouseClick(findChild(card, "dayPill_5"));
            compare(card.selectedDay, 5);
            compare(subtitle.text, "May 10 \u2013 May 12, 2026 \u00B7 Thu, May 14");
            tryVerify(() => test.cardsShown(card) === 1);
            compare(findChild(card, "emptyDay").visible, false);
            card.selectedDay = 4;
            compare(card.dayItems, 0);
            tryVerify(() => test.cardsShown(card) === 0);
            verify(findChild(card, "emptyDay").visible);
            compare(findChild(card, "emptyDay").text,
                    "Nothing planned for this day yet \u2014 \u201CAdd activity\u201D to plan it.");
            // An activity added elsewhere keeps the chosen day.
            trip.addItem(4, "18:00", "food", "Kaiseki dinner");
            compare(card.selectedDay, 4);
            tryVerify(() => test.cardsShown(card) === 1);
        }

        function test_tripIdOfTheContent_data() {
            return [
                { tag: "digits then letters", content: "  12abc", id: 12 },
                { tag: "a plus sign", content: "+7", id: 7 },
                { tag: "negative: no trip", content: "-3", id: -3 },
                { tag: "no number first", content: "x12", id: -1 }
            ];
        }

        function test_tripIdOfTheContent(data): void {
            const card = test.makeCard({ blockContent: data.content });
            compare(card.tripId, data.id);
            if (data.id >= 0)
                return;
            // Only the header: no subtitle, no add button, no notice, no pills.
            compare(card.itinerary, null);
            compare(findChild(card, "blockSubtitle").visible, false);
            compare(findChild(card, "addActivityButton").visible, false);
            compare(findChild(card, "missingTrip").visible, false);
            compare(findChild(card, "dayPills").visible, false);
            compare(findChild(card, "emptyDay").visible, false);
        }

        // With no trip at all an empty block makes one named like itself; with trips it takes the most recent.
        function test_emptyContentAdoptsOrCreates(): void {
            const trips = AppManager.trips;
            while (trips.count > 0)
                verify(trips.archiveTripFor(trips.primaryItinerary));
            const first = test.makeCard({ blockContent: "", blockTitle: "Lisbon" });
            const firstSpy = test.spyOn(first, "contentEdited");
            compare(trips.count, 1);
            compare(trips.titleFor(trips.primaryItinerary), "Lisbon");
            tryCompare(firstSpy, "count", 1);
            compare(firstSpy.signalArguments[0][0], String(trips.idFor(trips.primaryItinerary)));

            test.kyoto();
            const second = test.makeCard({ blockContent: "", blockTitle: "Anything" });
            const secondSpy = test.spyOn(second, "contentEdited");
            compare(trips.count, 2);
            tryCompare(secondSpy, "count", 1);
            compare(secondSpy.signalArguments[0][0], String(trips.idFor(trips.primaryItinerary)));
        }

        // The host writes a trip of its own before the adoption goes out: that trip stays.
        function test_hostWritesFirst(): void {
            test.kyoto();
            const card = test.makeCard({ blockContent: "" });
            const spy = test.spyOn(card, "contentEdited");
            card.blockContent = "42";
            wait(20);
            compare(spy.count, 0);
        }

        function test_renameRenamesTheTrip(): void {
            const trip = test.kyoto();
            const card = test.makeCard({ blockContent: String(AppManager.trips.idFor(trip)), blockTitle: "Kyoto" });
            const spy = test.spyOn(card, "titleEdited");
            const title = findChild(card, "blockTitleField");
            title.text = "Kyoto and Nara ";
            title.editingFinished();
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "Kyoto and Nara ");
            compare(AppManager.trips.titleFor(trip), "Kyoto and Nara");
        }

        // Gone: the notice, and a new itinerary repoints the block; the old trip is left as it is.
        function test_missingTrip(): void {
            const trip = test.kyoto();
            const id = AppManager.trips.idFor(trip);
            const card = test.makeCard({ blockContent: String(id), blockTitle: "Kyoto" });
            const spy = test.spyOn(card, "contentEdited");
            verify(AppManager.trips.archiveTripFor(trip));
            compare(card.tripMissing, true);
            verify(findChild(card, "missingTrip").visible);
            compare(findChild(card, "addActivityButton").visible, false);
            const count = AppManager.trips.count;
            mouseClick(findChild(card, "startNewTripButton"));
            compare(AppManager.trips.count, count + 1);
            compare(spy.count, 1);
            verify(spy.signalArguments[0][0] !== String(id));
            compare(AppManager.trips.titleFor(AppManager.trips.itineraryForId(Number(spy.signalArguments[0][0]))),
                    "Kyoto");
        }

        function test_deleteWithUndo_data() {
            return [
                { tag: "restored", archive: false },
                { tag: "the trip archived meanwhile", archive: true }
            ];
        }

        function test_deleteWithUndo(data): void {
            const trip = test.kyoto();
            const card = test.makeCard({ blockContent: String(AppManager.trips.idFor(trip)) });
            card.selectedDay = 5;
            card.deleteActivity(2);
            compare(trip.rowCount(), 2);
            compare(toastSpy.signalArguments[0][0], "\u201CTea ceremony\u201D removed");
            card.destroy();
            wait(0);
            if (data.archive)
                verify(AppManager.trips.archiveTripFor(trip));
            toastSpy.signalArguments[0][2]();
            if (data.archive) {
                compare(toastSpy.count, 2);
                compare(toastSpy.signalArguments[1][0], "Couldn't undo \u2014 the item changed");
            } else {
                compare(trip.rowCount(), 3);
                compare(toastSpy.count, 1);
            }
        }

        function test_phoneAddButton(): void {
            Style.rootWidth = 390;
            const card = test.makeCard({ blockContent: String(AppManager.trips.idFor(test.kyoto())) });
            compare(findChild(card, "addActivityButton").text, "+ Add");
        }
    }
}
