import QtQuick

// Never shown: a text wrapped at every space, so that its contentWidth is the width of its longest word. Given the
// text and font of a label, it tells a layout whether that label still fits beside its neighbours.
Text {
    visible: false
    width: 1
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
}
