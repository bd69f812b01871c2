import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    SignalSpy {
        id: toastSpy

        target: Dialogs
        signalName: "toastRequested"
    }

    SignalSpy {
        id: createSpy

        target: Dialogs
        signalName: "createRequested"
    }

    // Stands in for the spaces page once it exists: it takes its own create requests.
    Connections {
        id: spacesPage

        property int dialogsOpened: 0
        property string pendingInsideHandler: ""

        target: Dialogs
        enabled: false

        function onCreateRequested(page: string): void {
            spacesPage.pendingInsideHandler = Dialogs.pendingCreate;
            if (page === "spaces" && Dialogs.takeCreate("spaces"))
                ++spacesPage.dialogsOpened;
        }
    }

    TestCase {
        name: "Dialogs"

        function init() {
            failOnWarning(/.*/);
            toastSpy.clear();
            createSpy.clear();
            spacesPage.enabled = false;
            spacesPage.dialogsOpened = 0;
        }

        function cleanup() {
            Dialogs.takeCreate(Dialogs.pendingCreate);
        }

        function test_toast_data() {
            const undo = () => {};
            return [
                { tag: "message only", args: ["Saved"], action: "", callback: null, timeout: 6000 },
                { tag: "zero time-out", args: ["Archived", "Undo", undo, 0], action: "Undo", callback: undo, timeout: 6000 },
                { tag: "negative time-out", args: ["Archived", "Undo", undo, -5], action: "Undo", callback: undo, timeout: 6000 },
                { tag: "own time-out", args: ["Archived", "Undo", undo, 2500], action: "Undo", callback: undo, timeout: 2500 },
                { tag: "no action text, a callback", args: ["Archived", "", undo], action: "", callback: undo, timeout: 6000 },
                { tag: "null callback", args: ["Saved", "Undo", null, 2500], action: "Undo", callback: null, timeout: 2500 }
            ];
        }

        function test_toast(data) {
            Dialogs.toast(...data.args);
            compare(toastSpy.count, 1);
            const [message, action, callback, timeout] = toastSpy.signalArguments[0];
            compare(message, data.args[0]);
            compare(action, data.action);
            verify(callback === data.callback, "the callback travels unchanged");
            compare(timeout, data.timeout);
        }

        function test_requestsTravelUnchanged_data() {
            const onConfirm = () => {};
            return [
                { tag: "confirm", call: "confirm", args: ["Delete list?", "It cannot be undone.", "", onConfirm],
                  signal: "confirmRequested" },
                { tag: "share", call: "share", args: ["budget_lists", 7, "Flat"], signal: "shareRequested" },
                { tag: "link to spaces", call: "linkToSpaces", args: ["checklist", "todo:3", "Groceries"],
                  signal: "spacesRequested" },
                { tag: "open item", call: "openItem", args: ["budget", 12], signal: "openItemRequested" },
                { tag: "tour", call: "startTour", args: [], signal: "tourRequested" }
            ];
        }

        function test_requestsTravelUnchanged(data) {
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", root);
            spy.target = Dialogs;
            spy.signalName = data.signal;
            Dialogs[data.call](...data.args);
            compare(spy.count, 1);
            compare(spy.signalArguments[0].length, data.args.length);
            for (let i = 0; i < data.args.length; ++i)
                verify(spy.signalArguments[0][i] === data.args[i], `argument ${i}`);
        }

        function test_takeCreate() {
            verify(!Dialogs.takeCreate("spaces"), "nothing pending");
            Dialogs.create("spaces");
            compare(createSpy.count, 1);
            compare(createSpy.signalArguments[0][0], "spaces");
            verify(!Dialogs.takeCreate("todos"), "another page's request");
            compare(Dialogs.pendingCreate, "spaces");
            verify(Dialogs.takeCreate("spaces"));
            compare(Dialogs.pendingCreate, "");
            verify(!Dialogs.takeCreate("spaces"), "taken once only");
        }

        function test_requestBeforeThePageExists() {
            Dialogs.create("spaces");
            Dialogs.create("spaces");
            compare(Dialogs.pendingCreate, "spaces");
            // The page is built and takes the request once.
            verify(Dialogs.takeCreate("spaces"));
            verify(!Dialogs.takeCreate("spaces"));
        }

        function test_servedInsideTheCallWhenThePageExists() {
            spacesPage.enabled = true;
            Dialogs.create("spaces");
            compare(spacesPage.pendingInsideHandler, "spaces");
            compare(spacesPage.dialogsOpened, 1);
            compare(Dialogs.pendingCreate, "");
        }
    }
}
