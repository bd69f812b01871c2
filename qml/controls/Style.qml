pragma Singleton
import QtQuick
import Quillhaven

// The design tokens: colours as dark/light pairs, spacing, radii, text scale and the phone breakpoint.
// The shell binds the six inputs; everything else is a constant or follows them live.
QtObject {
    id: root

    // Inputs, bound by the shell for the life of the window.
    property bool darkMode: false
    property real rootWidth: 1280
    // Pixels the on-screen keyboard covers; popups lift by this, never by the raw keyboard height.
    property real keyboardOverlap: 0
    property real textScale: 1.0
    property bool keyboardNav: false
    property color primary: "#4F46E5"

    readonly property bool isMobile: root.rootWidth < 768

    readonly property color canvas: root.darkMode ? "#121417" : "#F8F9FA"
    readonly property color card: root.darkMode ? "#1C1F24" : "#FFFFFF"
    readonly property color cardAlt: root.darkMode ? "#22262C" : "#F9FAFB"
    readonly property color border: root.darkMode ? "#2A2E35" : "#E5E7EB"
    readonly property color borderStrong: root.darkMode ? "#3B414B" : "#D1D5DB"
    readonly property color hover: root.darkMode ? "#262A31" : "#F3F4F6"
    readonly property color chip: root.darkMode ? "#2A2E35" : "#F3F4F6"
    readonly property color textPrimary: root.darkMode ? "#F3F4F6" : "#111827"
    readonly property color textSecondary: root.darkMode ? "#9CA3AF" : "#5B6472"
    readonly property color textMuted: root.darkMode ? "#8B94A3" : "#667085"
    readonly property color focusRing: root.darkMode ? "#A5B4FC" : "#3730A3"
    readonly property color positive: root.darkMode ? "#10B981" : "#047857"
    readonly property color positiveSoft: root.darkMode ? "#0F2F27" : "#D1FAE5"
    readonly property color negative: root.darkMode ? "#F87171" : "#DC2626"
    readonly property color negativeSoft: root.darkMode ? "#3A1A1C" : "#FEE2E2"
    readonly property color amber: "#F59E0B"
    readonly property color cyan: "#06B6D4"

    readonly property color primarySoft: Qt.tint(root.card, Qt.rgba(root.primary.r, root.primary.g, root.primary.b,
                                                                  root.darkMode ? 0.22 : 0.10))
    readonly property color primaryText: root.darkMode ? Qt.lighter(root.primary, 1.45) : Qt.darker(root.primary, 1.6)

    // What task rows take from the style: what their faces draw with, and the phone's press-and-hold.
    readonly property TaskRowStyle taskRow: TaskRowStyle {
        boxColor: root.borderStrong
        checkColor: root.positive
        dueFill: root.primarySoft
        dueText: root.primaryText
        overdueFill: root.negativeSoft
        overdueText: root.negative
        pillPixelSize: root.fs(12)
        titleColor: root.textPrimary
        doneTitleColor: root.textMuted
        titlePixelSize: root.fs(14)
        glyphPixelSize: root.fs(13)
        holdEdits: root.isMobile
    }

    // What activity cards take from the style: what their faces draw with, and each kind's colour.
    readonly property TripCardStyle tripCard: TripCardStyle {
        border: root.border
        card: root.card
        cardAlt: root.cardAlt
        textPrimary: root.textPrimary
        textSecondary: root.textSecondary
        textMuted: root.textMuted
        pillFill: root.primarySoft
        pillText: root.primaryText
        flightColor: root.primary
        hotelColor: root.amber
        activityColor: root.positive
        trainColor: root.cyan
        foodColor: root.negative
        transportColor: "#8B5CF6"
        timePixelSize: root.fs(12)
        pillPixelSize: root.fs(11)
        titlePixelSize: root.fs(14)
        subtitlePixelSize: root.fs(12)
        glyphPixelSize: root.fs(16)
        dayChosenFill: root.primary
        dayChosenText: "white"
        dayFill: root.chip
        dayText: root.textSecondary
        dayPixelSize: root.fs(13)
        daySpacing: root.s1
    }

    readonly property int s1: 8
    readonly property int s2: 16
    readonly property int s3: 24
    readonly property int s4: 32
    readonly property int radiusCard: 12
    readonly property int radiusControl: 8
    readonly property int focusRingWidth: 2
    // Raised surfaces (menus) cast a soft shadow: `shadowDepth` one-pixel rings of `shadow`, `shadowY` lower.
    readonly property color shadow: root.darkMode ? Qt.rgba(0, 0, 0, 0.16) : Qt.rgba(0.07, 0.09, 0.15, 0.035)
    readonly property int shadowDepth: 6
    readonly property int shadowY: 2
    // Tabular figures. Qt 6.4 has no font.features, so this is never assigned to a font: the fonts we rely on
    // (DejaVu Sans, Noto Sans) have tabular digits by default.
    readonly property var tnum: ({ "tnum": 1 })
    readonly property var budgetCategories: ["food", "transport", "hotel", "activity", "shopping", "bills", "other"]

    // A base pixel size scaled by the text-size setting, halves rounded up. The tolerance keeps products such as
    // 10 × 1.15, which doubles store as 11.4999…, on the half they stand for.
    function fs(px: real): int {
        return Math.floor(px * root.textScale + 0.5 + 1e-9);
    }

    // The text colour that stays readable on a fill: relative luminance without gamma, alpha ignored.
    function onColor(fill): string {
        // Tinting with nothing turns a colour text into a colour and leaves a colour as it is.
        const c = Qt.tint(fill, "transparent");
        const l = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
        return l > 0.55 ? "#111827" : "#FFFFFF";
    }

    function categoryIcon(key): string {
        switch (key) {
        case "flight": return "\u2708\uFE0F";
        case "hotel": return "\u{1F3E8}";
        case "food": return "\u{1F35C}";
        case "transport": return "\u{1F686}";
        case "activity": return "\u{1F39F}\uFE0F";
        case "settle": return "\u{1F4B8}";
        case "shopping": return "\u{1F6CD}\uFE0F";
        case "bills": return "\u{1F4A1}";
        }
        return "\u{1F9FE}";
    }

    function categoryLabel(key): string {
        switch (key) {
        case "flight": return qsTr("Flight");
        case "hotel": return qsTr("Stay");
        case "food": return qsTr("Food");
        case "transport": return qsTr("Transport");
        case "activity": return qsTr("Activities");
        case "shopping": return qsTr("Shopping");
        case "bills": return qsTr("Bills");
        case "other": return qsTr("Other");
        }
        return key === undefined || key === null ? "" : String(key);
    }

    // A recurring entry's rhythm, "Every 3 months"; the entry rows make the same text in C++.
    function everyText(repeat, n): string {
        return BudgetTexts.everyText(repeat === undefined || repeat === null ? "" : String(repeat), n);
    }

    function kindIcon(kind): string {
        return root.tripCard.kindIcon(kind);
    }

    function kindColor(kind): color {
        return root.tripCard.kindColor(kind);
    }
}
