import QtQuick
import QtTest
import Quillhaven

// The dashboard's widgets: the trip card and the statistics over the real managers, the to-do preview over a
// real list, the activity and spaces cards over a small stand-in page.
Item {
    id: root

    width: 1000
    height: 1400

    property int flatId: -1

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: pageComponent

        DashboardPage {
            todos: AppManager.todos.primaryTasks
            taskStats: AppManager.todos
            trips: AppManager.trips
            budget: AppManager.budget
            expenses: AppManager.spaces.primaryExpenses
            members: AppManager.members
            calc: AppManager.spaces.primaryCalc
            spaces: AppManager.spaces
        }
    }

    // What the activity and spaces cards read of their page.
    component StandInPage: QtObject {
        property var spaces
        property var members
        property int currentSpaceId: -1

        signal pageRequested(string page)
        signal spaceRequested(int spaceId)
    }

    QtObject {
        id: fakeCalc

        property real userNet: 0
        property string currency: "EUR"
    }

    ListModel {
        id: sixSpaces

        ListElement { spaceId: 11; name: "Flat"; icon: "🏠"; accent: "#4F46E5"; blockCount: 1; updatedLabel: "1 h ago" }
        ListElement { spaceId: 12; name: "Trip"; icon: "✈️"; accent: "#EC4899"; blockCount: 0; updatedLabel: "Yesterday" }
        ListElement { spaceId: 13; name: "Club"; icon: "⚽"; accent: "#10B981"; blockCount: 3; updatedLabel: "3 days ago" }
        ListElement { spaceId: 14; name: "Work"; icon: "💼"; accent: "#F59E0B"; blockCount: 2; updatedLabel: "Mar 2" }
        ListElement { spaceId: 15; name: "Band"; icon: "🎸"; accent: "#06B6D4"; blockCount: 5; updatedLabel: "Mar 1" }
        ListElement { spaceId: 16; name: "Choir"; icon: "🎶"; accent: "#8B5CF6"; blockCount: 4; updatedLabel: "Feb 9" }
    }

    ListModel {
        id: noSpaces
    }

    Component {
        id: activityComponent

        DashboardPageActivity {
            width: 480
        }
    }

    Component {
        id: spacesComponent

        DashboardPageSpaces {
            width: 952
        }
    }

    // The card in a scroller as short as a dashboard's view.
    Component {
        id: scrolledSpacesComponent

        Flickable {
            id: scroller

            property alias card: card
            property alias page: page

            width: 952
            height: 200
            contentHeight: card.height + 600

            StandInPage {
                id: page

                readonly property Flickable scroller: scroller
            }

            DashboardPageSpaces {
                id: card

                width: 952
                page: page
            }
        }
    }

    ListModel {
        id: manySpaces

        Component.onCompleted: {
            for (let i = 0; i < 30; ++i)
                manySpaces.append({ spaceId: 100 + i, name: "Space " + i, icon: "\u{1F3E0}", blockCount: i });
        }
    }

    Component {
        id: standInComponent

        StandInPage {}
    }

    SignalSpy {
        id: pageSpy

        signalName: "pageRequested"
    }

    SignalSpy {
        id: spaceSpy

        signalName: "spaceRequested"
    }

    TestCase {
        id: test

        name: "DashboardWidgets"
        when: windowShown

        function initTestCase(): void {
            root.flatId = AppManager.spaces.addSpace("Flat", "\u{1F3E0}", "", [0]);
        }

        function init(): void {
            failOnWarning(/.*/);
            pageSpy.clear();
            spaceSpy.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function allNamed(item, name: string) {
            const found = [];
            const visit = it => {
                if (it.objectName === name)
                    found.push(it);
                for (let i = 0; i < it.children.length; ++i)
                    visit(it.children[i]);
            };
            visit(item);
            return found;
        }

        function isoInDays(days: int): string {
            const day = new Date();
            day.setDate(day.getDate() + days);
            return Qt.formatDate(day, "yyyy-MM-dd");
        }

        // The card and the first tile share the snapshot; a rename shows at once though no count changes.
        function test_tripFollowsTheManager(): void {
            const page = createTemporaryObject(pageComponent, root, { width: 1000, height: 1400 });
            const trip = findChild(page, "widget_trip");
            const tile = findChild(page, "statTrip");
            compare(findChild(trip, "cardTitle").text, "No trips yet");
            compare(findChild(trip, "tripOpenButton").text, "Plan trip");
            compare(tile.value, "\u2014");
            compare(tile.hint, "No trips yet");
            const itinerary = AppManager.trips.addTrip("Lisbon", "Portugal", isoInDays(5), isoInDays(9));
            itinerary.addItem(1, "09:30", "activity", "Museum visit");
            compare(findChild(trip, "cardTitle").text, "Lisbon");
            verify(findChild(trip, "tripPill").visible);
            compare(findChild(trip, "tripPill").text, "In 5 days");
            compare(findChild(trip, "tripPill").fg, Style.positive);
            compare(findChild(trip, "tripNextLine").text, "09:30 \u00B7 Museum visit");
            compare(findChild(trip, "tripProgressText").text, "1 of 5 days");
            compare(tile.value, "5 days");
            AppManager.trips.setTitleFor(itinerary, "Porto");
            compare(findChild(trip, "cardTitle").text, "Porto");
            compare(tile.hint, "Porto");
            AppManager.trips.setDatesFor(itinerary, isoInDays(1), isoInDays(3));
            compare(findChild(trip, "tripPill").text, "Tomorrow");
            compare(tile.value, "Tomorrow");
            verify(AppManager.trips.archiveTripFor(itinerary));
            compare(findChild(trip, "cardTitle").text, "No trips yet");
        }

        function test_balanceTile_data() {
            return [
                { tag: "owed", net: 1250, space: true, value: "+\u20AC12.50", hint: "you are owed", sign: 1 },
                { tag: "owing", net: -1250, space: true, value: "-\u20AC12.50", hint: "you owe", sign: -1 },
                { tag: "settled", net: 0, space: true, value: "\u20AC0.00", hint: "all settled", sign: 0 },
                { tag: "no space", net: 0, space: false, value: "\u20AC0.00", hint: "all settled", sign: 0 }
            ];
        }

        function test_balanceTile(data): void {
            fakeCalc.userNet = data.net;
            const page = createTemporaryObject(pageComponent, root, data.space
                                               ? { width: 1000, height: 1400, calc: fakeCalc }
                                               : { width: 1000, height: 1400, calc: null, spaces: null, expenses: null });
            pageSpy.target = page;
            spaceSpy.target = page;
            const tile = findChild(page, "statBalance");
            compare(tile.label, data.space ? "Balance \u00B7 Flat" : "Space balance");
            compare(tile.value, data.value);
            compare(tile.hint, data.hint);
            compare(tile.valueColor, [Style.negative, Style.textPrimary, Style.positive][data.sign + 1]);
            compare(tile.tint, [Style.negativeSoft, Style.cardAlt, Style.positiveSoft][data.sign + 1]);
            compare(findChild(page, "statSpend").hint, data.space ? "Flat \u00B7 0 expenses" : "0 expenses");
            mouseClick(tile);
            if (data.space) {
                compare(spaceSpy.count, 1);
                compare(spaceSpy.signalArguments[0][0], root.flatId);
            } else {
                compare(pageSpy.count, 1);
                compare(pageSpy.signalArguments[0][0], "spaces");
            }
        }

        // The preview holds the first four open tasks; a tick lets the fifth move up. The closing line tells a
        // finished list from nothing left anywhere.
        function test_todoPreview(): void {
            const list = AppManager.todos.addList("Errands");
            for (const title of ["A", "B", "C", "D", "E", "F"])
                list.addTask(title);
            const page = createTemporaryObject(pageComponent, root, { width: 1000, height: 1400, todos: list });
            const card = findChild(page, "widget_todos");
            const titles = () => allNamed(card, "todoPreviewTitle").filter(text => text.visible).map(text => text.text);
            compare(titles(), ["A", "B", "C", "D"]);
            compare(findChild(card, "todosOpenPill").text, "6 open");
            compare(findChild(card, "cardTitle").text, "Errands");
            mouseClick(allNamed(card, "todoPreviewCheck")[0]);
            // The view takes the change in its next polish, before the frame that shows it.
            waitForItemPolished(findChild(card, "todoPreviewList"));
            compare(titles(), ["B", "C", "D", "E"]);
            compare(findChild(card, "todosOpenPill").text, "5 open");
            verify(!findChild(card, "todosDoneLine").visible);
            for (let row = 1; row < 6; ++row)
                list.toggle(row);
            compare(titles(), []);
            compare(findChild(card, "todosDoneLine").text, "Nothing left to do \u2014 nice work! \u{1F389}");
            const other = AppManager.todos.addList("Later");
            other.addTask("Call home");
            compare(findChild(card, "todosDoneLine").text,
                    "All tasks in this list are done \u2014 nice work! \u{1F389}");
            verify(AppManager.todos.archiveListFor(other));
            verify(AppManager.todos.archiveListFor(list));
        }

        function test_activity(): void {
            const page = createTemporaryObject(standInComponent, root, { spaces: sixSpaces });
            spaceSpy.target = page;
            const card = createTemporaryObject(activityComponent, root, { page: page });
            // Four of the six spaces, and only those four made.
            const rows = allNamed(card, "activityRow");
            compare(rows.length, 4);
            compare(findChild(rows[0], "activityDetail").text, "1 block \u00B7 1 h ago");
            compare(findChild(rows[1], "activityDetail").text, "0 blocks \u00B7 Yesterday");
            compare(rows[1].Accessible.name, "Trip, 0 blocks \u00B7 Yesterday");
            verify(findChild(card, "activityOpenSpaces").visible);
            verify(!findChild(card, "activityEmpty").visible);
            rows[2].forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(spaceSpy.count, 1);
            compare(spaceSpy.signalArguments[0][0], 13);
            page.spaces = noSpaces;
            verify(!findChild(card, "activityOpenSpaces").visible);
            verify(findChild(card, "activityEmpty").visible);
        }

        // Thirty spaces in rows of three: only the rows near the view are made, each where the grid puts it,
        // and scrolling makes the rows it brings in.
        function test_spacesTilesOnlyNearTheView(): void {
            const scroller = createTemporaryObject(scrolledSpacesComponent, root);
            scroller.page.spaces = manySpaces;
            const card = scroller.card;
            const tiles = () => allNamed(card, "spaceTile").filter(tile => tile.visible);
            tryVerify(() => tiles().length > 0);
            verify(tiles().length < 30, String(tiles().length));
            const area = findChild(card, "spaceTiles").parent;
            tryCompare(area, "height", 10 * 66 + 9 * 12);
            const place = name => {
                const tile = tiles().find(tile => tile.name === name);
                return tile ? tile.mapToItem(area, 0, 0) : null;
            };
            compare(place("Space 0").y, 0);
            compare(place("Space 4").x, place("Space 1").x);
            compare(place("Space 4").y, 78);
            verify(!place("Space 29"));
            scroller.contentY = card.height - scroller.height;
            tryVerify(() => place("Space 29")?.y === 9 * 78);
            tryVerify(() => !place("Space 0"));
        }

        function test_spacesTiles(): void {
            const page = createTemporaryObject(standInComponent, root,
                                               { spaces: AppManager.spaces, members: AppManager.members });
            spaceSpy.target = page;
            pageSpy.target = page;
            const card = createTemporaryObject(spacesComponent, root, { page: page });
            compare(findChild(card, "spacesCountPill").text, "1 space");
            const tile = findChild(card, "spaceTile");
            compare(findChild(tile, "spaceTileDetail").text, "0 blocks \u00B7 1 member");
            compare(tile.Accessible.name, tile.name + ", 0 blocks \u00B7 1 member");
            compare(findChild(tile, "spaceTileDots").children.length, 2);
            compare(tile.border.color, Style.border);
            page.currentSpaceId = root.flatId;
            compare(tile.color, Style.primarySoft);
            mouseClick(tile);
            compare(spaceSpy.signalArguments[0][0], root.flatId);
            mouseClick(findChild(card, "spacesOpenButton"));
            compare(pageSpy.signalArguments[0][0], "spaces");
        }
    }
}
