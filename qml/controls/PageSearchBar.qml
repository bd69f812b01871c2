import QtQuick
import QtQuick.Layouts
import Quillhaven

// The search row under a list page's toolbar. It filters nothing itself: the page binds each card's visibility
// to matches() with that card's texts, which re-evaluates whenever the query changes.
Item {
    id: root

    property string placeholder: qsTr("Search\u2026")
    // Width of the page's content column; the row is laid out at this width, centred in the bar.
    property real contentW: root.width
    property alias text: field.text
    readonly property string query: field.text.trim()
    readonly property bool active: root.query !== ""

    function clear(): void {
        field.text = "";
    }

    // Whether a card with these texts stays visible: always without a search, else when any text that is neither
    // undefined nor null contains the query, ignoring case. Takes any number of texts.
    function matches(): bool {
        if (!root.active)
            return true;
        return TextSearch.anyContains(Array.prototype.slice.call(arguments), TextSearch.needleOf(root.query));
    }

    implicitHeight: 48

    RowLayout {
        x: Math.max(0, (root.width - root.contentW) / 2)
        width: Math.min(root.width, root.contentW)
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        AppTextField {
            id: field

            objectName: "searchBarField"
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            Layout.maximumWidth: Style.isMobile ? Infinity : 420
            placeholderText: "\u{1F50D}  " + root.placeholder

            // Escape clears an active search; on an empty one it travels on to the page or the window.
            Keys.onEscapePressed: event => {
                event.accepted = root.active;
                if (root.active)
                    root.clear();
            }
        }

        IconChip {
            objectName: "searchBarClear"
            visible: root.active
            label: "\u2715"
            labelSize: 13
            tooltip: qsTr("Clear search")
            onClicked: root.clear()
        }

        Item {
            Layout.fillWidth: true
            visible: !Style.isMobile
        }
    }
}
