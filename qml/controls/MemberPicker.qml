pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The people field of the create and edit dialogs: the chosen members as removable chips, and a search field
// that suggests members to add.
ColumnLayout {
    id: root

    // The member model (or anything with count, idAt, nameOf, initialsOf, colorOf and currentUserId).
    property var members: null
    property var selectedIds: []
    property string placeholderText: qsTr("Search members to add\u2026")
    property int maxSuggestions: 6

    // Renames reach the chips and suggestions: the member model counts its edits.
    readonly property int membersRevision: root.members && root.members.revision !== undefined ? root.members.revision
                                                                                                : 0
    readonly property var suggestions: {
        const model = root.members;
        if (!model || root.membersRevision < 0)
            return [];
        const needle = TextSearch.needleOf(field.text);
        const found = [];
        for (let row = 0; row < model.count; ++row) {
            const id = model.idAt(row);
            if (root.selectedIds.includes(id))
                continue;
            if (TextSearch.contains(model.nameOf(id), needle))
                found.push(id);
            if (found.length >= root.maxSuggestions)
                break;
        }
        return found;
    }

    signal changed()

    function has(id): bool {
        return root.selectedIds.includes(id);
    }

    function add(id): void {
        if (root.has(id))
            return;
        root.selectedIds = root.selectedIds.concat([id]);
        field.text = "";
        root.changed();
    }

    function remove(id): void {
        root.selectedIds = root.selectedIds.filter(other => other !== id);
        root.changed();
    }

    function reset(): void {
        root.selectedIds = [];
        field.text = "";
    }

    function nameOf(id): string {
        return root.membersRevision >= 0 && root.members ? root.members.nameOf(id) : "";
    }

    function initialsOf(id): string {
        return root.membersRevision >= 0 && root.members ? root.members.initialsOf(id) : "";
    }

    function colorOf(id): color {
        return root.membersRevision >= 0 && root.members ? root.members.colorOf(id) : Style.primary;
    }

    spacing: 10

    Flow {
        id: chips

        objectName: "memberChips"
        Layout.fillWidth: true
        visible: root.selectedIds.length > 0
        spacing: 8

        Repeater {
            model: root.selectedIds

            Rectangle {
                id: chip

                required property var modelData

                objectName: "memberChip_" + chip.modelData
                height: 30
                width: chipContent.implicitWidth + 18
                radius: 15
                color: Style.chip

                Row {
                    id: chipContent

                    anchors.centerIn: parent
                    spacing: 6

                    Avatar {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 20
                        initials: root.initialsOf(chip.modelData)
                        tint: root.colorOf(chip.modelData)
                    }

                    Text {
                        id: chipName

                        anchors.verticalCenter: parent.verticalCenter
                        // A long name is cut short rather than pushing the chip past the field.
                        width: Math.min(chipName.implicitWidth, Math.max(40, chips.width - 90))
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: root.nameOf(chip.modelData)
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(12)
                    }

                    IconChip {
                        objectName: "memberRemove_" + chip.modelData
                        anchors.verticalCenter: parent.verticalCenter
                        visible: root.members !== null && chip.modelData !== root.members.currentUserId
                        implicitWidth: 26
                        implicitHeight: 26
                        label: "\u2715"
                        labelSize: 14
                        outlined: true
                        tooltip: qsTr("Remove")
                        accessibleName: qsTr("Remove %1").arg(chipName.text)
                        onClicked: root.remove(chip.modelData)
                    }
                }
            }
        }
    }

    AppTextField {
        id: field

        objectName: "memberPickerField"
        Layout.fillWidth: true
        placeholderText: "\u{1F50D}  " + root.placeholderText
    }

    // Shown also while one of its rows has the focus: with an empty search, Tab from the field would otherwise
    // hide the row it moves to.
    FocusScope {
        id: suggestionBox

        objectName: "memberSuggestions"
        Layout.fillWidth: true
        implicitHeight: suggestionColumn.implicitHeight
        visible: root.suggestions.length > 0
                 && (field.activeFocus || field.text !== "" || suggestionBox.activeFocus)

        Column {
            id: suggestionColumn

            width: suggestionBox.width

            Repeater {
                model: root.suggestions

                Rectangle {
                    id: suggestion

                    required property var modelData

                    readonly property string name: root.nameOf(suggestion.modelData)

                    objectName: "memberSuggestion_" + suggestion.modelData
                    width: suggestionColumn.width
                    height: 40
                    radius: Style.radiusControl
                    color: suggestionMouse.containsMouse ? Style.hover : "transparent"
                    activeFocusOnTab: true

                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Add %1").arg(suggestion.name)
                    Accessible.focusable: true
                    Accessible.onPressAction: root.add(suggestion.modelData)

                    Keys.onPressed: event => {
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
                            return;
                        event.accepted = true;
                        if (!event.isAutoRepeat)
                            root.add(suggestion.modelData);
                    }

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 10

                        Avatar {
                            size: 26
                            initials: root.initialsOf(suggestion.modelData)
                            tint: root.colorOf(suggestion.modelData)
                        }

                        Text {
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: suggestion.name
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(13)
                        }

                        Text {
                            textFormat: Text.PlainText
                            text: "+ " + qsTr("Add")
                            color: Style.primaryText
                            font.pixelSize: Style.fs(12)
                            font.weight: Font.Medium
                        }
                    }

                    MouseArea {
                        id: suggestionMouse

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.add(suggestion.modelData)
                    }

                    FocusRing {}
                }
            }
        }
    }

    Text {
        objectName: "memberPickerNote"
        Layout.fillWidth: true
        visible: field.text !== "" && root.suggestions.length === 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: root.selectedIds.length >= (root.members ? root.members.count : 0)
              ? qsTr("Everyone is already on this list.")
              : qsTr("No members match \u201C%1\u201D.").arg(field.text)
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }
}
