pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The share popup's part for a shared item: the group's people and open invitations, its safety code and leaving.
ColumnLayout {
    id: root

    required property var popup

    spacing: Style.s1

    SharePopupCaption {
        text: qsTranslate("SharePopup", "PEOPLE")
    }

    Repeater {
        model: root.popup.members

        RowLayout {
            id: memberRow

            required property var modelData
            readonly property string displayName: (memberRow.modelData.name ?? "") !== "" ? memberRow.modelData.name
                                                                                         : memberRow.modelData.email ?? ""

            objectName: "shareMember"
            Layout.fillWidth: true
            spacing: 10

            Avatar {
                size: 30
                initials: AppManager.members.initialsFromName(memberRow.displayName)
                tint: (memberRow.modelData.color ?? "") !== "" ? memberRow.modelData.color : Style.primary
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: memberRow.modelData.isMe ? qsTranslate("SharePopup", "%1 (you)").arg(memberRow.displayName) : memberRow.displayName
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(13)
                    font.weight: Font.Medium
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: memberRow.modelData.role === "owner" ? qsTranslate("SharePopup", "%1 · owner").arg(memberRow.modelData.email ?? "")
                                                               : memberRow.modelData.email ?? ""
                    elide: Text.ElideRight
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(11)
                }
            }

            IconChip {
                objectName: "shareRemoveMember"
                visible: root.popup.isOwner && !memberRow.modelData.isMe
                label: "✕"
                labelSize: 12
                tooltip: qsTranslate("SharePopup", "Remove from this %1").arg(root.popup.kindLabel())
                onClicked: root.popup.removeMember(memberRow.modelData.userId, memberRow.displayName)
            }
        }
    }

    Repeater {
        model: root.popup.invites

        RowLayout {
            id: inviteRow

            required property var modelData
            readonly property bool declined: inviteRow.modelData.status === "declined"

            objectName: "shareInvite"
            Layout.fillWidth: true
            spacing: 10

            Avatar {
                size: 30
                initials: "✉"
                tint: inviteRow.declined ? Style.negative : Style.textMuted
            }

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: inviteRow.declined ? qsTranslate("SharePopup", "%1 · declined").arg(inviteRow.modelData.email)
                                         : qsTranslate("SharePopup", "%1 · waiting to accept").arg(inviteRow.modelData.email)
                elide: Text.ElideRight
                color: inviteRow.declined ? Style.textMuted : Style.textSecondary
                font.pixelSize: Style.fs(13)
            }

            IconChip {
                objectName: "shareCancelInvite"
                label: "✕"
                labelSize: 12
                tooltip: qsTranslate("SharePopup", "Cancel invite")
                onClicked: root.popup.sync.cancelInvite(inviteRow.modelData.id)
            }
        }
    }

    ColumnLayout {
        objectName: "shareSafetyCode"
        Layout.fillWidth: true
        visible: (root.popup.info.safetyCode ?? "") !== ""
        spacing: 2

        SharePopupCaption {
            text: qsTranslate("SharePopup", "SAFETY CODE")
        }

        Text {
            textFormat: Text.PlainText
            text: root.popup.info.safetyCode ?? ""
            color: Style.textPrimary
            font.pixelSize: Style.fs(16)
            font.weight: Font.DemiBold
        }

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTranslate("SharePopup", "Compare it with the people you share with: the same code means nobody in between can read your data.")
            wrapMode: Text.Wrap
            color: Style.textMuted
            font.pixelSize: Style.fs(11)
        }
    }

    AppButton {
        objectName: "shareLeave"
        Layout.topMargin: 2
        primary: false
        text: qsTranslate("SharePopup", "Stop sharing (leave)")
        onClicked: root.popup.leave()
    }
}
