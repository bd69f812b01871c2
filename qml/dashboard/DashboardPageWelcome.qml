pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// What the dashboard shows while nothing exists yet: a greeting, a new space as the first step, and shortcuts
// to the other pages.
EmptyState {
    id: root

    required property var page

    readonly property var shortcuts: [
        { name: "welcomeTrips", text: qsTr("Plan a trip"), target: "trips" },
        { name: "welcomeBudget", text: qsTr("Start a budget"), target: "budget" },
        { name: "welcomeTodos", text: qsTr("New to-do list"), target: "todos" },
        { name: "welcomeNotes", text: qsTr("Write a note"), target: "notes" }
    ]

    icon: "\u{1F44B}"
    title: qsTr("Welcome to Quillhaven")
    text: qsTr("Split expenses, plan trips and share to-do lists with the people you go through life with. Start with a space, then add whatever you need.")
    actionText: qsTr("Create your first space")
    onAction: {
        Dialogs.create("spaces");
        root.page.pageRequested("spaces");
    }

    Text {
        Layout.fillWidth: true
        Layout.topMargin: Style.s1
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: qsTr("Or jump straight to")
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    GridLayout {
        Layout.alignment: Qt.AlignHCenter
        columns: 2
        columnSpacing: Style.s1
        rowSpacing: Style.s1

        Repeater {
            model: root.shortcuts.length

            AppButton {
                required property int index
                // By index: a language switch translates the texts anew but keeps the delegates.
                readonly property var modelData: root.shortcuts[index]

                objectName: modelData.name
                Layout.fillWidth: true
                primary: false
                compact: true
                text: modelData.text
                onClicked: root.page.pageRequested(modelData.target)
            }
        }
    }
}
