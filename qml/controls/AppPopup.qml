import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T

// The dialog of the design system: a modal card centred in the window, a bottom sheet on phones, or hung off a
// point. The root takes no room, so a dialog can be declared anywhere; the caller's children go into the
// scrolling body between a fixed header and footer, and the caller decides in `accepted` what happens.
Item {
    id: root

    default property alias content: bodyColumn.data
    property string title
    property string subtitle
    // An emoji for the header tile; no tile while empty.
    property string icon
    property string acceptText: qsTr("Save")
    property string cancelText: qsTr("Cancel")
    property bool showFooter: true
    property bool showCancel: true
    property bool acceptEnabled: true
    property bool destructive: false
    // Order on the window's overlay: 1000 is the lock screen, 1500 the forgot-PIN dialog, 2000 the shared
    // confirmation dialog.
    property real stackZ: 0
    property bool closeOnAccept: true
    property bool sheet: Style.isMobile
    property alias extraFooter: footerExtras.data
    property alias extraHeader: headerExtras.data
    property bool anchored: false
    // Window point the anchored dialog's top-right corner goes to.
    property real anchorX: 0
    property real anchorY: 0
    property real anchoredWidth: 380
    property bool dimBackground: true
    // A form with Cancel ignores a stray press outside so nothing typed is lost; Escape still closes it.
    property bool closeOnOutsideClick: !root.showFooter || !root.showCancel
    readonly property bool isOpen: popup.visible
    readonly property real kb: Style.keyboardOverlap
    // Header and footer (64) are taken off even when the footer is hidden.
    readonly property real maxBodyHeight: popup.windowOverlay ? Math.max(180, popup.usableHeight - header.height - 64)
                                                              : 360
    // The header's width with its title and subtitle each on one line beside the extras: an anchored popup whose
    // extras leave its title too little room widens to it.
    readonly property real headerImplicitWidth: headerRow.implicitWidth + headerRow.anchors.leftMargin
                                                + headerRow.anchors.rightMargin
    // Held as a property, not a child, so that every child the caller declares lands in the body.
    property Popup dlg: Popup {
        id: popup

        // The window's overlay layer; null until the dialog's declaration is in a window.
        readonly property Item windowOverlay: root.T.Overlay.overlay
        readonly property real areaWidth: popup.windowOverlay ? popup.windowOverlay.width : 0
        readonly property real areaHeight: popup.windowOverlay ? popup.windowOverlay.height : 0
        readonly property bool asSheet: root.sheet
        readonly property bool asAnchored: root.anchored && !root.sheet
        readonly property real usableHeight: (popup.areaHeight - root.kb) * (popup.asSheet ? 0.94 : 0.9)
        // Only the sheet is lifted by the keyboard; the others only lose height to it.
        readonly property real restingY: {
            if (popup.asSheet)
                return popup.areaHeight - root.kb - popup.height;
            if (popup.asAnchored)
                return Math.max(12, Math.min(root.anchorY, popup.areaHeight - popup.height - 12));
            return (popup.areaHeight - popup.height) / 2;
        }
        readonly property real entryOffset: popup.asSheet ? popup.areaHeight - popup.restingY
                                                          : popup.asAnchored ? -8 : 20
        // Moved by the entry transition, so y keeps its binding.
        property real slide: 0

        parent: popup.windowOverlay
        z: root.stackZ
        // Under the app lock only the lock's own dialogs (1500 and up) stay live.
        enabled: !Dialogs.appLocked || root.stackZ >= 1500
        modal: true
        dim: root.dimBackground
        focus: true
        padding: 0
        closePolicy: root.closeOnOutsideClick ? Popup.CloseOnEscape | Popup.CloseOnPressOutside
                                              : Popup.CloseOnEscape
        width: {
            if (popup.asSheet)
                return popup.areaWidth;
            if (popup.asAnchored)
                return Math.max(260, Math.min(root.anchoredWidth, popup.areaWidth - 24));
            return Math.min(480, popup.areaWidth - 48);
        }
        height: Math.min(popup.implicitHeight, popup.usableHeight)
        x: {
            if (popup.asSheet)
                return 0;
            if (popup.asAnchored)
                return Math.max(12, Math.min(root.anchorX - popup.width, popup.areaWidth - popup.width - 12));
            return (popup.areaWidth - popup.width) / 2;
        }
        y: popup.restingY + popup.slide

        contentItem: popup.layout

        onAboutToShow: root.aboutToShow()
        onAboutToHide: root.aboutToHide()
        onOpened: root.opened()
        onClosed: root.closed()

        enter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 140 }
            NumberAnimation {
                property: "slide"
                from: popup.entryOffset
                to: 0
                duration: 220
                easing.type: Easing.OutCubic
            }
        }
        exit: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 110 }
        }

        T.Overlay.modal: Rectangle {
            color: Qt.rgba(0, 0, 0, 0.4)

            Behavior on opacity {
                NumberAnimation { duration: 140 }
            }
        }

        background: Rectangle {
            color: Style.card
            border.width: 1
            border.color: Style.border
            radius: popup.asSheet ? 18 : 16
        }

        // Held as a property because an id inside the deferred contentItem would undo the deferral.
        readonly property Item layout: Item {
            implicitHeight: header.height + body.neededHeight + footer.height

            Accessible.role: Accessible.Dialog
            Accessible.name: root.title
            Accessible.description: root.subtitle

            Item {
                id: header

                objectName: "appPopupHeader"
                anchors.left: parent.left
                anchors.right: parent.right
                // Grows when a long title or subtitle wraps.
                height: Math.max(60, headerTexts.implicitHeight + 16)

                RowLayout {
                    id: headerRow

                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 12
                    spacing: 12

                    Rectangle {
                        visible: root.icon !== ""
                        Layout.preferredWidth: 34
                        Layout.preferredHeight: 34
                        radius: 10
                        color: root.destructive ? Style.negativeSoft : Style.primarySoft

                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: root.icon
                            font.pixelSize: Style.fs(17)
                        }
                    }

                    ColumnLayout {
                        id: headerTexts

                        Layout.fillWidth: true
                        spacing: 1

                        Text {
                            objectName: "appPopupTitle"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: root.title
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(18)
                            font.bold: true
                        }

                        Text {
                            objectName: "appPopupSubtitle"
                            Layout.fillWidth: true
                            visible: root.subtitle !== ""
                            textFormat: Text.PlainText
                            text: root.subtitle
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            color: Style.textSecondary
                            font.pixelSize: Style.fs(12)
                        }
                    }

                    RowLayout {
                        id: headerExtras

                        visible: headerExtras.children.length > 0
                        spacing: 8
                    }

                    IconChip {
                        objectName: "appPopupClose"
                        label: "\u2715"
                        outlined: true
                        labelSize: 16
                        implicitWidth: 32
                        implicitHeight: 32
                        tooltip: qsTr("Close")
                        onClicked: root.close()
                    }
                }
            }

            Flickable {
                id: body

                readonly property real contentNeeded: bodyColumn.implicitHeight + 12
                readonly property real neededHeight: Math.min(body.contentNeeded, root.maxBodyHeight)

                objectName: "appPopupBody"
                // Between header and footer: the same as neededHeight except in a window too low for even the
                // body's floor, where the body gives way rather than push the footer out of the dialog.
                anchors.top: header.bottom
                anchors.bottom: footer.top
                anchors.left: parent.left
                anchors.right: parent.right
                contentWidth: body.width
                contentHeight: body.contentNeeded
                interactive: body.contentHeight > body.height
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ScrollBar.vertical: ScrollBar {
                    Accessible.name: qsTr("Scroll the dialog")
                    policy: body.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                }

                ColumnLayout {
                    id: bodyColumn

                    x: 20
                    y: 4
                    width: body.width - 40
                    spacing: Style.s2
                }
            }

            Item {
                id: footer

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: root.showFooter ? 64 : 0
                visible: root.showFooter

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Style.border
                }

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8

                    RowLayout {
                        id: footerExtras

                        visible: footerExtras.children.length > 0
                        spacing: 8
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    AppButton {
                        objectName: "appPopupCancel"
                        visible: root.showCancel
                        primary: false
                        text: root.cancelText
                        onClicked: root.close()
                    }

                    AppButton {
                        objectName: "appPopupAccept"
                        text: root.acceptText
                        accent: root.destructive ? Style.negative : Style.primary
                        enabled: root.acceptEnabled
                        onClicked: root.accept()
                    }
                }
            }
        }
    }

    signal accepted()
    // Before the opening animation: the place to reset a form, since opened() comes after it.
    signal aboutToShow()
    // As closing starts, before the closing animation: closed() comes after it.
    signal aboutToHide()
    signal opened()
    signal closed()

    function open(): void {
        popup.open();
    }

    function close(): void {
        popup.close();
    }

    function accept(): void {
        if (!root.acceptEnabled)
            return;
        root.accepted();
        if (root.closeOnAccept)
            popup.close();
    }
}
