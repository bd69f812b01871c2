import QtQuick
import QtQuick.Controls.Basic
import "SpokenText.js" as SpokenText

// An entry of the program's pop-up menus. `offered` false hides it: a menu would keep a merely invisible
// entry's room and let the arrow keys reach it.
MenuItem {
    id: root

    property bool offered: true

    // The menu is 200 wide whatever its entries say: an entry widens it to its own text (long labels in some
    // languages). The window still bounds the menu.
    function widenMenu(): void {
        if (root.menu && root.offered && root.implicitWidth > root.menu.contentWidth)
            root.menu.contentWidth = root.implicitWidth;
    }

    onMenuChanged: root.widenMenu()
    onImplicitWidthChanged: root.widenMenu()
    onOfferedChanged: root.widenMenu()

    visible: root.offered
    // The leading emoji of an entry is decoration, not a word to read out.
    Accessible.name: SpokenText.spoken(root.text)
    enabled: root.offered
    height: root.offered ? root.implicitHeight : 0
    implicitHeight: 36
    leftPadding: 10
    rightPadding: 10

    contentItem: Text {
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        text: root.text
        // A disabled entry reads as one (the add menu's second ledger).
        color: !root.enabled ? Style.textMuted : root.highlighted ? Style.primaryText : Style.textPrimary
        font.pixelSize: Style.fs(13)
    }

    background: Rectangle {
        radius: 6
        color: root.highlighted ? Style.primarySoft : "transparent"
    }
}
