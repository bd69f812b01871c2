pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import "VectorPaths.js" as VectorPaths

// A small line icon drawn from vector paths in a 24-unit box, for symbols that fonts lack or draw as emoji.
Item {
    id: root

    // One of the sixteen names of VectorPaths.js; any other text draws nothing but keeps the size.
    property string name
    property real size: 16
    property color color: Style.textSecondary
    // Stroke width in units of the 24-unit box.
    property real lineWidth: 2.2

    readonly property real k: root.size / 24
    readonly property string strokePath: VectorPaths.strokeOf(root.name)
    readonly property string fillPath: VectorPaths.fillOf(root.name)
    readonly property bool stroked: root.strokePath !== ""
    readonly property bool filled: root.fillPath !== ""

    implicitWidth: root.size
    implicitHeight: root.size

    // The drawing, made again whenever the icon enters a window: a closed popup takes its items out of the window,
    // and Qt 6.4's software renderer, given a new paint node for an old Shape, writes its paths past the node's end
    // (a crash when a popup with icons is opened again). Made here rather than by a repeater over the window, which
    // in Qt 6.4 still asks for a shape it was making in the background after the icon has left the window.
    property Item drawing: null

    function followWindow(): void {
        const shown = root.Window.window !== null;
        if (shown && !root.drawing) {
            root.drawing = drawingComponent.createObject(root) as Item;
        } else if (!shown && root.drawing) {
            // Out of the tree at once: deleted later, it would enter the window again with the icon.
            root.drawing.parent = null;
            root.drawing.destroy();
            root.drawing = null;
        }
    }

    Window.onWindowChanged: root.followWindow()
    Component.onCompleted: root.followWindow()

    Component {
        id: drawingComponent

        // The paths scale themselves rather than the item, which would escape a Flickable's clipping. Qt 6.4 has no
        // curve renderer: the default renderer draws into a multisampled layer.
        Shape {
            width: root.size
            height: root.size
            layer.enabled: root.size > 0 && (root.stroked || root.filled)
            layer.samples: 4
            layer.smooth: true

            ShapePath {
                objectName: "vectorIconStroke"
                scale: Qt.size(root.k, root.k)
                strokeColor: root.stroked ? root.color : "transparent"
                strokeWidth: root.lineWidth * root.k
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathSvg { path: root.strokePath }
            }

            ShapePath {
                objectName: "vectorIconFill"
                scale: Qt.size(root.k, root.k)
                strokeColor: "transparent"
                strokeWidth: -1
                fillColor: root.filled ? root.color : "transparent"

                PathSvg { path: root.fillPath }
            }
        }
    }
}
