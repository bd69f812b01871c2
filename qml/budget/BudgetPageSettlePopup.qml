import QtQuick
import QtQuick.Layouts
import Quillhaven

// The budget page's settle-up (its `settlePopup`): one payment between the user and one other person of the open
// list, in one currency, with direction and amount proposed from the two nets (SplitMath.settleProposal). The
// chosen person and direction are the page's settle state; every opening starts them afresh. The payment goes
// into the list found by the id kept at opening, never into one that has gone meanwhile.
AppPopup {
    id: root

    required property var page

    property string settleCurrency: ""
    property int listId: -1

    readonly property var list: root.page.openListModel
    readonly property string baseCurrency: root.list ? String(root.list.baseCurrency) : ""
    readonly property string currency: root.settleCurrency
    readonly property var currencyOptions: {
        if (!root.list || root.page.settlePersonId < 0)
            return [root.baseCurrency];
        const codes = SplitMath.settleCurrencies(root.list.netBalancesByCurrency(), root.page.meId,
                                                 root.page.settlePersonId);
        return codes.length > 0 ? root.page.asArray(codes).sort() : [root.baseCurrency];
    }
    readonly property real amount: SplitMath.typedCents(amountField.text)
    readonly property string personName: root.page.settlePersonId >= 0
                                         ? root.page.settlePeople[root.page.settlePersonIndex].name : ""

    function nameOf(id: int): string {
        return root.page.members ? root.page.members.nameOf(id) : "";
    }

    // The list's members and then anyone else who still owes or is owed there: a debt outlives the membership.
    function involvedIds(entries, memberIds): var {
        const ids = root.page.asArray(memberIds);
        if (!entries)
            return ids;
        for (const row of root.page.asArray(entries.openNetBalances())) {
            if (row.net !== 0 && ids.indexOf(row.memberId) < 0)
                ids.push(row.memberId);
        }
        return ids;
    }

    function settleOtherPeople(): var {
        return root.involvedIds(root.list, root.page.openMemberIds).filter(id => id !== root.page.meId)
            .map(id => ({ id: id, name: root.nameOf(id) }));
    }

    function settleNet(id: int, code: string): real {
        if (!root.list)
            return 0;
        if (code !== "") {
            const row = root.page.asArray(root.list.netBalancesByCurrency())
                .find(item => item.memberId === id && item.currency === code);
            return row ? row.net : 0;
        }
        const row = root.page.asArray(root.list.netBalances()).find(item => item.memberId === id);
        return row ? row.net : 0;
    }

    function chooseSettlePerson(index: int, keepCurrency: bool): void {
        root.page.settlePersonIndex = index;
        if (index < 0 || index >= root.page.settlePeople.length || !root.list)
            return;
        const id = root.page.settlePeople[index].id;
        const pair = SplitMath.settleCurrencies(root.list.netBalancesByCurrency(), root.page.meId, id);
        if (!keepCurrency || pair.indexOf(root.settleCurrency) < 0)
            root.settleCurrency = pair.length > 0 ? pair[0] : root.baseCurrency;
        const proposal = SplitMath.settleProposal(root.settleNet(root.page.meId, root.settleCurrency),
                                                  root.settleNet(id, root.settleCurrency));
        root.page.settleYouPay = proposal.youPay;
        amountField.text = proposal.amount > 0 ? SplitMath.centsText(proposal.amount) : "";
    }

    function swapSettleDirection(): void {
        root.page.settleYouPay = !root.page.settleYouPay;
    }

    function hint(): string {
        if (root.page.settlePeople.length === 0)
            return qsTranslate("BudgetPage", "Add someone else to this budget before settling up.");
        if (root.page.settlePersonId < 0)
            return qsTranslate("BudgetPage", "Pick the person you are settling with.");
        const name = root.personName;
        const net = root.settleNet(root.page.settlePersonId, root.currency);
        const sentences = [];
        if (net > 0)
            sentences.push(qsTranslate("BudgetPage", "%1 is owed %2 in this budget.").arg(name)
                           .arg(Money.formatIn(net, root.currency)));
        else if (net < 0)
            sentences.push(qsTranslate("BudgetPage", "%1 owes %2 in this budget.").arg(name)
                           .arg(Money.formatIn(-net, root.currency)));
        else
            sentences.push(qsTranslate("BudgetPage", "%1 is already settled in %2.").arg(name).arg(root.currency));
        if (root.amount > 0) {
            const paid = Money.formatIn(root.amount, root.currency);
            sentences.push(root.page.settleYouPay ? qsTranslate("BudgetPage", "You pay %1 %2.").arg(name).arg(paid)
                                                  : qsTranslate("BudgetPage", "%1 pays you %2.").arg(name).arg(paid));
            if (net !== 0 && root.amount > Math.abs(net))
                sentences.push(qsTranslate("BudgetPage",
                                           "That is more than the %1 outstanding \u2014 the balance would flip.")
                               .arg(Money.formatIn(Math.abs(net), root.currency)));
        }
        return sentences.join(" ");
    }

    function record(): void {
        const list = Dialogs.found(root.listId >= 0 ? root.page.listById(root.listId) : null);
        const id = root.page.settlePersonId;
        if (!list || id < 0 || root.amount <= 0)
            return;
        const me = root.page.meId;
        const from = root.page.settleYouPay ? me : id;
        const to = root.page.settleYouPay ? id : me;
        const base = String(list.baseCurrency);
        const rateMicros = root.settleCurrency === base
                ? 1000000 : SplitMath.rateFromLookup(CurrencyRates.rate(root.settleCurrency, base), 1000000);
        list.addSettlement(from, to, root.amount,
                           qsTranslate("BudgetPage", "Payment: %1 \u2192 %2").arg(root.nameOf(from)).arg(root.nameOf(to)),
                           root.settleCurrency, rateMicros);
    }

    objectName: "settlePopup"
    icon: "\uD83E\uDD1D"
    title: qsTranslate("BudgetPage", "Settle up")
    subtitle: qsTranslate("BudgetPage", "Record a payment between you and one other person.")
    acceptText: qsTranslate("BudgetPage", "Record payment")
    acceptEnabled: root.page.settlePersonId >= 0 && root.amount > 0

    // Every opening starts afresh: the people of the list as it is now, nobody chosen, You paying.
    onAboutToShow: {
        root.listId = root.list && root.page.lists ? root.page.lists.idFor(root.list) : -1;
        root.page.settlePeople = root.settleOtherPeople();
        root.page.settlePersonIndex = -1;
        root.page.settleYouPay = true;
        amountField.text = "";
        root.settleCurrency = root.baseCurrency;
    }
    onAccepted: root.record()

    Rectangle {
        objectName: "directionBox"
        Layout.fillWidth: Style.isMobile
        Layout.preferredWidth: 420
        Layout.maximumWidth: 420
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: directionRow.implicitHeight + 28
        radius: Style.radiusCard
        color: Style.cardAlt
        border.width: 1
        border.color: Style.border

        RowLayout {
            id: directionRow

            objectName: "directionRow"
            anchors.fill: parent
            anchors.margins: 14
            spacing: 12

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 36
                radius: Style.radiusControl
                color: Style.card
                border.width: 1
                border.color: Style.border

                Row {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Avatar {
                        visible: root.page.members !== null && root.page.members !== undefined
                        size: 22
                        initials: root.page.members ? root.page.members.initialsOf(root.page.meId) : ""
                        tint: root.page.members ? root.page.members.colorOf(root.page.meId) : Style.primary
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: qsTranslate("BudgetPage", "You")
                        color: Style.textPrimary
                        font.pixelSize: Style.fs(13)
                        font.weight: Font.Medium
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter
                spacing: 2

                Text {
                    objectName: "settleArrow"
                    Layout.alignment: Qt.AlignHCenter
                    textFormat: Text.PlainText
                    text: root.page.settleYouPay ? "\u2192" : "\u2190"
                    color: Style.primary
                    font.pixelSize: Style.fs(26)
                    font.bold: true
                }

                IconChip {
                    objectName: "settleSwap"
                    Layout.alignment: Qt.AlignHCenter
                    label: "\u21C4"
                    outlined: true
                    active: root.page.settlePersonId >= 0
                    implicitWidth: 26
                    implicitHeight: 26
                    accessibleName: qsTranslate("BudgetPage", "Swap direction")
                    onClicked: {
                        if (root.page.settlePersonId >= 0)
                            root.swapSettleDirection();
                    }
                }
            }

            AppComboBox {
                objectName: "settlePersonCombo"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 36
                accessibleName: qsTranslate("BudgetPage", "Person")
                texts: [qsTranslate("BudgetPage", "Select person")].concat(root.page.settlePeople.map(p => p.name))
                currentIndex: root.page.settlePersonId >= 0 ? root.page.settlePersonIndex + 1 : 0
                onActivated: index => {
                    if (index > 0) {
                        root.chooseSettlePerson(index - 1, false);
                        return;
                    }
                    root.page.settlePersonIndex = -1;
                    amountField.text = "";
                }
            }
        }
    }

    RowLayout {
        objectName: "settleCurrencyRow"
        Layout.fillWidth: true
        visible: root.currencyOptions.length > 1
        spacing: 8

        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: qsTranslate("BudgetPage", "Currency")
            color: Style.textSecondary
            font.pixelSize: Style.fs(13)
        }

        AppComboBox {
            objectName: "settleCurrencyCombo"
            Layout.preferredWidth: 110
            accessibleName: qsTranslate("BudgetPage", "Currency")
            model: root.currencyOptions
            currentIndex: Math.max(0, root.currencyOptions.indexOf(root.settleCurrency))
            onActivated: index => {
                root.settleCurrency = root.currencyOptions[index];
                if (root.page.settlePersonId >= 0)
                    root.chooseSettlePerson(root.page.settlePersonIndex, true);
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Text {
            textFormat: Text.PlainText
            text: Money.codeToSymbol(root.currency).trim()
            color: Style.textSecondary
            font.pixelSize: Style.fs(22)
            font.bold: true
        }

        AppTextField {
            id: amountField

            objectName: "settleAmount"
            Layout.fillWidth: true
            placeholderText: "0.00"
            font.pixelSize: Style.fs(22)
            font.weight: Font.DemiBold
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /^\d{0,7}([.,]\d{0,2})?$/ }
            accessibleName: qsTranslate("BudgetPage", "Amount")
            onAccepted: root.accept()
        }
    }

    Text {
        objectName: "settleHint"
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        text: root.hint()
        color: Style.textSecondary
        font.pixelSize: Style.fs(12)
    }
}
