pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quillhaven

// The group balances of one budget list: each member's balance in every currency they have one in and, while
// debts are simplified, the fewest payments that settle them all. settleAll() records that plan; the host's
// button calls it. Amounts stay in their own currency, never converted.
Rectangle {
    id: root

    property var entries: null
    property var members: null
    property var memberIds: []
    property bool simplify: false

    readonly property int membersRevision: root.members && root.members.revision !== undefined
                                           ? root.members.revision : 0
    readonly property string currency: root.entries ? String(root.entries.baseCurrency) : ""
    // count and totalAmount are read only to follow countsChanged.
    readonly property var nets: {
        if (!root.entries || root.entries.count < 0 || root.entries.totalAmount < 0)
            return [];
        const raw = root.entries.netBalancesByCurrency();
        const rows = [];
        const taken = {};
        const take = item => {
            const code = item.currency ? String(item.currency) : "";
            const key = Number(item.memberId) + "|" + code;
            if (taken[key])
                return;
            taken[key] = true;
            rows.push({ memberId: Number(item.memberId), net: Number(item.net), currency: code });
        };
        for (const id of root.memberIds) {
            const own = raw.filter(item => Number(item.memberId) === Number(id));
            if (own.length === 0)
                rows.push({ memberId: Number(id), net: 0, currency: root.currency });
            own.forEach(take);
        }
        raw.forEach(take);
        return rows;
    }
    readonly property var payments: root.entries && root.simplify && root.entries.count >= 0
                                    && root.entries.totalAmount >= 0 ? root.entries.simplifiedSettlements() : []

    function nameOf(id: int): string {
        return root.members && root.membersRevision >= 0 ? root.members.nameOf(id) : "";
    }

    // The name the balance words follow: "You" for the user, whose words are in the second person.
    function subjectOf(id: int): string {
        return id === (root.members ? root.members.currentUserId : 0) ? qsTr("You") : root.nameOf(id);
    }

    // A payment the user makes or receives is worded to them, as the balance rows are.
    function paymentText(from: int, to: int): string {
        const me = root.members ? root.members.currentUserId : 0;
        return from === me ? qsTr("You pay %1").arg(root.nameOf(to))
             : to === me ? qsTr("%1 pays you").arg(root.nameOf(from))
             : qsTr("%1 pays %2").arg(root.nameOf(from)).arg(root.nameOf(to));
    }

    function initialsOf(id: int): string {
        return root.members && root.membersRevision >= 0 ? root.members.initialsOf(id) : "";
    }

    function colorOf(id: int): color {
        return root.members && root.membersRevision >= 0 ? root.members.colorOf(id) : Style.primary;
    }

    function balanceLabel(id: int, net: real, code: string): string {
        if (net === 0)
            return qsTr("settled");
        const amount = Money.formatIn(Math.abs(net), code !== "" ? code : root.currency);
        const you = id === (root.members ? root.members.currentUserId : 0);
        if (you)
            return net > 0 ? qsTr("are owed %1").arg(amount) : qsTr("owe %1").arg(amount);
        return net > 0 ? qsTr("is owed %1").arg(amount) : qsTr("owes %1").arg(amount);
    }

    // Records the plan as it stands now; each payment recomputes the plan, which the loop no longer reads.
    function settleAll(): void {
        const entries = root.entries;
        if (!entries)
            return;
        const base = String(entries.baseCurrency);
        const plan = root.payments.slice();
        for (const payment of plan) {
            const code = payment.currency ? String(payment.currency) : base;
            const rateMicros = code === base ? 1000000
                                             : SplitMath.rateFromLookup(CurrencyRates.rate(code, base), 1000000);
            entries.addSettlement(payment.from, payment.to, payment.amount,
                                  qsTr("Payment: %1 \u2192 %2").arg(root.nameOf(payment.from)).arg(root.nameOf(payment.to)),
                                  code, rateMicros);
        }
    }

    objectName: "budgetBalancePanel"
    // All of it; a host with less room gives it less height, and it scrolls.
    implicitHeight: balanceScroller.contentHeight
    color: Style.card
    radius: Style.radiusCard
    border.width: 1
    border.color: Style.border

    Flickable {
        id: balanceScroller

        objectName: "balanceScroller"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: balanceScroller.width
        contentHeight: column.implicitHeight + 32
        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll balances")
            // Shown while rows are out of sight, not only while scrolling: a cut row must not look like the last.
            policy: balanceScroller.contentHeight > balanceScroller.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ColumnLayout {
            id: column

            x: 20
            y: 20
            width: root.width - 40
            spacing: Style.s2

            Repeater {
                model: root.nets

                RowLayout {
                    id: line

                    required property var modelData
                    required property int index

                    objectName: "balanceLine_" + line.index
                    Layout.fillWidth: true
                    spacing: 10

                    Avatar {
                        size: 28
                        initials: root.initialsOf(line.modelData.memberId)
                        tint: root.colorOf(line.modelData.memberId)
                    }

                    Text {
                        objectName: "balanceName"
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: root.subjectOf(line.modelData.memberId)
                        elide: Text.ElideRight
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(14)
                    }

                    Text {
                        objectName: "balanceWords"
                        textFormat: Text.PlainText
                        text: root.balanceLabel(line.modelData.memberId, line.modelData.net, line.modelData.currency)
                        color: line.modelData.net > 0 ? Style.positive
                             : line.modelData.net < 0 ? Style.negative : Style.textSecondary
                        font.pixelSize: Style.fs(13)
                        font.weight: Font.Medium
                    }
                }
            }

            Text {
                objectName: "simplifiedCaption"
                Layout.topMargin: Style.s2
                visible: root.simplify
                textFormat: Text.PlainText
                text: qsTr("SIMPLIFIED DEBT")
                color: Style.textMuted
                font.pixelSize: Style.fs(10)
                font.weight: Font.DemiBold
                font.letterSpacing: 0.8
            }

            Repeater {
                model: root.payments

                Rectangle {
                    id: card

                    required property var modelData
                    required property int index

                    objectName: "paymentCard_" + card.index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52
                    radius: 10
                    color: Style.cardAlt
                    border.width: 1
                    border.color: Style.border

                    RowLayout {
                        anchors.fill: parent
                        anchors.margins: 12
                        spacing: 10

                        Avatar {
                            size: 28
                            initials: root.initialsOf(card.modelData.from)
                            tint: root.colorOf(card.modelData.from)
                        }

                        Text {
                            objectName: "paymentText"
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: root.paymentText(card.modelData.from, card.modelData.to)
                            elide: Text.ElideRight
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(13)
                        }

                        Text {
                            objectName: "paymentAmount"
                            textFormat: Text.PlainText
                            text: Money.formatIn(card.modelData.amount,
                                                 card.modelData.currency ? String(card.modelData.currency) : root.currency)
                            color: Style.textPrimary
                            font.pixelSize: Style.fs(14)
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Text {
                objectName: "squareText"
                visible: root.simplify && root.payments.length === 0
                textFormat: Text.PlainText
                text: qsTr("Everyone is square \u{1F389}")
                color: Style.textSecondary
                font.pixelSize: Style.fs(13)
            }

            Text {
                objectName: "simplifyHint"
                Layout.fillWidth: true
                visible: !root.simplify
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("Turn on \u201CSimplify debts\u201D to see the fewest payments that settle every balance.")
                color: Style.textSecondary
                font.pixelSize: Style.fs(12)
            }

            Text {
                objectName: "settleNote"
                Layout.fillWidth: true
                visible: root.simplify
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: qsTr("Records the fewest payments that settle every balance.")
                color: Style.textMuted
                font.pixelSize: Style.fs(11)
            }
        }
    }
}
