import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 800
    height: 700

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: stateComponent

        EmptyState {
            title: "No lists yet"
        }
    }

    Component {
        id: extraComponent

        EmptyState {
            title: "Welcome"

            Text {
                objectName: "extraLine"
                text: "Start with one of these"
            }
        }
    }

    SignalSpy {
        id: actionSpy

        signalName: "action"
    }

    TestCase {
        name: "EmptyState"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_columnWidth_data() {
            return [
                { tag: "wide: capped at 420", width: 700, column: 420 },
                { tag: "exactly 468", width: 468, column: 420 },
                { tag: "narrow: width less 48", width: 300, column: 252 }
            ];
        }

        function test_columnWidth(data) {
            const state = createTemporaryObject(stateComponent, root, { width: data.width, height: 500 });
            const column = findChild(state, "emptyStateColumn");
            compare(column.width, data.column);
            compare(column.x, (data.width - data.column) / 2);
            fuzzyCompare(column.y, (500 - column.height) / 2, 1, "centred in the area");
        }

        // Hidden parts take no room: only the icon and the title, one gap between them.
        function test_hiddenPartsTakeNoRoom_data() {
            return [
                { tag: "full", compact: false, margins: 96 },
                { tag: "compact", compact: true, margins: 32 }
            ];
        }

        function test_hiddenPartsTakeNoRoom(data) {
            const state = createTemporaryObject(stateComponent, root, { width: 400, compact: data.compact });
            const icon = findChild(state, "emptyStateIcon");
            const title = findChild(state, "emptyStateTitle");
            const column = findChild(state, "emptyStateColumn");
            waitForItemPolished(column);
            compare(column.implicitHeight, icon.implicitHeight + Style.s2 + title.implicitHeight);
            compare(state.implicitHeight, column.implicitHeight + data.margins);
            compare(icon.font.pixelSize, data.compact ? 34 : 54);
            state.text = "Lists keep your tasks.";
            state.actionText = "New list";
            waitForItemPolished(column);
            compare(column.implicitHeight, icon.implicitHeight + title.implicitHeight
                    + findChild(state, "emptyStateText").implicitHeight
                    + findChild(state, "emptyStateAction").implicitHeight + 3 * Style.s2 + Style.s1);
        }

        function test_action() {
            const state = createTemporaryObject(stateComponent, root, { width: 400, actionText: "New list" });
            actionSpy.target = state;
            actionSpy.clear();
            mouseClick(findChild(state, "emptyStateAction"));
            compare(actionSpy.count, 1);
            verify(!findChild(state, "emptyStateSecondary").visible);
        }

        function test_extraContent() {
            const state = createTemporaryObject(extraComponent, root, { width: 400 });
            const line = findChild(state, "extraLine");
            verify(line !== null);
            verify(findChild(state, "emptyStateExtra").visible);
            verify(line.mapToItem(state, 0, 0).y > findChild(state, "emptyStateTitle").mapToItem(state, 0, 0).y);
        }

        function test_phoneIcon() {
            Style.rootWidth = 390;
            const state = createTemporaryObject(stateComponent, root, { width: 390 });
            compare(findChild(state, "emptyStateIcon").font.pixelSize, 44);
            state.compact = true;
            compare(findChild(state, "emptyStateIcon").font.pixelSize, 34);
        }

        function test_accessibility() {
            const state = createTemporaryObject(stateComponent, root, { width: 400, text: "Lists keep your tasks." });
            compare(state.Accessible.role, Accessible.Pane);
            compare(state.Accessible.name, "No lists yet");
            compare(state.Accessible.description, "Lists keep your tasks.");
        }
    }
}
