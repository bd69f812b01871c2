import QtQuick
import QtQuick.Layouts

// Placeholder of the archive page, with its way back to the settings page.
PagePlaceholder {
    id: root

    signal backRequested()

    title: qsTr("Archive")

    AppButton {
        objectName: "archiveBack"
        Layout.alignment: Qt.AlignHCenter
        primary: false
        text: qsTr("Back to settings")
        onClicked: root.backRequested()
    }
}
