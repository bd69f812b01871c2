pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// Restoring a backup: choose a file, see what it holds, confirm twice, and the back end replaces this device's
// data after saving a copy of it. Takes no room; the outcome of an attempt leaves through `finished`, a cancel
// at any step leaves nothing.
Item {
    id: root

    // The restore stays on this device whether an account is signed in or not; the preview words it for each.
    property bool signedIn: false
    property var preview: ({})
    property url chosenFile
    // What the last restore answered.
    property var outcome: ({})
    // The work under way, shown in the frame before it starts: "reading" (the preview) or "restoring"; "" when idle.
    property string busyState
    // The restore's step under way (0 to restoreSteps - 1): checking the file, saving the current data, replacing.
    property int restoreStep: 0
    readonly property int restoreSteps: 3
    readonly property var tableLabels: [
        { key: "spaces", label: qsTr("Spaces") },
        { key: "budget_lists", label: qsTr("Budgets") },
        { key: "trips", label: qsTr("Trips") },
        { key: "todo_lists", label: qsTr("To do lists") },
        { key: "notes", label: qsTr("Notes") },
        { key: "members", label: qsTr("People") }
    ]
    readonly property alias fileDialog: fileDialog
    readonly property alias previewPopup: previewPopup

    signal finished(bool ok, string message)

    // Starts where backups are written.
    function pick(): void {
        fileDialog.openIn(AppManager.backupFolder());
    }

    // The way in after a file was chosen; tests hand a file here as if the dialog had. The file is read once the
    // window shows that it is being read.
    function chooseFile(url: url): void {
        root.chosenFile = url;
        root.busyState = "reading";
        FrameGate.afterFrame(root, () => {
            // Gone with its page meanwhile: nobody would see the preview.
            if (!root)
                return;
            root.preview = AppManager.previewImport(url);
            root.busyState = "";
            if (!root.preview.ok) {
                root.finished(false, root.preview.error ?? "");
                return;
            }
            previewPopup.open();
        });
    }

    function confirmRestore(): void {
        // The file is the one chosen when Continue was pressed, whatever is chosen later.
        const file = root.chosenFile;
        const hub = AppManager;
        const bus = Dialogs;
        const gate = FrameGate;
        // The window outlives the page and this flow: the steps wait for its frames.
        const host = root.Window.window;
        const restored = qsTr("Backup restored. Your previous data was saved to %1");
        const restoring = qsTr("Restoring your backup…");
        Dialogs.confirm(qsTr("Replace your data?"),
                        qsTr("Everything on this device — spaces, budgets, trips, lists, notes and people — will be replaced by the contents of this backup. A backup of your current data is saved to Documents first."),
                        qsTr("Restore"), () => {
            // The window may have rebuilt the settings page, and this flow with it, while the question was open,
            // or does so during the steps: its id then reads null, and toasts tell the progress and the outcome
            // instead of the page.
            const report = outcome => {
                const message = outcome.ok ? restored.arg(outcome.backupPath) : outcome.error ?? "";
                if (!root) {
                    bus.toast(message);
                    return;
                }
                root.busyState = "";
                root.outcome = outcome;
                root.finished(outcome.ok, message);
            };
            const steps = [() => hub.beginImport(file), () => hub.backUpBeforeImport(), () => hub.finishImport()];
            // Each step runs after a frame that shows it under way.
            const run = index => {
                if (root)
                    root.restoreStep = index;
                gate.afterFrame(host, () => {
                    const outcome = steps[index]();
                    if (!outcome.ok || index + 1 === steps.length)
                        report(outcome);
                    else
                        run(index + 1);
                });
            };
            if (root)
                root.busyState = "restoring";
            else
                bus.toast(restoring);
            run(0);
        });
    }

    function exportedText(iso: string): string {
        const when = new Date(iso);
        return isNaN(when.getTime()) ? iso : when.toLocaleString(Qt.locale(), Locale.ShortFormat);
    }

    objectName: "importPopup"
    implicitWidth: 0
    implicitHeight: 0

    // A picker of our own: Qt's fallback dialog keeps Qt's plain look in both themes.
    ImportPopupPicker {
        id: fileDialog

        objectName: "fileDialog"
        icon: "\u{1F4C2}"
        title: qsTr("Choose a Quillhaven backup")
        filters: [
            { label: qsTr("Quillhaven backup (*.json)"), patterns: ["*.json"] },
            { label: qsTr("All files (*)"), patterns: ["*"] }
        ]
        onFileChosen: file => root.chooseFile(file)
    }

    AppPopup {
        id: previewPopup

        objectName: "previewPopup"
        icon: "📥"
        title: qsTr("Restore from backup")
        subtitle: root.preview.fileName ?? ""
        acceptText: qsTr("Continue")
        onAccepted: root.confirmRestore()

        Text {
            objectName: "previewExported"
            Layout.fillWidth: true
            visible: (root.preview.exportedAt ?? "") !== ""
            textFormat: Text.PlainText
            text: qsTr("Exported %1").arg(root.exportedText(root.preview.exportedAt ?? ""))
            wrapMode: Text.Wrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Repeater {
            // Six fixed table kinds, not a user's items.
            model: root.tableLabels.length

            RowLayout {
                id: countRow

                required property int index
                // By index: a language switch translates the texts anew but keeps the delegates.
                readonly property var modelData: root.tableLabels[countRow.index]
                readonly property var counts: root.preview.counts ?? {}

                objectName: "previewCount_" + countRow.modelData.key
                Layout.fillWidth: true
                visible: countRow.counts[countRow.modelData.key] !== undefined

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: countRow.modelData.label
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                }

                Text {
                    objectName: "previewCountValue"
                    textFormat: Text.PlainText
                    text: String(countRow.counts[countRow.modelData.key] ?? 0)
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(14)
                    font.weight: Font.DemiBold
                }
            }
        }

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("Your PIN, app lock and sign-in are not part of a backup and stay as they are.")
            wrapMode: Text.Wrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Text {
            objectName: "restoreSignedInNote"
            Layout.fillWidth: true
            visible: root.signedIn
            textFormat: Text.PlainText
            text: qsTr("You stay signed in: items in your account come back with the next sync, next to the restored ones.")
            wrapMode: Text.Wrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        // Signed out, the restore changes this device alone too: an account that used it keeps its items.
        Text {
            objectName: "restoreSignedOutNote"
            Layout.fillWidth: true
            visible: !root.signedIn
            textFormat: Text.PlainText
            text: qsTr("If you used an account on this device, its items stay in the account and come back when you sign in again, next to the restored ones.")
            wrapMode: Text.Wrap
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }
    }
}
