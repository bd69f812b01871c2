pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The heading the first row of a section of a budget list's detail brings: the top of the Upcoming card, the
// bottom of that card and the top of the Expenses card, or the settlements' header. Loaded only in those rows.
Column {
    id: sectionHeader

    property var body: null

    property string section

    width: sectionHeader.body ? sectionHeader.body.width : 0

    // Under the last Upcoming row: that card's bottom, then the gap to the Expenses card.
    BudgetListDetailSlice {
        body: sectionHeader.body
        visible: sectionHeader.section === "expense" && sectionHeader.body.entries !== null && sectionHeader.body.entries.recurringCount > 0
        roundBottom: true
        height: visible ? Style.radiusCard : 0
    }

    Item {
        width: 1
        height: sectionHeader.section === "expense" && sectionHeader.body.entries !== null && sectionHeader.body.entries.recurringCount > 0
                ? Style.s2 : 0
    }

    BudgetListDetailSlice {
        body: sectionHeader.body
        objectName: "upcomingTop"
        visible: sectionHeader.section === "upcoming"
        roundTop: true
        height: visible ? 16 + upcomingTitle.implicitHeight + 16 : 0

        CardTitle {
            body: sectionHeader.body
            id: upcomingTitle

            x: 16
            y: 16
            width: parent.width - 32
            repeatIcon: true
            title: qsTranslate("BudgetListDetail", "Upcoming")
            count: String(sectionHeader.body.entries ? sectionHeader.body.entries.recurringCount : 0)
            pillName: "upcomingPill"
        }
    }

    ExpensesTop {
        body: sectionHeader.body
        visible: sectionHeader.section === "expense"
        height: visible ? implicitHeight : 0
    }

    SettlementsHeader {
        body: sectionHeader.body
        visible: sectionHeader.section === "settlement"
        height: visible ? implicitHeight : 0
    }

    // The header row of a card: its title, a filler and a count pill.
    component CardTitle: RowLayout {
        id: cardTitle

        property var body: null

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
    component ExpensesTop: BudgetListDetailSlice {
        id: expensesTopPart

        roundTop: true
        implicitHeight: 16 + expensesTitle.implicitHeight + 16

        CardTitle {
            body: expensesTopPart.body
            id: expensesTitle

            objectName: "expensesTitle"
            x: 16
            y: 16
            width: parent.width - 32
            title: qsTranslate("BudgetListDetail", "Expenses")
            count: expensesTopPart.body.detail.total === 1 ? qsTranslate("BudgetListDetail", "1 entry")
                 : qsTranslate("BudgetListDetail", "%n entries", "", expensesTopPart.body.detail.total)
            pillName: "expensesPill"
        }
    }

    // The divider and the header that opens and closes the settlements.
    component SettlementsHeader: BudgetListDetailSlice {
        id: settlementsHeaderPart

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
            Accessible.description: settlementsHeaderPart.body.detail.settledOpen ? qsTranslate("BudgetListDetail", "Expanded")
                                                            : qsTranslate("BudgetListDetail", "Collapsed")
            Accessible.focusable: true
            Accessible.onPressAction: settlementsHeaderPart.body.detail.settledOpen = !settlementsHeaderPart.body.detail.settledOpen

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                if (!event.isAutoRepeat)
                    settlementsHeaderPart.body.detail.settledOpen = !settlementsHeaderPart.body.detail.settledOpen;
            }

            VectorIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: settlementsHeaderPart.body.detail.settledOpen ? "chevronDown" : "chevronRight"
                size: 14
                color: Style.textSecondary
            }

            Text {
                objectName: "settledLabel"
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: qsTranslate("BudgetListDetail", "Settlements (%1)").arg(settlementsHeaderPart.body.detail.payments)
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
                font.weight: Font.Medium
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: settlementsHeaderPart.body.detail.settledOpen = !settlementsHeaderPart.body.detail.settledOpen
            }

            FocusRing {}
        }
    }
}
