pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The history of every budget or of one: who added what, newest first, narrowed by who added it, with a delete
// per row and an Undo bar for the last deletion. Its rows are made as they scroll into view: a heavy user's
// budgets hold thousands of entries.
Item {
    id: root

    required property var page
    required property BudgetHistoryRows rows
    readonly property real columnX: Math.max(0, (root.width - root.page.contentW) / 2)
    readonly property real columnW: Math.min(root.width, root.page.contentW)
    readonly property real cardPadding: Style.s2
    readonly property string emptyText: root.rows.totalCount === 0 ? qsTranslate("BudgetPage", "Nothing has been added yet.")
                                        : root.page.historyFilter === "me"
                                          ? qsTranslate("BudgetPage", "You haven\u2019t added anything here yet.")
                                          : qsTranslate("BudgetPage", "No one else has added anything here yet.")

    objectName: "historyPage"

    Item {
        id: toolbar

        x: root.columnX
        width: root.columnW
        height: 52

        RowLayout {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 12

            IconChip {
                objectName: "historyBack"
                implicitWidth: 34
                implicitHeight: 34
                label: "\u276E"
                outlined: true
                tooltip: qsTranslate("BudgetPage", "Back")
                onClicked: root.page.closeHistory()
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    objectName: "historyTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.page.historyScope === null ? qsTranslate("BudgetPage", "Budget history")
                                                          : qsTranslate("BudgetPage", "History \u00B7 %1")
                                                                .arg(root.page.displayTitleOf(root.page.historyScope))
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.isMobile ? Style.fs(18) : Style.fs(22)
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.page.historyScope === null ? qsTranslate("BudgetPage", "Everything added across all budgets.")
                                                          : qsTranslate("BudgetPage", "Everything added to this budget.")
                    elide: Text.ElideRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }
            }
        }
    }

    ListView {
        id: historyList

        objectName: "historyList"
        anchors.top: toolbar.bottom
        anchors.topMargin: 8
        anchors.bottom: undoBar.top
        width: root.width
        clip: true
        topMargin: filterBar.height + Style.s2
        bottomMargin: 24 + (emptyCard.visible ? emptyCard.height : 0)
        boundsBehavior: Flickable.StopAtBounds
        currentIndex: -1
        // A row scrolled away is kept and shows the rows scrolling in: a heavy user's history has thousands.
        reuseItems: true
        model: root.rows

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the history")
        }

        // Each row draws its slice of one card around all of them: the card's rounded ends on the first and the
        // last row, its sides and a line between rows in between.
        // The row's texts are read through `texts`, not taken as role properties: those would be strings made on
        // the JavaScript heap for every row scrolled in, and their collection cost a frame every few dozen.
        delegate: Item {
            id: historyRow

            required property int index
            readonly property bool first: historyRow.index === 0
            readonly property bool last: historyRow.index === historyList.count - 1
            // Set while the view keeps the row aside for reuse.
            property bool pooled: false

            objectName: "historyRow"
            // A pooled row is only culled: hidden, it leaves the accessibility tree with the name of a row gone.
            visible: !historyRow.pooled
            width: historyList.width
            height: rowLayout.implicitHeight + 20 + (historyRow.first ? root.cardPadding : 0)
                    + (historyRow.last ? root.cardPadding : 0)
            clip: true

            ListView.onPooled: historyRow.pooled = true
            ListView.onReused: historyRow.pooled = false

            BudgetHistoryRow {
                id: texts

                rows: root.rows
                row: historyRow.index
            }

            Rectangle {
                x: root.columnX
                y: historyRow.first ? 0 : -Style.radiusCard - 2
                width: root.columnW
                height: historyRow.height - y + (historyRow.last ? 0 : Style.radiusCard + 2)
                radius: Style.radiusCard
                color: Style.card
                border.width: 1
                border.color: Style.border
            }

            Rectangle {
                visible: !historyRow.first
                x: root.columnX + root.cardPadding
                width: root.columnW - 2 * root.cardPadding
                height: 1
                color: Style.border
            }

            RowLayout {
                id: rowLayout

                x: root.columnX + root.cardPadding
                y: (historyRow.first ? root.cardPadding : 0) + 10
                width: root.columnW - 2 * root.cardPadding
                spacing: 10

                Avatar {
                    Layout.alignment: Qt.AlignTop
                    size: 28
                    initials: texts.creatorInitials
                    tint: texts.creatorColor
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Text {
                        objectName: "historyHeadline"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: texts.headline
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(13)
                        font.weight: Font.Medium
                    }

                    Text {
                        objectName: "historyDetail"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: texts.detail
                        elide: Text.ElideRight
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }
                }

                Text {
                    objectName: "historyAmount"
                    Layout.alignment: Qt.AlignTop
                    textFormat: Text.PlainText
                    text: texts.amountText
                    color: texts.settlement ? Style.positive : Style.textPrimary
                    font.pixelSize: Style.fs(13)
                    font.weight: Font.DemiBold
                }

                IconChip {
                    objectName: "historyDelete"
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: 28
                    implicitHeight: 28
                    label: "\u2715"
                    labelSize: 14
                    outlined: true
                    tooltip: qsTranslate("BudgetPage", "Delete this entry \u2014 you can undo")
                    // Set on the chip's own name, not its accessibleName: that is a string of the JavaScript heap.
                    Accessible.name: texts.deleteName
                    onClicked: root.page.deleteHistoryItem(historyRow.index)
                }
            }
        }
    }

    // The filter bar heads the rows and the empty text stands where they would, both scrolling with them. (A
    // ListView's header and footer warn "Component is not ready" under bound components in Qt 6.4.)
    BudgetPageHistoryFilter {
        id: filterBar

        parent: historyList.contentItem
        y: historyList.originY - historyList.topMargin
        x: root.columnX
        width: root.columnW
        page: root.page
    }

    Card {
        id: emptyCard

        objectName: "historyEmptyCard"
        parent: historyList.contentItem
        y: historyList.originY
        x: root.columnX
        width: root.columnW
        visible: historyList.count === 0

        Text {
            objectName: "historyEmpty"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.emptyText
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }
    }

    Item {
        id: undoBar

        objectName: "historyUndoBar"
        anchors.bottom: parent.bottom
        x: root.columnX
        width: root.columnW
        height: root.page.historyUndoVisible ? 64 : 0
        visible: root.page.historyUndoVisible

        Rectangle {
            y: 4
            width: parent.width
            height: 54
            radius: Style.radiusCard
            color: Style.cardAlt
            border.width: 1
            border.color: Style.border

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 8
                spacing: 10

                Text {
                    objectName: "historyUndoText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.page.historyUndoTitle !== ""
                          ? qsTranslate("BudgetPage", "\u201C%1\u201D deleted").arg(root.page.historyUndoTitle)
                          : qsTranslate("BudgetPage", "Entry deleted")
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                    font.weight: Font.Medium
                }

                AppButton {
                    objectName: "historyUndoButton"
                    primary: false
                    implicitHeight: 32
                    text: qsTranslate("BudgetPage", "Undo")
                    onClicked: root.page.undoHistoryDelete()
                }

                IconChip {
                    objectName: "historyUndoDismiss"
                    implicitWidth: 28
                    implicitHeight: 28
                    label: "\u2715"
                    labelSize: 14
                    outlined: true
                    tooltip: qsTranslate("BudgetPage", "Dismiss")
                    onClicked: root.page.dismissHistoryUndo()
                }
            }
        }
    }
}
