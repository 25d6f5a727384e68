#include "ui/controls/GlyphButton.h"

#include <QIcon>

TGlyphButton::TGlyphButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TGlyphButton::SetGlyph(const QPixmap& picture) {
    glyph_ = picture;
    const int side = picture.height();
    QIcon icon;
    icon.addPixmap(picture.copy(0, 0, side, side), QIcon::Normal);
    // Given explicitly, so Qt shows our greyed look instead of deriving its own.
    icon.addPixmap(picture.copy(side, 0, side, side), QIcon::Disabled);
    setIconSize(QSize(side, side));
    setIcon(icon);
}
