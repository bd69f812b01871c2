import QtQuick
import QtQuick.Shapes

// Covers what is still being built: the canvas colour, the mouse taken, and a spinner that fades in only after
// a short pause, so quick builds never flash one.
Rectangle {
    id: root

    property bool showLogo: false
    // Set once every item of the view is complete. A build made in slices can stop between the completion of
    // the spinner's animator and that of the spinner itself, whose layer is made then; an animator started in
    // between reads the missing layer in the next frame's sync and crashes Qt 6.4.
    property bool completed: false

    function restartFade(): void {
        fade.stop();
        root.opacity = 0;
        if (root.visible)
            fade.start();
    }

    color: Style.canvas
    opacity: 0

    onVisibleChanged: root.restartFade()
    Component.onCompleted: {
        root.completed = true;
        root.restartFade();
    }

    SequentialAnimation {
        id: fade

        PauseAnimation { duration: 120 }
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 160 }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        Rectangle {
            objectName: "loadingLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showLogo
            width: 64
            height: 64
            radius: 18
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Style.primary }
                GradientStop { position: 1; color: Qt.lighter(Style.primary, 1.35) }
            }

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: "Quillhaven".charAt(0)
                color: "white"
                font.bold: true
                font.pixelSize: Style.fs(30)
            }
        }

        // Qt 6.4 has no curve renderer: the strokes are smoothed by multisampling their layer.
        Shape {
            id: spinner

            objectName: "loadingSpinner"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 34
            height: 34
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                fillColor: "transparent"
                strokeColor: Style.border
                strokeWidth: 3.5
                PathAngleArc { centerX: 17; centerY: 17; radiusX: 14; radiusY: 14; startAngle: 0; sweepAngle: 360 }
            }

            ShapePath {
                fillColor: "transparent"
                strokeColor: Style.primary
                strokeWidth: 3.5
                capStyle: ShapePath.RoundCap
                PathAngleArc { centerX: 17; centerY: 17; radiusX: 14; radiusY: 14; startAngle: -90; sweepAngle: 100 }
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 900
                loops: Animation.Infinite
                running: root.visible && root.completed
            }
        }
    }
}
