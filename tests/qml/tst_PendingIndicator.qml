import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    // The sync manager as the marker reads it.
    QtObject {
        id: fakeSync

        property string state: "idle"
        property int pendingRevision: 0
        property var pendingKeys: []

        function isPending(table: string, localId: int): bool {
            return pendingKeys.includes(table + ":" + localId);
        }
    }

    Component {
        id: markerComponent

        PendingIndicator {
            sync: fakeSync
        }
    }

    TestCase {
        name: "PendingIndicator"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            fakeSync.state = "idle";
            fakeSync.pendingKeys = [];
            fakeSync.pendingRevision = 0;
        }

        function test_marker_data() {
            const waiting = "Not synced yet \u2014 will upload when online";
            return [
                { tag: "pending, idle: grey", table: "trips", itemId: 7, keys: ["trips:7"], state: "idle",
                  shown: true, label: waiting, colour: "textMuted" },
                { tag: "pending, syncing", table: "trips", itemId: 7, keys: ["trips:7"], state: "syncing",
                  shown: true, label: "Waiting to sync", colour: "textMuted" },
                { tag: "pending, offline: amber", table: "notes", itemId: 0, keys: ["notes:0"], state: "offline",
                  shown: true, label: waiting, colour: "amber" },
                { tag: "pending, error: amber", table: "spaces", itemId: 3, keys: ["spaces:3"], state: "error",
                  shown: true, label: waiting, colour: "amber" },
                { tag: "pending, signed out", table: "spaces", itemId: 3, keys: ["spaces:3"], state: "signedOut",
                  shown: true, label: waiting, colour: "textMuted" },
                { tag: "another item pending", table: "trips", itemId: 7, keys: ["trips:8", "todo_lists:7"],
                  state: "idle", shown: false, label: waiting, colour: "textMuted" },
                { tag: "no id", table: "trips", itemId: -1, keys: ["trips:-1"], state: "idle", shown: false,
                  label: waiting, colour: "textMuted" },
                { tag: "empty table", table: "", itemId: 7, keys: ["trips:7"], state: "offline", shown: false,
                  label: waiting, colour: "amber" },
                { tag: "nothing pending", table: "trips", itemId: 7, keys: [], state: "idle", shown: false,
                  label: waiting, colour: "textMuted" }
            ];
        }

        function test_marker(data) {
            fakeSync.pendingKeys = data.keys;
            fakeSync.state = data.state;
            fakeSync.pendingRevision += 1;
            const marker = createTemporaryObject(markerComponent, root, { table: data.table, itemId: data.itemId });
            compare(marker.pending, data.shown);
            compare(marker.visible, data.shown);
            compare(marker.implicitWidth, data.shown ? 16 : 0, "hidden, it takes no room");
            compare(marker.label, data.label);
            compare(marker.Accessible.name, data.label);
            compare(marker.Accessible.role, Accessible.StaticText);
            const icon = findChild(marker, "pendingIcon");
            if (data.shown)
                verify(Qt.colorEqual(icon.color, Style[data.colour]));
            else
                compare(icon, null, "a hidden marker makes no icon");
        }

        // isPending has no signal of its own: only the revision tells the marker to ask again.
        function test_revisionBump() {
            const marker = createTemporaryObject(markerComponent, root, { table: "notes", itemId: 4 });
            verify(!marker.visible);
            fakeSync.pendingKeys = ["notes:4"];
            fakeSync.pendingRevision += 1;
            verify(marker.visible);
            compare(marker.implicitHeight, 16);
            verify(findChild(marker, "pendingIcon"));
            fakeSync.pendingKeys = [];
            fakeSync.pendingRevision += 1;
            verify(!marker.visible);
            compare(marker.implicitHeight, 0);
            tryVerify(() => findChild(marker, "pendingIcon") === null, 1000, "the icon goes with the marker");
        }

        function test_tooltipOnHover() {
            fakeSync.pendingKeys = ["notes:4"];
            fakeSync.pendingRevision += 1;
            const marker = createTemporaryObject(markerComponent, root, { table: "notes", itemId: 4, x: 50, y: 50 });
            mouseMove(marker);
            tryVerify(() => findChild(marker, "pendingTooltip") !== null);
            const tip = findChild(marker, "pendingTooltip");
            tryVerify(() => tip.opened, 2000);
            compare(tip.text, "Not synced yet \u2014 will upload when online");
        }

        // The real sync manager: nobody is signed in, so nothing is pending.
        function test_realSyncManager() {
            const marker = createTemporaryObject(markerComponent, root, { sync: AppManager.sync, table: "notes",
                                                                          itemId: 0 });
            verify(!marker.visible);
            compare(marker.syncState, AppManager.sync.state);
        }
    }
}
