pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// The first-run walk through the main areas: a dim over the window with a ring around one navigation control
// and a card beside it. It knows no layout: it finds its targets by object name in the window's item tree.
Item {
    id: root

    property Item scope: null
    property bool active: false
    property int step: 0
    property rect hole: Qt.rect(0, 0, 0, 0)
    property Item targetItem: null

    readonly property var steps: [
        { names: [], title: qsTr("Welcome to Quillhaven"),
          body: qsTr("Split costs, plan trips and keep to do lists with the people you share life with. A quick look "
                     + "around takes under a minute.") },
        { names: ["nav_spaces"], title: qsTr("Spaces"),
          body: qsTr("A space is a shared place for a household, a trip or a group. Add expenses, lists and notes as "
                     + "blocks.") },
        { names: ["nav_trips"], title: qsTr("Trips"),
          body: qsTr("Plan days, places and activities, and see what is coming up.") },
        { names: ["nav_budget"], title: qsTr("Budget"),
          body: qsTr("Track spending and who owes whom. Bills that come back, like rent, can repeat on their own.") },
        { names: ["nav_todos"], title: qsTr("To dos"),
          body: qsTr("Checklists you can share, with due dates and reminders.") },
        { names: ["nav_notes"], title: qsTr("Notes"),
          body: qsTr("Jot things down. Notes can sit inside a space too.") },
        { names: ["nav_bell"], title: qsTr("Notifications"),
          body: qsTr("Reminders for bills, tasks and trips show up here.") },
        { names: ["nav_settings", "topBarSettings"], title: qsTr("Settings"),
          body: qsTr("Pick a theme, turn on the app lock, and find archived items. Removing something is never final: "
                     + "tap Undo, or restore it from the archive.") }
    ]
    readonly property int count: root.steps.length
    readonly property var current: root.steps[Math.max(0, Math.min(root.count - 1, root.step))]
    readonly property bool isLast: root.step >= root.count - 1
    readonly property bool hasTarget: root.hole.width > 0 && root.hole.height > 0
    readonly property color dimColor: Qt.rgba(0, 0, 0, Style.darkMode ? 0.66 : 0.55)
    readonly property string counterText: qsTr("%1 of %2").arg(root.step + 1).arg(root.count)

    signal finished()

    function start(): void {
        root.step = 0;
        root.active = true;
        root.relayout();
        root.forceActiveFocus();
    }

    function cancel(): void {
        root.active = false;
    }

    function finish(): void {
        root.active = false;
        root.finished();
    }

    function next(): void {
        if (root.isLast) {
            root.finish();
            return;
        }
        root.step += 1;
        root.relayout();
    }

    function back(): void {
        if (root.step <= 0)
            return;
        root.step -= 1;
        root.relayout();
    }

    // A focused button that hides (Back on the first step, Skip on the last) hands the focus to Next, which
    // always shows, so the keyboard never rests on a control nobody sees.
    function keepFocusFrom(button: Item): void {
        if (root.active && !button.visible && button.activeFocus)
            nextButton.forceActiveFocus(Qt.TabFocusReason);
    }

    // Breadth-first, one whole walk per name, never entering hidden subtrees.
    function findTarget(names): var {
        if (!root.scope || !names)
            return null;
        for (let n = 0; n < names.length; ++n) {
            const queue = [root.scope];
            while (queue.length > 0) {
                const item = queue.shift();
                if (!item || !item.visible)
                    continue;
                if (item.objectName === names[n] && item.width > 0 && item.height > 0)
                    return item;
                const children = item.children ?? [];
                for (let i = 0; i < children.length; ++i)
                    queue.push(children[i]);
            }
        }
        return null;
    }

    function relayout(): void {
        if (!root.active)
            return;
        const target = root.findTarget(root.current.names);
        root.targetItem = target;
        if (!target || root.width <= 0) {
            root.hole = Qt.rect(0, 0, 0, 0);
            return;
        }
        const p = target.mapToItem(root, 0, 0);
        const left = Math.max(0, p.x - 6);
        const top = Math.max(0, p.y - 6);
        const w = Math.min(root.width - left, target.width + 12);
        const h = Math.min(root.height - top, target.height + 12);
        root.hole = w > 0 && h > 0 ? Qt.rect(left, top, w, h) : Qt.rect(0, 0, 0, 0);
    }

    objectName: "onboardingTour"
    opacity: root.active ? 1 : 0
    visible: root.opacity > 0.01
    focus: root.active
    // Modal: Tab and Shift+Tab go round the card's buttons and never reach the page behind. A hidden button is
    // passed over to the next one in the same direction.
    KeyNavigation.tab: skipButton
    KeyNavigation.backtab: nextButton

    Accessible.role: Accessible.Dialog
    Accessible.name: root.current.title
    Accessible.description: root.current.body

    onWidthChanged: relayoutTimer.restart()
    onHeightChanged: relayoutTimer.restart()
    onActiveChanged: {
        if (root.active) {
            root.forceActiveFocus();
            return;
        }
        // A button pressed from the keyboard holds the focus: the faded tour must not keep it.
        const held = [skipButton, backButton, nextButton].find(button => button.activeFocus);
        if (held)
            held.focus = false;
    }

    Keys.onPressed: event => {
        switch (event.key) {
        case Qt.Key_Escape:
            root.finish();
            break;
        case Qt.Key_Left:
            root.back();
            break;
        case Qt.Key_Right:
        case Qt.Key_Return:
        case Qt.Key_Enter:
            root.next();
            break;
        default:
            return;
        }
        event.accepted = true;
    }

    Behavior on opacity {
        NumberAnimation { duration: 140 }
    }

    Timer {
        id: relayoutTimer

        objectName: "tourRelayoutTimer"
        interval: 60
        onTriggered: root.relayout()
    }

    Timer {
        objectName: "tourTrackTimer"
        interval: 500
        repeat: true
        running: root.active
        onTriggered: root.relayout()
    }

    // Nothing behind the tour reacts, the highlighted control included; only the card takes input.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        visible: !root.hasTarget
        color: root.dimColor
    }

    Rectangle {
        visible: root.hasTarget
        width: root.width
        height: root.hole.y
        color: root.dimColor
    }

    Rectangle {
        visible: root.hasTarget
        y: root.hole.y + root.hole.height
        width: root.width
        height: Math.max(0, root.height - y)
        color: root.dimColor
    }

    Rectangle {
        visible: root.hasTarget
        y: root.hole.y
        width: root.hole.x
        height: root.hole.height
        color: root.dimColor
    }

    Rectangle {
        visible: root.hasTarget
        x: root.hole.x + root.hole.width
        y: root.hole.y
        width: Math.max(0, root.width - x)
        height: root.hole.height
        color: root.dimColor
    }

    Rectangle {
        objectName: "tourRing"
        visible: root.hasTarget
        x: root.hole.x
        y: root.hole.y
        width: root.hole.width
        height: root.hole.height
        color: "transparent"
        border.width: 2
        border.color: "#FFFFFF"
        radius: Style.radiusControl + 4

        Behavior on x { NumberAnimation { duration: 120 } }
        Behavior on y { NumberAnimation { duration: 120 } }
        Behavior on width { NumberAnimation { duration: 120 } }
        Behavior on height { NumberAnimation { duration: 120 } }
    }

    Rectangle {
        id: card

        readonly property real margin: 16
        readonly property real gap: 14
        readonly property rect h: root.hole
        readonly property bool rail: root.hasTarget && card.h.x + card.h.width < 0.4 * root.width && root.width >= 768
        readonly property bool fitsBelow: root.hasTarget
                                          && card.h.y + card.h.height + card.gap + card.height <= root.height - card.margin
        readonly property bool fitsAbove: root.hasTarget && card.h.y - card.gap - card.height >= card.margin
        readonly property real targetX: {
            if (!root.hasTarget)
                return (root.width - card.width) / 2;
            if (card.rail)
                return Math.min(root.width - card.width - card.margin, card.h.x + card.h.width + card.gap);
            return Math.max(card.margin, Math.min(root.width - card.width - card.margin,
                                                  card.h.x + card.h.width / 2 - card.width / 2));
        }
        readonly property real targetY: {
            const centred = Math.max(card.margin, (root.height - card.height) / 2);
            if (!root.hasTarget)
                return centred;
            if (card.rail)
                return Math.max(card.margin, Math.min(root.height - card.height - card.margin,
                                                      card.h.y + card.h.height / 2 - card.height / 2));
            if (card.fitsBelow)
                return card.h.y + card.h.height + card.gap;
            if (card.fitsAbove)
                return card.h.y - card.gap - card.height;
            return centred;
        }

        objectName: "tourCard"
        x: card.targetX
        y: card.targetY
        width: Math.min(360, root.width - 2 * card.margin)
        height: content.implicitHeight + 2 * Style.s2
        radius: Style.radiusCard
        color: Style.card
        border.width: 1
        border.color: Style.border

        Behavior on x { NumberAnimation { duration: 120 } }
        Behavior on y { NumberAnimation { duration: 120 } }

        ColumnLayout {
            id: content

            x: Style.s2
            y: Style.s2
            width: card.width - 2 * Style.s2
            spacing: Style.s1

            Text {
                objectName: "tourTitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.current.title
                color: Style.textPrimary
                font.pixelSize: Style.fs(17)
                font.bold: true
            }

            Text {
                objectName: "tourBody"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: root.current.body
                color: Style.textSecondary
                font.pixelSize: Style.fs(14)
                lineHeight: 1.15
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 4
                spacing: Style.s1

                Row {
                    Layout.alignment: Qt.AlignVCenter
                    spacing: 5

                    Accessible.role: Accessible.StaticText
                    Accessible.name: root.counterText

                    Repeater {
                        model: root.count

                        Rectangle {
                            id: dot

                            required property int index

                            width: dot.index === root.step ? 16 : 6
                            height: 6
                            radius: 3
                            color: dot.index === root.step ? Style.primary : Style.borderStrong

                            Behavior on width { NumberAnimation { duration: 100 } }
                        }
                    }
                }

                Text {
                    objectName: "tourCounter"
                    Layout.alignment: Qt.AlignVCenter
                    textFormat: Text.PlainText
                    text: root.counterText
                    color: Style.textMuted
                    font.pixelSize: Style.fs(12)
                }

                Item {
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Style.s1

                AppButton {
                    id: skipButton

                    objectName: "tourSkip"
                    visible: !root.isLast
                    compact: true
                    primary: false
                    text: qsTr("Skip")
                    KeyNavigation.tab: backButton
                    KeyNavigation.backtab: nextButton
                    onClicked: root.finish()
                    onVisibleChanged: root.keepFocusFrom(skipButton)
                }

                Item {
                    Layout.fillWidth: true
                }

                AppButton {
                    id: backButton

                    objectName: "tourBack"
                    visible: root.step > 0
                    compact: true
                    primary: false
                    text: qsTr("Back")
                    KeyNavigation.tab: nextButton
                    KeyNavigation.backtab: skipButton
                    onClicked: root.back()
                    onVisibleChanged: root.keepFocusFrom(backButton)
                }

                AppButton {
                    id: nextButton

                    objectName: "tourNext"
                    compact: true
                    text: root.isLast ? qsTr("Done") : qsTr("Next")
                    KeyNavigation.tab: skipButton
                    KeyNavigation.backtab: backButton
                    onClicked: root.next()
                }
            }
        }
    }
}
