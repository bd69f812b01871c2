pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quillhaven

// How the expense sheet splits the amount: the equal / exact / shares selector, a row per person of the space
// with the mode's control and that person's part, and the lines that say what is wrong with the split.
ColumnLayout {
    id: root

    required property var sheet
    readonly property var members: root.sheet.members
    readonly property var modeLabels: [qsTranslate("AddExpenseSheet", "Equal"), qsTranslate("AddExpenseSheet", "Exact"),
        qsTranslate("AddExpenseSheet", "Shares")]

    function param(memberId: int): real {
        return root.sheet.params[memberId] ?? 0;
    }

    spacing: Style.s2

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Style.s1

        Text {
            textFormat: Text.PlainText
            text: qsTranslate("AddExpenseSheet", "Split")
            color: Style.textSecondary
            font.pixelSize: Style.fs(12)
            font.weight: Font.DemiBold
        }

        Rectangle {
            id: track

            objectName: "modeSelector"
            Layout.fillWidth: true
            implicitHeight: 40
            radius: 10
            color: Style.chip

            Rectangle {
                id: thumb

                objectName: "modeThumb"
                x: 4 + root.sheet.mode * thumb.width
                y: 4
                width: (track.width - 8) / 3
                height: track.height - 8
                radius: 8
                color: Style.card
                border.width: 1
                border.color: Style.border

                Behavior on x {
                    NumberAnimation { duration: 160; easing.type: Easing.OutCubic }
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 0

                Repeater {
                    model: root.modeLabels.length

                    Item {
                        id: segment

                        required property int index
                        // By index: a language switch translates the texts anew but keeps the delegates.
                        readonly property string modelData: root.modeLabels[segment.index]
                        readonly property bool current: root.sheet.mode === segment.index

                        objectName: "modeSegment" + segment.index
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        activeFocusOnTab: true

                        Accessible.role: Accessible.RadioButton
                        Accessible.name: segment.modelData
                        Accessible.checkable: true
                        Accessible.checked: segment.current
                        Accessible.focusable: true
                        Accessible.onPressAction: root.sheet.selectMode(segment.index)

                        Keys.onPressed: event => {
                            if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                                return;
                            event.accepted = true;
                            if (!event.isAutoRepeat)
                                root.sheet.selectMode(segment.index);
                        }

                        Text {
                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, segment.width - 8)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: segment.modelData
                            color: segment.current ? Style.textPrimary : Style.textSecondary
                            font.pixelSize: Style.fs(13)
                            font.weight: Font.Medium
                        }

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: root.sheet.selectMode(segment.index)
                        }

                        FocusRing {}
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "splitRows"
        Layout.fillWidth: true
        spacing: 6

        Repeater {
            model: root.sheet.activeIds

            RowLayout {
                id: person

                required property int modelData
                readonly property string name: root.members ? root.members.nameOf(person.modelData) : ""

                objectName: "splitRow_" + person.modelData
                Layout.fillWidth: true
                Layout.minimumHeight: 30
                spacing: 10

                Avatar {
                    size: 28
                    initials: root.members ? root.members.initialsOf(person.modelData) : ""
                    tint: root.members ? root.members.colorOf(person.modelData) : Style.primary
                }

                Text {
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: person.name
                    elide: Text.ElideRight
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                }

                AnimatedCheck {
                    objectName: "splitCheck"
                    visible: root.sheet.mode === 0
                    checked: root.param(person.modelData) > 0
                    accessibleName: qsTranslate("AddExpenseSheet", "Split with %1").arg(person.name)
                    onToggled: root.sheet.setParam(person.modelData, root.param(person.modelData) > 0 ? 0 : 1)
                }

                AppTextField {
                    id: exactField

                    objectName: "exactField"
                    visible: root.sheet.mode === 1
                    Layout.preferredWidth: 90
                    horizontalAlignment: TextInput.AlignRight
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    // A minus is allowed, but never more digits than an amount has.
                    validator: RegularExpressionValidator { regularExpression: /^-?\d{0,7}([.,]\d{0,2})?$/ }
                    accessibleName: qsTranslate("AddExpenseSheet", "Amount for %1").arg(person.name)
                    onTextEdited: root.sheet.setParam(person.modelData, Money.parse(exactField.text))
                    onVisibleChanged: {
                        if (exactField.visible)
                            exactField.text = SplitMath.centsText(root.param(person.modelData));
                    }
                    Component.onCompleted: exactField.text = SplitMath.centsText(root.param(person.modelData))
                }

                RowLayout {
                    visible: root.sheet.mode === 2
                    spacing: 4

                    IconChip {
                        objectName: "shareMinus"
                        label: "\u2212"
                        onClicked: root.sheet.setParam(person.modelData, Math.max(0, root.param(person.modelData) - 1))
                    }

                    Text {
                        objectName: "shareCount"
                        Layout.preferredWidth: 20
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: String(root.param(person.modelData))
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(14)
                    }

                    IconChip {
                        objectName: "sharePlus"
                        label: "+"
                        onClicked: root.sheet.setParam(person.modelData, root.param(person.modelData) + 1)
                    }
                }

                Text {
                    objectName: "previewAmount"
                    Layout.preferredWidth: 80
                    horizontalAlignment: Text.AlignRight
                    textFormat: Text.PlainText
                    text: Money.formatIn(root.sheet.preview[person.modelData] ?? 0, root.sheet.currency)
                    elide: Text.ElideLeft
                    color: Style.textPrimary
                    font.pixelSize: Style.fs(14)
                    font.weight: Font.Medium
                }
            }
        }

        Text {
            objectName: "exactMessage"
            Layout.fillWidth: true
            visible: root.sheet.mode === 1 && root.sheet.amountCents > 0 && root.sheet.remaining !== 0
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: root.sheet.remaining > 0
                  ? qsTranslate("AddExpenseSheet", "%1 left to assign")
                        .arg(Money.formatIn(root.sheet.remaining, root.sheet.currency))
                  : qsTranslate("AddExpenseSheet", "%1 over the total")
                        .arg(Money.formatIn(-root.sheet.remaining, root.sheet.currency))
            color: Style.negative
            font.pixelSize: Style.fs(12)
        }

        Text {
            objectName: "selectMessage"
            Layout.fillWidth: true
            visible: root.sheet.mode !== 1 && root.sheet.amountCents > 0
                     && root.sheet.sum(root.sheet.preview) !== root.sheet.amountCents
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: qsTranslate("AddExpenseSheet", "Select at least one person")
            color: Style.negative
            font.pixelSize: Style.fs(12)
        }
    }
}
