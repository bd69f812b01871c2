import QtQuick
import QtQuick.Controls
import Quillhaven

// Placeholder window until the application shell lands: proves the hub starts and its heartbeat runs.
ApplicationWindow {
    id: root

    objectName: "mainWindow"
    width: 1100
    height: 720
    visible: true
    title: "Quillhaven"

    Component.onCompleted: AppManager.watchTaps(root)

    Label {
        objectName: "heartbeatLabel"
        anchors.centerIn: parent
        font.pixelSize: 22
        textFormat: Text.PlainText
        text: qsTr("Heartbeat %1").arg(AppManager.tick)
    }
}
