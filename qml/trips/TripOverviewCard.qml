pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// One trip on the trip planner's overview: a grid card or a full-width row. It shows what the page hands it and
// only signals; the page opens, edits, shares and archives.
Rectangle {
    id: root

    property int itemId: -1
    property bool gridMode: true
    property string displayTitle
    property string destination
    property string dateText
    property string startIso
    property string status: "none"
    property int dayCount: 1
    property int itemCount: 0
    property var memberIds: []
    property var members
    readonly property Item shownLayout: layouts.shown
    // Made the first time it is asked for: most cards never open their menu.
    property ItemMenu menu: null

    readonly property string emoji: root.status === "ongoing" ? "\u{1F9F3}"
                                    : root.status === "past" ? "\u{1F4F8}" : "\u{1F5FA}\uFE0F"
    // The countdown is worded in C++: reading Qt.uiLanguage words it again after a language switch.
    readonly property string statusText: root.status === "ongoing" ? qsTr("Ongoing")
                                         : root.status === "past" ? qsTr("Past trip")
                                         : root.status === "none" ? qsTr("No dates")
                                         : (Qt.uiLanguage, TripSnapshot.countdownText(root.startIso))
    readonly property color statusBg: root.status === "ongoing" ? Style.positiveSoft
                                      : root.status === "upcoming" ? Style.primarySoft : Style.chip
    readonly property color statusFg: root.status === "ongoing" ? Style.positive
                                      : root.status === "upcoming" ? Style.primaryText : Style.textSecondary
    readonly property string subtitle: root.destination !== "" && root.dateText !== ""
                                       ? qsTr("%1 \u00B7 %2").arg(root.destination).arg(root.dateText)
                                       : root.dateText !== "" ? root.dateText : root.destination
    readonly property string lengthText: root.dayCount === 1 ? qsTr("1 day") : qsTr("%n days", "", root.dayCount)
    // A page that builds only the cards on screen keeps this one while its menu is open.
    readonly property bool menuOpen: root.menu?.opened ?? false

    signal opened()
    // The menu's entries name the trip the menu was opened on: the host may show another one in this card by the
    // time one is chosen.
    signal edited(int tripId)
    signal shareRequested(int tripId)
    signal deleteRequested(int tripId)

    // Whole days from today to the start, never below 0: what the countdown counts.
    function daysUntil(): int {
        return TripSnapshot.daysUntil(root.startIso);
    }

    function openMenu(anchor: Item): void {
        if (!root.menu)
            root.menu = menuComponent.createObject(root);
        root.menu.openFor(root.itemId, anchor, 0, anchor.height);
    }

    implicitHeight: root.gridMode ? 178 : 84
    radius: Style.radiusCard
    color: Style.card
    border.width: 1
    border.color: cardMouse.containsMouse ? Style.primary : Style.border
    activeFocusOnTab: true

    CardLayouts {
        id: layouts

        host: root
        gridMode: root.gridMode
        grid: gridLayout
        row: rowLayout
    }

    Accessible.role: Accessible.Button
    Accessible.name: root.displayTitle
    Accessible.description: root.destination
    Accessible.focusable: true
    Accessible.onPressAction: root.opened()

    Keys.onPressed: event => {
        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter && event.key !== Qt.Key_Space)
            return;
        event.accepted = true;
        if (!event.isAutoRepeat)
            root.opened();
    }

    Behavior on border.color {
        ColorAnimation { duration: 120 }
    }

    MouseArea {
        id: cardMouse

        objectName: "cardMouse"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.opened()
    }

    component StatusSquare: Rectangle {
        id: square

        property bool large: false

        implicitWidth: square.large ? 38 : 34
        implicitHeight: square.implicitWidth
        radius: 10
        color: root.status === "ongoing" ? Style.positiveSoft : Style.primarySoft

        EmojiGlyph {
            anchors.centerIn: parent
            glyph: root.emoji
            pixelSize: Style.fs(square.large ? 17 : 16)
        }
    }

    component StatusPill: Pill {
        objectName: "statusPill"
        text: root.statusText
        bg: root.statusBg
        fg: root.statusFg
    }

    // The destination and the dates: the dates show whole, the destination gives way to them, and where even the
    // dates leave it no room (a phone's row) they go alone, on two lines if need be.
    component SubtitleText: Text {
        id: subtitleText

        readonly property string shownDestination: destinationMetrics.elidedText === "\u2026" ? ""
                                                   : destinationMetrics.elidedText

        objectName: "cardSubtitle"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: root.destination === "" || root.dateText === "" ? root.subtitle
            : subtitleText.shownDestination === "" ? root.dateText
            : qsTr("%1 \u00B7 %2").arg(subtitleText.shownDestination).arg(root.dateText)
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: Style.textSecondary
        font.pixelSize: Style.fs(11)

        // What the dates and the joining take.
        TextMetrics {
            id: datesMetrics

            font: subtitleText.font
            text: qsTr("%1 \u00B7 %2").arg("").arg(root.dateText)
        }

        TextMetrics {
            id: destinationMetrics

            font: subtitleText.font
            text: root.destination
            elide: Text.ElideRight
            elideWidth: Math.max(0, subtitleText.width - Math.ceil(datesMetrics.advanceWidth) - 1)
        }
    }

    Component {
        id: gridLayout

        ColumnLayout {
            objectName: "gridCol"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                StatusSquare {
                    Layout.alignment: Qt.AlignTop
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1

                    Text {
                        objectName: "cardTitle"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.displayTitle
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(15)
                        font.weight: Font.DemiBold
                    }

                    SubtitleText {}
                }

                PendingIndicator {
                    Layout.alignment: Qt.AlignVCenter
                    table: "trips"
                    itemId: root.itemId
                }

                MoreChip {
                    id: gridMore

                    objectName: "gridMore"
                    Layout.alignment: Qt.AlignTop
                    subject: root.displayTitle
                    onClicked: root.openMenu(gridMore)
                }
            }

            Item {
                Layout.fillHeight: true
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "cardLength"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.lengthText
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(22)
                    font.bold: true
                }

                StatusPill {}
            }

            Text {
                objectName: "cardActivities"
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: root.itemCount === 1 ? qsTr("1 activity planned")
                                           : qsTr("%n activities planned", "", root.itemCount)
                elide: Text.ElideRight
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                MemberAvatarRow {
                    visible: root.memberIds.length > 0
                    members: root.members
                    ids: root.memberIds
                    size: 24
                    maxCount: 4
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "cardTravellers"
                    textFormat: Text.PlainText
                    text: root.memberIds.length === 1 ? qsTr("1 traveller")
                                                      : qsTr("%n travellers", "", root.memberIds.length)
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(11)
                }
            }
        }
    }

    Component {
        id: rowLayout

        RowLayout {
            objectName: "listRow"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            StatusSquare {
                large: true
            }

            // The title and subtitle give way to the figures and buttons on a narrow row. On a phone the figures
            // take the line under the title, which so gets the row's room first, and the subtitle the next.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                clip: true
                spacing: 2

                Text {
                    objectName: "rowTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: root.displayTitle
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(15)
                    font.weight: Font.DemiBold
                }

                RowLayout {
                    Layout.fillWidth: true
                    visible: Style.isMobile
                    spacing: 6

                    StatusPill {
                        objectName: "statusPillLine"
                    }

                    Text {
                        objectName: "rowLengthLine"
                        textFormat: Text.PlainText
                        text: root.lengthText
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(11)
                        font.weight: Font.DemiBold
                    }
                }

                SubtitleText {}
            }

            Text {
                objectName: "rowLength"
                visible: !Style.isMobile
                textFormat: Text.PlainText
                text: root.lengthText
                color: Style.textPrimary
                font.pixelSize: Style.fs(14)
                font.weight: Font.DemiBold
            }

            StatusPill {
                visible: !Style.isMobile
            }

            MemberAvatarRow {
                visible: !Style.isMobile && root.memberIds.length > 0
                members: root.members
                ids: root.memberIds
                size: 24
                maxCount: 4
            }

            PendingIndicator {
                Layout.alignment: Qt.AlignVCenter
                table: "trips"
                itemId: root.itemId
            }

            MoreChip {
                id: listMore

                objectName: "listMore"
                subject: root.displayTitle
                onClicked: root.openMenu(listMore)
            }

            VectorIcon {
                name: "forward"
                size: 16
                color: Style.textMuted
            }
        }
    }

    Component {
        id: menuComponent

        ItemMenu {
            id: menu

            objectName: "menu"

            AppMenuEntry {
                objectName: "menuEdit"
                text: "\u270F\uFE0F  " + qsTr("Edit trip")
                onTriggered: root.edited(menu.itemId)
            }

            AppMenuEntry {
                id: shareEntry

                objectName: "menuShare"
                // A menu would keep a merely invisible entry's room and let the arrow keys reach it.
                visible: Dialogs.shareAvailable
                enabled: Dialogs.shareAvailable
                height: Dialogs.shareAvailable ? shareEntry.implicitHeight : 0
                text: "\u2601\uFE0F  " + qsTr("Share with people\u2026")
                onTriggered: root.shareRequested(menu.itemId)
            }

            MenuSeparator {}

            AppMenuEntry {
                objectName: "menuArchive"
                text: "\u{1F4E6}  " + qsTr("Archive trip")
                onTriggered: root.deleteRequested(menu.itemId)
            }
        }
    }

    FocusRing {}
}
