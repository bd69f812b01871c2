import QtQuick
import QtQuick.Layouts
import Quillhaven

// The first budget list: its name, its total over the bills, how many bills and the newest one.
Card {
    id: root

    required property var page

    readonly property var entries: root.page.budgetEntries

    objectName: "widget_budget"

    DashboardPageCardHeader {
        icon: "\u{1F4B0}"
        tint: Style.positiveSoft
        caption: qsTr("Budget")
        title: root.page.budgetCount > 0 ? root.page.budgetTitle : qsTr("No bills yet")

        AppButton {
            objectName: "budgetViewButton"
            primary: false
            compact: true
            text: qsTr("View budget")
            onClicked: root.page.pageRequested("budget")
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 6

        // The default fonts' digits are tabular; Style.tnum cannot be assigned on this Qt.
        Text {
            objectName: "budgetTotal"
            Layout.alignment: Qt.AlignBottom
            textFormat: Text.PlainText
            text: Money.formatIn(root.page.budgetTotal, root.page.budgetCurrency)
            color: Style.textPrimary
            font.pixelSize: Style.fs(26)
            font.bold: true
        }

        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBottom
            Layout.bottomMargin: 4
            textFormat: Text.PlainText
            text: root.page.budgetCount === 1 ? qsTr("logged across 1 bill")
                                               : qsTr("logged across %n bills", "", root.page.budgetCount)
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
            elide: Text.ElideRight
        }
    }

    Text {
        objectName: "budgetLatest"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.entries && !root.entries.empty ? qsTr("Latest: %1").arg(root.entries.firstTitle)
                                                  : qsTr("No expenses yet")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
        elide: Text.ElideRight
    }
}
