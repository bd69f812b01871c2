pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quillhaven

// The small cloud beside an item's title that says the server has not received its latest changes. Hidden, it
// takes no room; it takes no clicks, so a click on it reaches the card beneath.
Item {
    id: root

    property string table
    property int itemId: -1
    property real size: 16
    // The sync manager it reads; tests and the gallery hand in a stand-in with the same members.
    property var sync: AppManager.sync

    // isPending has no change signal: reading the revision first re-runs this whenever the pending set changes.
    readonly property bool pending: root.sync !== null && root.sync !== undefined && root.sync.pendingRevision >= 0
                                    && root.itemId >= 0 && root.sync.isPending(root.table, root.itemId)
    readonly property string syncState: root.sync ? root.sync.state : ""
    readonly property string label: root.syncState === "syncing" ? qsTr("Waiting to sync")
                                                                  : qsTr("Not synced yet \u2014 will upload when online")

    visible: root.pending
    implicitWidth: root.pending ? root.size : 0
    implicitHeight: root.pending ? root.size : 0
    onPendingChanged: iconHost.follow()
    Component.onCompleted: iconHost.follow()

    Accessible.role: Accessible.StaticText
    Accessible.name: root.label

    // The icon exists only while the marker shows: every card of a list carries a marker, and few are pending.
    // Made by hand, as the hint below.
    QtObject {
        id: iconHost

        property VectorIcon icon: null

        function follow(): void {
            if (root.pending && !iconHost.icon) {
                iconHost.icon = iconComponent.createObject(root);
            } else if (!root.pending && iconHost.icon) {
                iconHost.icon.destroy();
                iconHost.icon = null;
            }
        }
    }

    Component {
        id: iconComponent

        VectorIcon {
            objectName: "pendingIcon"
            anchors.centerIn: parent
            name: "cloudUp"
            size: root.size
            lineWidth: 2
            color: root.syncState === "offline" || root.syncState === "error" ? Style.amber : Style.textMuted
        }
    }

    HoverHandler {
        id: hover
    }

    // The hint is built only while the pointer is over a shown marker: a list page has one marker per card. Made
    // by hand, as in IconChip: Qt 6.4's Loader cannot build a component bound to this file.
    QtObject {
        id: tooltipHost

        property ToolTip tip: null
        readonly property bool wanted: hover.hovered && root.pending

        onWantedChanged: {
            if (tooltipHost.wanted && !tooltipHost.tip) {
                tooltipHost.tip = tooltipComponent.createObject(root);
            } else if (!tooltipHost.wanted && tooltipHost.tip) {
                tooltipHost.tip.destroy();
                tooltipHost.tip = null;
            }
        }
    }

    Component {
        id: tooltipComponent

        ToolTip {
            objectName: "pendingTooltip"
            visible: true
            delay: 400
            text: root.label
            contentItem: Text {
                textFormat: Text.PlainText
                text: root.label
                color: Style.card
                font.pixelSize: Style.fs(12)
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                color: Style.textPrimary
                radius: 6
            }
        }
    }
}
