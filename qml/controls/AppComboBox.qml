pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The themed drop-down of sort boxes, form choices and settings. Selection, keys and the pointer are the
// standard combo box's; the look, the capped list and the optional avatar are ours.
ComboBox {
    id: root

    property string avatarInitials
    property color avatarTint: Style.primary
    // Empty: the shown choice names the box.
    property string accessibleName
    property string accessibleDescription
    // The choices as texts, in place of `model`: a language switch translates them anew and the box keeps its
    // choice, where a new model would reset it to the first. The rows change in place and carry the texts, so
    // textAt, find and type-ahead read them as with a model of texts.
    property var texts: null
    // The width that shows the longest of `texts` whole in the language shown, with the avatar and the chevron:
    // a sort box takes it where a fixed width would cut its entries.
    readonly property real fitWidth: {
        let widest = 0;
        // Read so that the width follows a new font size as well as new texts.
        if (metrics.font.pixelSize <= 0)
            return root.implicitWidth;
        for (const text of root.texts ? root.texts : [])
            widest = Math.max(widest, metrics.advanceWidth(String(text)));
        // Rounded up with a pixel to spare: the shown text measures itself to the pixel and elides past it.
        return Math.ceil(widest) + 1 + 10 + 26 + (root.avatarInitials !== "" ? 22 + 8 : 0);
    }

    model: root.texts ? textRows : undefined
    textRole: root.texts ? "modelData" : ""

    implicitWidth: 170
    implicitHeight: Math.max(36, Style.fs(13) + 20)
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    font.pixelSize: Style.fs(13)
    activeFocusOnTab: true

    Accessible.name: root.accessibleName !== "" ? root.accessibleName : root.displayText
    Accessible.description: root.accessibleDescription

    FontMetrics {
        id: metrics

        font: root.font
    }

    TextRowsModel {
        id: textRows

        // Not `??`: Qt 6.4's compiled code takes an array held in a `var` for null there.
        texts: root.texts ? root.texts : []
    }

    // The border shows focus after a click too, not only during keyboard navigation.
    background: Rectangle {
        radius: Style.radiusControl
        color: Style.card
        border.width: root.activeFocus ? Style.focusRingWidth : 1
        border.color: root.activeFocus ? Style.focusRing : Style.border
    }

    // Placed by anchors: a layout here was made again with every box of every form.
    contentItem: Item {
        Avatar {
            objectName: "comboAvatar"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: root.avatarInitials !== ""
            size: 22
            initials: root.avatarInitials
            tint: root.avatarTint
        }

        // After the avatar and its gap of 8 when there is one; the chevron keeps the last 26 pixels.
        Text {
            objectName: "comboText"
            x: root.avatarInitials !== "" ? 10 + 22 + 8 : 10
            width: Math.max(0, parent.width - 26 - (root.avatarInitials !== "" ? 10 + 22 + 8 : 10))
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.displayText
            color: Style.textPrimary
            font: root.font
        }
    }

    indicator: VectorIcon {
        x: root.width - 24
        y: (root.height - 14) / 2
        name: "chevronDown"
        size: 14
        color: Style.textSecondary
    }

    delegate: ItemDelegate {
        id: row

        required property var modelData
        required property int index

        readonly property bool lit: root.highlightedIndex === row.index

        width: row.ListView.view ? row.ListView.view.width : row.implicitWidth
        implicitHeight: 36
        leftPadding: 10
        rightPadding: 10
        highlighted: row.lit

        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: String(row.modelData)
            color: row.lit ? Style.primaryText : Style.textPrimary
            font.pixelSize: Style.fs(13)
        }

        background: Rectangle {
            radius: 6
            color: row.lit ? Style.primarySoft : "transparent"
        }
    }

    popup: Popup {
        y: root.height + 4
        width: root.width
        padding: 4

        // The list holds the rows only while it shows, however long the model is.
        contentItem: ListView {
            objectName: "comboList"
            clip: true
            implicitHeight: Math.min(contentHeight, 260)
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll the choices")
            }
        }

        background: Rectangle {
            radius: 10
            color: Style.card
            border.width: 1
            border.color: Style.border
        }
    }
}
