pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The sync conflicts the sync service logged (the newest 100), newest first, with the side that won. Clear
// empties the log and leaves the popup open.
AppPopup {
    id: root

    readonly property var log: AppManager.sync.conflictLog

    function tableLabel(table: string): string {
        switch (table) {
        case "spaces": return qsTr("Space");
        case "trips": return qsTr("Trip");
        case "budget_lists": return qsTr("Budget");
        case "todo_lists": return qsTr("To do list");
        case "notes": return qsTr("Note");
        }
        return table;
    }

    function winnerLabel(winner: string): string {
        switch (winner) {
        case "local": return qsTr("Kept the version on this device");
        case "remote": return qsTr("Took the version from the cloud");
        }
        return winner;
    }

    objectName: "conflictsPopup"
    icon: "⚠️"
    title: qsTr("Sync conflicts")
    subtitle: root.log.length === 1 ? qsTr("1 item was changed on two devices")
                                    : qsTr("%n items were changed on two devices", "", root.log.length)
    cancelText: qsTr("Close")
    acceptText: qsTr("Clear")
    acceptEnabled: root.log.length > 0
    closeOnAccept: false
    onAccepted: AppManager.sync.clearConflictLog()

    Text {
        objectName: "conflictsEmpty"
        Layout.fillWidth: true
        visible: root.log.length === 0
        textFormat: Text.PlainText
        text: qsTr("No conflicts. When two devices change the same item, the newest change wins and is listed here.")
        wrapMode: Text.Wrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    ListView {
        id: entries

        objectName: "conflictList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(entries.contentHeight, Math.max(120, root.maxBodyHeight - 24))
        visible: root.log.length > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.log

        delegate: ColumnLayout {
            id: entry

            required property var modelData

            width: entries.width
            spacing: 2

            Text {
                objectName: "conflictTitle"
                Layout.fillWidth: true
                Layout.topMargin: 6
                textFormat: Text.PlainText
                text: qsTr("%1 · %2").arg(root.tableLabel(entry.modelData.table))
                          .arg(entry.modelData.title !== "" ? entry.modelData.title : qsTr("Untitled"))
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.DemiBold
            }

            Text {
                objectName: "conflictOutcome"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: entry.modelData.reason !== ""
                      ? qsTr("%1 — %2").arg(root.winnerLabel(entry.modelData.winner)).arg(entry.modelData.reason)
                      : root.winnerLabel(entry.modelData.winner)
                wrapMode: Text.Wrap
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: entry.modelData.time.toLocaleString(Qt.locale(), Locale.ShortFormat)
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 6
                Layout.preferredHeight: 1
                color: Style.border
            }
        }
    }
}
