pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// Where a space's shared expenses stand: the user's own balance, every open balance per currency and the fewest
// payments that clear them, which the user can record. Everything is bound to the space's BalanceCalculator;
// the only write is its settleUp. The host gives the size and may bring its own settle-up button.
Rectangle {
    id: root

    property var calc
    property var members
    property bool showAction: true
    property bool showSimplified: true

    readonly property int meId: root.members ? root.members.currentUserId : 0
    readonly property real net: root.calc ? root.calc.userNet : 0
    readonly property string currency: root.calc ? root.calc.currency : ""
    readonly property bool multi: root.calc ? Boolean(root.calc.multiCurrency) : false
    readonly property var settlements: root.calc ? root.calc.settlements : []
    readonly property var netsByCurrency: root.calc ? root.calc.netsByCurrency : []
    readonly property bool userInvolved: root.settlements.some(row => row.from === root.meId || row.to === root.meId)
    readonly property var balanceRows: !root.calc ? [] : root.netsByCurrency.length > 0 ? root.netsByCurrency
                                                                                        : root.calc.nets
    // The user's exact balances, one signed amount per currency.
    readonly property string perCurrencyText: root.netsByCurrency
        .filter(row => row.memberId === root.meId && Number(row.net) !== 0)
        .map(row => Money.formatIn(row.net, row.currency ?? "", true))
        .join(" \u00B7 ")
    readonly property bool severalCurrencies: new Set(root.netsByCurrency.map(row => row.currency ?? "")).size > 1

    color: Style.card

    component SectionHeader: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        color: Style.textMuted
        font.pixelSize: Style.fs(11)
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
    }

    Flickable {
        id: flick

        objectName: "settleFlick"
        anchors.fill: parent
        contentWidth: flick.width
        contentHeight: column.implicitHeight + 48
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the settlement")
            policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column

            x: 20
            y: 24
            width: flick.width - 40
            spacing: Style.s2

            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: qsTr("Settle-Up Balances")
                color: Style.textPrimary
                font.pixelSize: Style.fs(17)
                font.bold: true
            }

            Rectangle {
                objectName: "settleHeadline"
                Layout.fillWidth: true
                implicitHeight: headline.implicitHeight + 32
                radius: Style.radiusCard
                color: root.net > 0 ? Style.positiveSoft : root.net < 0 ? Style.negativeSoft : Style.chip

                ColumnLayout {
                    id: headline

                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 2

                    Text {
                        objectName: "settleLabel"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: {
                            const state = root.net > 0 ? qsTr("You are owed")
                                        : root.net < 0 ? qsTr("You owe") : qsTr("All settled up");
                            return root.multi ? qsTr("Approx. %1").arg(state) : state;
                        }
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(12)
                    }

                    Text {
                        objectName: "settleAmount"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: (root.multi ? "\u2248 " : "") + Money.formatIn(Math.abs(root.net), root.currency)
                        color: root.net > 0 ? Style.positive : root.net < 0 ? Style.negative : Style.textPrimary
                        font.pixelSize: Style.fs(28)
                        font.bold: true
                    }

                    Text {
                        objectName: "settlePerCurrency"
                        Layout.fillWidth: true
                        visible: root.severalCurrencies
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: root.perCurrencyText
                        color: Style.textSecondary
                        font.pixelSize: Style.fs(13)
                        font.weight: Font.Medium
                    }
                }
            }

            SectionHeader {
                text: qsTr("BALANCES")
            }

            Repeater {
                model: root.balanceRows

                RowLayout {
                    id: balanceRow

                    required property var modelData
                    readonly property real net: Number(balanceRow.modelData.net)

                    objectName: "balanceRow"
                    Layout.fillWidth: true
                    spacing: 10

                    Avatar {
                        size: 28
                        initials: balanceRow.modelData.initials
                        tint: balanceRow.modelData.tint
                    }

                    Text {
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: balanceRow.modelData.name
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(14)
                    }

                    Text {
                        objectName: "balanceAmount"
                        textFormat: Text.PlainText
                        text: Money.formatIn(balanceRow.net, balanceRow.modelData.currency || root.currency, true)
                        color: balanceRow.net > 0 ? Style.positive
                             : balanceRow.net < 0 ? Style.negative : Style.textSecondary
                        font.pixelSize: Style.fs(14)
                        font.weight: Font.Medium
                    }
                }
            }

            SectionHeader {
                visible: root.showSimplified
                text: qsTr("SIMPLIFIED PAYMENTS")
            }

            Repeater {
                model: root.showSimplified ? root.settlements : []

                Rectangle {
                    id: payment

                    required property var modelData
                    readonly property bool userPays: payment.modelData.from === root.meId
                    readonly property bool userReceives: payment.modelData.to === root.meId

                    objectName: "paymentCard"
                    Layout.fillWidth: true
                    implicitHeight: 56
                    radius: 10
                    color: Style.cardAlt
                    border.width: 1
                    border.color: Style.border

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 10

                        Avatar {
                            size: 30
                            initials: payment.modelData.fromInitials
                            tint: payment.modelData.fromTint
                        }

                        Text {
                            objectName: "paymentText"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: payment.userPays ? qsTr("You owe %1").arg(payment.modelData.toName)
                                : payment.modelData.to === root.meId ? qsTr("%1 owes you").arg(payment.modelData.fromName)
                                : qsTr("%1 owes %2").arg(payment.modelData.fromName).arg(payment.modelData.toName)
                            elide: Text.ElideRight
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(14)
                        }

                        Text {
                            objectName: "paymentAmount"
                            textFormat: Text.PlainText
                            text: Money.formatIn(payment.modelData.amount, payment.modelData.currency || root.currency)
                            color: payment.userPays ? Style.negative
                                 : payment.userReceives ? Style.positive : Style.textPrimary
                            font.pixelSize: Style.fs(14)
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Text {
                objectName: "settleSquare"
                Layout.fillWidth: true
                visible: root.showSimplified && root.calc !== null && root.calc !== undefined
                         && root.settlements.length === 0
                textFormat: Text.PlainText
                text: qsTr("Everyone is square 🎉")
                color: Style.textSecondary
                font.pixelSize: Style.fs(14)
            }

            Text {
                objectName: "settleHint"
                Layout.fillWidth: true
                visible: !root.showSimplified
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: qsTr("Turn on \u201CSimplify debts\u201D to see the fewest payments that settle every balance.")
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
            }

            AppButton {
                objectName: "settleUpButton"
                Layout.fillWidth: true
                Layout.preferredHeight: 42
                visible: root.showAction
                enabled: root.userInvolved
                text: qsTr("Settle Up")
                onClicked: root.calc.settleUp(root.meId)
            }

            Text {
                objectName: "settleFootnote"
                Layout.fillWidth: true
                visible: root.showSimplified
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: qsTr("Records the payments above that involve you, so your balance goes back to zero.")
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }
        }
    }
}
