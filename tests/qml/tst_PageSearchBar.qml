import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 900
    height: 400

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: barComponent

        PageSearchBar {
            width: 900
        }
    }

    // A page around the bar: Escape that the bar leaves alone reaches it.
    Component {
        id: pageComponent

        FocusScope {
            property alias bar: bar
            property int escapes: 0

            width: 900
            height: 100
            Keys.onEscapePressed: escapes += 1

            PageSearchBar {
                id: bar

                width: 900
                focus: true
            }
        }
    }

    Component {
        id: noMatchComponent

        NoSearchMatch {
            width: 300
        }
    }

    TestCase {
        name: "PageSearchBar"
        when: windowShown

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_matches_data() {
            return [
                { tag: "no query matches everything", text: "", args: ["Rent"], match: true },
                { tag: "blanks only are no query", text: "   ", args: ["Rent"], match: true, inactive: true },
                { tag: "blanks only, no arguments", text: "  ", args: [], match: true, inactive: true },
                { tag: "ends trimmed, case folded", text: "  flat  ", args: ["Our Flat Share"], match: true },
                { tag: "two inner blanks", text: "flat  share", args: ["Flat share"], match: false },
                { tag: "number 12 for 2", text: "2", args: [12], match: true },
                { tag: "undefined and null skipped", text: "rent", args: [undefined, null, "Rent"], match: true },
                { tag: "only undefined and null", text: "null", args: [undefined, null], match: false },
                { tag: "no arguments", text: "rent", args: [], match: false },
                { tag: "second text", text: "rome", args: ["Trip", "Rome in May"], match: true }
            ];
        }

        function test_matches(data) {
            const bar = createTemporaryObject(barComponent, root);
            bar.text = data.text;
            compare(bar.active, !data.inactive && data.text.trim() !== "");
            compare(bar.matches(...data.args), data.match);
        }

        // Cards bind their visibility to matches(); the binding follows the query.
        function test_bindingFollowsQuery() {
            const bar = createTemporaryObject(barComponent, root);
            const card = createTemporaryObject(cardComponent, root, { bar: bar });
            verify(card.visible);
            bar.text = "zz";
            verify(!card.visible);
            bar.clear();
            verify(card.visible);
            verify(!bar.active);
        }

        function test_escape_data() {
            return [
                { tag: "empty query passes on", text: "", escapes: 1, after: "" },
                { tag: "blanks only pass on", text: "  ", escapes: 1, after: "  " },
                { tag: "active query is cleared and consumed", text: "rent", escapes: 0, after: "" }
            ];
        }

        function test_escape(data) {
            const page = createTemporaryObject(pageComponent, root);
            const field = findChild(page.bar, "searchBarField");
            field.forceActiveFocus();
            page.bar.text = data.text;
            keyClick(Qt.Key_Escape);
            compare(page.escapes, data.escapes);
            compare(page.bar.text, data.after);
            keyClick(Qt.Key_Escape);
            compare(page.escapes, data.escapes + 1, "the next Escape reaches the page");
        }

        function test_clearChip() {
            const bar = createTemporaryObject(barComponent, root);
            const chip = findChild(bar, "searchBarClear");
            verify(!chip.visible);
            bar.text = "rent";
            verify(chip.visible);
            compare(chip.Accessible.name, "Clear search");
            mouseClick(chip);
            compare(bar.text, "");
        }

        function test_fieldWidth_data() {
            return [
                { tag: "desktop", width: 900, contentW: 800, mobile: false },
                { tag: "phone", width: 390, contentW: 358, mobile: true }
            ];
        }

        function test_fieldWidth(data) {
            Style.rootWidth = data.mobile ? 390 : 1280;
            const bar = createTemporaryObject(barComponent, root, { width: data.width, contentW: data.contentW });
            const field = findChild(bar, "searchBarField");
            const chip = findChild(bar, "searchBarClear");
            waitForRendering(bar);
            if (data.mobile)
                compare(field.width, data.contentW);
            else
                compare(field.width, 420);
            bar.text = "rent";
            waitForRendering(bar);
            if (data.mobile)
                compare(field.width, data.contentW - chip.width - 6);
            else
                verify(field.width <= 420);
            compare(field.mapToItem(bar, 0, 0).x, (data.width - data.contentW) / 2);
        }

        function test_noMatchCard() {
            const card = createTemporaryObject(noMatchComponent, root, { query: "<b>rent</b>" });
            const message = findChild(card, "noMatchMessage");
            compare(message.text, "Nothing matches \u201C<b>rent</b>\u201D");
            compare(message.textFormat, Text.PlainText);
            const oneLine = card.height;
            compare(card.height, card.implicitHeight);
            card.query = "a very long query that cannot fit on one line of a card this narrow, so it wraps";
            tryVerify(() => card.height > oneLine, 1000, "a long query wraps and the card grows");
            const spy = createTemporaryObject(spyComponent, root, { target: card, signalName: "clearRequested" });
            mouseClick(findChild(card, "noMatchClear"));
            compare(spy.count, 1);
        }
    }

    Component {
        id: cardComponent

        Rectangle {
            property PageSearchBar bar

            width: 10
            height: 10
            visible: bar.matches("Groceries", undefined)
        }
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
