pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The Customise sheet: every widget with a switch that shows or hides it at once, and Reset. Nothing waits for
// an accept, so Done and Cancel only close it.
AppPopup {
    id: root

    required property var page

    objectName: "customizePopup"
    title: qsTr("Customise dashboard")
    subtitle: qsTr("Show or hide cards, then drag a handle to reorder them.")
    icon: "\u{1F9E9}"
    acceptText: qsTr("Done")

    extraFooter: AppButton {
        objectName: "customiseReset"
        primary: false
        text: qsTr("Reset")
        onClicked: root.page.resetLayout()
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Repeater {
            model: root.page.registry

            RowLayout {
                id: row

                required property var modelData

                Layout.fillWidth: true
                Layout.preferredHeight: 56
                spacing: 12

                Rectangle {
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    radius: 9
                    color: Style.cardAlt

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: row.modelData.icon
                        font.pixelSize: Style.fs(16)
                        Accessible.ignored: true
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: row.modelData.title
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(14)
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }

                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: row.modelData.hint
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                        elide: Text.ElideRight
                    }
                }

                AppSwitch {
                    objectName: "switch_" + row.modelData.id
                    accessibleName: row.modelData.title ?? ""
                    checked: root.page.order.indexOf(row.modelData.id) >= 0
                    onToggled: value => value ? root.page.addWidget(row.modelData.id)
                                              : root.page.removeWidget(row.modelData.id)
                }
            }
        }
    }
}
