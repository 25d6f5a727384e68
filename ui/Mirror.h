#pragma once

#include <QRect>

class QWidget;

// The windows place their controls at fixed spots drawn for a left-to-right reader. Where the
// language runs right to left, a control takes the mirror spot within its parent: what sits
// at the left edge sits at the right one. Readouts and data keep their own direction.

// `place`, a spot drawn left to right inside `parent`, as the parent's direction shows it.
QRect VisualPlace(const QWidget& parent, const QRect& place);

// Moves each child of a right-to-left parent to the mirror of the spot it has. Once, after the
// children have their left-to-right spots and the parent the width it keeps.
void MirrorChildren(QWidget& parent);
