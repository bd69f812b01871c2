pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// Picks an existing to-do list, trip, budget or note to show in the open space as a linked block. Items the space
// already links are listed too, marked and not pickable; a pick only signals, the space's page adds the block.
AppPopup {
    id: root

    property var blocks
    property string kind: "checklist"
    readonly property var source: root.kind === "checklist" ? AppManager.todos
                                  : root.kind === "trip" ? AppManager.trips
                                  : root.kind === "budget" ? AppManager.budget : AppManager.notes
    readonly property int sourceCount: root.source ? root.source.count : 0
    readonly property var headers: ({
        checklist: [qsTr("Link a to-do list"), "\u2705"],
        trip: [qsTr("Link a trip"), "\u{1F5FA}\uFE0F"],
        budget: [qsTr("Link a budget"), "\u{1F4B0}"],
        note: [qsTr("Link a note"), "\u{1F5D2}\uFE0F"]
    })
    // Any other kind lists notes.
    readonly property var header: root.headers[root.kind] ?? root.headers.note
    readonly property alias list: list

    signal picked(string kind, int itemId, string title)

    function openFor(blocks, kind: string): void {
        root.blocks = blocks;
        root.kind = kind;
        root.open();
    }

    function contentFor(itemId: int): string {
        switch (root.kind) {
        case "trip": return String(itemId);
        case "checklist": return "todo:" + itemId;
        case "budget": return "budget:" + itemId;
        default: return "note:" + itemId;
        }
    }

    function alreadyLinked(itemId: int): bool {
        const blocks = root.blocks;
        if (!blocks)
            return false;
        const content = root.contentFor(itemId);
        for (let i = 0; i < blocks.count; ++i) {
            const index = blocks.index(i, 0);
            if (blocks.data(index, Qt.UserRole + 2) === root.kind && blocks.data(index, Qt.UserRole + 4) === content)
                return true;
        }
        return false;
    }

    function pick(itemId: int, label: string): void {
        root.picked(root.kind, itemId, label);
        root.close();
    }

    objectName: "linkPicker"
    title: root.header[0]
    icon: root.header[1]
    subtitle: qsTr("It stays on its own page too. Unlink it any time from the block's \u22EF menu.")
    showFooter: false

    Text {
        objectName: "nothingToLink"
        Layout.fillWidth: true
        visible: root.sourceCount === 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: qsTr("There is nothing to link yet.")
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }

    // Up to thousands of notes: only the rows in view are made.
    ListView {
        id: list

        objectName: "pickerList"
        Layout.fillWidth: true
        // Rows of one height: the view is as tall as its rows, up to the body's room, before any is made.
        Layout.preferredHeight: Math.min(Math.max(0, list.count * 52 - 8), root.maxBodyHeight - 16)
        visible: root.sourceCount > 0
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: root.isOpen ? root.source : null

        delegate: Rectangle {
            id: pickRow

            required property var model
            readonly property int itemId: root.kind === "checklist" || root.kind === "budget" ? pickRow.model.listId
                                          : root.kind === "trip" ? pickRow.model.tripId : pickRow.model.noteId
            readonly property string label: {
                const shown = pickRow.model.displayTitle;
                if (shown !== undefined && shown !== null && String(shown) !== "")
                    return String(shown);
                const stored = pickRow.model.title;
                return stored !== undefined && stored !== null && String(stored) !== "" ? String(stored)
                                                                                          : qsTr("Untitled");
            }
            readonly property bool linked: (root.blocks ? root.blocks.count : 0) >= 0
                                           && root.alreadyLinked(pickRow.itemId)

            function activate(): void {
                if (!pickRow.linked)
                    root.pick(pickRow.itemId, pickRow.label);
            }

            objectName: "pickRow_" + pickRow.label
            width: list.width
            height: 44
            radius: Style.radiusControl
            border.width: 1
            border.color: Style.border
            color: rowMouse.containsMouse && !pickRow.linked ? Style.hover : "transparent"
            opacity: pickRow.linked ? 0.55 : 1
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: pickRow.label
            Accessible.description: pickRow.linked ? qsTr("In this space") : ""
            Accessible.onPressAction: pickRow.activate()

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                    return;
                event.accepted = true;
                pickRow.activate();
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: pickRow.label
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                }

                Pill {
                    objectName: "inThisSpace"
                    visible: pickRow.linked
                    text: qsTr("In this space")
                }
            }

            MouseArea {
                id: rowMouse

                anchors.fill: parent
                hoverEnabled: true
                enabled: !pickRow.linked
                cursorShape: Qt.PointingHandCursor
                onClicked: pickRow.activate()
            }

            FocusRing {}
        }
    }
}
