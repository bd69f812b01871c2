import QtQuick
import QtQuick.Layouts
import Quillhaven

// The About card: the program's name, version and tagline, and the tour again.
Card {
    id: root

    objectName: "aboutCard"

    SettingsPageHeading {
        text: qsTranslate("SettingsPage", "About")
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 10
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#4F46E5" }
                GradientStop { position: 1; color: "#7C3AED" }
            }

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: "Q"
                color: "white"
                font.pixelSize: Style.fs(19)
                font.bold: true
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "Quillhaven"
                elide: Text.ElideRight
                color: Style.textPrimary
                font.pixelSize: Style.fs(15)
                font.bold: true
            }

            Text {
                objectName: "aboutVersion"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTranslate("SettingsPage", "Version 1.0 · Built with Qt %1").arg(SettingsTexts.qtVersion())
                wrapMode: Text.Wrap
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }
        }
    }

    Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: qsTranslate("SettingsPage", "Split expenses, plan trips and keep shared to do lists in one place.")
        wrapMode: Text.WordWrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    SettingsPageRule {}

    SettingRow {
        icon: "👋"
        title: qsTranslate("SettingsPage", "Take the tour")
        subtitle: qsTranslate("SettingsPage", "A short walk through the main areas of the app")

        AppButton {
            objectName: "tourButton"
            compact: true
            primary: false
            text: qsTranslate("SettingsPage", "Start")
            onClicked: Dialogs.startTour()
        }
    }
}
