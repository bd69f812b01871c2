pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The scrolling body of a budget list's detail: the breakdown, the Upcoming card, the Expenses card with its
// empty state and the collapsible settlements. One ListView over the list's rows makes only the rows that show;
// the cards are drawn in slices (BudgetListDetailSlice) by the header, the section headings
// (BudgetListDetailSection), the rows and the footer.
ListView {
    id: root

    required property var detail
    // Where a phone's header scrolls with the body.
    readonly property Item headerSlot: bodyHeader.slot
    readonly property var entries: root.detail.entries
    readonly property bool hasExpenses: root.entries !== null && !root.entries.empty

    objectName: "scroller"
    clip: true
    // No current row: the view would keep one made, and ask the model for it again while its rows are taken away.
    currentIndex: -1
    boundsBehavior: Flickable.StopAtBounds
    // Rows scrolled away wait in a pool: released ones would read their gone model while they are taken down.
    reuseItems: true
    ScrollBar.vertical: ScrollBar {
        Accessible.name: qsTr("Scroll the budget")
    }

    model: BudgetDetailRows {
        source: root.entries
        settledOpen: root.detail.settledOpen
        members: root.detail.members
        negativeColor: Style.negative
    }

    // The header, the footer and the section headings are not the view's components: Qt 6.4 makes those in a
    // context of their own, which a bound component refuses. The header and footer sit in the margins instead.
    topMargin: bodyHeader.height
    bottomMargin: bodyFooter.height
    // A view at its top stays there while the header above its rows grows.
    onTopMarginChanged: {
        if (!root.moving && root.contentY <= root.originY)
            root.contentY = root.originY - root.topMargin;
    }

    BodyHeader {
        id: bodyHeader

        body: root
        parent: root.contentItem
        y: root.originY - bodyHeader.height
    }

    BodyFooter {
        id: bodyFooter

        body: root
        parent: root.contentItem
        y: root.originY + root.contentHeight
    }

    // The roles come as typed properties: a row scrolled in reads them without building a string.
    delegate: Item {
        id: slot

        required property var model
        required property string section
        // The model's word, not the view's: the view sets a row's previous section while it lays the rows out,
        // and a height that follows it loops.
        required property bool sectionStart
        required property int entryRow
        required property string title
        required property string detailText
        required property string amountText
        required property string eachText
        required property string repeatText
        required property string scheduleText
        required property string category
        required property bool done
        required property bool settlement
        readonly property bool upcoming: slot.section === "upcoming"
        // An unloaded Loader keeps its last item's size: a row that gave its heading to a new first row would keep
        // the heading's room.
        readonly property real headingHeight: heading.item ? heading.height : 0
        // Set while the view keeps the row aside for reuse.
        property bool pooled: false

        // A pooled row is only culled: hidden, it leaves the accessibility tree with the name of a row gone.
        visible: !slot.pooled
        width: root.width
        implicitHeight: slot.headingHeight + rowSlice.height

        ListView.onPooled: slot.pooled = true
        ListView.onReused: slot.pooled = false

        // The first row of a section brings the section's heading, made only there: three rows of 860 have one.
        // A file of its own, for Qt 6.4 refuses a Loader a bound component here.
        Loader {
            id: heading

            active: slot.sectionStart
            // The body is given at creation, each time the heading is made again.
            Component.onCompleted: heading.setSource("BudgetListDetailSection.qml", { "body": root })

            Binding {
                target: heading.item
                property: "section"
                value: slot.section
                when: heading.item !== null
            }
        }

        BudgetListDetailSlice {
            id: rowSlice

            body: root
            y: slot.headingHeight
            height: slot.upcoming ? upcomingRow.implicitHeight + 16 : entryRow.implicitHeight

            UpcomingRow {
                id: upcomingRow

                x: 16
                width: rowSlice.width - 32
                visible: slot.upcoming
                title: slot.title
                scheduleText: slot.scheduleText
                amountText: slot.amountText
            }

            // Made for the upcoming rows too, hidden: Qt 6.4 refuses a Loader's bound component here.
            BudgetEntryRow {
                id: entryRow

                objectName: slot.upcoming ? "upcomingEntryRow" : "entryRow_" + slot.entryRow
                                                                  + (slot.settlement ? "_payment" : "")
                x: 16
                width: rowSlice.width - 32
                visible: !slot.upcoming
                index: slot.entryRow
                model: slot.model
                title: slot.title
                detailText: slot.detailText
                amountText: slot.amountText
                eachText: slot.eachText
                repeatText: slot.repeatText
                category: slot.category
                done: slot.done
                settlement: slot.settlement
                showPayments: slot.section === "settlement"
                entries: root.entries
                sharedMenu: true
                onMenuRequested: anchor => root.detail.shareRowMenu().openFor(anchor, root.entries, slot.model)
                onViewRequested: root.detail.viewEntryRequested(slot.entryRow)
            }
        }
    }

    component BodyHeader: Column {
        id: bodyHeaderPart

        property var body: null

        property alias slot: slotItem

        width: bodyHeaderPart.body.width

        Item {
            id: slotItem

            width: bodyHeaderPart.body.width
            height: Style.isMobile ? bodyHeaderPart.body.detail.fixedHeader.height : 0
        }

        Item {
            width: 1
            height: 8
        }

        BudgetBreakdown {
            x: (bodyHeaderPart.body.width - bodyHeaderPart.body.detail.contentW) / 2
            width: bodyHeaderPart.body.detail.contentW
            visible: bodyHeaderPart.body.hasExpenses
            entries: bodyHeaderPart.body.entries
            members: bodyHeaderPart.body.detail.members
        }

        Item {
            width: 1
            height: bodyHeaderPart.body.hasExpenses ? Style.s2 : 0
        }

        // A list without expenses has no expense rows to put the card's top above.
        BudgetListDetailSection {
            body: bodyHeaderPart.body
            section: "expense"
            visible: !bodyHeaderPart.body.hasExpenses
            height: visible ? implicitHeight : 0
        }

        BudgetListDetailSlice {
            body: bodyHeaderPart.body
            visible: bodyHeaderPart.body.entries !== null && bodyHeaderPart.body.entries.empty
            height: visible ? emptyState.implicitHeight + 16 : 0

            EmptyState {
                id: emptyState

                objectName: "entriesEmpty"
                x: 16
                width: parent.width - 32
                compact: true
                icon: "\u{1F9FE}"
                title: qsTranslate("BudgetListDetail", "No expenses yet")
                text: qsTranslate("BudgetListDetail", "Log the first expense to start tracking who paid and who owes.")
                actionText: qsTranslate("BudgetListDetail", "+ Add expense")
                onAction: bodyHeaderPart.body.detail.addEntryRequested()
            }
        }
    }

    component BodyFooter: Column {
        id: footerPart

        property var body: null

        readonly property var detail: footerPart.body.detail

        width: footerPart.body.width

        // While the payments are folded away no settlement row brings the header along.
        BudgetListDetailSection {
            body: footerPart.body
            section: "settlement"
            visible: footerPart.body.detail.payments > 0 && !footerPart.body.detail.settledOpen
            height: visible ? implicitHeight : 0
        }

        BudgetListDetailSlice {
            body: footerPart.body
            visible: footerPart.body.detail.payments > 0
            height: visible ? (footerPart.body.detail.settledOpen ? 16 : 0) + clearLabel.implicitHeight : 0

            Text {
                id: clearLabel

                objectName: "clearLabel"
                x: parent.width - 16 - clearLabel.width
                y: footerPart.body.detail.settledOpen ? 16 : 0
                textFormat: Text.PlainText
                text: qsTranslate("BudgetListDetail", "Clear settlements")
                color: clearMouse.containsMouse ? Style.textPrimary : Style.textSecondary
                font.underline: clearMouse.containsMouse
                font.pixelSize: Style.fs(12)
                activeFocusOnTab: true

                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("BudgetListDetail", "Clear settlements")
                Accessible.focusable: true
                Accessible.onPressAction: footerPart.detail.clearSettlements()

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    if (!event.isAutoRepeat)
                        footerPart.detail.clearSettlements();
                }

                MouseArea {
                    id: clearMouse

                    objectName: "clearMouse"
                    anchors.fill: parent
                    anchors.margins: -6
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: footerPart.detail.clearSettlements()
                }

                FocusRing {}
            }
        }

        BudgetListDetailSlice {
            body: footerPart.body
            roundBottom: true
            height: 16
        }

        Item {
            width: 1
            height: 8 + 16
        }
    }

    // A recurring entry under Upcoming: its title, its next date and rhythm, and on a desktop its amount.
    component UpcomingRow: RowLayout {
        id: upRow

        property string title
        property string scheduleText
        property string amountText

        objectName: "upRow"
        spacing: 8

        Text {
            objectName: "upTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: upRow.title
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }

        Text {
            objectName: "upSchedule"
            textFormat: Text.PlainText
            text: upRow.scheduleText
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Text {
            objectName: "upAmount"
            visible: !Style.isMobile
            textFormat: Text.PlainText
            text: upRow.amountText
            color: Style.textPrimary
            font.pixelSize: Style.fs(12)
        }
    }
}
