pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The screen shown while no session is open: sign in or create an account on the sync server, sign in with a
// provider in the browser, or continue as a guest. It only starts account operations and shows their progress;
// the window opens the workspace.
Item {
    id: root

    readonly property var profile: AppManager.profile
    readonly property bool busy: root.profile ? root.profile.busy : false
    property bool creating: false
    property string message
    property bool messageOk: false
    property string waitingFor
    readonly property real cardWidth: Math.min(root.width - 48, 400)

    signal guestChosen()

    function submit(): void {
        if (!root.profile || root.busy)
            return;
        const email = emailField.text.trim();
        if (email === "" || passwordField.text === "")
            return;
        root.message = "";
        if (root.creating) {
            if (passwordField.text.length < 8) {
                root.messageOk = false;
                root.message = qsTr("Use at least 8 characters for the password.");
                return;
            }
            root.profile.signUp(email, passwordField.text, nameField.text.trim());
        } else {
            root.profile.signIn(email, passwordField.text);
        }
    }

    function useProvider(name: string): void {
        if (!root.profile || root.busy)
            return;
        root.message = "";
        root.waitingFor = name;
        root.profile.signInWithProvider(name);
    }

    function requestReset(): void {
        const email = emailField.text.trim();
        if (email === "") {
            root.messageOk = false;
            root.message = qsTr("Type your email first.");
            return;
        }
        if (root.profile)
            root.profile.requestPasswordReset(email);
        // Never tells whether the address has an account.
        root.messageOk = true;
        root.message = qsTr("If that account exists, a reset link is on its way.");
    }

    function chooseMode(create: bool): void {
        root.creating = create;
        root.message = "";
    }

    onBusyChanged: {
        if (!root.busy)
            root.waitingFor = "";
    }

    component ProviderButton: Rectangle {
        id: button

        property string label
        property string glyph
        property bool quiet: false

        signal clicked()

        Layout.fillWidth: true
        implicitHeight: 46
        radius: Style.radiusControl
        activeFocusOnTab: true
        color: providerMouse.containsMouse ? Style.hover : button.quiet ? "transparent" : Style.card
        border.width: button.quiet && !button.activeFocus ? 0 : 1
        border.color: button.activeFocus ? Style.primary
                    : providerMouse.containsMouse ? Style.borderStrong : Style.border

        Accessible.role: Accessible.Button
        Accessible.name: button.label
        Accessible.focusable: true
        Accessible.onPressAction: {
            if (button.enabled)
                button.clicked();
        }

        Keys.onPressed: event => {
            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                return;
            event.accepted = true;
            if (!event.isAutoRepeat)
                button.clicked();
        }

        Behavior on color {
            ColorAnimation { duration: 120 }
        }
        Behavior on border.color {
            ColorAnimation { duration: 120 }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 10

            Item {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20

                Text {
                    anchors.centerIn: parent
                    visible: button.glyph === "google"
                    textFormat: Text.PlainText
                    text: "G"
                    color: "#4285F4"
                    font.bold: true
                    font.pixelSize: Style.fs(19)
                }

                Grid {
                    anchors.centerIn: parent
                    visible: button.glyph === "windows"
                    columns: 2
                    spacing: 2

                    Repeater {
                        model: ["#F25022", "#7FBA00", "#00A4EF", "#FFB900"]

                        delegate: Rectangle {
                            required property string modelData

                            width: 8
                            height: 8
                            color: modelData
                        }
                    }
                }

                Text {
                    anchors.centerIn: parent
                    visible: button.glyph === "apple" || button.glyph === "guest"
                    textFormat: Text.PlainText
                    text: button.glyph === "apple" ? "\uF8FF" : "\u{1F464}"
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(button.glyph === "apple" ? 18 : 15)
                }
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                text: button.label
                elide: Text.ElideRight
                color: button.quiet ? Style.primaryText : Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.Medium
            }

            Item {
                Layout.preferredWidth: 20
            }
        }

        MouseArea {
            id: providerMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: button.clicked()
        }

        FocusRing {}
    }

    component Divider: RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 2
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Style.border
        }

        Text {
            textFormat: Text.PlainText
            text: qsTr("or")
            color: Style.textMuted
            font.pixelSize: Style.fs(11)
        }

        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: Style.border
        }
    }

    AuthWallpaper {
        anchors.fill: parent
    }

    Flickable {
        id: flick

        objectName: "loginFlickable"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: root.width
        contentHeight: Math.max(column.implicitHeight + 96, root.height)

        ColumnLayout {
            id: column

            objectName: "loginColumn"
            x: (root.width - root.cardWidth) / 2
            y: Math.max(28, (root.height - column.implicitHeight) / 2)
            width: root.cardWidth
            spacing: 18

            NumberAnimation on opacity {
                from: 0
                to: 1
                duration: 260
                easing.type: Easing.OutCubic
            }

            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                Rectangle {
                    width: 46
                    height: 46
                    radius: 12
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#4F46E5" }
                        GradientStop { position: 1; color: "#7C3AED" }
                    }

                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: "Quillhaven".charAt(0)
                        color: "white"
                        font.bold: true
                        font.pixelSize: Style.fs(24)
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: qsTr("Quillhaven")
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.fs(26)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: qsTr("Split trips. Share costs.")
                    color: Style.textPrimary
                    font.bold: true
                    font.pixelSize: Style.isMobile ? Style.fs(19) : Style.fs(21)
                }

                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: qsTr("Sign in to sync your devices and share with friends, or continue as a guest.")
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(13)
                }
            }

            Card {
                objectName: "loginCard"
                Layout.fillWidth: true
                padding: 20

                ColumnLayout {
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

                                    Accessible.role: Accessible.PageTab
                                    Accessible.name: segment.modelData
                                    Accessible.selected: segment.current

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
                                        onClicked: root.chooseMode(segment.index === 1)
                                    }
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
                        onAccepted: root.submit()
                    }

                    Text {
                        id: messageLine

                        readonly property bool ownMessage: root.message !== ""

                        objectName: "messageLine"
                        Layout.fillWidth: true
                        visible: messageLine.text !== ""
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: messageLine.ownMessage ? root.message : root.profile ? root.profile.lastError : ""
                        color: messageLine.ownMessage && root.messageOk ? Style.positive : Style.negative
                        font.pixelSize: Style.fs(12)
                    }

                    AppButton {
                        objectName: "submitButton"
                        Layout.fillWidth: true
                        text: root.busy ? qsTr("Please wait\u2026")
                                        : root.creating ? qsTr("Create account") : qsTr("Sign in")
                        enabled: !root.busy && emailField.text.trim() !== "" && passwordField.text !== ""
                                 && (!root.creating || nameField.text.trim() !== "")
                        onClicked: root.submit()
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
                                root.requestReset();
                        }

                        Keys.onPressed: event => {
                            if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Space)
                                return;
                            event.accepted = true;
                            if (!event.isAutoRepeat)
                                root.requestReset();
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.requestReset()
                        }

                        FocusRing { inset: -2 }
                    }

                    Divider {}

                    ProviderButton {
                        objectName: "appleButton"
                        visible: root.profile ? root.profile.appleSignInAvailable : false
                        glyph: "apple"
                        label: qsTr("Continue with Apple")
                        onClicked: root.useProvider("apple")
                    }

                    ProviderButton {
                        objectName: "googleButton"
                        glyph: "google"
                        label: qsTr("Continue with Google")
                        onClicked: root.useProvider("google")
                    }

                    ProviderButton {
                        objectName: "microsoftButton"
                        glyph: "windows"
                        label: qsTr("Continue with Microsoft")
                        onClicked: root.useProvider("microsoft")
                    }

                    RowLayout {
                        objectName: "waitingRow"
                        Layout.fillWidth: true
                        visible: root.waitingFor !== "" && root.busy
                        spacing: 8

                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            text: root.waitingFor === "apple"
                                  ? qsTr("Finish signing in with Apple\u2026")
                                  : qsTr("Finish signing in with %1 in your browser, then come back here.")
                                        .arg(root.waitingFor === "google" ? "Google" : "Microsoft")
                            color: Style.textSecondary
                            font.pixelSize: Style.fs(12)
                        }

                        AppButton {
                            primary: false
                            implicitHeight: 30
                            text: qsTr("Cancel")
                            onClicked: {
                                if (root.profile)
                                    root.profile.cancelSignIn();
                                root.waitingFor = "";
                            }
                        }
                    }

                    Divider {}

                    ProviderButton {
                        objectName: "guestButton"
                        quiet: true
                        glyph: "guest"
                        label: qsTr("Continue as guest")
                        onClicked: root.guestChosen()
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("Guest mode keeps your spaces on this device only. Sign in to sync between your devices and share with others. You can sign in later from Settings.")
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }
        }
    }

    ThemeToggle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 16
        z: 1
    }
}
