import QtQuick
import QtQuick.Controls.Basic

// The multi-line plain-text field of a note, in the note editor and in a card's inline edit. Tab moves on to
// the next control instead of typing a tab, so the buttons below stay reachable by keyboard.
TextArea {
    id: root

    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    placeholderText: qsTr("Write something worth keeping\u2026")
    color: Style.textPrimary
    placeholderTextColor: Style.textMuted
    selectionColor: Style.primary
    selectedTextColor: "white"
    font.pixelSize: Style.fs(13)
    leftPadding: 12
    rightPadding: 12
    topPadding: 9
    bottomPadding: 9

    Accessible.name: root.placeholderText

    Keys.onTabPressed: event => {
        event.accepted = true;
        root.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason);
    }
    Keys.onBacktabPressed: event => {
        event.accepted = true;
        root.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason);
    }

    background: Rectangle {
        radius: Style.radiusControl
        color: Style.cardAlt
        border.width: 1
        border.color: root.activeFocus ? Style.primary : Style.border
    }
}
