import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 1280
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: hostComponent

        Item {
            property alias toast: toast

            anchors.fill: parent

            Toast {
                id: toast
            }
        }
    }

    Component {
        id: looseComponent

        Toast {}
    }

    TestCase {
        id: test

        name: "Toast"
        when: windowShown

        function init(): void {
            failOnWarning(/.*/);
            root.width = 1280;
        }

        function cleanup(): void {
            styleInputs.reset();
        }

        function hostedToast() {
            const host = createTemporaryObject(hostComponent, root);
            verify(host);
            return host.toast;
        }

        function test_width_data() {
            return [
                { tag: "narrow window", width: 360, expected: 328 },
                { tag: "wide window", width: 1280, expected: 460 }
            ];
        }

        function test_width(data): void {
            root.width = data.width;
            const toast = test.hostedToast();
            toast.show("Saved");
            compare(toast.width, data.expected);
            compare(toast.x, (data.width - data.expected) / 2);
        }

        function test_widthWithoutParent(): void {
            const toast = createTemporaryObject(looseComponent, null);
            compare(toast.width, 400);
        }

        function test_sitsAboveTheBottomOffset(): void {
            const toast = test.hostedToast();
            toast.bottomOffset = 70;
            toast.show("Saved");
            compare(toast.y + toast.height, root.height - 70 - 16);
        }

        function test_height_data() {
            return [
                { tag: "with action", action: "Undo", minimum: 52 },
                { tag: "without action", action: "", minimum: 0 }
            ];
        }

        function test_height(data): void {
            const toast = test.hostedToast();
            toast.show("Task archived", data.action);
            tryVerify(() => toast.height >= data.minimum);
            const message = findChild(toast, "toastMessage");
            if (data.action === "")
                compare(toast.height, message.implicitHeight + 16);
            compare(findChild(toast, "toastAction").visible, data.action !== "");
        }

        // A second toast replaces the first in place: its text, a fresh full time-out, and the old callback gone.
        function test_secondShowReplacesTheFirst(): void {
            const toast = test.hostedToast();
            let firstRan = false;
            toast.show("First", "Undo", () => { firstRan = true; }, 300);
            wait(150);
            toast.show("Second");
            compare(toast.message, "Second");
            compare(toast.actionText, "");
            compare(toast.callback, null);
            compare(toast.timeoutMs, 6000);
            wait(300);
            verify(toast.shown, "the first toast's time-out ended the second");
            toast.runAction();
            verify(!firstRan);
            verify(!toast.visible);
        }

        function test_timesOut(): void {
            const toast = test.hostedToast();
            toast.show("Saved", "Undo", () => {}, 100);
            tryVerify(() => toast.shown);
            tryVerify(() => !toast.visible, 2000);
            compare(toast.callback, null);
        }

        function test_hoverHoldsTheCountdown(): void {
            const toast = test.hostedToast();
            toast.show("Saved", "", null, 150);
            mouseMove(toast, 10, 10);
            wait(400);
            verify(toast.visible, "the toast went while the pointer rested on it");
            verify(!toast.shown);
            mouseMove(root, 5, 5);
            verify(toast.shown);
            tryVerify(() => !toast.visible, 2000);
        }

        // A modal popup over the toast holds it (the host sets held): it outlasts its time with its action, and
        // once clear it gets its whole time again, not what was left.
        function test_heldWaits_data() {
            return [
                { tag: "offered while held", heldFirst: true },
                { tag: "held while showing", heldFirst: false }
            ];
        }

        function test_heldWaits(data): void {
            const toast = test.hostedToast();
            toast.held = data.heldFirst;
            toast.show("Unlinked", "Undo", () => {}, 200);
            wait(120);
            toast.held = true;
            wait(300);
            verify(toast.visible, "the toast went while held");
            verify(!toast.shown);
            compare(toast.actionText, "Undo");
            toast.held = false;
            verify(toast.shown);
            wait(130);
            verify(toast.visible, "the toast took only what was left of its time");
            tryVerify(() => !toast.visible, 2000);
        }

        function test_runActionDismissesFirst(): void {
            const toast = test.hostedToast();
            let seen = null;
            toast.show("Deleted", "Undo", () => {
                seen = { visible: toast.visible, callback: toast.callback };
                toast.show("Couldn't undo");
            });
            mouseClick(findChild(toast, "toastAction"));
            compare(seen.visible, false);
            compare(seen.callback, null);
            verify(toast.visible);
            compare(toast.message, "Couldn't undo");
        }

        function test_keyboardRunsTheAction(): void {
            const toast = test.hostedToast();
            let runs = 0;
            toast.show("Deleted", "Undo", () => { runs += 1; });
            const action = findChild(toast, "toastAction");
            action.forceActiveFocus();
            keyClick(Qt.Key_Space);
            compare(runs, 1);
            verify(!toast.visible);
        }

        function test_actionWithoutCallbackOnlyCloses(): void {
            const toast = test.hostedToast();
            toast.show("Moved", "Open", "not a function");
            toast.runAction();
            verify(!toast.visible);
        }
    }
}
