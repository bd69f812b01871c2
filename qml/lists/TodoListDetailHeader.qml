import QtQuick
import QtQuick.Layouts
import Quillhaven

// The detail's header row: back, the title with its progress line, the pending-sync mark, link into spaces,
// share and add task.
GridLayout {
    id: root

    required property var detail
    readonly property bool stacked: Style.isMobile
                                    && root.width - backChip.implicitWidth - actions.implicitWidth - 2 * root.columnSpacing
                                       < Math.min(titleText.implicitWidth, 120)

    columns: root.stacked ? 2 : 3
    columnSpacing: 12
    rowSpacing: 10

    IconChip {
        id: backChip

        objectName: "detailBack"
        label: "\u276E"
        outlined: true
        labelSize: 14
        implicitWidth: 38
        implicitHeight: 38
        onClicked: root.detail.backRequested()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1

        Text {
            id: titleText

            objectName: "detailTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.detail.displayTitle
            elide: Text.ElideRight
            color: Style.textPrimary
            font.bold: true
            font.pixelSize: Style.isMobile ? Style.fs(19) : Style.fs(22)
        }

        Text {
            objectName: "detailProgress"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTr("%1 of %2 completed").arg(root.detail.done).arg(root.detail.total)
            elide: Text.ElideRight
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }
    }

    // On a phone the buttons take a line of their own when beside them the title would keep less than a short
    // title's room (long button labels in some languages).
    RowLayout {
        id: actions

        Layout.columnSpan: root.stacked ? 2 : 1
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 12

        PendingIndicator {
            Layout.alignment: Qt.AlignVCenter
            table: "todo_lists"
            itemId: root.detail.listId
        }

        IconChip {
            objectName: "detailLink"
            visible: Dialogs.spaceLinkAvailable
            label: "\u{1F9E9}"
            outlined: true
            implicitWidth: 34
            implicitHeight: 34
            active: root.detail.spaceCount > 0
            tooltip: root.detail.spaceCount === 1 ? qsTr("In 1 space \u00B7 add or unlink")
                   : root.detail.spaceCount > 1 ? qsTr("In %n spaces \u00B7 add or unlink", "", root.detail.spaceCount)
                   : qsTr("Add to a space")
            onClicked: Dialogs.linkToSpaces("checklist", root.detail.linkText,
                                            AppManager.todos.displayTitleFor(root.detail.tasks))
        }

        IconChip {
            objectName: "detailShare"
            visible: Dialogs.shareAvailable
            label: "\u{1F465}"
            outlined: true
            implicitWidth: 34
            implicitHeight: 34
            tooltip: qsTr("Share this list")
            onClicked: Dialogs.share("todo_lists", AppManager.todos.idFor(root.detail.tasks),
                                     AppManager.todos.displayTitleFor(root.detail.tasks))
        }

        AppButton {
            objectName: "detailAddTask"
            implicitHeight: 34
            text: Style.isMobile ? qsTr("+ Add") : qsTr("+ Add task")
            onClicked: root.detail.addTaskRequested()
        }
    }
}
