import QtQuick
import Quillhaven

// A colour emoji shown as the picture EmojiImages draws once for the program, in the box a Text of the same size
// would take: laid out as text, every item would decode the emoji's bitmap again. Decoration only: the control
// around it carries the spoken name.
Image {
    id: root

    property string glyph
    property int pixelSize: 16

    source: EmojiImages.source(root.glyph, root.pixelSize)
    width: root.implicitWidth / EmojiImages.ratio
    height: root.implicitHeight / EmojiImages.ratio
    smooth: true

    Accessible.ignored: true
}
