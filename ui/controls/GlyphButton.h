#pragma once

#include <QPixmap>
#include <QToolButton>

// A button whose picture holds two square images side by side: the enabled look on the
// left and the disabled look on the right. The button shows the half for its state.
class TGlyphButton final : public QToolButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TGlyphButton)

public:
    explicit TGlyphButton(QWidget* parent = nullptr);
    ~TGlyphButton() override = default;

    const QPixmap& Glyph() const { return glyph_; }
    void SetGlyph(const QPixmap& picture);

private:
    QPixmap glyph_;
};
