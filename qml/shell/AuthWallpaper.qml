pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

// The backdrop of the sign-in and lock screens: a vertical wash with four soft glows that drift slowly, drawn
// from vector shapes only.
Rectangle {
    id: root

    property bool animated: true

    readonly property color topColor: Style.canvas
    readonly property color bottomColor: Style.darkMode ? "#0D0F13" : "#EEF2FF"
    readonly property real glow: Style.darkMode ? 0.42 : 0.36
    readonly property real unit: Math.max(Math.min(root.width, root.height), 320)

    // One glow: a circle filled with a radial gradient from the tint to transparent.
    component Blob: Shape {
        id: blob

        property color tint: Style.primary
        property real strength: root.glow
        property real radius: 200
        property real cx: 0
        property real cy: 0
        // Animated from 0, their default.
        property real driftX
        property real driftY
        property int period: 14000
        readonly property bool drifting: root.animated && root.visible

        x: blob.cx - blob.radius + blob.driftX
        y: blob.cy - blob.radius + blob.driftY
        width: 2 * blob.radius
        height: 2 * blob.radius

        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillGradient: RadialGradient {
                centerX: blob.radius
                centerY: blob.radius
                focalX: blob.radius
                focalY: blob.radius
                centerRadius: blob.radius
                focalRadius: 0
                GradientStop { position: 0; color: Qt.rgba(blob.tint.r, blob.tint.g, blob.tint.b, blob.strength) }
                GradientStop {
                    position: 0.45
                    color: Qt.rgba(blob.tint.r, blob.tint.g, blob.tint.b, blob.strength * 0.45)
                }
                GradientStop { position: 1; color: Qt.rgba(blob.tint.r, blob.tint.g, blob.tint.b, 0) }
            }
            PathAngleArc {
                centerX: blob.radius
                centerY: blob.radius
                radiusX: blob.radius
                radiusY: blob.radius
                startAngle: 0
                sweepAngle: 360
            }
        }

        SequentialAnimation on driftX {
            running: blob.drifting
            loops: Animation.Infinite
            NumberAnimation { to: 28; duration: blob.period; easing.type: Easing.InOutSine }
            NumberAnimation { to: -18; duration: blob.period; easing.type: Easing.InOutSine }
        }

        SequentialAnimation on driftY {
            running: blob.drifting
            loops: Animation.Infinite
            NumberAnimation { to: -22; duration: Math.round(blob.period * 1.3); easing.type: Easing.InOutSine }
            NumberAnimation { to: 16; duration: Math.round(blob.period * 1.3); easing.type: Easing.InOutSine }
        }
    }

    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: root.topColor }
        GradientStop { position: 1; color: root.bottomColor }
    }

    Blob {
        objectName: "accentGlow"
        tint: Style.primary
        strength: root.glow
        radius: root.unit * 0.62
        cx: root.width * 0.92
        cy: root.height * 0.30
        period: 15000
    }

    Blob {
        objectName: "pinkGlow"
        tint: "#EC4899"
        strength: root.glow * 0.75
        radius: root.unit * 0.55
        cx: root.width * 0.05
        cy: root.height * 0.70
        period: 18000
    }

    Blob {
        objectName: "cyanGlow"
        tint: "#06B6D4"
        strength: root.glow * 0.6
        radius: root.unit * 0.34
        cx: root.width * 0.30
        cy: root.height * 0.42
        period: 12000
    }

    Blob {
        objectName: "violetGlow"
        tint: "#7C3AED"
        strength: root.glow * 0.55
        radius: root.unit * 0.42
        cx: root.width * 0.85
        cy: root.height * 0.82
        period: 17000
    }
}
