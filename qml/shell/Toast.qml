import QtQuick
import QtQuick.Layouts
import Quillhaven

// The program's one transient message: a dark bar at the bottom centre with a short text and at most one
// action (nearly always Undo). A new toast replaces the one showing; hovering holds the countdown, and so does a
// modal popup over it: its time counts only while it can be seen.
Rectangle {
    id: root

    property string message
    property string actionText
    property var callback: null
    property int timeoutMs: 6000
    // Height covered at the bottom of the parent (the phone's tab bar, the on-screen keyboard).
    property real bottomOffset: 0
    // Set by the host while a modal popup covers the window content; once it is clear the whole time-out starts.
    property bool held: false
    readonly property bool shown: root.opacity > 0.01 && timer.running

    function show(text: string, action, onAction, ms): void {
        root.message = text;
        root.actionText = action ? String(action) : "";
        root.callback = onAction === undefined ? null : onAction;
        root.timeoutMs = ms > 0 ? ms : 6000;
        timer.interval = root.timeoutMs;
        root.visible = true;
        if (root.held)
            timer.stop();
        else
            timer.restart();
    }

    function dismiss(): void {
        timer.stop();
        root.callback = null;
        root.visible = false;
    }

    // The toast is gone before the callback runs, so a callback may show a toast of its own.
    function runAction(): void {
        const action = root.callback;
        root.dismiss();
        if (typeof action === "function")
            action();
    }

    objectName: "toast"
    visible: false
    z: 1500
    anchors.horizontalCenter: root.parent ? root.parent.horizontalCenter : undefined
    anchors.bottom: root.parent ? root.parent.bottom : undefined
    anchors.bottomMargin: root.bottomOffset + Style.s2
    width: root.parent ? Math.min(root.parent.width - 2 * Style.s2, 460) : 400
    height: row.implicitHeight + Style.s2
    radius: Style.radiusCard
    color: Style.darkMode ? "#2F343C" : "#1F2937"
    border.width: 1
    border.color: Style.darkMode ? Style.borderStrong : "#111827"
    opacity: root.visible ? 1 : 0
    onHeldChanged: {
        if (root.held)
            timer.stop();
        else if (root.visible && !hover.hovered)
            timer.restart();
    }

    Accessible.role: Accessible.AlertMessage
    Accessible.name: root.message
    Accessible.description: root.actionText

    Behavior on opacity {
        NumberAnimation { duration: 140 }
    }

    Timer {
        id: timer

        onTriggered: root.dismiss()
    }

    HoverHandler {
        id: hover

        onHoveredChanged: {
            if (hover.hovered)
                timer.stop();
            else if (root.visible && !root.held)
                timer.restart();
        }
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Style.s2
        anchors.rightMargin: Style.s1
        spacing: Style.s2

        Text {
            objectName: "toastMessage"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            textFormat: Text.PlainText
            text: root.message
            color: "#F9FAFB"
            font.pixelSize: Style.fs(14)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Item {
            id: action

            objectName: "toastAction"
            visible: root.actionText !== ""
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: actionLabel.implicitWidth + 2 * Style.s2
            implicitHeight: Math.max(36, actionLabel.implicitHeight + Style.s2)
            activeFocusOnTab: true
            Keys.onReturnPressed: root.runAction()
            Keys.onEnterPressed: root.runAction()
            Keys.onSpacePressed: root.runAction()

            Accessible.role: Accessible.Button
            Accessible.name: root.actionText
            Accessible.onPressAction: root.runAction()

            Text {
                id: actionLabel

                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: root.actionText
                color: "#A5B4FC"
                font.pixelSize: Style.fs(14)
                font.weight: Font.DemiBold
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.runAction()
            }

            FocusRing {}
        }
    }
}
