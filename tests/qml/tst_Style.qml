import QtQuick
import QtTest
import Quillhaven

Item {
    id: root

    width: 400
    height: 300

    StyleInputs {
        id: styleInputs
    }

    Component {
        id: buttonComponent

        AppButton {
            text: "Save"
        }
    }

    TestCase {
        name: "Style"
        when: windowShown

        function sameColor(actual, expected: string): void {
            verify(Qt.colorEqual(actual, expected), `${actual} is not ${expected}`);
        }

        function init() {
            failOnWarning(/.*/);
        }

        function cleanup() {
            styleInputs.reset();
        }

        function test_fs_data() {
            return [
                { tag: "14 at 0.9", base: 14, scale: 0.9, size: 13 },
                { tag: "14 at 1.0", base: 14, scale: 1.0, size: 14 },
                { tag: "14 at 1.15", base: 14, scale: 1.15, size: 16 },
                { tag: "14 at 1.3", base: 14, scale: 1.3, size: 18 },
                // Doubles hold 10 × 1.15 as 11.4999…: the half still rounds up.
                { tag: "10 at 1.15", base: 10, scale: 1.15, size: 12 },
                { tag: "15 at 0.9", base: 15, scale: 0.9, size: 14 },
                { tag: "12 at 0.9", base: 12, scale: 0.9, size: 11 }
            ];
        }

        function test_fs(data) {
            Style.textScale = data.scale;
            compare(Style.fs(data.base), data.size);
        }

        function test_onColor_data() {
            return [
                { tag: "white", fill: "#FFFFFF", text: "#111827" },
                { tag: "default accent", fill: "#4F46E5", text: "#FFFFFF" },
                { tag: "pink accent", fill: "#EC4899", text: "#FFFFFF" },
                { tag: "cyan accent", fill: "#06B6D4", text: "#111827" },
                { tag: "green accent", fill: "#10B981", text: "#111827" },
                { tag: "amber accent", fill: "#F59E0B", text: "#111827" },
                { tag: "dark negative", fill: "#F87171", text: "#111827" },
                { tag: "light negative", fill: "#DC2626", text: "#FFFFFF" },
                // Alpha is ignored: a faint white is still a light fill.
                { tag: "translucent white", fill: "#10FFFFFF", text: "#111827" }
            ];
        }

        function test_onColor(data) {
            compare(Style.onColor(data.fill), data.text);
        }

        function test_negativeLabelFollowsTheMode() {
            Style.darkMode = true;
            compare(Style.onColor(Style.negative), "#111827");
            Style.darkMode = false;
            compare(Style.onColor(Style.negative), "#FFFFFF");
        }

        function test_isMobile_data() {
            return [
                { tag: "767", width: 767, mobile: true },
                { tag: "767.5", width: 767.5, mobile: true },
                { tag: "768", width: 768, mobile: false },
                { tag: "390", width: 390, mobile: true },
                { tag: "1280", width: 1280, mobile: false }
            ];
        }

        function test_isMobile(data) {
            Style.rootWidth = data.width;
            compare(Style.isMobile, data.mobile);
        }

        function test_categoryLabel_data() {
            return [
                { tag: "food", key: "food", label: "Food" },
                { tag: "hotel", key: "hotel", label: "Stay" },
                { tag: "activity", key: "activity", label: "Activities" },
                { tag: "flight", key: "flight", label: "Flight" },
                { tag: "settle has none", key: "settle", label: "settle" },
                { tag: "unknown", key: "groceries", label: "groceries" },
                { tag: "empty", key: "", label: "" },
                { tag: "missing", key: undefined, label: "" }
            ];
        }

        function test_categoryLabel(data) {
            compare(Style.categoryLabel(data.key), data.label);
        }

        function test_everyText_data() {
            return [
                { tag: "monthly 1", repeat: "monthly", n: 1, text: "Every month" },
                { tag: "monthly as text", repeat: "monthly", n: "3", text: "Every 3 months" },
                { tag: "weekly 2", repeat: "weekly", n: 2, text: "Every 2 weeks" },
                { tag: "weekly 0", repeat: "weekly", n: 0, text: "Every week" },
                { tag: "weekly -2", repeat: "weekly", n: -2, text: "Every week" },
                { tag: "yearly without count", repeat: "yearly", n: undefined, text: "Every year" },
                { tag: "count no number", repeat: "yearly", n: "often", text: "Every year" },
                { tag: "empty word", repeat: "", n: 3, text: "" },
                { tag: "other word", repeat: "daily", n: 1, text: "" }
            ];
        }

        function test_everyText(data) {
            compare(Style.everyText(data.repeat, data.n), data.text);
        }

        function test_categoryIcon_data() {
            return [
                { tag: "transport is a train", key: "transport", icon: "\u{1F686}" },
                { tag: "activity is a ticket", key: "activity", icon: "\u{1F39F}\uFE0F" },
                { tag: "flight", key: "flight", icon: "\u2708\uFE0F" },
                { tag: "settle", key: "settle", icon: "\u{1F4B8}" },
                { tag: "other", key: "other", icon: "\u{1F9FE}" },
                { tag: "unknown", key: "groceries", icon: "\u{1F9FE}" },
                { tag: "missing", key: undefined, icon: "\u{1F9FE}" }
            ];
        }

        function test_categoryIcon(data) {
            compare(Style.categoryIcon(data.key), data.icon);
        }

        // The itinerary table disagrees with the category table on shared keys.
        function test_kindIcon_data() {
            return [
                { tag: "transport is a taxi", kind: "transport", icon: "\u{1F695}" },
                { tag: "activity is a pin", kind: "activity", icon: "\u{1F4CD}" },
                { tag: "train", kind: "train", icon: "\u{1F686}" },
                { tag: "unknown", kind: "boat", icon: "\u{1F4CC}" }
            ];
        }

        function test_kindIcon(data) {
            compare(Style.kindIcon(data.kind), data.icon);
        }

        function test_kindColor_data() {
            return [
                { tag: "transport dark", kind: "transport", dark: true, colour: "#8B5CF6" },
                { tag: "transport light", kind: "transport", dark: false, colour: "#8B5CF6" },
                { tag: "hotel dark", kind: "hotel", dark: true, colour: "#F59E0B" },
                { tag: "hotel light", kind: "hotel", dark: false, colour: "#F59E0B" },
                { tag: "food dark", kind: "food", dark: true, colour: "#F87171" },
                { tag: "food light", kind: "food", dark: false, colour: "#DC2626" },
                { tag: "activity dark", kind: "activity", dark: true, colour: "#10B981" },
                { tag: "activity light", kind: "activity", dark: false, colour: "#047857" },
                { tag: "train", kind: "train", dark: false, colour: "#06B6D4" },
                { tag: "flight takes the accent", kind: "flight", dark: true, colour: "#EC4899" },
                { tag: "unknown takes the accent", kind: "boat", dark: false, colour: "#EC4899" }
            ];
        }

        function test_kindColor(data) {
            Style.primary = "#EC4899";
            Style.darkMode = data.dark;
            sameColor(Style.kindColor(data.kind), data.colour);
        }

        function test_tokensSwitchLive() {
            const button = createTemporaryObject(buttonComponent, root, { primary: false });
            sameColor(findChild(button, "appButtonLabel").color, "#111827");
            sameColor(Style.card, "#FFFFFF");
            Style.darkMode = true;
            sameColor(findChild(button, "appButtonLabel").color, "#F3F4F6");
            sameColor(Style.card, "#1C1F24");
            sameColor(Style.canvas, "#121417");
        }

        function test_newAccentRelabelsAShownButton() {
            const button = createTemporaryObject(buttonComponent, root);
            waitForRendering(button);
            const label = findChild(button, "appButtonLabel");
            sameColor(label.color, "#FFFFFF");
            Style.primary = "#10B981";
            sameColor(label.color, "#111827");
            tryVerify(() => Qt.colorEqual(button.color, "#10B981"));
        }
    }
}
