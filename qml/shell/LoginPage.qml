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
        const email = form.email.trim();
        if (email === "" || form.password === "")
            return;
        root.message = "";
        if (root.creating) {
            if (form.password.length < 8) {
                root.messageOk = false;
                root.message = qsTr("Use at least 8 characters for the password.");
                return;
            }
            root.profile.signUp(email, form.password, form.name.trim());
        } else {
            root.profile.signIn(email, form.password);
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
        const email = form.email.trim();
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

                    LoginPageForm {
                        id: form

                        creating: root.creating
                        busy: root.busy
                        message: root.message
                        messageOk: root.messageOk
                        lastError: root.profile ? root.profile.lastError : ""
                        onModeChosen: create => root.chooseMode(create)
                        onSubmitted: root.submit()
                        onResetRequested: root.requestReset()
                    }

                    LoginPageDivider {}

                    LoginPageProviders {
                        busy: root.busy
                        waitingFor: root.waitingFor
                        appleAvailable: root.profile ? root.profile.appleSignInAvailable : false
                        onProviderChosen: name => root.useProvider(name)
                        onCancelRequested: {
                            if (root.profile)
                                root.profile.cancelSignIn();
                            root.waitingFor = "";
                        }
                        onGuestChosen: root.guestChosen()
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
