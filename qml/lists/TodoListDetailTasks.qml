pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The detail's scroller: the page's top over the Tasks card, whose rows are the open tasks, then under the
// Completed header the done ones while it is unfolded, then "Clear completed". The view builds only the rows
// that show; their order and the folding are the model's.
ListView {
    id: root

    required property var detail
    // The detail's part above the card: header, members and counters.
    property alias pageTop: pageTopSlot.data
    // Set while the Completed header that had the keyboard hands it to the one taking its place.
    property bool completedFocusPending: false
    // The top margin grows as the page's top lays out or changes; a view resting at its top stays there.
    property real keptTopMargin: 0

    objectName: "tasksList"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: (root.width - root.detail.contentW) / 2
    // The page's top and the card's head sit in the top margin, its foot in the bottom one: children of the
    // content, not the view's header and footer, which Qt 6.4 cannot make bound.
    topMargin: 8 + top.height
    bottomMargin: foot.height + Style.s2 + 32
    // No current row: the view would keep it built however far away it scrolls.
    currentIndex: -1

    onTopMarginChanged: {
        if (root.contentY <= root.originY - root.keptTopMargin + 0.5)
            root.contentY = root.originY - root.topMargin;
        root.keptTopMargin = root.topMargin;
    }

    // Let go of first when the list goes: the view must not be mid-way through a row while its model empties.
    model: root.detail.tasks ? sections : null

    TaskSectionsModel {
        id: sections

        sourceModel: root.model ? root.detail.tasks : null
        showDone: root.detail.completedOpen
    }

    // The Completed header, under its divider: between the two sections while unfolded, at the card's end while
    // folded. Whichever shows takes over the keyboard from the other.
    component CompletedToggle: ColumnLayout {
        id: toggle

        required property var detail
        required property var view

        function flip(): void {
            toggle.view.completedFocusPending = completedHeader.activeFocus;
            toggle.detail.completedOpen = !toggle.detail.completedOpen;
        }

        function takeFocus(): void {
            if (!toggle.visible || !toggle.view.completedFocusPending)
                return;
            toggle.view.completedFocusPending = false;
            completedHeader.forceActiveFocus(Qt.TabFocusReason);
        }

        spacing: Style.s2
        onVisibleChanged: toggle.takeFocus()
        Component.onCompleted: toggle.takeFocus()

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Style.border
        }

        Item {
            id: completedHeader

            objectName: "completedHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: 28
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Completed")
            Accessible.description: toggle.detail.completedOpen ? qsTr("Expanded") : qsTr("Collapsed")
            Accessible.focusable: true
            Accessible.onPressAction: toggle.flip()

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    toggle.flip();
            }

            VectorIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: toggle.detail.completedOpen ? "chevronDown" : "chevronRight"
                size: 14
                color: Style.textSecondary
            }

            Text {
                objectName: "completedLabel"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTr("Completed (%1)").arg(toggle.detail.done)
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
                font.weight: Font.Medium
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: toggle.flip()
            }

            FocusRing {}
        }
    }

    // Behind the rows, from the card's head to its foot.
    Rectangle {
        objectName: "tasksCard"
        parent: root.contentItem
        y: top.y + cardHead.y - Style.s2
        z: -1
        width: root.detail.contentW
        height: foot.y + foot.height - y
        color: Style.card
        radius: Style.radiusCard
        border.width: 1
        border.color: Style.border
    }

    ColumnLayout {
        id: top

        parent: root.contentItem
        y: -top.height
        width: root.detail.contentW
        spacing: Style.s2

        ColumnLayout {
            id: pageTopSlot

            Layout.fillWidth: true
            spacing: 0
        }

        // The card's head, inside its padding; the rows start one gap below.
        RowLayout {
            id: cardHead

            Layout.fillWidth: true
            Layout.margins: Style.s2
            spacing: 8

            Text {
                textFormat: Text.PlainText
                text: qsTr("Tasks")
                color: Style.textPrimary
                font.bold: true
                font.pixelSize: Style.fs(16)
            }

            Item {
                Layout.fillWidth: true
            }

            Pill {
                objectName: "openPill"
                text: root.detail.open === 1 ? qsTr("1 open") : qsTr("%n open", "", root.detail.open)
                bg: Style.primarySoft
                fg: Style.primaryText
            }
        }
    }

    // The first done task carries the Completed header above it.
    delegate: Item {
        id: entry

        required property int index
        // The roles the row reads, kept as values: the view's model object turns null while a row is taken away.
        required property int taskId
        required property string title
        required property bool done
        required property int assigneeId
        required property string dueText
        required property bool isOverdue
        readonly property bool opensCompleted: entry.done && entry.index === root.detail.open

        // Made in the row that first carries it, and kept: every row of a long list would otherwise make a
        // hidden one.
        property Item completedAbove: null
        readonly property real completedRoom: entry.opensCompleted && entry.completedAbove
                                              ? entry.completedAbove.height + 2 * Style.s2 : 0

        function makeCompletedAbove(): void {
            if (entry.opensCompleted && !entry.completedAbove)
                entry.completedAbove = completedComponent.createObject(entry) as Item;
        }

        x: Style.s2
        width: root.detail.contentW - 2 * Style.s2
        height: entry.completedRoom + taskRow.height
        onOpensCompletedChanged: entry.makeCompletedAbove()
        Component.onCompleted: entry.makeCompletedAbove()

        Component {
            id: completedComponent

            CompletedToggle {
                y: Style.s2
                width: entry.width
                visible: entry.opensCompleted
                detail: root.detail
                view: root
            }
        }

        TaskRow {
            id: taskRow

            y: entry.completedRoom
            width: entry.width
            index: entry.index
            taskId: entry.taskId
            title: entry.title
            done: entry.done
            assigneeId: entry.assigneeId
            dueText: entry.dueText
            isOverdue: entry.isOverdue
            todos: root.detail.tasks
            members: root.detail.members
            onEditRequested: row => root.detail.editTask(row)
            onDeleteRequested: row => root.detail.removeTask(row)
            // The keyboard reaches rows off screen: the one it enters is scrolled in, which builds the next.
            onActiveFocusChanged: {
                if (taskRow.activeFocus)
                    root.positionViewAtIndex(entry.index, ListView.Contain);
            }
        }
    }

    ColumnLayout {
        id: foot

        parent: root.contentItem
        x: Style.s2
        y: root.originY + root.contentHeight
        width: root.detail.contentW - 2 * Style.s2
        spacing: Style.s2

        Item {
            Layout.preferredHeight: 0
        }

        EmptyState {
            objectName: "tasksEmpty"
            Layout.fillWidth: true
            visible: root.detail.tasks !== null && root.detail.tasks.empty
            compact: true
            icon: "\u2705"
            title: qsTr("No tasks yet")
            text: qsTr("Add the first task to get this list going.")
            actionText: qsTr("+ Add task")
            onAction: root.detail.addTaskRequested()
        }

        CompletedToggle {
            Layout.fillWidth: true
            visible: root.detail.done > 0 && !root.detail.completedOpen
            detail: root.detail
            view: root
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: clearLabel.implicitHeight
            visible: root.detail.done > 0

            Text {
                id: clearLabel

                objectName: "clearLabel"
                anchors.right: parent.right
                textFormat: Text.PlainText
                text: qsTr("Clear completed")
                color: clearMouse.containsMouse ? Style.textPrimary : Style.textSecondary
                font.underline: clearMouse.containsMouse
                font.pixelSize: Style.fs(12)
                activeFocusOnTab: true

                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Clear completed")
                Accessible.focusable: true
                Accessible.onPressAction: root.detail.clearCompleted()

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    if (!event.isAutoRepeat)
                        root.detail.clearCompleted();
                }

                MouseArea {
                    id: clearMouse

                    objectName: "clearMouse"
                    anchors.fill: parent
                    anchors.margins: -6
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.detail.clearCompleted()
                }

                FocusRing {}
            }
        }

        // The card's padding at its foot.
        Item {
            Layout.preferredHeight: 0
        }
    }
}
