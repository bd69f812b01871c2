pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The invitations that wait for this account's answer, shown once per session by the shell; it closes itself
// once the list is empty. Later answers nothing: the same invitations stay on the settings page.
AppPopup {
    id: root

    // The sync service; the shell hands it over once the hub exists.
    property var sync: null
    readonly property var incoming: root.sync ? root.sync.incomingInvites : []

    function answer(inviteId: string, accept: bool): void {
        if (root.sync)
            root.sync.respondInvite(inviteId, accept);
    }

    objectName: "joinPopup"
    icon: "👥"
    title: root.incoming.length === 1 ? qsTr("1 join request") : qsTr("%n join requests", "", root.incoming.length)
    subtitle: qsTr("Items other people shared with you")
    showCancel: false
    acceptText: qsTr("Later")

    Connections {
        target: root.sync

        function onGroupsChanged(): void {
            if (root.isOpen && root.sync.incomingInvites.length === 0)
                root.close();
        }
    }

    Text {
        objectName: "joinEmpty"
        Layout.fillWidth: true
        visible: root.incoming.length === 0
        textFormat: Text.PlainText
        text: qsTr("No requests are waiting.")
        wrapMode: Text.Wrap
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    ListView {
        id: requests

        objectName: "joinList"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(requests.contentHeight, Math.max(120, root.maxBodyHeight - 80))
        visible: requests.count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        spacing: Style.s1
        model: root.incoming

        delegate: Rectangle {
            id: request

            required property var modelData
            readonly property string sender: request.modelData.fromName !== "" ? request.modelData.fromName
                                                                               : request.modelData.fromEmail

            objectName: "joinRequest_" + request.modelData.id
            width: requests.width
            height: requestRow.implicitHeight + 20
            radius: Style.radiusControl
            color: Style.primarySoft

            RowLayout {
                id: requestRow

                anchors.fill: parent
                anchors.margins: 10
                spacing: 10

                Avatar {
                    objectName: "joinAvatar"
                    size: 34
                    tint: Style.primary
                    initials: AppManager.members.initialsFromName(request.sender)
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    Text {
                        objectName: "joinSentence"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: qsTr("%1 wants to share a %2 with you.").arg(request.sender)
                                  .arg(request.modelData.kindLabel)
                        wrapMode: Text.Wrap
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(13)
                        font.weight: Font.Medium
                    }

                    Text {
                        objectName: "joinEmail"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: request.modelData.fromEmail
                        elide: Text.ElideRight
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(11)
                    }
                }

                AppButton {
                    objectName: "joinDecline"
                    implicitHeight: 32
                    primary: false
                    text: qsTr("Decline")
                    onClicked: root.answer(request.modelData.id, false)
                }

                AppButton {
                    objectName: "joinAccept"
                    implicitHeight: 32
                    text: qsTr("Accept")
                    onClicked: root.answer(request.modelData.id, true)
                }
            }
        }
    }

    Text {
        Layout.fillWidth: true
        Layout.topMargin: 4
        textFormat: Text.PlainText
        text: qsTr("Accepting adds the item to your pages. Change this in Settings → Privacy → Joining groups.")
        wrapMode: Text.Wrap
        color: Style.textMuted
        font.pixelSize: Style.fs(11)
    }
}
