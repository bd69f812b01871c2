pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The reminder rows as a list of rows to choose; choosing one reports its page and key, and the host marks it
// read and opens the page. It owns no data. Only the rows that show are built: it scrolls them itself once
// they pass `maxHeight`, and a host that gives it a page's height makes it the page's scroller.
ListView {
    id: root

    // The reminder rows, keyed: a change of one reminder among many remakes only its row.
    property KeyedRowsModel rows: null
    // The rows under their designed name.
    property alias items: root.rows
    // The height it grows to before it scrolls; no limit while negative.
    property real maxHeight: -1

    signal activated(string page, string key)

    implicitHeight: {
        const whole = root.contentHeight + emptyText.height + root.topMargin + root.bottomMargin;
        return root.maxHeight < 0 ? whole : Math.min(whole, root.maxHeight);
    }
    spacing: 8
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // No current row: the view would keep it built however far away it scrolls.
    currentIndex: -1

    model: root.rows

    delegate: Rectangle {
        id: row

        required property var modelData
        required property int index
        readonly property bool unread: row.modelData.unread === true

        function choose(): void {
            root.activated(row.modelData.page, row.modelData.key);
        }

        objectName: "notificationRow_" + row.index
        width: root.width - root.leftMargin - root.rightMargin
        // Taller than 62 only while a title or body wraps onto its second line.
        implicitHeight: Math.max(62, rowContent.implicitHeight + 20)
        radius: Style.radiusControl
        color: mouse.containsMouse ? Style.hover : Style.cardAlt
        activeFocusOnTab: true
        Keys.onReturnPressed: row.choose()
        Keys.onEnterPressed: row.choose()
        Keys.onSpacePressed: row.choose()
        // The keyboard reaches rows off screen: the one it enters is scrolled in, which builds the next.
        onActiveFocusChanged: {
            if (row.activeFocus)
                root.positionViewAtIndex(row.index, ListView.Contain);
        }

        Accessible.role: Accessible.Button
        Accessible.name: row.modelData.title
        Accessible.description: row.modelData.body
        Accessible.onPressAction: row.choose()

        Behavior on color {
            ColorAnimation { duration: 120 }
        }

        RowLayout {
            id: rowContent

            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                Layout.alignment: Qt.AlignVCenter
                radius: 10
                color: Style.primarySoft
                opacity: row.unread ? 1 : 0.6

                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: row.modelData.icon
                    font.pixelSize: Style.fs(16)
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 1

                Text {
                    objectName: "notificationTitle"
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: row.modelData.title
                    // Long titles (German ones, for a start) take a second line before they are cut: their end
                    // says whether something is overdue or due soon.
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    color: row.unread ? Style.textPrimary : Style.textSecondary
                    font.weight: row.unread ? Font.DemiBold : Font.Normal
                    font.pixelSize: Style.fs(14)
                }

                Text {
                    objectName: "notificationBody"
                    Layout.fillWidth: true
                    visible: row.modelData.body !== ""
                    textFormat: Text.PlainText
                    text: row.modelData.body
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    color: Style.textSecondary
                    font.pixelSize: Style.fs(12)
                }
            }

            Rectangle {
                objectName: "unreadMarker"
                visible: row.unread
                Layout.preferredWidth: 9
                Layout.preferredHeight: 9
                Layout.alignment: Qt.AlignVCenter
                radius: 4.5
                color: Style.negative
                Accessible.role: Accessible.StaticText
                Accessible.name: qsTr("Unread")
            }

            VectorIcon {
                Layout.alignment: Qt.AlignVCenter
                name: "forward"
                size: 16
                color: Style.textMuted
            }
        }

        MouseArea {
            id: mouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: row.choose()
        }

        FocusRing {
            inset: -2
        }
    }

    // A child of the content, not the view's footer: Qt 6.4 cannot make a bound footer.
    Text {
        id: emptyText

        objectName: "notificationsEmpty"
        parent: root.contentItem
        visible: root.count === 0
        width: root.width - root.leftMargin - root.rightMargin
        height: emptyText.visible ? emptyText.implicitHeight : 0
        topPadding: 12
        bottomPadding: 12
        textFormat: Text.PlainText
        text: qsTr("Nothing needs your attention right now.")
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Style.textSecondary
        font.pixelSize: Style.fs(13)
    }
}
