pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The account's sync rows on the Account card: the state with a Sync now button, the changes waiting to upload,
// the last error with Retry now, the conflicts, and the invitations that wait for an answer.
ColumnLayout {
    id: root

    required property var page
    readonly property var sync: AppManager.sync
    readonly property var invites: root.page.guestSession ? [] : root.sync.incomingInvites

    spacing: Style.s2

    SettingsPageRule {
        visible: root.page.showSync
    }

    SettingRow {
        objectName: "syncRow"
        visible: root.page.showSync
        icon: "☁️"
        title: qsTranslate("SettingsPage", "Sync")
        subtitle: qsTranslate("SettingsPage", "%1 · %2").arg(root.page.syncStateText)
                      .arg(root.page.syncAgo(root.sync.lastSyncedAt, AppManager.tick))

        AppButton {
            objectName: "syncNowButton"
            primary: false
            enabled: !root.sync.busy
            text: root.sync.busy ? qsTranslate("SettingsPage", "Syncing…") : qsTranslate("SettingsPage", "Sync now")
            onClicked: root.sync.syncNow()
        }
    }

    Text {
        objectName: "pendingNote"
        Layout.fillWidth: true
        visible: root.page.showSync && root.sync.pendingChanges > 0
        textFormat: Text.PlainText
        text: root.sync.pendingChanges === 1 ? qsTranslate("SettingsPage", "1 change waiting to upload")
                                             : qsTranslate("SettingsPage", "%n changes waiting to upload", "",
                                                           root.sync.pendingChanges)
        wrapMode: Text.Wrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }

    RowLayout {
        objectName: "syncErrorRow"
        Layout.fillWidth: true
        visible: root.page.showSync && (root.sync.state === "error" || root.sync.lastError !== "")
        spacing: 8

        Text {
            objectName: "syncError"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: root.sync.lastError !== "" ? root.sync.lastError : qsTranslate("SettingsPage", "Sync failed.")
            wrapMode: Text.Wrap
            color: Style.negative
            font.pixelSize: Style.fs(12)
        }

        AppButton {
            objectName: "retryButton"
            implicitHeight: 32
            primary: false
            enabled: !root.sync.busy
            text: qsTranslate("SettingsPage", "Retry now")
            onClicked: root.sync.retryNow()
        }
    }

    SettingRow {
        objectName: "conflictsRow"
        visible: root.page.showSync
        icon: "⚠️"
        iconBg: Style.chip
        title: qsTranslate("SettingsPage", "Conflicts (%1)").arg(root.sync.conflictLog.length)
        subtitle: qsTranslate("SettingsPage", "Items changed on two devices; the newest change wins")

        AppButton {
            objectName: "conflictsButton"
            primary: false
            text: qsTranslate("SettingsPage", "View")
            onClicked: root.page.openConflicts()
        }
    }

    // Waiting invitations: a few at a time, the rest scroll inside.
    ListView {
        id: inviteList

        objectName: "inviteList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(inviteList.contentHeight, 320)
        visible: inviteList.count > 0
        interactive: inviteList.contentHeight > inviteList.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        spacing: Style.s1
        model: root.invites

        delegate: Rectangle {
            id: invite

            required property var modelData

            objectName: "invite_" + invite.modelData.id
            width: inviteList.width
            height: inviteRow.implicitHeight + 20
            radius: Style.radiusControl
            color: Style.primarySoft

            RowLayout {
                id: inviteRow

                objectName: "inviteRow"
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: qsTranslate("SettingsPage", "%1 (%2) wants to share a %3 with you.")
                              .arg(invite.modelData.fromName).arg(invite.modelData.fromEmail)
                              .arg(invite.modelData.kindLabel)
                    wrapMode: Text.Wrap
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                }

                AppButton {
                    objectName: "inviteDecline"
                    implicitHeight: 32
                    primary: false
                    text: qsTranslate("SettingsPage", "Decline")
                    onClicked: root.sync.respondInvite(invite.modelData.id, false)
                }

                AppButton {
                    objectName: "inviteAccept"
                    implicitHeight: 32
                    text: qsTranslate("SettingsPage", "Accept")
                    onClicked: root.sync.respondInvite(invite.modelData.id, true)
                }
            }
        }
    }
}
