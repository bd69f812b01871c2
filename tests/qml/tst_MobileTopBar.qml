import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 390
    height: 200

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: barComponent

        MobileTopBar {
            width: 390
            title: "Budget"
        }
    }

    TestCase {
        name: "MobileTopBar"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function test_flags_data() {
            return [
                { tag: "a main page", subPage: false, notifications: false, back: false, settings: true, bell: true },
                { tag: "settings or the archive", subPage: true, notifications: false, back: true, settings: false,
                  bell: true },
                { tag: "the notifications page", subPage: true, notifications: true, back: true, settings: false,
                  bell: false },
                { tag: "each flag alone", subPage: false, notifications: true, back: false, settings: true,
                  bell: false }
            ];
        }

        function test_flags(data): void {
            const bar = createTemporaryObject(barComponent, root,
                                              { subPageOpen: data.subPage, notificationsOpen: data.notifications });
            compare(findChild(bar, "topBarBack").visible, data.back);
            compare(findChild(bar, "topBarSettings").visible, data.settings);
            compare(findChild(bar, "nav_bell").visible, data.bell);
        }

        function test_subtitleLine_data() {
            return [
                { tag: "with subtitle", subtitle: "3 budgets", shown: true },
                { tag: "without", subtitle: "", shown: false }
            ];
        }

        function test_subtitleLine(data): void {
            const bar = createTemporaryObject(barComponent, root, { subtitle: data.subtitle });
            compare(findChild(bar, "topBarSubtitle").visible, data.shown);
            compare(bar.implicitHeight, 60);
        }

        function test_buttonsSignal(): void {
            const bar = createTemporaryObject(barComponent, root, { notificationCount: 4 });
            const spies = {};
            for (const name of ["settingsRequested", "notificationsRequested", "backRequested"]) {
                spies[name] = createTemporaryQmlObject("import QtTest; SignalSpy {}", root);
                spies[name].target = bar;
                spies[name].signalName = name;
            }
            compare(findChild(bar, "nav_bell").count, 4);
            mouseClick(findChild(bar, "topBarSettings"));
            mouseClick(findChild(bar, "nav_bell"));
            bar.subPageOpen = true;
            mouseClick(findChild(bar, "topBarBack"));
            compare(spies.settingsRequested.count, 1);
            compare(spies.notificationsRequested.count, 1);
            compare(spies.backRequested.count, 1);
        }
    }
}
