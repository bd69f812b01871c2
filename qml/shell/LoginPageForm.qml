pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The e-mail part of the sign-in card: the sign-in / create-account switch, the fields, the message line, the
// submit button and the password-reset link. The page decides what a submit or a reset does.
ColumnLayout {
    id: root

    property bool creating: false
    property bool busy: false
    // The page's own message wins over the account's last error.
    property string message
    property bool messageOk: false
    property string lastError
    readonly property alias name: nameField.text
    readonly property alias email: emailField.text
    readonly property alias password: passwordField.text

    signal modeChosen(bool create)
    signal submitted()
    signal resetRequested()

    Layout.fillWidth: true
    spacing: 10

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 36
        radius: Style.radiusControl
        color: Style.chip

        Row {
            id: modeRow

            anchors.fill: parent
            anchors.margins: 3
            spacing: 3

            Repeater {
                model: [qsTr("Sign in"), qsTr("Create account")]

                delegate: Rectangle {
                    id: segment

                    required property string modelData
                    required property int index
                    readonly property bool current: (segment.index === 1) === root.creating

                    objectName: segment.index === 1 ? "modeCreate" : "modeSignIn"
                    width: (modeRow.width - 3) / 2
                    height: modeRow.height
                    radius: Style.radiusControl - 2
                    color: segment.current ? Style.card : "transparent"
                    activeFocusOnTab: true

                    Accessible.role: Accessible.PageTab
                    Accessible.name: segment.modelData
                    Accessible.selected: segment.current
                    Accessible.focusable: true
                    Accessible.onPressAction: root.modeChosen(segment.index === 1)

                    Keys.onPressed: event => {
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                            return;
                        event.accepted = true;
                        if (!event.isAutoRepeat)
                            root.modeChosen(segment.index === 1);
                    }

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: segment.modelData
                        color: segment.current ? Style.textPrimary : Style.textSecondary
                        font.weight: segment.current ? Font.DemiBold : Font.Normal
                        font.pixelSize: Style.fs(13)
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.modeChosen(segment.index === 1)
                    }

                    FocusRing {}
                }
            }
        }
    }

    AppTextField {
        id: nameField

        objectName: "nameField"
        Layout.fillWidth: true
        visible: root.creating
        placeholderText: qsTr("Your name")
        onAccepted: emailField.forceActiveFocus()
    }

    AppTextField {
        id: emailField

        objectName: "emailField"
        Layout.fillWidth: true
        placeholderText: qsTr("Email")
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onAccepted: passwordField.forceActiveFocus()
    }

    AppTextField {
        id: passwordField

        objectName: "passwordField"
        Layout.fillWidth: true
        placeholderText: root.creating ? qsTr("Password (8+ characters)") : qsTr("Password")
        echoMode: TextInput.Password
        onAccepted: root.submitted()
    }

    Text {
        id: messageLine

        readonly property bool ownMessage: root.message !== ""

        objectName: "messageLine"
        Layout.fillWidth: true
        visible: messageLine.text !== ""
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: messageLine.ownMessage ? root.message : root.lastError
        color: messageLine.ownMessage && root.messageOk ? Style.positive : Style.negative
        font.pixelSize: Style.fs(12)
    }

    AppButton {
        objectName: "submitButton"
        Layout.fillWidth: true
        text: root.busy ? qsTr("Please wait\u2026") : root.creating ? qsTr("Create account") : qsTr("Sign in")
        enabled: !root.busy && emailField.text.trim() !== "" && passwordField.text !== ""
                 && (!root.creating || nameField.text.trim() !== "")
        onClicked: root.submitted()
    }

    Text {
        objectName: "forgotLink"
        Layout.alignment: Qt.AlignHCenter
        visible: !root.creating
        textFormat: Text.PlainText
        text: qsTr("Forgot password?")
        color: Style.primaryText
        font.pixelSize: Style.fs(12)
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Forgot password?")
        Accessible.focusable: true
        Accessible.onPressAction: {
            if (root.enabled)
                root.resetRequested();
        }

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                root.resetRequested();
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.resetRequested()
        }

        FocusRing { inset: -2 }
    }
}
