// Not Bound: Qt 6.4 makes the section headers in a context of their own, which a bound component refuses.
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The scrolling body of a budget list's detail: the breakdown, the Upcoming card, the Expenses card with its
// empty state and the collapsible settlements. One ListView over the list's rows makes only the rows that show;
// the cards are drawn in slices by the header, the section headers, the rows and the footer.
ListView {
    id: root

    required property var detail
    // Where a phone's header scrolls with the body.
    readonly property Item headerSlot: root.headerItem ? (root.headerItem as BodyHeader)?.slot ?? null : null
    readonly property var entries: root.detail.entries
    readonly property bool hasExpenses: root.entries !== null && !root.entries.empty

    objectName: "scroller"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    model: BudgetDetailRows {
        source: root.entries
        settledOpen: root.detail.settledOpen
    }

    header: BodyHeader {}
    footer: BodyFooter {}

    section.property: "section"
    section.delegate: SectionHeader {}

    delegate: CardSlice {
        id: slot

        required property var model
        required property string section

        implicitHeight: slot.section === "upcoming" ? upLoader.implicitHeight + 16 : rowLoader.implicitHeight

        Loader {
            id: upLoader

            x: 16
            width: slot.width - 32
            active: slot.section === "upcoming"
            sourceComponent: UpcomingRow {
                entry: slot.model
            }
        }

        Loader {
            id: rowLoader

            x: 16
            width: slot.width - 32
            active: slot.section !== "upcoming"
            sourceComponent: BudgetEntryRow {
                index: slot.model.entryRow
                model: slot.model
                showPayments: slot.section === "settlement"
                entries: root.entries
                members: root.detail.members
                sharedMenu: true
                onMenuRequested: anchor => root.detail.shareRowMenu().openFor(anchor, root.entries, slot.model)
                onViewRequested: root.detail.viewEntryRequested(slot.model.entryRow)
            }
        }
    }

    // A horizontal slice of a card as wide as the content column: the top slice has the card's upper corners, the
    // bottom one its lower corners, the others its two sides.
    component CardSlice: Item {
        id: slice

        property bool roundTop: false
        property bool roundBottom: false

        x: (root.width - root.detail.contentW) / 2
        width: root.detail.contentW
        clip: slice.roundTop || slice.roundBottom

        Rectangle {
            visible: slice.roundTop || slice.roundBottom
            y: slice.roundTop ? 0 : -2 * Style.radiusCard
            width: slice.width
            height: slice.height + (slice.roundTop && slice.roundBottom ? 0 : 2 * Style.radiusCard)
            radius: Style.radiusCard
            color: Style.card
            border.width: 1
            border.color: Style.border
        }

        Rectangle {
            visible: !slice.roundTop && !slice.roundBottom
            anchors.fill: parent
            color: Style.card
            border.width: 0

            Rectangle {
                width: 1
                height: parent.height
                color: Style.border
            }

            Rectangle {
                x: parent.width - 1
                width: 1
                height: parent.height
                color: Style.border
            }
        }
    }

    // The header row of a card: its title, a filler and a count pill.
    component CardTitle: RowLayout {
        id: cardTitle

        property string title
        property string count
        property string pillName
        property bool repeatIcon: false

        spacing: 8

        VectorIcon {
            visible: cardTitle.repeatIcon
            name: "repeat"
            size: 16
            color: Style.textPrimary
        }

        Text {
            textFormat: Text.PlainText
            text: cardTitle.title
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.bold: true
        }

        Item {
            Layout.fillWidth: true
        }

        Pill {
            objectName: cardTitle.pillName
            text: cardTitle.count
            bg: Style.primarySoft
            fg: Style.primaryText
        }
    }

    // The top of the Expenses card: its title and the entry count.
    component ExpensesTop: CardSlice {
        roundTop: true
        implicitHeight: 16 + expensesTitle.implicitHeight + 16

        CardTitle {
            id: expensesTitle

            objectName: "expensesTitle"
            x: 16
            y: 16
            width: parent.width - 32
            title: qsTranslate("BudgetListDetail", "Expenses")
            count: qsTranslate("BudgetListDetail", "%1 entries").arg(root.detail.total)
            pillName: "expensesPill"
        }
    }

    // The divider and the header that opens and closes the settlements.
    component SettlementsHeader: CardSlice {
        implicitHeight: 1 + 16 + 28 + 16

        Rectangle {
            x: 16
            width: parent.width - 32
            height: 1
            color: Style.border
        }

        Item {
            id: settledHeader

            objectName: "settledHeader"
            x: 16
            y: 17
            width: parent.width - 32
            height: 28
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("BudgetListDetail", "Settlements")
            Accessible.description: root.detail.settledOpen ? qsTranslate("BudgetListDetail", "Expanded")
                                                            : qsTranslate("BudgetListDetail", "Collapsed")
            Accessible.focusable: true
            Accessible.onPressAction: root.detail.settledOpen = !root.detail.settledOpen

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    root.detail.settledOpen = !root.detail.settledOpen;
            }

            VectorIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.detail.settledOpen ? "chevronDown" : "chevronRight"
                size: 14
                color: Style.textSecondary
            }

            Text {
                objectName: "settledLabel"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTranslate("BudgetListDetail", "Settlements (%1)").arg(root.detail.payments)
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
                font.weight: Font.Medium
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.detail.settledOpen = !root.detail.settledOpen
            }

            FocusRing {}
        }
    }

    component SectionHeader: Column {
        id: sectionHeader

        required property string section

        width: root.width

        // Under the last Upcoming row: that card's bottom, then the gap to the Expenses card.
        CardSlice {
            visible: sectionHeader.section === "expense" && root.entries !== null && root.entries.recurringCount > 0
            roundBottom: true
            height: visible ? Style.radiusCard : 0
        }

        Item {
            width: 1
            height: sectionHeader.section === "expense" && root.entries !== null && root.entries.recurringCount > 0
                    ? Style.s2 : 0
        }

        CardSlice {
            objectName: "upcomingTop"
            visible: sectionHeader.section === "upcoming"
            roundTop: true
            height: visible ? 16 + upcomingTitle.implicitHeight + 16 : 0

            CardTitle {
                id: upcomingTitle

                x: 16
                y: 16
                width: parent.width - 32
                repeatIcon: true
                title: qsTranslate("BudgetListDetail", "Upcoming")
                count: String(root.entries ? root.entries.recurringCount : 0)
                pillName: "upcomingPill"
            }
        }

        ExpensesTop {
            visible: sectionHeader.section === "expense"
            height: visible ? implicitHeight : 0
        }

        SettlementsHeader {
            visible: sectionHeader.section === "settlement"
            height: visible ? implicitHeight : 0
        }
    }

    component BodyHeader: Column {
        property alias slot: slotItem

        width: root.width

        Item {
            id: slotItem

            width: root.width
            height: Style.isMobile ? root.detail.fixedHeader.height : 0
        }

        Item {
            width: 1
            height: 8
        }

        BudgetBreakdown {
            x: (root.width - root.detail.contentW) / 2
            width: root.detail.contentW
            visible: root.hasExpenses
            entries: root.entries
            members: root.detail.members
        }

        Item {
            width: 1
            height: root.hasExpenses ? Style.s2 : 0
        }

        // A list without expenses has no expense rows to put the card's top above.
        ExpensesTop {
            visible: !root.hasExpenses
            height: visible ? implicitHeight : 0
        }

        CardSlice {
            visible: root.entries !== null && root.entries.empty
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
                onAction: root.detail.addEntryRequested()
            }
        }
    }

    component BodyFooter: Column {
        width: root.width

        // While the payments are folded away no settlement row brings the header along.
        SettlementsHeader {
            visible: root.detail.payments > 0 && !root.detail.settledOpen
            height: visible ? implicitHeight : 0
        }

        CardSlice {
            visible: root.detail.payments > 0
            height: visible ? (root.detail.settledOpen ? 16 : 0) + clearLabel.implicitHeight : 0

            Text {
                id: clearLabel

                objectName: "clearLabel"
                x: parent.width - 16 - clearLabel.width
                y: root.detail.settledOpen ? 16 : 0
                textFormat: Text.PlainText
                text: qsTranslate("BudgetListDetail", "Clear settlements")
                color: clearMouse.containsMouse ? Style.textPrimary : Style.textSecondary
                font.underline: clearMouse.containsMouse
                font.pixelSize: Style.fs(12)
                activeFocusOnTab: true

                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("BudgetListDetail", "Clear settlements")
                Accessible.focusable: true
                Accessible.onPressAction: root.detail.clearSettlements()

                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                        return;
                    event.accepted = true;
                    if (!event.isAutoRepeat)
                        root.detail.clearSettlements();
                }

                MouseArea {
                    id: clearMouse

                    objectName: "clearMouse"
                    anchors.fill: parent
                    anchors.margins: -6
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.detail.clearSettlements()
                }

                FocusRing {}
            }
        }

        CardSlice {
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

        required property var entry

        objectName: "upRow"
        spacing: 8

        Text {
            objectName: "upTitle"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: upRow.entry.title
            elide: Text.ElideRight
            color: Style.textPrimary
            font.pixelSize: Style.fs(13)
            font.weight: Font.Medium
        }

        Text {
            objectName: "upSchedule"
            textFormat: Text.PlainText
            text: upRow.entry.repeatEvery > 1
                  ? qsTranslate("BudgetListDetail", "%1 \u00B7 %2")
                        .arg(upRow.entry.nextText).arg(Style.everyText(upRow.entry.repeat, upRow.entry.repeatEvery))
                  : upRow.entry.nextText
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
        }

        Text {
            objectName: "upAmount"
            visible: !Style.isMobile
            textFormat: Text.PlainText
            text: Money.formatIn(upRow.entry.amount, upRow.entry.currency)
            color: Style.textPrimary
            font.pixelSize: Style.fs(12)
        }
    }
}
