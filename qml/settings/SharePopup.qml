pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// Sharing one item (a space, trip, to-do list, budget or note) with other accounts: an address is looked up as it
// is typed, a found account is invited, an address without one becomes a person on this device; for a shared
// item the people, the open invitations and the group's safety code, with removing, cancelling and leaving.
AppPopup {
    id: root

    property string table
    property int localId: -1
    property string itemTitle
    // Given by the window once the back end exists; the window's popups are made before it.
    property var sync: null
    property var profile: null
    readonly property bool canShare: root.profile !== null && root.profile.signedIn
    readonly property var info: root.sync && root.localId >= 0 ? root.shareInfoOf(root.table, root.localId, root.sync.revision)
                                                               : ({})
    readonly property bool shared: root.info.shared === true
    readonly property bool isOwner: root.info.role === "owner"
    readonly property var members: root.canShare && root.shared ? root.info.members ?? [] : []
    readonly property var invites: root.canShare && root.shared ? root.info.invites ?? [] : []
    property string message
    property bool messageOk: false
    // "", "searching", "found", "none" or "error".
    property string lookupState
    property string lookupEmail
    property string lookupName
    property string lookupColor
    property string lookupError
    readonly property alias emailField: emailField
    readonly property alias lookupTimer: lookupTimer

    // `revision` only makes the binding ask again after every change of the groups.
    function shareInfoOf(table: string, localId: int, revision: int): var {
        return root.sync.shareInfo(table, localId);
    }

    function openFor(table: string, localId: int, title: string): void {
        root.table = table;
        root.localId = localId;
        root.itemTitle = title;
        root.message = "";
        root.clearLookup();
        lookupTimer.stop();
        emailField.text = "";
        root.open();
    }

    function clearLookup(): void {
        root.lookupState = "";
        root.lookupEmail = "";
        root.lookupName = "";
        root.lookupColor = "";
        root.lookupError = "";
    }

    function kindLabel(): string {
        switch (root.table) {
        case "spaces": return qsTr("space");
        case "trips": return qsTr("trip");
        case "todo_lists": return qsTr("to do list");
        case "budget_lists": return qsTr("budget");
        case "notes": return qsTr("note");
        default: return qsTr("item");
        }
    }

    function emailNow(): string {
        return emailField.text.trim().toLowerCase();
    }

    function scheduleLookup(): void {
        const email = root.emailNow();
        if (!SettingsTexts.validEmail(email)) {
            lookupTimer.stop();
            root.lookupState = "";
            return;
        }
        if (root.lookupState === "found" && root.lookupEmail === email)
            return;
        root.lookupState = "searching";
        lookupTimer.restart();
    }

    function runLookup(): void {
        const email = root.emailNow();
        if (!root.canShare || !root.sync || !SettingsTexts.validEmail(email))
            return;
        root.lookupEmail = email;
        root.lookupError = "";
        root.sync.lookupAccount(email);
    }

    function act(): void {
        const email = root.emailNow();
        if (!SettingsTexts.validEmail(email)) {
            root.messageOk = false;
            root.message = qsTr("Type the email of the person you want to add.");
            return;
        }
        if (root.lookupState === "found" && root.lookupEmail === email)
            root.invite();
        else if (root.lookupState === "none" && root.lookupEmail === email)
            root.addPerson();
        else
            root.runLookup();
    }

    function invite(): void {
        const email = root.lookupEmail;
        root.message = "";
        root.messageOk = true;
        root.sync.share(root.table, root.localId, email);
        emailField.text = "";
        root.lookupState = "";
    }

    function addPerson(): void {
        const name = SettingsTexts.personNameFrom(root.lookupEmail);
        const id = AppManager.members.addMember(name, "");
        if (id < 0) {
            root.messageOk = false;
            root.message = qsTr("Couldn't add %1.").arg(name);
            return;
        }
        if (root.table === "spaces") {
            const ids = AppManager.spaces.memberIdsOf(root.localId);
            if (ids.indexOf(id) < 0)
                AppManager.spaces.setMembersOf(root.localId, ids.concat([id]));
        } else if (root.table === "trips") {
            const itinerary = AppManager.trips.itineraryForId(root.localId);
            if (itinerary)
                AppManager.trips.addMemberFor(itinerary, id);
        } else if (root.table === "todo_lists") {
            const tasks = AppManager.todos.tasksForId(root.localId);
            if (tasks)
                AppManager.todos.addMemberFor(tasks, id);
        } else if (root.table === "budget_lists") {
            const entries = AppManager.budget.entriesForId(root.localId);
            if (entries)
                AppManager.budget.addMemberFor(entries, id);
        }
        root.messageOk = true;
        root.message = qsTr("Added %1 to your people on this device. They can be picked for splits now; invite them once they have an account.").arg(name);
        emailField.text = "";
        root.lookupState = "";
    }

    function removeMember(userId: string, name: string): void {
        const groupId = root.info.groupId;
        Dialogs.confirm(qsTr("Remove %1?").arg(name),
                        qsTr("They stop receiving changes to this %1. What they already have stays on their devices.").arg(root.kindLabel()),
                        qsTr("Remove"), () => root.sync.removeMember(groupId, userId));
    }

    function leave(): void {
        const groupId = root.info.groupId;
        Dialogs.confirm(qsTr("Leave this %1?").arg(root.kindLabel()),
                        qsTr("You stop receiving changes from the others. Your copy stays on this device."),
                        qsTr("Leave"), () => {
                            root.sync.leaveGroup(groupId);
                            root.close();
                        });
    }

    objectName: "sharePopup"
    icon: "👥"
    title: qsTr("Share “%1”").arg(root.itemTitle)
    subtitle: root.shared ? qsTr("Shared %1 · end-to-end encrypted").arg(root.kindLabel())
                          : qsTr("Only you can see this %1").arg(root.kindLabel())
    acceptText: qsTr("Done")
    showCancel: false

    Connections {
        target: root.sync

        function onShareFinished(ok: bool, message: string): void {
            root.messageOk = ok;
            root.message = message;
        }

        function onAccountLookupFinished(email: string, found: bool, name: string, color: string, error: string): void {
            if (email !== root.emailNow())
                return;
            root.lookupEmail = email;
            root.lookupName = name;
            root.lookupColor = color;
            if (error !== "") {
                root.lookupState = "error";
                root.lookupError = error;
            } else {
                root.lookupState = found ? "found" : "none";
                root.lookupError = "";
            }
        }
    }

    Timer {
        id: lookupTimer

        interval: 350
        onTriggered: root.runLookup()
    }

    Text {
        objectName: "shareSignInNote"
        Layout.fillWidth: true
        visible: !root.canShare
        textFormat: Text.PlainText
        text: qsTr("Sign in to share. Guest mode keeps everything on this device.")
        wrapMode: Text.Wrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    SharePopupCaption {
        visible: root.canShare
        text: qsTr("ADD BY EMAIL")
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.canShare
        spacing: 8

        AppTextField {
            id: emailField

            objectName: "shareEmailField"
            Layout.fillWidth: true
            placeholderText: qsTr("name@example.com")
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            onTextChanged: root.scheduleLookup()
            onAccepted: root.act()
        }

        AppButton {
            objectName: "shareActButton"
            enabled: root.emailNow() !== "" && root.sync !== null && !root.sync.busy
            text: root.lookupState === "found" ? qsTr("Invite")
                  : root.lookupState === "none" ? qsTr("Add person") : qsTr("Find")
            onClicked: root.act()
        }
    }

    Text {
        objectName: "shareSearching"
        visible: root.canShare && root.lookupState === "searching"
        textFormat: Text.PlainText
        text: qsTr("Looking for a Quillhaven account…")
        color: Style.textMuted
        font.pixelSize: Style.fs(12)
    }

    Rectangle {
        objectName: "shareLookupCard"
        Layout.fillWidth: true
        Layout.preferredHeight: lookupRow.implicitHeight + 16
        visible: root.canShare && (root.lookupState === "found" || root.lookupState === "none"
                                   || root.lookupState === "error")
        radius: Style.radiusControl
        color: root.lookupState === "found" ? Style.primarySoft
             : root.lookupState === "none" ? Style.cardAlt : Style.negativeSoft

        RowLayout {
            id: lookupRow

            anchors.fill: parent
            anchors.margins: 8
            spacing: 10

            Avatar {
                visible: root.lookupState === "found"
                size: 32
                // Read only once found: the window holds this popup from its first frame, before the hub exists.
                initials: root.lookupState !== "found" ? ""
                          : AppManager.members.initialsFromName(root.lookupName !== "" ? root.lookupName
                                                                                       : root.lookupEmail)
                tint: root.lookupColor !== "" ? root.lookupColor : Style.primary
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    objectName: "shareLookupText"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.lookupState === "found" ? (root.lookupName !== "" ? root.lookupName : root.lookupEmail)
                        : root.lookupState === "none"
                          ? qsTr("No Quillhaven account uses %1. Add them as a person on this device?").arg(root.lookupEmail)
                          : root.lookupError
                    wrapMode: Text.Wrap
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                    font.weight: root.lookupState === "found" ? Font.Medium : Font.Normal
                }

                Text {
                    Layout.fillWidth: true
                    visible: root.lookupState === "found"
                    textFormat: Text.PlainText
                    text: root.lookupEmail
                    elide: Text.ElideRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(11)
                }
            }

            AppButton {
                objectName: "shareAddPerson"
                visible: root.lookupState === "none"
                compact: true
                primary: false
                text: qsTr("Add person")
                onClicked: root.addPerson()
            }
        }
    }

    Text {
        objectName: "shareMessage"
        Layout.fillWidth: true
        visible: root.message !== ""
        textFormat: Text.PlainText
        text: root.message
        wrapMode: Text.Wrap
        color: root.messageOk ? Style.positive : Style.negative
        font.pixelSize: Style.fs(12)
    }

    Text {
        objectName: "shareSpaceNote"
        Layout.fillWidth: true
        visible: root.canShare && root.table === "spaces"
        textFormat: Text.PlainText
        text: qsTr("The trips, to do lists, budgets and notes shown in this space are shared with it.")
        wrapMode: Text.Wrap
        color: Style.textMuted
        font.pixelSize: Style.fs(11)
    }

    SharePopupPeople {
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: root.canShare && root.shared
        popup: root
    }
}
