import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 200

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: navComponent

        BottomNav {}
    }

    SignalSpy {
        id: selected

        signalName: "pageSelected"
    }

    TestCase {
        name: "BottomNav"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            selected.clear();
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function labelsShown(nav): string {
            const shown = [];
            for (const page of ["dashboard", "spaces", "todos", "notes", "trips", "budget"]) {
                if (findChild(findChild(nav, "nav_" + page), "tabLabel").visible)
                    shown.push(page);
            }
            return shown.join(",");
        }

        function test_labels_data() {
            return [
                { tag: "335 px: only the active label", width: 335, active: "trips", labels: "trips" },
                { tag: "336 px: every label", width: 336, active: "trips",
                  labels: "dashboard,spaces,todos,notes,trips,budget" },
                { tag: "335 px on a sub-page: no label", width: 335, active: "settings", labels: "" }
            ];
        }

        function test_labels(data): void {
            const nav = createTemporaryObject(navComponent, root, { width: data.width, active: data.active });
            compare(nav.compact, data.width < 336);
            compare(labelsShown(nav), data.labels);
        }


        function test_heightFollowsTheTextSize_data() {
            return [
                { tag: "default", scale: 1, height: 64 },
                { tag: "larger", scale: 1.3, height: Math.max(64, 13 * 1.4 + 25 + 24) },
                { tag: "very large", scale: 2, height: 20 * 1.4 + 38 + 24 }
            ];
        }

        function test_heightFollowsTheTextSize(data): void {
            Style.textScale = data.scale;
            const nav = createTemporaryObject(navComponent, root, { width: 390 });
            compare(nav.implicitHeight, data.height);
        }

        function test_tabsSelectTheirPage(): void {
            const nav = createTemporaryObject(navComponent, root, { width: 390, active: "budget" });
            selected.target = nav;
            const budget = findChild(nav, "nav_budget");
            compare(budget.Accessible.name, "Budget");
            compare(findChild(nav, "nav_todos").Accessible.name, "To Do Lists");
            mouseClick(budget);
            findChild(nav, "nav_trips").forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(selected.count, 2);
            compare(selected.signalArguments[0][0], "budget");
            compare(selected.signalArguments[1][0], "trips");
            compare(nav.active, "budget");
        }
    }
}
